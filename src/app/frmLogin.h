#pragma once

#include "platform/ui/form.h"

#include <functional>

class QLineEdit;
class QPushButton;
class QLabel;

// The login dialog of the session: user code and password, checked by the session's sign-in
// (true when it accepts them). OK with a refused user says so and stays open; Cancel or Escape
// gives up.
class frmLogin final : public ui::Form
{
    Q_OBJECT
public:
    using SignIn = std::function<bool(const QString &userCode, const QString &password)>;
    explicit frmLogin(SignIn signIn, QWidget *parent = nullptr);
    bool SignedIn() const { return m_signedIn; }

private:
    void Form_Load() override;
    void cmdOK_Click();
    void cmdCancel_Click();

    SignIn m_signIn;
    QLineEdit *txtUserID = nullptr;
    QLineEdit *txtPassword = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdCancel = nullptr;
    bool m_signedIn = false;
};
