#include "platform/db/connection.h"

#include "platform/db/dialect.h"
#include "platform/db/error.h"
#include "platform/db/migrations.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <memory>

#include <fcntl.h>
#include <unistd.h>

namespace db {

namespace {

QString nextConnectionName()
{
    static std::atomic<int> counter{0};
    return QStringLiteral("solvanta-%1").arg(++counter);
}

QString driverText(const QSqlError &e)
{
    QString text = e.databaseText().trimmed();
    if (text.isEmpty())
        text = e.driverText().trimmed();
    return text.isEmpty() ? QStringLiteral("unknown database error") : text;
}

// What a clerk is told of a refused statement, from the error codes of either database:
// PostgreSQL's SQLSTATE, SQLite's (extended) result code.
Error::Cause causeOf(Driver driver, const QSqlError &e)
{
    const QString code = e.nativeErrorCode().trimmed();
    if (driver == Driver::PostgreSQL) {
        if (e.type() == QSqlError::ConnectionError)
            return Error::Cause::Connection;
        if (code == QLatin1String("23505"))
            return Error::Cause::Duplicate;
        if (code == QLatin1String("40001") || code == QLatin1String("40P01") || code == QLatin1String("55P03") ||
            code == QLatin1String("57014"))
            return Error::Cause::Busy;
        if (code.startsWith(QLatin1String("08")) || code.startsWith(QLatin1String("57P")))
            return Error::Cause::Connection;
        return Error::Cause::Refused;
    }
    bool ok = false;
    const int n = code.toInt(&ok);
    if (ok && ((n & 0xff) == 5 || (n & 0xff) == 6)) // SQLITE_BUSY, SQLITE_LOCKED
        return Error::Cause::Busy;
    // SQLite's driver tells a failed step as a connection error ("Unable to fetch row"): only the
    // code and the text say what it was.
    if (ok && (n == 2067 || n == 1555)) // SQLITE_CONSTRAINT_UNIQUE, _PRIMARYKEY
        return Error::Cause::Duplicate;
    if (ok && n == 19 && e.databaseText().startsWith(QLatin1String("UNIQUE constraint failed")))
        return Error::Cause::Duplicate;
    return Error::Cause::Refused;
}

// A bound value as it travels: the dialect's form, and text without NUL characters (text
// pasted from another program may carry them; PostgreSQL cannot hold them in text), the same
// on both databases.
QVariant bound(Driver driver, const QVariant &value)
{
    QVariant v = dialect::bindable(driver, value);
    if (v.typeId() == QMetaType::QString) {
        const QString text = v.toString();
        if (text.contains(QChar(u'\0')))
            return QVariant(QString(text).remove(QChar(u'\0')));
    }
    return v;
}

// A statement whose text changes the schema: prepared statements are forgotten after it.
bool changesSchema(const QString &sql)
{
    const QString head = sql.trimmed().left(8).toUpper();
    return head.startsWith(QLatin1String("CREATE")) || head.startsWith(QLatin1String("ALTER")) ||
           head.startsWith(QLatin1String("DROP"));
}

// The sibling databases a statement names ("Billing.tbBillDailyBill"), as bits of their places in
// siblingDatabases(): one pass over the text, since every statement of a transaction is read so.
unsigned siblingsNamedIn(const QString &sql)
{
    const QStringList &siblings = siblingDatabases();
    unsigned named = 0;
    for (qsizetype dot = sql.indexOf(QLatin1Char('.')); dot > 0; dot = sql.indexOf(QLatin1Char('.'), dot + 1)) {
        qsizetype start = dot;
        while (start > 0 && (sql.at(start - 1).isLetterOrNumber() || sql.at(start - 1) == QLatin1Char('_')))
            --start;
        const QStringView word = QStringView(sql).mid(start, dot - start);
        for (int i = 0; i < siblings.size(); ++i)
            if (word.size() == siblings.at(i).size() && word.compare(siblings.at(i), Qt::CaseInsensitive) == 0)
                named |= 1u << i;
    }
    return named;
}

// Prepared statements kept per connection, so a statement sent again is not prepared again.
constexpr size_t KeptStatements = 256;

} // namespace

Connection::Connection(const ProcedureRegistry *procedures) : m_procedures(procedures)
{}

Connection::~Connection()
{
    Close();
}

void Connection::open(const Config &config)
{
    Close();
    m_config = config;
    m_name = nextConnectionName();
    if (config.driver == Driver::SQLite) {
        if (!QDir().mkpath(config.folder))
            throw Error(
                QStringLiteral("Cannot create the database folder %1.").arg(QDir::toNativeSeparators(config.folder)));
        m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        const QString main = QDir(config.folder).filePath(OwnDatabase + QStringLiteral(".sqlite"));
        m_db.setDatabaseName(main);
        m_db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=30000"));
        if (!m_db.open()) {
            const QString why = driverText(m_db.lastError());
            Close();
            throw Error(QStringLiteral("Cannot open the database %1 (%2): %3")
                            .arg(OwnDatabase, QDir::toNativeSeparators(main), why));
        }
        for (const QString &name : siblingDatabases()) {
            const QString file = QDir(config.folder).filePath(name + QStringLiteral(".sqlite"));
            QSqlQuery q(m_db);
            q.prepare(QStringLiteral("ATTACH DATABASE ? AS %1").arg(name));
            q.addBindValue(file);
            if (!q.exec()) {
                const QString why = driverText(q.lastError());
                Close();
                throw Error(QStringLiteral("Cannot open the database %1 (%2): %3")
                                .arg(name, QDir::toNativeSeparators(file), why));
            }
        }
        Execute(QStringLiteral("PRAGMA foreign_keys = ON"));
        // Long lists read tens of thousands of rows through several databases: each database
        // keeps up to 32 MB of its pages between statements (SQLite's own default is 2 MB, so
        // such a list read its pages from the file again each time), and sorts stay in memory.
        Execute(QStringLiteral("PRAGMA temp_store = MEMORY"));
        // Each commit keeps its rollback journal file and clears its header instead of creating and
        // deleting the file: as safe, and a remittance's thousands of commits no longer each make
        // and remove a file.
        for (const QString &name : QStringList{QStringLiteral("main")} + siblingDatabases()) {
            Execute(QStringLiteral("PRAGMA %1.cache_size = -32768").arg(name));
            Open(QStringLiteral("PRAGMA %1.journal_mode = PERSIST").arg(name));
        }
        // A transaction takes each database's write lock through its version table (begin()).
        for (const QString &name : QStringList{OwnDatabase} + siblingDatabases())
            ensureVersionTable(*this, name);
    } else {
        if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QPSQL")))
            throw Error(QStringLiteral("The PostgreSQL driver of Qt (QPSQL) is not installed."));
        m_db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), m_name);
        m_db.setHostName(config.host);
        m_db.setPort(config.port);
        m_db.setDatabaseName(config.database);
        m_db.setUserName(config.user);
        m_db.setPassword(config.password);
        if (!m_db.open()) {
            const QString why = driverText(m_db.lastError());
            Close();
            throw Error(QStringLiteral("Cannot reach the %1: %2").arg(config.describe(), why));
        }
        Execute(QStringLiteral("SET client_min_messages TO warning"));
        Execute(QStringLiteral("SET search_path TO %1, public").arg(dialect::schemaName(OwnDatabase)));
    }
}

