/*
 * Holds what the viewers need to know about the running program: connection, folders, company and
 * user. There is one shared context, which takeSession fills from the session and the other
 * methods answer from.
 */
#include "reports/viewers/viewercontext.h"

#include "app/clsSessionUser.h"
#include "app/hospitalsettings.h"
#include "platform/db/connection.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace reports {

QString ViewerContext::serverName() const
{
    if (!connection)
        return {};
    const db::Config &c = connection->config();
    // Drivers other than PostgreSQL answer "(local)"; without a connection the name is empty.
    return c.driver == db::Driver::PostgreSQL ? c.host : QStringLiteral("(local)");
}

QString ViewerContext::reportsPath() const
{
    if (!reportsFolder.isEmpty())
        return reportsFolder;
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Reports"));
}

QString ViewerContext::exportPath() const
{
    if (!exportFolder.isEmpty())
        return exportFolder;
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

// Exact, case-sensitive match against any one of the codes; an empty list gives false.
bool ViewerContext::isClient(std::initializer_list<const char *> codes) const
{
    for (const char *code : codes)
        if (clientCode == QLatin1String(code))
            return true;
    return false;
}

ViewerContext &viewerContext()
{
    static ViewerContext context;
    return context;
}

// Takes the values as they are now, so it must run again after another login. The connection stays
// the session's own: the context just points to it, or holds null while not connected. The two
// folder settings are left alone.
void takeSession(ViewerContext &context)
{
    UserSession::clsSessionUser &user = app::session();
    context.connection = user.Connected() ? &user.SQLConnection() : nullptr;
    context.company = app::run().Company;
    context.address1 = app::run().Address1;
    context.clientCode = app::clientCode();
    context.employeeName = user.EmployeeName();
    context.employeeCode = user.EmployeeCode();
    context.userID = user.UserID();
}

} // namespace reports
