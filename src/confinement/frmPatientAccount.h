#pragma once

#include "platform/ui/form.h"

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
namespace ui {
class FlexGrid;
}

// "Patient Account": a patient's availment from a start date, the days used, the 45-day
// warning and the printed patient account.
class frmPatientAccount final : public ui::Form
{
    Q_OBJECT
public:
    explicit frmPatientAccount(QWidget *parent = nullptr);

    QString HospNum() const { return m_hospNum; }
    void setHospNum(const QString &hospNum) { m_hospNum = hospNum; }
    void SearchPatientAccount(const QString &hospNum);

protected:
    void Form_Load() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void initGridPatient();
    void initGridSearch();
    void cmdSearch_Click();
    void grdSearch_DblClick();
    void cmdPrint_Click();

    QComboBox *cmbSearch = nullptr;
    QLineEdit *txtSearch = nullptr;
    QPushButton *cmdSearch = nullptr;
    QDateEdit *dtpStart = nullptr;
    ui::FlexGrid *grdSearch = nullptr;
    ui::FlexGrid *grdPatientAccountList = nullptr;
    QLabel *lblTotal = nullptr;
    QPushButton *cmdPrint = nullptr;
    QPushButton *cmdExit = nullptr;

    QString m_hospNum;
};
