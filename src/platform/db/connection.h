#pragma once

#include "platform/db/config.h"
#include "platform/db/error.h"
#include "platform/db/procedures.h"
#include "platform/db/recordset.h"

#include <QDateTime>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>

#include <initializer_list>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

class QSqlError;

namespace db {

// Named values for a statement: {{":idNum", idNum}, {":user", code}}.
using Params = std::vector<std::pair<QString, QVariant>>;

// The one database connection of a run. Statements are sent with bound values only;
// every failure throws db::Error with the statement and the driver's text.
class Connection
{
public:
    explicit Connection(const ProcedureRegistry *procedures = nullptr);
    ~Connection();
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    // Opens the databases of the configuration: SQLite files are created when missing
    // and attached by their names; PostgreSQL schemas are used as they are.
    void open(const Config &config);
    void Close();
    bool isOpen() const;
    int State() const { return isOpen() ? 1 : 0; } // 1 open, 0 closed, as callers test it

    Driver driver() const { return m_config.driver; }
    const Config &config() const { return m_config; }
    // What the connection is, for components and messages: never with a password.
    QString ConnectionString() const;

    // Kept for the callers that set them; the own database is always the default one.
    QString DefaultDatabase() const { return m_defaultDatabase; }
    void setDefaultDatabase(const QString &name) { m_defaultDatabase = name; }
    int CommandTimeout() const { return m_commandTimeout; }
    void setCommandTimeout(int seconds) { m_commandTimeout = seconds; }

    // Runs one statement; answers the number of rows it changed.
    int Execute(const QString &sql, const Params &params = {});
    int Execute(const QString &sql, const QVariantList &positional);
    // Runs one query and answers all its rows.
    Recordset Open(const QString &sql, const Params &params = {});
    Recordset Open(const QString &sql, const QVariantList &positional);
    // Named values written in place, {{":user", code}}: without these a single pair would
    // read as either a Params or a one-element QVariantList.
    int Execute(const QString &sql, std::initializer_list<std::pair<QString, QVariant>> params)
    {
        return Execute(sql, Params(params));
    }
    Recordset Open(const QString &sql, std::initializer_list<std::pair<QString, QVariant>> params)
    {
        return Open(sql, Params(params));
    }
    // Calls a registered stored procedure with positional arguments.
    Recordset Call(const QString &procedure, const QVariantList &args = {});
    // Whether the procedure answers at least one row; a body that reads ProcArgs::firstRowOnly
    // stops at its first.
    bool CallHasRows(const QString &procedure, const QVariantList &args = {});

    // Transactions; a transaction begun inside another becomes a savepoint of it. On SQLite a
    // transaction takes the own database's write lock at its start, and a sibling database's when
    // a statement first names it.
    void begin();
    void commit();
    void rollback() noexcept;
    bool inTransaction() const { return m_depth > 0; }
    // Inside a transaction: waits until no other connection holds the lock of that kind and key
    // (a receipt, a claim's payments), and holds it until the transaction ends. On SQLite every
    // transaction already holds the own database's write lock from its start, so one runs at a time.
    void holdLock(const QString &kind, const QString &key);
    // A lock of this connection that outlives its transactions and ends with the connection,
    // however the program ends (a crash or a kill from the task list included), so that another
    // workstation can tell a piece of work in progress from one left behind: on PostgreSQL a
    // session advisory lock, on SQLite a lock on one byte of a file beside the database files,
    // which the workstations share as they share those files. Answers false, without waiting,
    // when another connection holds it or this one already does. `key` from 0 to 2^31 - 1.
    bool tryRunLock(const QString &kind, qint64 key);
    void releaseRunLock(const QString &kind, qint64 key);

    QDateTime serverNow(); // the database server's local date and time, whole seconds
    QSqlDatabase &qt() { return m_db; }
    const ProcedureRegistry *procedures() const { return m_procedures; }
    void setProcedures(const ProcedureRegistry *procedures) { m_procedures = procedures; }

private:
    // The statement prepared for that text: prepared once and kept, so a statement sent again
    // (a remittance posts the same few for each claim) is not prepared again.
    QSqlQuery &prepare(const QString &sql);
    QSqlQuery direct(const QString &sql);
    void writeLock(const QString &database);
    void lockSiblingsNamedIn(const QString &sql);
    void exec(QSqlQuery &q, const QString &sql);
    Error failure(const QSqlError &e, const QString &sql) const;

    const ProcedureRegistry *m_procedures = nullptr;
    Config m_config;
    QSqlDatabase m_db;
    QString m_name;
    QString m_defaultDatabase = OwnDatabase;
    int m_commandTimeout = 30;
    int m_depth = 0;
    unsigned m_lockedSiblings = 0; // SQLite: the sibling databases whose write lock the transaction holds
    std::map<QString, std::unique_ptr<QSqlQuery>> m_statements; // by translated text
    std::set<std::pair<QString, qint64>> m_runLocks;            // held by this connection
    int m_runLockFile = -1;                                     // SQLite: the file the run locks are on
};

// Commits on commit(), rolls back when it leaves scope without one.
class Transaction
{
public:
    explicit Transaction(Connection &cn) : m_cn(cn) { m_cn.begin(); }
    ~Transaction()
    {
        if (!m_done)
            m_cn.rollback();
    }
    void commit()
    {
        m_cn.commit();
        m_done = true;
    }
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

private:
    Connection &m_cn;
    bool m_done = false;
};

} // namespace db
