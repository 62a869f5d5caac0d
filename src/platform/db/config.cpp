/*
 * Supplies the fixed database names and the settings a connection is opened from. A Config is made
 * from a folder or from a keyword string; the driver set there decides which other fields count,
 * both in describe() and when connecting.
 */
#include "platform/db/config.h"

#include <QDir>

namespace db {

const QStringList &siblingDatabases()
{
    // The order matters: Connection marks a locked sibling by its place here, as one bit of an
    // unsigned (Billing, at index 1, is bit 2), so the list must stay fixed while running and
    // within that width.
    static const QStringList names{QStringLiteral("Patient_Data"), QStringLiteral("Billing"),
                                   QStringLiteral("Station"),      QStringLiteral("Build_File"),
                                   QStringLiteral("Password"),     QStringLiteral("Inventory"),
                                   QStringLiteral("REPORTS")};
    return names;
}

const QStringList &allDatabases()
{
    static const QStringList names = QStringList{OwnDatabase} + siblingDatabases();
    return names;
}

QString Config::describe() const
{
    if (driver == Driver::SQLite)
        return QStringLiteral("SQLite databases in %1").arg(QDir::toNativeSeparators(folder));
    return QStringLiteral("PostgreSQL database %1 on %2:%3 as %4")
        .arg(database, host.isEmpty() ? QStringLiteral("localhost") : host)
        .arg(port)
        .arg(user);
}

Config Config::sqlite(const QString &folder)
{
    Config c;
    c.driver = Driver::SQLite;
    c.folder = folder;
    return c;
}

Config Config::postgresFromKeywords(const QString &keywords)
{
    // Keywords left out keep Config's defaults, such as port 5432; of a repeated keyword the last
    // one wins.
    Config c;
    c.driver = Driver::PostgreSQL;
    const QStringList parts = keywords.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        // Splits at the first equals sign only, so "password=a=b" gives the value "a=b"; a word
        // without one, or with nothing before it, is skipped.
        const qsizetype eq = part.indexOf(QLatin1Char('='));
        if (eq <= 0)
            continue;
        const QString key = part.left(eq).trimmed().toLower();
        const QString value = part.mid(eq + 1).trimmed();
        if (key == QLatin1String("host"))
            c.host = value;
        else if (key == QLatin1String("port"))
            c.port = value.toInt();
        else if (key == QLatin1String("dbname"))
            c.database = value;
        else if (key == QLatin1String("user"))
            c.user = value;
        else if (key == QLatin1String("password"))
            c.password = value;
    }
    return c;
}

} // namespace db