void Connection::Close()
{
    m_statements.clear();
    m_runLocks.clear();
    if (m_runLockFile >= 0) {
        ::close(m_runLockFile); // gives up every run lock of this connection
        m_runLockFile = -1;
    }
    m_lockedSiblings = 0;
    if (m_name.isEmpty())
        return;
    if (m_db.isOpen())
        m_db.close();
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_name);
    m_name.clear();
    m_depth = 0;
}

bool Connection::isOpen() const
{
    return !m_name.isEmpty() && m_db.isOpen();
}

QString Connection::ConnectionString() const
{
    if (m_config.driver == Driver::SQLite)
        return QStringLiteral("Provider=SQLite;Data Source=%1;Initial Catalog=%2")
            .arg(QDir::toNativeSeparators(m_config.folder), m_defaultDatabase);
    return QStringLiteral("Provider=PostgreSQL;Data Source=%1:%2;Database=%3;User ID=%4;Initial Catalog=%5")
        .arg(m_config.host)
        .arg(m_config.port)
        .arg(m_config.database, m_config.user, m_defaultDatabase);
}

QSqlQuery &Connection::prepare(const QString &sql)
{
    if (!isOpen())
        throw Error(QStringLiteral("Operation is not allowed when the object is closed."), sql);
    lockSiblingsNamedIn(sql);
    const QString text = dialect::translate(m_config.driver, sql);
    if (auto kept = m_statements.find(text); kept != m_statements.end())
        return *kept->second;
    auto q = std::make_unique<QSqlQuery>(m_db);
    q->setForwardOnly(true);
    if (!q->prepare(text))
        throw failure(q->lastError(), sql);
    if (m_statements.size() >= KeptStatements)
        m_statements.clear();
    return *m_statements.emplace(text, std::move(q)).first->second;
}

