/*
 * Keeps who is signed in and the one database connection of the run. ShowMain finds or opens the
 * connection, then shows the login dialog, which calls back into signIn; a match loads the user's
 * name, department and rights and marks the session connected. The session only points at the
 * connection, which the app functions own in function-local statics beside the current session and
 * the installation settings. Sessions can therefore be replaced while the connection stays, but
 * the connection must not be freed while a session still uses it.
 */
#include "app/clsSessionUser.h"

#include "app/database.h"
#include "app/frmLogin.h"
#include "app/modEncryption.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/ui/form.h"
#include "platform/ui/msgbox.h"

#include <optional>

namespace UserSession {

namespace session_impl {

// Departments whose users may sign in besides the session's own.
const QString AllDepartments = QStringLiteral("00");

} // namespace session_impl

clsSessionUser::clsSessionUser() = default;

clsSessionUser::~clsSessionUser() = default;

// No password is checked here. The connection is set before loadUser because that queries through
// it, and the department code stays empty until setPasswordDeptCode is called.
std::unique_ptr<clsSessionUser> clsSessionUser::signedIn(db::Connection &cn, const QString &employeeCode)
{
    auto s = std::make_unique<clsSessionUser>();
    s->m_cn = &cn;
    s->loadUser(employeeCode);
    s->m_connected = true;
    return s;
}

// Ownership goes to the run first, and the plain pointer is read back from there. A connection the
// run held before is freed by this, so nobody may still be using it.
void clsSessionUser::adoptConnection(std::unique_ptr<db::Connection> cn)
{
    app::setRunConnection(std::move(cn));
    m_cn = app::runConnection();
}

// A session that already has a connection goes straight to the dialog.
void clsSessionUser::ShowMain()
{
    m_connected = false;
    // A database that cannot be opened is not a login given up: the error, which names the
    // database and the setting to change, reaches the caller (at start the program ends non-zero).
    if (!m_cn) {
        // A new session after UNLOCK finds the run's connection still open here and does not open
        // the database again.
        db::Connection *run = app::runConnection();
        if (run && run->isOpen())
            m_cn = run;
        else
            adoptConnection(app::openDatabase(m_haveSettings ? m_settings : app::installation()));
    }
    // The dialog knows nothing of the database: it hands the typed values to signIn, which sets
    // m_connected when it accepts them.
    frmLogin login([this](const QString &userCode, const QString &password) { return signIn(userCode, password); });
    ui::showModal(login);
    if (!login.SignedIn())
        m_connected = false;
}

// The typed password is enciphered and compared with the stored form inside the query. With
// department code 46, a user of 46 or 00 is found and a user of 8 is not. A refusal leaves the
// user loaded before untouched.
bool clsSessionUser::signIn(const QString &userCode, const QString &password)
{
    if (!m_cn || !m_cn->isOpen() || userCode.isEmpty())
        return false;
    static const QString sql = QStringLiteral(R"(
        SELECT EmployeeID FROM Password.tbPasswordMain
        WHERE EmployeeID = :user AND Password = :password
          AND (DepartmentID = :dept OR DepartmentID = :all))");
    const db::Recordset r = m_cn->Open(sql, {{QStringLiteral(":user"), userCode},
                                             {QStringLiteral(":password"), app::encipherPassword(password)},
                                             {QStringLiteral(":dept"), m_deptCode},
                                             {QStringLiteral(":all"), session_impl::AllDepartments}});
    if (r.Eof())
        return false;
    // Takes the code as the table holds it, not as it was typed.
    loadUser(r.text(QStringLiteral("EmployeeID")));
    m_connected = true;
    return true;
}

// Needs m_cn. The fields are cleared first, so a query that returns no row leaves a blank and not
// the previous user's rights or name.
void clsSessionUser::loadUser(const QString &employeeCode)
{
    m_employeeCode = employeeCode;
    m_employeeName.clear();
    m_initial.clear();
    m_department.clear();
    m_right1.clear();
    m_right2.clear();
    db::Recordset r = m_cn->Open(QStringLiteral(R"(
        SELECT DepartmentID, Right_Code1, Right_Code2, LastName FROM Password.tbPasswordMain
        WHERE EmployeeID = :user)"),
                                 db::Params{{QStringLiteral(":user"), employeeCode}});
    if (!r.Eof()) {
        m_department = r.text(QStringLiteral("DepartmentID")).trimmed();
        m_right1 = r.text(QStringLiteral("Right_Code1")).trimmed();
        m_right2 = r.text(QStringLiteral("Right_Code2")).trimmed();
        m_employeeName = r.text(QStringLiteral("LastName")).trimmed();
    }
    r = m_cn->Open(QStringLiteral("SELECT Initial FROM Password.tbPasswordMaster WHERE EmployeeID = :user"),
                   db::Params{{QStringLiteral(":user"), employeeCode}});
    if (!r.Eof())
        m_initial = r.text(QStringLiteral("Initial")).trimmed();
    // Runs after the account row was read, because a non-blank name from the procedure replaces
    // the LastName taken there.
    const db::Recordset name = m_cn->Call(QStringLiteral("Medic_GetUserName"), {employeeCode});
    if (!name.Eof() && !name.text(QStringLiteral("UserName")).trimmed().isEmpty())
        m_employeeName = name.text(QStringLiteral("UserName")).trimmed();
}

// Signing in is not enough: once the connection is closed the answer turns false, although
// m_connected is still set.
bool clsSessionUser::Connected() const
{
    return m_connected && m_cn && m_cn->isOpen();
}

// Tests only for a missing pointer; whether the user is signed in is for Connected to tell.
db::Connection &clsSessionUser::SQLConnection() const
{
    if (!m_cn)
        throw db::Error(QStringLiteral("The session is not connected to the database."));
    return *m_cn;
}

// An installation without a report log-on user falls back to the user of the database connection.
QString clsSessionUser::UserID() const
{
    if (!m_cn)
        return {};
    const QString user = app::installation().reportLogOnUser;
    return user.isEmpty() ? m_cn->config().user : user;
}

// SQLite has no server, so the folder of its files stands in for the host.
QString clsSessionUser::ServerName() const
{
    if (!m_cn)
        return {};
    const db::Config &c = m_cn->config();
    return c.driver == db::Driver::SQLite ? c.folder : c.host;
}

QString clsSessionUser::Database() const
{
    if (!m_cn)
        return {};
    const db::Config &c = m_cn->config();
    return c.driver == db::Driver::SQLite ? db::OwnDatabase : c.database;
}

bool clsSessionUser::CheckUserSettings() const
{
    // The rights editor is for users of this module's department or of all departments.
    return Connected() && (m_department == m_deptCode || m_department == session_impl::AllDepartments);
}

// The test for an empty code matters: a user with rights A and blank would otherwise match an
// empty code through the blank one.
bool clsSessionUser::Have_Rights(const QString &rightCode) const
{
    return Connected() && !rightCode.isEmpty() && (m_right1 == rightCode || m_right2 == rightCode);
}

} // namespace UserSession

