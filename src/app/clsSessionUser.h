#pragma once

#include "platform/settings/installation.h"

#include <QString>

#include <functional>
#include <memory>

namespace db {
class Connection;
}

namespace UserSession {

// The signed-in user over the run's one database connection. Created, given its
// PasswordDeptCode, then ShowMain; only when Connected is true are the other members used.
// A new sign-in (UNLOCK) makes a new instance on the same connection: the connection belongs
// to the run (app::runConnection), so the components that took it at start keep a live one.
class clsSessionUser
{
public:
    clsSessionUser();
    ~clsSessionUser(); // leaves the run's connection open
    clsSessionUser(const clsSessionUser &) = delete;
    clsSessionUser &operator=(const clsSessionUser &) = delete;

    // A session over a connection that is already open and a user already known (the
    // tests, and a program that signs in by other means). The connection is not owned.
    static std::unique_ptr<clsSessionUser> signedIn(db::Connection &cn, const QString &employeeCode);

    QString PasswordDeptCode() const { return m_deptCode; }
    void setPasswordDeptCode(const QString &code) { m_deptCode = code; }

    // Takes the run's connection (opening the installation's database first when the run has
    // none) and shows the login dialog modally; returns when the user has signed in or given
    // up. A database that cannot be opened throws db::Error naming the database and setting.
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
    // Hands a connection that is already open to the run and takes it (for ShowMain in tools).
    void adoptConnection(std::unique_ptr<db::Connection> cn);

private:
    void loadUser(const QString &employeeCode);

    QString m_deptCode;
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

// The run's one database connection, opened by the first sign-in and kept across UNLOCK until
// the run ends; null before. Every component keeps the pointer it took at start.
db::Connection *runConnection();
void setRunConnection(std::unique_ptr<db::Connection> cn);
// The end of the run, while Qt is still there: the session goes, the connection is closed and
// freed. Every way out of the program passes here (nothing of the database outlives Qt).
void endRun();

// Whether a timer of the main window may query now: only while the session is signed in
// (after a failed UNLOCK the session in place has no connection).
bool sessionConnected();

// The installation's settings, read once (the cipher key and start value live there).
const platform::InstallationSettings &installation();
void setInstallation(const platform::InstallationSettings &settings);

// The typed password as the user-accounts module stores it.
QString encipherPassword(const QString &password);

} // namespace app