Error Connection::failure(const QSqlError &e, const QString &sql) const
{
    return Error(driverText(e), sql, causeOf(m_config.driver, e));
}

// A statement without values is sent as it is: PostgreSQL prepares only queries and
// changes of rows, not definitions or settings.
QSqlQuery Connection::direct(const QString &sql)
{
    if (!isOpen())
        throw Error(QStringLiteral("Operation is not allowed when the object is closed."), sql);
    if (changesSchema(sql))
        m_statements.clear();
    lockSiblingsNamedIn(sql);
    QSqlQuery q(m_db);
    q.setForwardOnly(true);
    if (!q.exec(dialect::translate(m_config.driver, sql)))
        throw failure(q.lastError(), sql);
    return q;
}

void Connection::exec(QSqlQuery &q, const QString &sql)
{
    if (!q.exec()) {
        const QSqlError e = q.lastError();
        q.finish();
        throw failure(e, sql);
    }
}

namespace {

// Lets a kept statement go when its rows are read: its cursor is closed, so it holds no lock.
struct Finished
{
    QSqlQuery &q;
    ~Finished() { q.finish(); }
};

} // namespace

int Connection::Execute(const QString &sql, const Params &params)
{
    if (params.empty())
        return direct(sql).numRowsAffected();
    QSqlQuery &q = prepare(sql);
    const Finished done{q};
    for (const auto &[name, value] : params)
        q.bindValue(name, bound(m_config.driver, value));
    exec(q, sql);
    return q.numRowsAffected();
}

int Connection::Execute(const QString &sql, const QVariantList &positional)
{
    if (positional.isEmpty())
        return direct(sql).numRowsAffected();
    QSqlQuery &q = prepare(sql);
    const Finished done{q};
    for (int i = 0; i < positional.size(); ++i)
        q.bindValue(i, bound(m_config.driver, positional.at(i)));
    exec(q, sql);
    return q.numRowsAffected();
}

static Recordset readAll(QSqlQuery &q)
{
    const QSqlRecord rec = q.record();
    const int fields = rec.count();
    QStringList columns;
    columns.reserve(fields);
    for (int i = 0; i < fields; ++i)
        columns << rec.fieldName(i);
    std::vector<QVariantList> rows;
    // PostgreSQL tells the number of rows before they are read; SQLite answers -1.
    if (const int size = q.size(); size > 0)
        rows.reserve(size_t(size));
    while (q.next()) {
        QVariantList row;
        row.reserve(fields);
        for (int i = 0; i < fields; ++i) {
            QVariant v = q.value(i);
            if (v.isNull())
                row.emplaceBack();
            else
                row.emplaceBack(std::move(v));
        }
        rows.push_back(std::move(row));
    }
    return Recordset(std::move(columns), std::move(rows));
}

Recordset Connection::Open(const QString &sql, const Params &params)
{
    if (params.empty()) {
        QSqlQuery q = direct(sql);
        return readAll(q);
    }
    QSqlQuery &q = prepare(sql);
    const Finished done{q};
    for (const auto &[name, value] : params)
        q.bindValue(name, bound(m_config.driver, value));
    exec(q, sql);
    return readAll(q);
}

