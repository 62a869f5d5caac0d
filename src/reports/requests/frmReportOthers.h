#pragma once

#include "reports/requests/requestFrame.h"
#include "reports/requests/viewerRequest.h"

#include <map>

class QComboBox;
class QDateEdit;
class QGroupBox;
class QPushButton;

// The general report request dialog: a period and, for the membership reports, a patient
// type; Generate Report hands the request type's report to its viewer.
class frmReportOthers final : public reports::requests::RequestDialog
{
    Q_OBJECT
public:
    explicit frmReportOthers(QWidget *parent = nullptr);

    // How a request type reaches its viewer.
    enum class Pointer { Hourglass, Unchanged };
    struct Request
    {
        reports::requests::ViewerRequest viewer; // without the period
        Pointer pointer = Pointer::Hourglass;
    };
    // Request type -> viewer, report number and the properties after the period.
    static const std::map<int, Request> &requestTable();
    // The request of a type for a period and the dialog's own values (no type 12: it opens
    // the claim status list instead of a viewer).
    reports::requests::ViewerRequest request(const QString &start, const QString &end) const;

    int PatientType() const { return m_patientType; }
    void setPatientType(int value) { m_patientType = value; }
    QString IdNum() const { return m_idNum; }
    void setIdNum(const QString &value) { m_idNum = value; }
    int strtype() const { return m_strtype; }
    void setStrtype(int value) { m_strtype = value; }
    bool setRequestProperty(const QString &name, const QVariant &value) override;

    // The patient type the "Type" box gives (position + 1; 0 when nothing was chosen).
    int chosenPatientType() const;

    QGroupBox *Period = nullptr;
    QDateEdit *dpStart = nullptr;
    QDateEdit *dpEnd = nullptr;
    QGroupBox *fraType = nullptr;
    QComboBox *cmbType = nullptr;
    QPushButton *cmdGenerate = nullptr;
    QPushButton *cmdClose = nullptr;

protected:
    void Form_Load() override;

private:
    void cmdGenerate_Click();
    void showClaimStatus(const QString &start, const QString &end);

    int m_patientType = 0;
    QString m_idNum;
    int m_strtype = 0;
};
