#pragma once

#include "reports/requests/requestFrame.h"
#include "reports/requests/viewerRequest.h"

#include <QDate>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The possible insurer charges of the unpaid claims of a period, by membership type and
// patient type.
class frmReportNew final : public reports::requests::RequestDialog
{
    Q_OBJECT
public:
    explicit frmReportNew(QWidget *parent = nullptr);

    // The patient-type code the viewer gets as its Title: the patient type's position (0 to
    // 3), or with every membership type "4" for both kinds and day patients, "5" in-patients
    // and "6" out-patients; a typed patient type (-1) counts as "BOTH".
    static QString patientTypeCode(int patientIndex, bool allMemberTypes);
    static reports::requests::ViewerRequest request(const QDate &start, const QDate &end, int memberTypeIndex,
                                                    int patientIndex, bool allMemberTypes);

    QGroupBox *Period = nullptr;
    QDateEdit *dpStart = nullptr;
    QDateEdit *dpEnd = nullptr;
    QGroupBox *Frame1 = nullptr;
    QComboBox *cmbType = nullptr;
    QCheckBox *chkViewAll = nullptr;
    QGroupBox *Frame2 = nullptr;
    QComboBox *cmbPatientType = nullptr;
    QPushButton *cmdGenerate = nullptr;
    QPushButton *cmdClose = nullptr;

protected:
    void Form_Load() override;

private:
    void cmdGenerate_Click();
};

// One doctor's patients with the insurer over a period.
class frmReportRangeWithDoc final : public reports::requests::RequestDialog
{
    Q_OBJECT
public:
    explicit frmReportRangeWithDoc(QWidget *parent = nullptr);

    QGroupBox *Period = nullptr;
    QLineEdit *txtDoctorID = nullptr;
    QPushButton *cmdDoctor = nullptr;
    QLineEdit *txtDoctor = nullptr;
    QDateEdit *dpStart = nullptr;
    QDateEdit *dpEnd = nullptr;
    QPushButton *cmdGenerate = nullptr; // cmdGenerate(1)
    QPushButton *cmdClose = nullptr;

protected:
    void Form_Load() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FindDoctor();
    void cmdGenerate_Click();
};
