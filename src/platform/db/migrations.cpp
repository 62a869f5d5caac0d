#include "platform/db/migrations.h"

#include "platform/db/connection.h"
#include "platform/db/dialect.h"
#include "platform/db/error.h"

#include <algorithm>
#include <map>
#include <set>

namespace db {

namespace {

QString qualified(const Connection &cn, const QString &database, const QString &table)
{
    if (cn.driver() == Driver::SQLite)
        return (database.compare(OwnDatabase, Qt::CaseInsensitive) == 0 ? QStringLiteral("main") : database) +
               QLatin1Char('.') + table;
    return dialect::schemaName(database) + QLatin1Char('.') + table;
}

} // namespace

void ensureVersionTable(Connection &cn, const QString &database)
{
    if (cn.driver() == Driver::PostgreSQL)
        cn.Execute(QStringLiteral("CREATE SCHEMA IF NOT EXISTS %1").arg(dialect::schemaName(database)));
    cn.Execute(QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (number INTEGER PRIMARY KEY, name TEXT NOT NULL, "
                              "applied_at TIMESTAMP NOT NULL)")
                   .arg(qualified(cn, database, QStringLiteral("schema_migrations"))));
}

int schemaVersion(Connection &cn, const QString &database)
{
    ensureVersionTable(cn, database);
    const Recordset r = cn.Open(QStringLiteral("SELECT COALESCE(MAX(number), 0) FROM %1")
                                    .arg(qualified(cn, database, QStringLiteral("schema_migrations"))));
    return int(toInt(r.value(0, 0)));
}

namespace {

// The steps a database has recorded. An area's step may be numbered below another area's step
// that a database already holds (each area numbers in its own hundred), so a database is
// brought up by the steps it lacks, not by those above its highest.
std::set<int> recordedSteps(Connection &cn, const QString &database)
{
    ensureVersionTable(cn, database);
    const Recordset r = cn.Open(
        QStringLiteral("SELECT number FROM %1").arg(qualified(cn, database, QStringLiteral("schema_migrations"))));
    std::set<int> out;
    for (const QVariantList &row : r.rows())
        out.insert(int(toInt(row.at(0))));
    return out;
}

} // namespace

int migrate(Connection &cn, const std::vector<Migration> &migrations)
{
    std::map<QString, std::vector<const Migration *>> byDatabase;
    for (const Migration &m : migrations)
        byDatabase[m.database].push_back(&m);

    int applied = 0;
    // The sibling databases first: the own database's steps may refer to them.
    std::vector<QString> order;
    for (const QString &name : siblingDatabases())
        if (byDatabase.count(name))
            order.push_back(name);
    for (const auto &[name, list] : byDatabase)
        if (std::find(order.begin(), order.end(), name) == order.end())
            order.push_back(name);

    for (const QString &database : order) {
        auto &steps = byDatabase[database];
        std::sort(steps.begin(), steps.end(), [](auto *a, auto *b) { return a->number < b->number; });
        const std::set<int> recorded = recordedSteps(cn, database);
        for (const Migration *m : steps) {
            if (recorded.count(m->number))
                continue;
            try {
                Transaction tx(cn);
                m->apply(cn);
                cn.Execute(QStringLiteral("INSERT INTO %1 (number, name, applied_at) VALUES (?, ?, {NOW})")
                               .arg(qualified(cn, database, QStringLiteral("schema_migrations"))),
                           QVariantList{m->number, m->name});
                tx.commit();
            } catch (const Error &e) {
                throw Error(QStringLiteral("Migration %1 %2 \"%3\" failed and was rolled back: %4")
                                .arg(database)
                                .arg(m->number, 4, 10, QLatin1Char('0'))
                                .arg(m->name, e.message()),
                            e.statement());
            }
            ++applied;
        }
    }
    return applied;
}

} // namespace db
