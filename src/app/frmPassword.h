#pragma once

#include "platform/ui/form.h"

#include <QStringList>

class QLineEdit;
class QPushButton;

// A supervisor's user code and password before a sensitive step: accepted when the
// password database holds that user in one of the dialog's departments with the rights
// "A" and "S". Four attempts per opening; the verdict is OKCharge.
class SupervisorPasswordDialog : public ui::Form
{
    Q_OBJECT
public:
    bool OKCharge() const { return m_okCharge; }
    bool GetPassword(const QString &userCode, const QString &password);

protected:
    SupervisorPasswordDialog(QStringList departments, QWidget *parent);
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Form_Load() override;
    void cmdEnter_Click();

    QStringList m_departments;
    QLineEdit *txtUserID = nullptr;
    QLineEdit *txtPassword = nullptr;
    QPushButton *cmdEnter = nullptr;
    bool m_okCharge = false;
    int m_refusals = 0;
};

// Department "46"; opens centred on its owner.
class frmPassword final : public SupervisorPasswordDialog
{
    Q_OBJECT
public:
    explicit frmPassword(QWidget *parent = nullptr);
};

// Departments "8" and "00"; opens centred on the screen.
class frmDeletePassword final : public SupervisorPasswordDialog
{
    Q_OBJECT
public:
    explicit frmDeletePassword(QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;
};
