#include "support/database.h"

#include "database/procedures.h"
#include "database/schema.h"
#include "platform/db/migrations.h"

#include <QCoreApplication>
#include <QUuid>

namespace support {

QString postgresKeywords()
{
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

namespace {

// The migrated template database of this test run, made once per process.
QString pgTemplate(const db::Config &admin)
{
    static QString name;
    if (!name.isEmpty())
        return name;
    const QString candidate = QStringLiteral("solvanta_tpl_%1_%2")
                                  .arg(QCoreApplication::applicationPid())
                                  .arg(QUuid::createUuid().toString(QUuid::Id128).left(8));
    {
        db::Connection cn;
        cn.open(admin);
        cn.Execute(QStringLiteral("CREATE DATABASE %1").arg(candidate));
    }
    {
        db::Config c = admin;
        c.database = candidate;
        db::Connection cn(&database::procedures());
        cn.open(c);
        db::migrate(cn, database::migrations());
    }
    name = candidate;
    // Dropped when the test binary ends.
    std::atexit([] {
        db::Config c = db::Config::postgresFromKeywords(postgresKeywords());
        try {
            db::Connection cn;
            cn.open(c);
            cn.Execute(QStringLiteral("DROP DATABASE IF EXISTS %1").arg(name));
        } catch (...) {
        }
    });
    return name;
}

} // namespace

TempDatabase::TempDatabase(Backend backend, const std::function<void(db::Connection &)> &fill) : m_backend(backend)
{
    if (backend == Backend::SQLite) {
        m_config = db::Config::sqlite(m_dir.path());
        m_cn = std::make_unique<db::Connection>(&database::procedures());
        m_cn->open(m_config);
        db::migrate(*m_cn, database::migrations());
    } else {
        const db::Config admin = db::Config::postgresFromKeywords(postgresKeywords());
        const QString tpl = pgTemplate(admin);
        m_pgDatabase = QStringLiteral("solvanta_t_%1").arg(QUuid::createUuid().toString(QUuid::Id128).left(16));
        {
            db::Connection cn;
            cn.open(admin);
            cn.Execute(QStringLiteral("CREATE DATABASE %1 TEMPLATE %2").arg(m_pgDatabase, tpl));
        }
        m_config = admin;
        m_config.database = m_pgDatabase;
        m_cn = std::make_unique<db::Connection>(&database::procedures());
        m_cn->open(m_config);
    }
    if (fill)
        fill(*m_cn);
}

TempDatabase::~TempDatabase()
{
    m_cn.reset();
    if (!m_pgDatabase.isEmpty()) {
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
    QString sql = QStringLiteral("SELECT COUNT(*) FROM %1").arg(table);
    if (!where.isEmpty())
        sql += QStringLiteral(" WHERE ") + where;
    return int(db::toInt(m_cn->Open(sql, args).value(0, 0)));
}

QVariant TempDatabase::scalar(const QString &sql, const QVariantList &args)
{
    return m_cn->Open(sql, args).value(0, 0);
}

void DatabaseTest::SetUp()
{
    if (GetParam() == Backend::PostgreSQL && postgresKeywords().isEmpty())
        GTEST_SKIP() << "no PostgreSQL server given (SOLVANTA_TEST_PG)";
    m_db = std::make_unique<TempDatabase>(GetParam());
}

} // namespace support
