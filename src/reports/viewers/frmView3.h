/*
 * Declares a report window that keeps a request's values as properties and lets the catalogue
 * entry for the requested number read them.
 */
#pragma once

#include "reports/viewers/catalogue.h"
#include "reports/viewers/reportviewer.h"

// The third report window.
class frmView3 final : public reports::ReportViewer
{
    Q_OBJECT
public:
    explicit frmView3(QWidget *parent = nullptr);

    // Shared by all windows of this class and filled on the first call.
    static reports::Catalogue<frmView3> &catalogue();

    // Dates are text, while the two OR amounts are doubles and need no parsing.
    SOLVANTA_REQUEST_PROPERTY(QString, StartDate)
    SOLVANTA_REQUEST_PROPERTY(QString, EndDate)
    SOLVANTA_REQUEST_PROPERTY(QString, IdNum)
    SOLVANTA_REQUEST_PROPERTY(QString, WaiverType)
    SOLVANTA_REQUEST_PROPERTY(QString, TransDate)
    SOLVANTA_REQUEST_PROPERTY(bool, isSingleOR)
    SOLVANTA_REQUEST_PROPERTY(double, AmountVariousOR)
    SOLVANTA_REQUEST_PROPERTY(QString, RefNum)
    SOLVANTA_REQUEST_PROPERTY(QString, Session)
    SOLVANTA_REQUEST_PROPERTY(QString, ExamNameVarious)
    SOLVANTA_REQUEST_PROPERTY(QString, HospNum)
    SOLVANTA_REQUEST_PROPERTY(QString, ORNumber)
    SOLVANTA_REQUEST_PROPERTY(double, TotalORAmount)
    SOLVANTA_REQUEST_PROPERTY(QString, MemberType)
    SOLVANTA_REQUEST_PROPERTY(QString, PatientType)
    SOLVANTA_REQUEST_PROPERTY(QString, Title)

protected:
    // Throws report::Error for a number without an entry.
    void runEntry(reports::ReportLoad &load) override;
};
