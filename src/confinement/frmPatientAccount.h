#pragma once

#include "confinement/accountSearch.h"
#include "platform/ui/form.h"

class QLabel;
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

private:
    void initGridPatient();
    void cmdSearch_Click();
    void grdSearch_DblClick();
    void cmdPrint_Click();

    ui::FlexGrid *grdPatientAccountList = nullptr;
    accountSearch::Line m_search{};
    QLabel *lblTotal = nullptr;
    QPushButton *cmdPrint = nullptr;
    QPushButton *cmdExit = nullptr;

    QString m_hospNum;
};
