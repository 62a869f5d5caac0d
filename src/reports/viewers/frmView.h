#pragma once

#include "reports/viewers/catalogue.h"
#include "reports/viewers/reportviewer.h"

#include <QVariant>

// The main report window: most screens request their reports here.
class frmView final : public reports::ReportViewer
{
    Q_OBJECT
public:
    explicit frmView(QWidget *parent = nullptr);

    static reports::Catalogue<frmView> &catalogue();

    SOLVANTA_REQUEST_PROPERTY(QString, IdNum)
    SOLVANTA_REQUEST_PROPERTY(QString, UserID)
    SOLVANTA_REQUEST_PROPERTY(QString, StartDate)
    SOLVANTA_REQUEST_PROPERTY(QString, EndDate)
    SOLVANTA_REQUEST_PROPERTY(QString, PatientName)
    SOLVANTA_REQUEST_PROPERTY(QString, TotalDeduction)
    SOLVANTA_REQUEST_PROPERTY(QString, TotalPF)
    SOLVANTA_REQUEST_PROPERTY(QString, HospNum)
    SOLVANTA_REQUEST_PROPERTY(QString, RoomID)
    SOLVANTA_REQUEST_PROPERTY(QString, MedicType)
    SOLVANTA_REQUEST_PROPERTY(QString, Title)
    SOLVANTA_REQUEST_PROPERTY(QString, Signatory)
    SOLVANTA_REQUEST_PROPERTY(QString, OffCap)
    SOLVANTA_REQUEST_PROPERTY(QString, Agency)
    SOLVANTA_REQUEST_PROPERTY(QString, Category)
    SOLVANTA_REQUEST_PROPERTY(qint16, YearNumber)
    SOLVANTA_REQUEST_PROPERTY(QString, Month)
    SOLVANTA_REQUEST_PROPERTY(QString, PrepareBy)
    SOLVANTA_REQUEST_PROPERTY(QString, CheckedBy)
    SOLVANTA_REQUEST_PROPERTY(QString, CompanyID)
    SOLVANTA_REQUEST_PROPERTY(QString, Company)
    SOLVANTA_REQUEST_PROPERTY(QString, ORNumber)
    SOLVANTA_REQUEST_PROPERTY(QString, ReportDate)
    SOLVANTA_REQUEST_PROPERTY(bool, PaymentRegisterByDate)
    SOLVANTA_REQUEST_PROPERTY(QString, StartCount)
    SOLVANTA_REQUEST_PROPERTY(QString, PageCount)
    SOLVANTA_REQUEST_PROPERTY(qint16, PreviousMonth)
    SOLVANTA_REQUEST_PROPERTY(QString, RevenueID)
    SOLVANTA_REQUEST_PROPERTY(QString, Address1)
    SOLVANTA_REQUEST_PROPERTY(QString, Address2)
    SOLVANTA_REQUEST_PROPERTY(QString, CaseTypeName)
    SOLVANTA_REQUEST_PROPERTY(QString, PatientType)
    SOLVANTA_REQUEST_PROPERTY(QString, TrackingNumber)
    SOLVANTA_REQUEST_PROPERTY(QString, TransmittalNum)
    SOLVANTA_REQUEST_PROPERTY(QString, DateSigned)
    SOLVANTA_REQUEST_PROPERTY(bool, isHemo)
    SOLVANTA_REQUEST_PROPERTY(bool, isVoluntary)
    SOLVANTA_REQUEST_PROPERTY(QString, UserName) // stored only: no entry reads it
    SOLVANTA_REQUEST_PROPERTY(QString, DoctorID)
    SOLVANTA_REQUEST_PROPERTY(double, BenefitDrug)
    SOLVANTA_REQUEST_PROPERTY(double, BenefitOthers)

public:
    // Report 14's layout: given as a number, held as text.
    QString ReportOption() const { return m_reportOption; }
    void setReportOption(qint16 option) { m_reportOption = QString::number(option); }
    // Set as a variant, held as a Boolean.
    bool Refiled() const { return m_refiled; }
    void setRefiled(const QVariant &value) { m_refiled = value.toBool(); }
    // Set as a variant, held as text.
    QString CaptionName() const { return m_captionName; }
    void setCaptionName(const QVariant &value) { m_captionName = value.toString(); }

    // Report 42's "@TYPE": a public variable of the window.
    QString strtype;
    // The ledger type of reports 39 and 40 ("1" hemodialysis, "2" radiotherapy, "3"
    // chemotherapy), kept from one request to the next.
    QString LedgerType;

    // Header texts and the parameters of the Part III/IV reports on the load's report. The
    // short form sets "@IDNUM" only; the full form the claim's values and, by client and by
    // the admission date, the confinement data, signatory and cash medicines.
    void setReportParameter(reports::ReportLoad &load, const QString &strAdmDate, const QString &strTempConfinement,
                            const QString &strTempAdm, const QString &strTempDcr, const QString &strTempCompany,
                            bool strOldForm);

    // The report numbers with an entry.
    static std::vector<int> numbers() { return catalogue().numbers(); }

protected:
    void runEntry(reports::ReportLoad &load) override;
    bool exportOffered() const override;

private:
    QString m_reportOption;
    bool m_refiled = false;
    QString m_captionName;
};
