#pragma once

#include "platform/ui/form.h"

class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;

// Tags one transmitted claim as returned to the hospital by the insurer, with the date of
// return and remarks, or updates that tag.
class frmDeferredClaims final : public ui::Form
{
    Q_OBJECT
public:
    explicit frmDeferredClaims(QWidget *parent = nullptr);

    QString IdNum() const { return m_idNum; }
    void setIdNum(const QString &idNum) { m_idNum = idNum; }

private:
    void Form_Load() override;
    void LoadInfo();
    bool CheckRTH();
    void UpdateRTH();
    void cmdSave_Click();

    QLabel *lblName = nullptr;
    QLabel *lblIDNum = nullptr;
    QLabel *lblAdmDate = nullptr;
    QLabel *lblDcrDate = nullptr;
    QDateEdit *dtpRTH = nullptr;
    QLineEdit *txtRTHRemarks = nullptr;
    QPushButton *cmdSave = nullptr;
    QPushButton *cmdClose = nullptr;

    QString m_idNum;
};
