#pragma once

#include "reports/requests/requestFrame.h"
#include "reports/requests/viewerRequest.h"

#include <QDate>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QPushButton;

// The yearly aging reports of all patients, and the health department's report of a period.
class frmReportAllYear final : public reports::requests::RequestDialog
{
    Q_OBJECT
public:
    explicit frmReportAllYear(QWidget *parent = nullptr);

    static reports::requests::ViewerRequest request(int type, const QDate &year, const QDate &start, const QDate &end);

    QGroupBox *Frame2 = nullptr;
    QDateEdit *dpYear = nullptr;
    QGroupBox *Period = nullptr;
    QDateEdit *dpStart = nullptr;
    QDateEdit *dpEnd = nullptr;
    QPushButton *cmdGenerate = nullptr;
    QPushButton *cmdClose = nullptr;

protected:
    void Form_Load() override;

private:
    void cmdGenerate_Click();
};

// The yearly aging report of one membership type.
class frmReportByYear final : public reports::requests::RequestDialog
{
    Q_OBJECT
public:
    explicit frmReportByYear(QWidget *parent = nullptr);

    static reports::requests::ViewerRequest request(int type, const QDate &year, int memberTypeIndex);

    QComboBox *cmbType = nullptr;
    QDateEdit *dpYear = nullptr;
    QPushButton *cmdGenerate = nullptr;
    QPushButton *cmdClose = nullptr;

protected:
    void Form_Load() override;

private:
    void cmdGenerate_Click();
};

// The unpaid possible charges of one year, by membership type and patient type.
class frmReportByYearNew final : public reports::requests::RequestDialog
{
    Q_OBJECT
public:
    explicit frmReportByYearNew(QWidget *parent = nullptr);

    // All membership types: "4" for both kinds and day patients, "5" in-, "6" out-patients.
    static reports::requests::ViewerRequest request(const QDate &year, int memberTypeIndex, int patientTypeIndex,
                                                    bool allMemberTypes);

    QCheckBox *chkViewAll = nullptr;
    QGroupBox *Frame1 = nullptr;
    QComboBox *cmbType = nullptr;
    QDateEdit *dpStart = nullptr;
    QComboBox *cmbPatientType = nullptr;
    QPushButton *cmdGenerate = nullptr;
    QPushButton *cmdClose = nullptr;

protected:
    void Form_Load() override;

private:
    void cmdGenerate_Click();
};
