#pragma once

#include "platform/settings/installation.h"

#include <QString>

#include <functional>
#include <memory>

namespace db {
class Connection;
}

namespace UserSession {

// The signed-in user and the one database connection of the run. Created, given its
// PasswordDeptCode, then ShowMain; only when Connected is true are the other members used.
// A new sign-in (UNLOCK) makes a new instance.
class clsSessionUser
{
public:
    clsSessionUser();
    ~clsSessionUser(); // closes the connection it owns
    clsSessionUser(const clsSessionUser &) = delete;
    clsSessionUser &operator=(const clsSessionUser &) = delete;

    // A session over a connection that is already open and a user already known (the
    // tests, and a program that signs in by other means). The connection is not owned.
    static std::unique_ptr<clsSessionUser> signedIn(db::Connection &cn, const QString &employeeCode);

    QString PasswordDeptCode() const { return m_deptCode; }
    void setPasswordDeptCode(const QString &code) { m_deptCode = code; }

    // Opens the installation's database and shows the login dialog modally; returns when
    // the user has signed in or given up. A database that cannot be opened is shown as an
    // error and leaves the session not connected.
    void ShowMain();

    bool Connected() const;
    db::Connection &SQLConnection() const; // throws db::Error while not connected

    QString EmployeeCode() const { return m_employeeCode; }
    QString EmployeeName() const { return m_employeeName; }
    QString Initial() const { return m_initial; }
    QString UserID() const;     // the report log-on user of the installation
    QString ServerName() const; // where the database is, for the report layer
    QString Database() const;
    // The report layer reuses the live connection; the password is never handed out.
    QString ServerPassword() const { return {}; }

    bool CheckUserSettings() const;
    bool Have_Rights(const QString &rightCode) const;

    // Checks a user code and typed password against the password database and, when they
    // match a user of the session's department (or "00"), takes that user. Answers whether
    // it did. Used by the login dialog.
    bool signIn(const QString &userCode, const QString &password);

    // Where ShowMain connects to; the installation's file by default.
    void setSettings(const platform::InstallationSettings &settings)
    {
        m_settings = settings;
        m_haveSettings = true;
    }
    // Takes a connection that is already open (for ShowMain in tests and tools).
    void adoptConnection(std::unique_ptr<db::Connection> cn);

private:
    void loadUser(const QString &employeeCode);

    QString m_deptCode;
    std::unique_ptr<db::Connection> m_owned;
    db::Connection *m_cn = nullptr;
    bool m_connected = false;
    QString m_employeeCode, m_employeeName, m_initial, m_department, m_right1, m_right2;
    platform::InstallationSettings m_settings;
    bool m_haveSettings = false;
};

} // namespace UserSession

namespace app {

// The session object of the run (replaced by UNLOCK) and its connection.
UserSession::clsSessionUser &session();
bool hasSession();
void setSession(std::unique_ptr<UserSession::clsSessionUser> session);
std::unique_ptr<UserSession::clsSessionUser> takeSession();
db::Connection &cn(); // the session's connection; throws db::Error when there is none

// Whether a timer of the main window may query now: only while the session is signed in
// (after a failed UNLOCK the session in place has no connection).
bool sessionConnected();

// The installation's settings, read once (the cipher key and start value live there).
const platform::InstallationSettings &installation();
void setInstallation(const platform::InstallationSettings &settings);

// The typed password as the user-accounts module stores it.
QString encipherPassword(const QString &password);

} // namespace app
