#pragma once

#include "platform/ui/form.h"

class QLineEdit;
class QPushButton;
class QLabel;

namespace UserSession {
class clsSessionUser;
}

// The login dialog of the session: user code and password, checked against the password
// database. OK with a refused user says so and stays open; Cancel or Escape gives up.
class frmLogin final : public ui::Form
{
    Q_OBJECT
public:
    explicit frmLogin(UserSession::clsSessionUser &session, QWidget *parent = nullptr);
    bool SignedIn() const { return m_signedIn; }

private:
    void Form_Load() override;
    void cmdOK_Click();
    void cmdCancel_Click();

    UserSession::clsSessionUser &m_session;
    QLineEdit *txtUserID = nullptr;
    QLineEdit *txtPassword = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdCancel = nullptr;
    bool m_signedIn = false;
};
