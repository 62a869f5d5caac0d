#include "platform/db/migrations.h"

#include "platform/db/connection.h"
#include "platform/db/dialect.h"
#include "platform/db/error.h"

#include <algorithm>
#include <map>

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

// The steps a database has recorded, by number with the name each was recorded under. An area's
// step may be numbered below another area's step that a database already holds (each area
// numbers in its own hundred), so a database is brought up by the steps it lacks, not by those
// above its highest.
std::map<int, QString> recordedSteps(Connection &cn, const QString &database)
{
    ensureVersionTable(cn, database);
    const Recordset r = cn.Open(QStringLiteral("SELECT number, name FROM %1")
                                    .arg(qualified(cn, database, QStringLiteral("schema_migrations"))));
    std::map<int, QString> out;
    for (const QVariantList &row : r.rows())
        out.emplace(int(toInt(row.at(0))), Recordset::toText(row.at(1)));
    return out;
}

bool isRecorded(Connection &cn, const QString &database, int number)
{
    return toInt(cn.Open(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE number = ?")
                             .arg(qualified(cn, database, QStringLiteral("schema_migrations"))),
                         QVariantList{number})
                     .value(0, 0)) > 0;
}

// Workstations that start together after an upgrade bring the schema up one at a time. On
// PostgreSQL a session advisory lock of the database is held around the whole of migrate, so
// a second workstation waits for the first and then finds the steps recorded. On SQLite every
// transaction already takes the own database's write lock at its start, so each step's
// transaction asks again, under that lock, whether the step is recorded.
class SchemaLock
{
public:
    explicit SchemaLock(Connection &cn) : m_cn(cn)
    {
        if (m_cn.driver() == Driver::PostgreSQL) {
            m_cn.Open(QStringLiteral("SELECT pg_advisory_lock(?)"), QVariantList{Key});
            m_held = true;
        }
    }
    ~SchemaLock()
    {
        if (!m_held)
            return;
        try {
            m_cn.Open(QStringLiteral("SELECT pg_advisory_unlock(?)"), QVariantList{Key});
        } catch (...) {
            // the lock ends with the connection in any case
        }
    }
    SchemaLock(const SchemaLock &) = delete;
    SchemaLock &operator=(const SchemaLock &) = delete;

private:
    static constexpr qint64 Key = 0x5C4E3A; // "schema steps"
    Connection &m_cn;
    bool m_held = false;
};

QString stepNumber(int number)
{
    return QStringLiteral("%1").arg(number, 4, 10, QLatin1Char('0'));
}

} // namespace

int migrate(Connection &cn, const std::vector<Migration> &migrations)
{
    std::map<QString, std::vector<const Migration *>> byDatabase;
    for (const Migration &m : migrations)
        byDatabase[m.database].push_back(&m);

    // The sibling databases first: the own database's steps may refer to them.
    std::vector<QString> order;
    for (const QString &name : siblingDatabases())
        if (byDatabase.count(name))
            order.push_back(name);
    for (const auto &[name, list] : byDatabase)
        if (std::find(order.begin(), order.end(), name) == order.end())
            order.push_back(name);

    const SchemaLock lock(cn);

    // A step is known by its number and its name together: a database that recorded a number
    // under another name holds another step, and this program's step of that number would never
    // reach it. Nothing is applied then.
    std::map<QString, std::map<int, QString>> recorded;
    for (const QString &database : order) {
        recorded[database] = recordedSteps(cn, database);
        for (const Migration *m : byDatabase[database]) {
            const auto found = recorded[database].find(m->number);
            if (found != recorded[database].end() && found->second != m->name)
                throw Error(QStringLiteral("The database %1 recorded its schema step %2 as \"%3\", but this "
                                           "program's step %2 is \"%4\". The database was prepared by another "
                                           "version of the program and has not been changed; it cannot be used "
                                           "until its steps are brought into agreement with this program's.")
                                .arg(database, stepNumber(m->number), found->second, m->name));
        }
    }

    int applied = 0;
    for (const QString &database : order) {
        auto &steps = byDatabase[database];
        std::sort(steps.begin(), steps.end(), [](auto *a, auto *b) { return a->number < b->number; });
        for (const Migration *m : steps) {
            if (recorded[database].count(m->number))
                continue;
            try {
                Transaction tx(cn);
                if (isRecorded(cn, database, m->number))
                    continue; // another workstation applied it while this one waited
                m->apply(cn);
                cn.Execute(QStringLiteral("INSERT INTO %1 (number, name, applied_at) VALUES (?, ?, {NOW})")
                               .arg(qualified(cn, database, QStringLiteral("schema_migrations"))),
                           QVariantList{m->number, m->name});
                tx.commit();
            } catch (const Error &e) {
                throw Error(QStringLiteral("Migration %1 %2 \"%3\" failed and was rolled back: %4")
                                .arg(database, stepNumber(m->number), m->name, e.message()),
                            e.statement());
            }
            ++applied;
        }
    }
    return applied;
}

} // namespace db
