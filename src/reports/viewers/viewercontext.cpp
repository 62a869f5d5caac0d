#include "reports/viewers/viewercontext.h"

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

ViewerContext &viewerContext()
{
    static ViewerContext context;
    return context;
}

} // namespace reports