namespace app {

namespace session_impl {

// Handed out by reference, so that the functions below can replace or empty the pointer itself.
std::unique_ptr<UserSession::clsSessionUser> &current()
{
    static std::unique_ptr<UserSession::clsSessionUser> s;
    return s;
}

std::unique_ptr<db::Connection> &connection()
{
    static std::unique_ptr<db::Connection> c;
    return c;
}

std::optional<platform::InstallationSettings> &settings()
{
    static std::optional<platform::InstallationSettings> s;
    return s;
}

} // namespace session_impl

// Creates a blank, unconnected session on first use, so it always has an object to return. Ask
// hasSession first where none should be created.
UserSession::clsSessionUser &session()
{
    if (!session_impl::current())
        session_impl::current() = std::make_unique<UserSession::clsSessionUser>();
    return *session_impl::current();
}

bool hasSession()
{
    return session_impl::current() != nullptr;
}

// Destroys the session before it, so a reference obtained earlier from session() must not be used
// afterwards.
void setSession(std::unique_ptr<UserSession::clsSessionUser> session)
{
    session_impl::current() = std::move(session);
}

// Moving out leaves the stored pointer null: hasSession then answers false until a session is set
// or session() makes a blank one.
std::unique_ptr<UserSession::clsSessionUser> takeSession()
{
    return std::move(session_impl::current());
}

db::Connection &cn()
{
    return session().SQLConnection();
}

db::Connection *runConnection()
{
    return session_impl::connection().get();
}

void setRunConnection(std::unique_ptr<db::Connection> cn)
{
    session_impl::connection() = std::move(cn);
}

// The session goes first because it points at the connection. A second call finds both pointers
// null and does nothing more.
void endRun()
{
    setSession(nullptr);
    if (session_impl::connection() && session_impl::connection()->isOpen())
        session_impl::connection()->Close();
    setRunConnection(nullptr);
}

// hasSession comes first, as session() would create an object just to be asked.
bool sessionConnected()
{
    return hasSession() && session().Connected();
}

// When loading throws, the optional stays empty and the next call tries again.
const platform::InstallationSettings &installation()
{
    if (!session_impl::settings())
        session_impl::settings() = platform::InstallationSettings::load();
    return *session_impl::settings();
}

void setInstallation(const platform::InstallationSettings &settings)
{
    session_impl::settings() = settings;
}

// Stored passwords match only while the cipher key and start value stay those they were enciphered
// with.
QString encipherPassword(const QString &password)
{
    const platform::InstallationSettings &s = installation();
    return modEncryption::PasswordCipher(QStringLiteral("E"), s.cipherKey, password, s.cipherStart);
}

} // namespace app
