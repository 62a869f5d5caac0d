/*
 * Gives each test a migrated database of its own at the price of a copy: a template is built once,
 * then copied as files on SQLite or by CREATE DATABASE on PostgreSQL. The TempDatabase constructor
 * finds or builds the template, copies it, connects and lets the caller fill the result; the
 * destructor closes the connection and drops the PostgreSQL copy. DatabaseTest makes such a
 * database in SetUp, after checking that a server is given. The rest works on a database already
 * made: it refuses commits on a chosen table, or lists tables and columns alike for both backends.
 */
#include "support/database.h"

#include "database/procedures.h"
#include "database/schema.h"
#include "platform/db/dialect.h"
#include "platform/db/migrations.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <stdexcept>

namespace support {

QString postgresKeywords()
{
    // A variable holding only blanks counts as unset, so the PostgreSQL cases are skipped.
    return qEnvironmentVariable("SOLVANTA_TEST_PG").trimmed();
}

testing::internal::ParamGenerator<Backend> backends()
{
    return testing::Values(Backend::SQLite, Backend::PostgreSQL);
}

std::string backendName(const testing::TestParamInfo<Backend> &info)
{
    return info.param == Backend::SQLite ? "SQLite" : "PostgreSQL";
}

void PrintTo(Backend backend, std::ostream *os)
{
    *os << (backend == Backend::SQLite ? "SQLite" : "PostgreSQL");
}

namespace {

// One migrated template database per schema version, shared by every test process of a
// run (CTest runs each test in a process of its own). Creation is serialised with an
// advisory lock; a new test database is a copy of the template.
constexpr qint64 TemplateLock = 0x501AA7A;

QString templateName()
{
    // Database, number and name of each migration enter the hash in order, so an added or renamed
    // step leads to a new template name. qHash runs with its default seed, which lets separate
    // test processes arrive at the same name.
    QString steps;
    for (const db::Migration &m : database::migrations())
        steps += QStringLiteral("%1/%2/%3;").arg(m.database).arg(m.number).arg(m.name);
    return QStringLiteral("solvanta_tpl_%1").arg(qHash(steps), 8, 16, QLatin1Char('0'));
}

// Call this with the advisory lock held, as the constructor does: looking for the template and
// creating it are separate statements, and two processes could otherwise both find it absent.
QString pgTemplate(db::Connection &admin, const db::Config &adminConfig)
{
    // Kept for the life of the process, so later tests in it skip the lookup.
    static QString name;
    if (!name.isEmpty())
        return name;
    const QString candidate = templateName();
    const bool exists =
        db::toInt(
            admin.Open(QStringLiteral("SELECT COUNT(*) FROM pg_database WHERE datname = ?"), QVariantList{candidate})
                .value(0, 0)) > 0;
    if (!exists) {
        const QString building = candidate + QStringLiteral("_new");
        // A process that stopped halfway may have left this database behind, and CREATE DATABASE
        // would then fail.
        admin.Execute(QStringLiteral("DROP DATABASE IF EXISTS %1").arg(building));
        admin.Execute(QStringLiteral("CREATE DATABASE %1").arg(building));
        {
            // The connection lives in this block only, because PostgreSQL will not rename a
            // database that still has a session connected.
            db::Config c = adminConfig;
            c.database = building;
            db::Connection cn(&database::procedures());
            cn.open(c);
            db::migrate(cn, database::migrations());
        }
        // Renaming comes last, so a database under the final name is one whose migrations all went
        // through.
        admin.Execute(QStringLiteral("ALTER DATABASE %1 RENAME TO %2").arg(building, candidate));
    }
    name = candidate;
    return name;
}

// A test database is thrown away after the test: its SQLite files need not survive a crash, so
// commits skip flushing them to disk and each rollback journal stays in memory. (Flushing
// was most of the time a database test spent.)
void unflushed(db::Connection &cn)
{
    // Both settings belong to a single database file, so the main one and each attached one are
    // set in turn.
    const db::Recordset names = cn.Open(QStringLiteral("PRAGMA database_list"));
    for (int i = 0; i < names.rowCount(); ++i) {
        const QString name = db::Recordset::toText(names.value(i, QStringLiteral("name")));
        if (name == QLatin1String("temp"))
            continue;
        cn.Open(QStringLiteral("PRAGMA %1.synchronous = OFF").arg(name));
        cn.Open(QStringLiteral("PRAGMA %1.journal_mode = MEMORY").arg(name));
    }
}

// The same for SQLite: a migrated set of database files per schema version and test program
// (its build time and size, so that a step changed while it is written is never served stale),
// copied for each test. Processes that build it at once each build their own and the first
// rename wins.
QString sqliteTemplate()
{
    static QString folder;
    if (!folder.isEmpty())
        return folder;
    const QFileInfo program(QCoreApplication::applicationFilePath());
    const QString build = program.lastModified().toString(Qt::ISODateWithMs) + QString::number(program.size());
    const QString dir =
        QDir(QDir::tempPath())
            .filePath(QStringLiteral("%1_sqlite_%2").arg(templateName()).arg(qHash(build), 8, 16, QLatin1Char('0')));
    const QString ready = QStringLiteral("ready");
    if (!QFileInfo::exists(QDir(dir).filePath(ready))) {
        // The process id keeps builders running at the same time apart; a folder left by an
        // earlier process with the same id is removed first.
        const QString building = dir + QStringLiteral(".new-%1").arg(QCoreApplication::applicationPid());
        QDir(building).removeRecursively();
        QDir().mkpath(building);
        {
            // The block closes the connection before the folder is renamed, so no database file is
            // open while it moves.
            db::Connection cn(&database::procedures());
            cn.open(db::Config::sqlite(building));
            unflushed(cn);
            db::migrate(cn, database::migrations());
        }
        // The marker is written after the migrations and before the rename, so a folder that has
        // it under the final name is complete.
        QFile mark(QDir(building).filePath(ready));
        if (!mark.open(QIODevice::WriteOnly))
            throw std::runtime_error("cannot write the test database template");
        mark.close();
        if (!QDir().rename(building, dir))
            QDir(building).removeRecursively(); // another test program built it first
    }
    folder = dir;
    return folder;
}

} // namespace

TempDatabase::TempDatabase(Backend backend, const std::function<void(db::Connection &)> &fill) : m_backend(backend)
{
    if (backend == Backend::SQLite) {
        m_config = db::Config::sqlite(m_dir.path());
        const QDir tpl(sqliteTemplate());
        // The marker stays behind in the template. QFile::copy does not overwrite, so the files
        // are copied before the connection opens the folder and could create them.
        for (const QString &file : tpl.entryList(QDir::Files))
            if (file != QLatin1String("ready") && !QFile::copy(tpl.filePath(file), QDir(m_dir.path()).filePath(file)))
                throw std::runtime_error("cannot copy the test database template");
        m_cn = std::make_unique<db::Connection>(&database::procedures());
        m_cn->open(m_config);
        // These settings last as long as a connection and are not stored in the files, so the copy
        // needs them again.
        unflushed(*m_cn);
        db::migrate(*m_cn, database::migrations());
    } else {
        const db::Config admin = db::Config::postgresFromKeywords(postgresKeywords());
        // Sixteen hex digits of a random UUID keep tests running at the same time apart, and the
        // name needs no quoting in SQL.
        m_pgDatabase = QStringLiteral("solvanta_t_%1").arg(QUuid::createUuid().toString(QUuid::Id128).left(16));
        {
            db::Connection cn;
            cn.open(admin);
            // The lock belongs to this session and covers both the template lookup and the copy,
            // so other test processes queue here until both are done.
            cn.Open(QStringLiteral("SELECT pg_advisory_lock(?)"), QVariantList{TemplateLock});
            try {
                const QString tpl = pgTemplate(cn, admin);
                cn.Execute(QStringLiteral("CREATE DATABASE %1 TEMPLATE %2").arg(m_pgDatabase, tpl));
            } catch (...) {
                // Unlocks on failure too, so that waiting processes go on, and then passes the
                // error to the test.
                cn.Open(QStringLiteral("SELECT pg_advisory_unlock(?)"), QVariantList{TemplateLock});
                throw;
            }
            cn.Open(QStringLiteral("SELECT pg_advisory_unlock(?)"), QVariantList{TemplateLock});
        }
        m_config = admin;
        m_config.database = m_pgDatabase;
        m_cn = std::make_unique<db::Connection>(&database::procedures());
        m_cn->open(m_config);
    }
    // The default is an empty function, and calling one throws, hence the check. Filling happens
    // after migration on both backends.
    if (fill)
        fill(*m_cn);
}

TempDatabase::~TempDatabase()
{
    // PostgreSQL refuses to drop a database with a session connected, so the test's own connection
    // closes first.
    m_cn.reset();
    if (!m_pgDatabase.isEmpty()) {
        // An exception leaving a destructor ends the program, so a failed drop is swallowed and
        // the database stays on the server. On SQLite the name is empty and this is passed over.
        try {
            db::Connection cn;
            cn.open(db::Config::postgresFromKeywords(postgresKeywords()));
            cn.Execute(QStringLiteral("DROP DATABASE IF EXISTS %1").arg(m_pgDatabase));
        } catch (...) {
        }
    }
}

int TempDatabase::count(const QString &table, const QString &where, const QVariantList &args)
{
    // Table and condition go into the SQL as text and only args are bound. The condition comes
    // without its WHERE, as in "LGRP = ?"; an empty one counts the whole table.
    QString sql = QStringLiteral("SELECT COUNT(*) FROM %1").arg(table);
    if (!where.isEmpty())
        sql += QStringLiteral(" WHERE ") + where;
    return int(db::toInt(m_cn->Open(sql, args).value(0, 0)));
}

QVariant TempDatabase::scalar(const QString &sql, const QVariantList &args)
{
    return m_cn->Open(sql, args).value(0, 0);
}

RefusedCommits::RefusedCommits(TempDatabase &db, const QString &table)
    : m_other(db.cn().procedures()), m_table(table)
{
    if (db.backend() != Backend::PostgreSQL)
        throw std::logic_error("a commit is refused by a deferred trigger on PostgreSQL only");
    m_other.open(db.config());
    // The function has no effect until refuse(true) ties it to the table. OR REPLACE lets a second
    // object be made on the same database.
    m_other.Execute(QStringLiteral("CREATE OR REPLACE FUNCTION solvanta.refuse_at_commit() RETURNS trigger AS $$ "
                                   "BEGIN RAISE EXCEPTION 'refused at commit'; END $$ LANGUAGE plpgsql"));
}

// Calls have to alternate: creating a trigger that exists fails, and so does dropping one that
// does not. Both statements lock the table, so they wait while another connection has an open
// transaction that wrote to it.
void RefusedCommits::refuse(bool on)
{
    m_other.Execute(on ? QStringLiteral("CREATE CONSTRAINT TRIGGER refuseAtCommit AFTER INSERT OR UPDATE ON %1 "
                                        "DEFERRABLE INITIALLY DEFERRED FOR EACH ROW EXECUTE FUNCTION "
                                        "solvanta.refuse_at_commit()")
                             .arg(m_table)
                       : QStringLiteral("DROP TRIGGER refuseAtCommit ON %1").arg(m_table));
}

void DatabaseTest::SetUp()
{
    const Backend on = backend();
    // Skipping leaves m_db null, so a derived SetUp has to check IsSkipped before it uses db() or
    // cn().
    if (on == Backend::PostgreSQL && postgresKeywords().isEmpty())
        GTEST_SKIP() << "no PostgreSQL server given (SOLVANTA_TEST_PG)";
    m_db = database(on);
}

std::vector<TableColumns> allTables(db::Connection &cn)
{
    std::vector<TableColumns> out;
    if (cn.driver() == db::Driver::SQLite) {
        for (const QString &database : db::allDatabases()) {
            // SQLite calls the connection's own file "main"; the result still carries the
            // database's name, so both backends label tables the same way.
            const QString schema = database == db::OwnDatabase ? QStringLiteral("main") : database;
            const db::Recordset tables =
                cn.Open(QStringLiteral("SELECT name FROM %1.sqlite_master WHERE type = 'table' AND name NOT LIKE "
                                       "'sqlite%' ORDER BY name")
                            .arg(schema));
            for (int i = 0; i < tables.rowCount(); ++i) {
                const QString name = db::Recordset::toText(tables.value(i, 0));
                const db::Recordset columns = cn.Open(QStringLiteral("PRAGMA %1.table_info(\"%2\")").arg(schema, name));
                TableColumns t{database + QLatin1Char('.') + name, {}};
                for (int c = 0; c < columns.rowCount(); ++c)
                    t.columns << db::Recordset::toText(columns.value(c, QStringLiteral("name")));
                out.push_back(t);
            }
        }
        return out;
    }
    for (const QString &database : db::allDatabases()) {
        const db::Recordset columns =
            cn.Open(QStringLiteral("SELECT c.table_name, c.column_name FROM information_schema.columns c "
                                   "JOIN information_schema.tables t ON t.table_schema = c.table_schema "
                                   "AND t.table_name = c.table_name AND t.table_type = 'BASE TABLE' "
                                   "WHERE c.table_schema = ? ORDER BY c.table_name, c.ordinal_position"),
                    QVariantList{db::dialect::schemaName(database)});
        for (int i = 0; i < columns.rowCount(); ++i) {
            const QString table = database + QLatin1Char('.') + db::Recordset::toText(columns.value(i, 0));
            // Rows arrive sorted by table, so a change of name starts a new entry: (a, x), (a, y),
            // (b, z) gives a with x and y, then b with z. Without that order one table would be
            // split over several entries.
            if (out.empty() || out.back().table != table)
                out.push_back({table, {}});
            out.back().columns << db::Recordset::toText(columns.value(i, 1));
        }
    }
    return out;
}

} // namespace support
