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
// PostgreSQL the schema on the table. A unique index refuses a second row of the same key. With a
// condition the index holds only the rows that meet it (both databases keep such partial indexes);
// a query is served by it when its own WHERE carries the condition's terms as written here.
inline void createIndex(db::Connection &cn, const QString &database, const QString &name, const QString &table,
                        const QString &columns, const QString &condition = {}, bool unique = false)
{
    const QString create = unique ? QStringLiteral("CREATE UNIQUE INDEX") : QStringLiteral("CREATE INDEX");
    const QString where = condition.isEmpty() ? QString() : QStringLiteral(" WHERE ") + condition;
    if (cn.driver() == db::Driver::SQLite)
        cn.Execute(QStringLiteral("%6 %1.%2 ON %3 (%4)%5").arg(database, name, table, columns, where, create));
    else
        cn.Execute(QStringLiteral("%6 %2 ON %1.%3 (%4)%5").arg(database, name, table, columns, where, create));
}

inline void add(std::vector<db::Migration> &out, const char *database, int number, const char *name,
                std::function<void(db::Connection &)> apply)
{
    out.push_back({QString::fromLatin1(database), number, QString::fromLatin1(name), std::move(apply)});
}

} // namespace database::steps
