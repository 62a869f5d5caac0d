#pragma once

#include "platform/db/connection.h"
#include "platform/db/migrations.h"

#include <functional>
#include <initializer_list>
#include <vector>

// What the schema files of every area share.
namespace database::steps {

// Runs statements written without values, in order.
inline void run(db::Connection &cn, std::initializer_list<const char *> statements)
{
    for (const char *sql : statements)
        cn.Execute(QString::fromUtf8(sql));
}

// An index on a sibling database's table: SQLite names the database on the index,
// PostgreSQL the schema on the table. A unique index refuses a second row of the same key.
inline void createIndex(db::Connection &cn, const QString &database, const QString &name, const QString &table,
                        const QString &columns, bool unique = false)
{
    const QString create = unique ? QStringLiteral("CREATE UNIQUE INDEX") : QStringLiteral("CREATE INDEX");
    if (cn.driver() == db::Driver::SQLite)
        cn.Execute(QStringLiteral("%5 %1.%2 ON %3 (%4)").arg(database, name, table, columns, create));
    else
        cn.Execute(QStringLiteral("%5 %2 ON %1.%3 (%4)").arg(database, name, table, columns, create));
}

inline void add(std::vector<db::Migration> &out, const char *database, int number, const char *name,
                std::function<void(db::Connection &)> apply)
{
    out.push_back({QString::fromLatin1(database), number, QString::fromLatin1(name), std::move(apply)});
}

} // namespace database::steps