Recordset Connection::Open(const QString &sql, const QVariantList &positional)
{
    if (positional.isEmpty()) {
        QSqlQuery q = direct(sql);
        return readAll(q);
    }
    QSqlQuery &q = prepare(sql);
    const Finished done{q};
    for (int i = 0; i < positional.size(); ++i)
        q.bindValue(i, bound(m_config.driver, positional.at(i)));
    exec(q, sql);
    return readAll(q);
}

Recordset Connection::Call(const QString &procedure, const QVariantList &args)
{
    if (!m_procedures)
        throw Error(QStringLiteral("Could not find stored procedure '%1'.").arg(procedure));
    const Procedure &body = m_procedures->find(procedure);
    return body(*this, ProcArgs(args));
}

bool Connection::CallHasRows(const QString &procedure, const QVariantList &args)
{
    if (!m_procedures)
        throw Error(QStringLiteral("Could not find stored procedure '%1'.").arg(procedure));
    const Procedure &body = m_procedures->find(procedure);
    ProcArgs a(args);
    a.setFirstRowOnly(true);
    return body(*this, a).rowCount() > 0;
}

void Connection::begin()
{
    if (m_depth == 0) {
        if (m_config.driver == Driver::SQLite) {
            // The own database's write lock is taken at the start (a sibling's when a statement
            // first names it, lockSiblingsNamedIn): a transaction that read first and wrote later
            // would be refused at once ("database is locked") when another connection wrote in
            // between, where one that waits for the lock (the busy timeout) goes through. Every
            // transaction takes the own database's lock first, so they run one at a time.
            QSqlQuery q(m_db);
            if (!q.exec(QStringLiteral("BEGIN")))
                throw failure(q.lastError(), QStringLiteral("BEGIN"));
            m_lockedSiblings = 0;
            try {
                writeLock(QStringLiteral("main"));
            } catch (...) {
                q.exec(QStringLiteral("ROLLBACK"));
                throw;
            }
        } else if (!m_db.transaction()) {
            throw Error(QStringLiteral("Cannot begin a transaction: %1").arg(driverText(m_db.lastError())),
                        QStringLiteral("BEGIN"), causeOf(m_config.driver, m_db.lastError()));
        }
    } else {
        Execute(QStringLiteral("SAVEPOINT sv%1").arg(m_depth));
    }
    ++m_depth;
}

void Connection::commit()
{
    if (m_depth <= 0)
        throw Error(QStringLiteral("No transaction is active."));
    if (m_depth == 1) {
        if (!m_db.commit()) {
            const QSqlError e = m_db.lastError();
            throw Error(QStringLiteral("Cannot commit the transaction: %1").arg(driverText(e)),
                        QStringLiteral("COMMIT"), causeOf(m_config.driver, e));
        }
    } else {
        Execute(QStringLiteral("RELEASE SAVEPOINT sv%1").arg(m_depth - 1));
    }
    --m_depth;
}

void Connection::rollback() noexcept
{
    if (m_depth <= 0)
        return;
    try {
        if (m_depth == 1) {
            m_db.rollback();
        } else {
            Execute(QStringLiteral("ROLLBACK TO SAVEPOINT sv%1").arg(m_depth - 1));
            Execute(QStringLiteral("RELEASE SAVEPOINT sv%1").arg(m_depth - 1));
        }
    } catch (...) {
    }
    --m_depth;
}

// Takes the write lock of that database of an SQLite connection, waiting (the busy timeout) while
// another connection holds it: a write that changes nothing, prepared once like any statement.
void Connection::writeLock(const QString &database)
{
    QSqlQuery &q = prepare(QStringLiteral("DELETE FROM %1.schema_migrations WHERE 0 = 1").arg(database));
    const Finished done{q};
    exec(q, q.lastQuery());
}

// Inside an SQLite transaction, the write lock of each sibling database the statement names, taken
// before the statement first reads it. A transaction that read a database without its write lock
// and wrote it later would be refused at once ("database is locked") when another connection
// wrote it in between; one that locks first waits. Only the databases a transaction names are
// locked, so a commit that changed the own database alone is the own database's commit, without
// the journal that ties several databases' commits together.
void Connection::lockSiblingsNamedIn(const QString &sql)
{
    if (m_depth <= 0 || m_config.driver != Driver::SQLite)
        return;
    const unsigned wanted = siblingsNamedIn(sql) & ~m_lockedSiblings;
    if (wanted == 0)
        return;
    const QStringList &siblings = siblingDatabases();
    for (int i = 0; i < siblings.size(); ++i)
        if (wanted & (1u << i)) {
            m_lockedSiblings |= 1u << i; // before: the locking statement names the database too
            try {
                writeLock(siblings.at(i));
            } catch (...) {
                m_lockedSiblings &= ~(1u << i);
                throw;
            }
        }
}

