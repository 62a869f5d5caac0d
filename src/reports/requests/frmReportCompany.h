#pragma once

#include "reports/requests/requestFrame.h"
#include "reports/requests/viewerRequest.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;

// The company report dialog: the patients refundable per company or per patient (type 1) and
// the summary of the insurer's underpayment (type 2), for a period, with who prepared and who
// checked the report.
class frmReportCompany final : public reports::requests::RequestDialog
{
    Q_OBJECT
public:
    explicit frmReportCompany(QWidget *parent = nullptr);

    QDateEdit *dpStart = nullptr;
    QDateEdit *dpEnd = nullptr;
    QPushButton *cmdLoad = nullptr;
    QComboBox *cboCompany = nullptr;
    QCheckBox *chkAll = nullptr;
    QCheckBox *chkPersonal = nullptr;
    QLineEdit *txtHospNum = nullptr;
    QComboBox *cboPrepared = nullptr;
    QComboBox *cboChecked = nullptr;
    QCheckBox *chkRefunded = nullptr;
    QPushButton *cmdGenerate = nullptr;
    QPushButton *cmdClose = nullptr;

protected:
    void Form_Load() override;

private:
    void LoadUsersCombo();
    void LoadCompanyCombo(const QString &start, const QString &end);
    void cmdLoad_Click();
    void chkAll_Click();
    void chkPersonal_Click();
    void cmdGenerate_Click();
    // The patient's name of a hospital number; empty when no patient has it.
    static QString patientName(const QString &hospNum);
};
