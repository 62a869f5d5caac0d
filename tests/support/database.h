#pragma once

#include "platform/db/connection.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <QStringList>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace support {

enum class Backend { SQLite, PostgreSQL };

// The backends a database test runs on: SQLite always, PostgreSQL too. Without a server
// (SOLVANTA_TEST_PG unset) the PostgreSQL cases are reported as skipped.
//   INSTANTIATE_TEST_SUITE_P(Db, MyTest, support::backends(), support::backendName);
testing::internal::ParamGenerator<Backend> backends();
std::string backendName(const testing::TestParamInfo<Backend> &info);
void PrintTo(Backend backend, std::ostream *os); // "SQLite" / "PostgreSQL" in test names and failures

// libpq keywords of the test server ("host=127.0.0.1 port=5432 user=postgres dbname=postgres"),
// from SOLVANTA_TEST_PG; empty when none is given.
QString postgresKeywords();

// A fresh database of its own for one test: on SQLite a temporary folder of files, on
// PostgreSQL a new database copied from a migrated template. Every schema step is applied
// and the stored procedures are registered. Dropped at the end of the test.
class TempDatabase
{
public:
    explicit TempDatabase(Backend backend = Backend::SQLite, const std::function<void(db::Connection &)> &fill = {});
    ~TempDatabase();
    TempDatabase(const TempDatabase &) = delete;
    TempDatabase &operator=(const TempDatabase &) = delete;

    db::Connection &cn() { return *m_cn; }
    Backend backend() const { return m_backend; }
    const db::Config &config() const { return m_config; }

    int count(const QString &table, const QString &where = {}, const QVariantList &args = {});
    QVariant scalar(const QString &sql, const QVariantList &args = {});

private:
    Backend m_backend;
    QTemporaryDir m_dir;
    db::Config m_config;
    QString m_pgDatabase;
    std::unique_ptr<db::Connection> m_cn;
};

// PostgreSQL only: while refusing, the server refuses at commit every transaction that inserts into
// or updates `table` ("solvanta.tbMedDoctors"), through a deferred constraint trigger made from a
// connection of its own. A save then meets a commit that fails after all its statements went through.
class RefusedCommits
{
public:
    RefusedCommits(TempDatabase &db, const QString &table);
    void refuse(bool on);

private:
    db::Connection m_other;
    QString m_table;
};

// A table as the database itself lists it: its name with its database ("Solvanta.tbMedPatient";
// on PostgreSQL in lower case, as the server folds it) and its columns in their order.
struct TableColumns
{
    QString table;
    QStringList columns;
};
// Every table of every database the connection reaches (views and the databases' own
// catalogues left out).
std::vector<TableColumns> allTables(db::Connection &cn);

// A test fixture parameterised by backend; skips itself on PostgreSQL without a server.
class DatabaseTest : public testing::TestWithParam<Backend>
{
protected:
    void SetUp() override;
    void TearDown() override { m_db.reset(); }
    TempDatabase &db() { return *m_db; }
    db::Connection &cn() { return m_db->cn(); }

    // The backend the test runs on: its parameter, unless the test is made for a backend.
    virtual Backend backend() const { return GetParam(); }
    // The test's database: a fresh one of its own, unless a fixture fills it or shares one among
    // several of its tests.
    virtual std::shared_ptr<TempDatabase> database(Backend backend) { return std::make_shared<TempDatabase>(backend); }

private:
    std::shared_ptr<TempDatabase> m_db;
};

} // namespace support