void Connection::holdLock(const QString &kind, const QString &key)
{
    if (m_depth <= 0)
        throw Error(QStringLiteral("A lock is held only inside a transaction."));
    // SQLite's transaction holds the own database's write lock from its start (begin()).
    if (m_config.driver == Driver::PostgreSQL)
        Execute(QStringLiteral("SELECT pg_advisory_xact_lock(hashtext(?), hashtext(?))"), QVariantList{kind, key});
}

namespace {

constexpr qint64 RunLockKeys = qint64(1) << 31;

// The byte of the run-lock file that stands for a kind and key: each kind has a range of its own.
off_t runLockByte(const QString &kind, qint64 key)
{
    const QByteArray name = kind.toUtf8();
    return off_t(qChecksum(QByteArrayView(name))) * RunLockKeys + off_t(key);
}

// Sets or clears one byte's lock of the file, without waiting. The lock belongs to the open file
// (not to the process) where the system has such locks, so that two connections of one program
// exclude each other as two programs do.
bool lockByte(int file, off_t byte, short type)
{
    struct flock lock;
    std::memset(&lock, 0, sizeof lock);
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = byte;
    lock.l_len = 1;
#ifdef F_OFD_SETLK
    const int command = F_OFD_SETLK;
#else
    const int command = F_SETLK;
#endif
    if (::fcntl(file, command, &lock) == 0)
        return true;
    if (errno == EAGAIN || errno == EACCES)
        return false;
    throw Error(QStringLiteral("The workstations' lock file cannot be locked: %1")
                    .arg(QString::fromLocal8Bit(std::strerror(errno))));
}

} // namespace

bool Connection::tryRunLock(const QString &kind, qint64 key)
{
    if (key < 0 || key >= RunLockKeys)
        throw Error(QStringLiteral("The lock key %1 of %2 is out of range.").arg(key).arg(kind));
    if (!isOpen())
        throw Error(QStringLiteral("A lock is taken only on an open connection."));
    if (m_runLocks.count({kind, key}))
        return false;
    bool taken = false;
    if (m_config.driver == Driver::PostgreSQL) {
        taken = toBool(Open(QStringLiteral("SELECT pg_try_advisory_lock(hashtext(?), CAST(? AS INTEGER))"),
                            QVariantList{kind, key})
                           .value(0, 0));
    } else {
        if (m_runLockFile < 0) {
            const QString path = QDir(m_config.folder).filePath(OwnDatabase + QStringLiteral(".locks"));
            m_runLockFile = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
            if (m_runLockFile < 0)
                throw Error(QStringLiteral("The workstations' lock file %1 cannot be opened: %2")
                                .arg(QDir::toNativeSeparators(path), QString::fromLocal8Bit(std::strerror(errno))));
        }
        taken = lockByte(m_runLockFile, runLockByte(kind, key), F_WRLCK);
    }
    if (taken)
        m_runLocks.insert({kind, key});
    return taken;
}

void Connection::releaseRunLock(const QString &kind, qint64 key)
{
    if (!m_runLocks.erase({kind, key}) || !isOpen())
        return;
    if (m_config.driver == Driver::PostgreSQL)
        Open(QStringLiteral("SELECT pg_advisory_unlock(hashtext(?), CAST(? AS INTEGER))"), QVariantList{kind, key});
    else
        lockByte(m_runLockFile, runLockByte(kind, key), F_UNLCK);
}

QDateTime Connection::serverNow()
{
    const Recordset r = Open(QStringLiteral("SELECT {NOW} AS ServerDate"));
    QDateTime dt = toDateTime(r.value(0, 0));
    const QTime t = dt.time();
    dt.setTime(QTime(t.hour(), t.minute(), t.second()));
    return dt;
}

} // namespace db
