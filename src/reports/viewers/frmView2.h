/*
 * Declares a report window whose requests are held as properties and answered by catalogue
 * entries. A requester sets the values and the report number, then runEntry passes the window to
 * the matching entry, which reads back what it needs.
 */
#pragma once

#include "reports/viewers/catalogue.h"
#include "reports/viewers/reportviewer.h"

// The second report window.
class frmView2 final : public reports::ReportViewer
{
    Q_OBJECT
public:
    explicit frmView2(QWidget *parent = nullptr);

    // One catalogue for the whole class, not one per window.
    static reports::Catalogue<frmView2> &catalogue();

    // Dates and totals are held as text here, so an entry that needs a number or a date has to
    // convert it.
    SOLVANTA_REQUEST_PROPERTY(QString, StartDate)
    SOLVANTA_REQUEST_PROPERTY(QString, EndDate)
    SOLVANTA_REQUEST_PROPERTY(QString, IdNum)
    SOLVANTA_REQUEST_PROPERTY(QString, UserID)
    SOLVANTA_REQUEST_PROPERTY(QString, MedicType)
    SOLVANTA_REQUEST_PROPERTY(QString, Agency)
    SOLVANTA_REQUEST_PROPERTY(QString, Title)
    SOLVANTA_REQUEST_PROPERTY(QString, Signatory)
    SOLVANTA_REQUEST_PROPERTY(QString, OffCap)
    SOLVANTA_REQUEST_PROPERTY(QString, PatientName)
    SOLVANTA_REQUEST_PROPERTY(QString, TotalDeduction)
    SOLVANTA_REQUEST_PROPERTY(QString, TotalPF)
    SOLVANTA_REQUEST_PROPERTY(QString, ORNumber)
    SOLVANTA_REQUEST_PROPERTY(QString, HospNum)
    SOLVANTA_REQUEST_PROPERTY(QString, RoomID)
    SOLVANTA_REQUEST_PROPERTY(QString, Category)

public:
    // The patient ledger kind of report 19: a public variable of the window.
    QString strtype;

protected:
    // Throws report::Error when the requested number has no entry.
    void runEntry(reports::ReportLoad &load) override;
    bool exportOffered() const override;
    // This window adds the error's description to its message.
    QString failureMessage(const std::exception &error) const override;
};
