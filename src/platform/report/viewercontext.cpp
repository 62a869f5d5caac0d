/*
 * Answers the report viewers' questions about the session, with a default folder wherever none was
 * set. One context lasts for the run and is handed out by reference, so what the start-up writes
 * into it is what later callers read.
 */
#include "platform/report/viewercontext.h"

#include "platform/db/connection.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace report {

QString ViewerContext::serverName() const
{
    if (!connection)
        return {};
    const db::Config &c = connection->config();
    // Only PostgreSQL answers its host; another driver gives the fixed text "(local)".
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

} // namespace report
