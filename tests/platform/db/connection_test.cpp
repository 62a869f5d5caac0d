/*
 * Checks how the database layer binds and reads values, reports errors, nests transactions, takes
 * locks and finds names, on each backend the suite is instantiated with. A fixture creates a
 * scratch table; tests write to it through cn() and check the result through a Recordset or the
 * counting and scalar helpers of db(). Where two workstations meet, a test opens a second
 * connection on the same configuration and sets its writes or locks against those of the first. A
 * separate test reads date texts with no database, and the last suite checks that the row builders
 * put their rows in the expected tables.
 */
#include "support/database.h"

#include "platform/db/error.h"
#include "support/rows.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QThread>

#include <chrono>
#include <future>

namespace {

using support::DatabaseTest;

class Connection : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        // The base SetUp() may have skipped the test; the table must not be created on a
        // connection that was not set up.
        if (IsSkipped())
            return;
        // No column has a key or a NOT NULL rule, so a test can insert part of a row and read Null
        // from the rest. The test on duplicates adds its own unique index.
        cn().Execute(QStringLiteral("CREATE TABLE tbScratch (ID INTEGER, Name TEXT, Amount NUMERIC(18,2), "
                                    "Seen TIMESTAMP, Flag INTEGER)"));
    }

    // The name is a QVariant so that a test can store Null with QVariant(); a QString, even a null
    // one, arrives as text.
    void insert(int id, const QVariant &name)
    {
        cn().Execute(QStringLiteral("INSERT INTO tbScratch (ID, Name) VALUES (?, ?)"), QVariantList{id, name});
    }
    int rows() { return db().count(QStringLiteral("tbScratch")); }
};

TEST_P(Connection, opens_and_answers_the_server_date_to_the_whole_second)
{
    EXPECT_TRUE(cn().isOpen());
    EXPECT_EQ(cn().State(), 1);
    const QDateTime now = cn().serverNow();
    // secsTo() answers 0 when either date is invalid, so without this stop the last check would
    // pass on no date at all.
    ASSERT_TRUE(now.isValid());
    EXPECT_EQ(now.time().msec(), 0);
    // The server's local clock; time zones of server and workstation may differ by hours.
    EXPECT_LT(qAbs(now.secsTo(QDateTime::currentDateTime())), 2 * 24 * 3600);
}

TEST_P(Connection, null_and_empty_text_come_back_apart)
{
    insert(1, QVariant());
    insert(2, QString(""));
    insert(3, QString());
    const db::Recordset r = cn().Open(QStringLiteral("SELECT ID, Name, Amount, Seen FROM tbScratch ORDER BY ID"));
    ASSERT_EQ(r.RecordCount(), 3);
    EXPECT_TRUE(db::Recordset::isNullValue(r.value(0, "Name")));
    EXPECT_FALSE(db::Recordset::isNullValue(r.value(1, "Name")));
    EXPECT_EQ(r.value(1, "Name").toString(), "");
    // A null QString is bound as an empty text, not as Null.
    EXPECT_FALSE(db::Recordset::isNullValue(r.value(2, "Name")));
    EXPECT_TRUE(db::Recordset::isNullValue(r.value(1, "Amount")));
    EXPECT_TRUE(db::Recordset::isNullValue(r.value(1, "Seen")));
    // Asked of the database itself, the three rows split into one Null and two empty texts, so the
    // difference is stored and not made up by the reader.
    EXPECT_EQ(db().count(QStringLiteral("tbScratch"), QStringLiteral("Name IS NULL")), 1);
    EXPECT_EQ(db().count(QStringLiteral("tbScratch"), QStringLiteral("Name = ''")), 2);
}

TEST_P(Connection, field_names_are_found_whatever_their_case)
{
    insert(7, QStringLiteral("Reyes"));
    db::Recordset r = cn().Open(QStringLiteral("SELECT ID, Name AS PatientName FROM tbScratch"));
    ASSERT_FALSE(r.Eof());
    EXPECT_EQ(r.text("patientname"), "Reyes");
    EXPECT_EQ(r.text("PATIENTNAME"), "Reyes");
    EXPECT_EQ(db::toInt(r.Fields("id")), 7);
    // A misspelt field is an error, not a Null that could pass for missing data.
    EXPECT_THROW(r.Fields("NoSuchField"), db::Error);
    r.MoveNext();
    EXPECT_TRUE(r.Eof());
    // Past the last row even a field that exists throws, so callers have to test Eof() before they
    // read.
    EXPECT_THROW(r.Fields("ID"), db::Error);
}

TEST_P(Connection, bound_values_with_quotes_and_markers_stay_data)
{
    // Each text would change the statement if it were pasted into it or scanned for markers:
    // quotes and comment dashes end a literal, while ?, :name and $1 look like placeholders.
    // ":name" is also the very marker the lookup below uses.
    const char *const names[] = {
        "O'Brien",
        "'; DROP TABLE tbScratch; --",
        "Robert\"); DROP TABLE tbScratch;--",
        "back\\slash",
        "what?",
        ":name",
        "$1",
        "''",
    };
    int id = 0;
    for (const char *raw : names) {
        const QString name = QString::fromUtf8(raw);
        SCOPED_TRACE(raw);
        insert(++id, name);
        const db::Recordset r =
            cn().Open(QStringLiteral("SELECT ID FROM tbScratch WHERE Name = :name"), {{QStringLiteral(":name"), name}});
        // The names are all different, so a lookup that finds one row with the id just given has
        // matched the whole text unaltered.
        ASSERT_EQ(r.RecordCount(), 1);
        EXPECT_EQ(db::toInt(r.value(0, 0)), id);
    }
    // Eight names give eight rows, which also shows that the table outlived the DROP texts.
    EXPECT_EQ(rows(), id);
}

TEST_P(Connection, named_and_positional_parameters_find_the_same_rows)
{
    insert(1, QStringLiteral("CRUZ"));
    insert(2, QStringLiteral("REYES"));
    insert(3, QStringLiteral("CRUZ"));
    const db::Recordset named =
        cn().Open(QStringLiteral("SELECT ID FROM tbScratch WHERE Name = :name AND ID > :id ORDER BY ID"),
                  {{QStringLiteral(":name"), QStringLiteral("CRUZ")}, {QStringLiteral(":id"), 1}});
    const db::Recordset positional = cn().Open(QStringLiteral("SELECT ID FROM tbScratch WHERE Name = ? AND ID > ? "
                                                              "ORDER BY ID"),
                                               QVariantList{QStringLiteral("CRUZ"), 1});
    // CRUZ is stored under 1 and 3, and ID > 1 leaves only 3. A mix-up in the order of the two
    // bound values would not find that row.
    ASSERT_EQ(named.RecordCount(), 1);
    ASSERT_EQ(positional.RecordCount(), 1);
    EXPECT_EQ(db::toInt(named.value(0, 0)), 3);
    EXPECT_EQ(db::toInt(positional.value(0, 0)), 3);

    // One name used twice in a statement takes the same value at both places.
    const db::Recordset twice =
        cn().Open(QStringLiteral("SELECT ID FROM tbScratch WHERE Name = :name OR Name = LOWER(:name) ORDER BY ID"),
                  {{QStringLiteral(":name"), QStringLiteral("REYES")}});
    // LOWER(:name) gives 'reyes', which no row holds, so row 2 is found by the first use alone and
    // the second adds nothing.
    ASSERT_EQ(twice.RecordCount(), 1);
    EXPECT_EQ(db::toInt(twice.value(0, 0)), 2);

    // Execute() answers the number of rows changed, here rows 1 and 3. The bound true goes into an
    // INTEGER column and is found again as 1 below.
    EXPECT_EQ(cn().Execute(QStringLiteral("UPDATE tbScratch SET Flag = :flag WHERE Name = :name"),
                           {{QStringLiteral(":flag"), true}, {QStringLiteral(":name"), QStringLiteral("CRUZ")}}),
              2);
    EXPECT_EQ(db().count(QStringLiteral("tbScratch"), QStringLiteral("Flag = 1")), 2);
}

TEST_P(Connection, a_failing_statement_names_itself_without_its_values)
{
    try {
        cn().Execute(QStringLiteral("INSERT INTO tbNoSuchTable (Name) VALUES (?)"),
                     QVariantList{QStringLiteral("s3cret")});
        // FAIL() records the failure and returns from the test without throwing, so the handler
        // below sees only the error of the statement.
        FAIL() << "no error";
    } catch (const db::Error &e) {
        // The statement is kept with its marker in place of the value: enough to find the faulty
        // SQL, without carrying a patient's data or a password into a message or log.
        EXPECT_TRUE(e.statement().contains(QLatin1String("tbNoSuchTable")));
        EXPECT_FALSE(e.message().contains(QLatin1String("s3cret")));
        EXPECT_FALSE(e.statement().contains(QLatin1String("s3cret")));
    }
}

TEST_P(Connection, a_refused_statement_is_told_in_the_desks_words_naming_the_operation)
{
    // Makes a second row with ID 1 a duplicate; the table has no key of its own.
    cn().Execute(QStringLiteral("CREATE UNIQUE INDEX uxScratch ON tbScratch (ID)"));
    insert(1, QStringLiteral("FIRST"));
    const struct
    {
        const char *name;
        QString sql;
        db::Error::Cause cause;
        const char *told;
    } cases[] = {
        {"a key stored twice", QStringLiteral("INSERT INTO tbScratch (ID, Name) VALUES (1, 'AGAIN')"),
         db::Error::Cause::Duplicate,
         "Saving the entry did not complete: another workstation stored the same entry at the same moment. Please "
         "try again."},
        {"any other refusal", QStringLiteral("INSERT INTO tbNoSuchTable (Name) VALUES ('X')"),
         db::Error::Cause::Refused, "Saving the entry did not complete: the database refused it."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        try {
            // operation() catches the driver's error and throws one worded for the user, beginning
            // with the name of the operation. The cause decides the rest of the sentence: a
            // duplicate invites another try, another refusal does not.
            db::operation(QStringLiteral("Saving the entry"), [&] { cn().Execute(c.sql); });
            // Unlike FAIL() this does not leave the test, so the remaining case still runs.
            ADD_FAILURE() << "no error";
        } catch (const db::Error &e) {
            EXPECT_EQ(e.message().toStdString(), c.told);
            EXPECT_EQ(e.cause(), c.cause);
            // The reworded error no longer counts as the driver's, though it still carries the
            // driver's text.
            EXPECT_FALSE(e.fromDriver());
            EXPECT_FALSE(e.driverText().isEmpty()) << "the driver's text is kept for the log";
        }
    }
    // The program's own words pass unchanged.
    try {
        db::operation(QStringLiteral("Saving the entry"), [] { throw db::Error(QStringLiteral("No such payment.")); });
    } catch (const db::Error &e) {
        EXPECT_EQ(e.message(), QStringLiteral("No such payment."));
    }
}

TEST_P(Connection, a_lock_is_held_only_inside_a_transaction)
{
    EXPECT_THROW(cn().holdLock(QStringLiteral("receipt"), QStringLiteral("OR1")), db::Error);
    db::Transaction tx(cn());
    EXPECT_NO_THROW(cn().holdLock(QStringLiteral("receipt"), QStringLiteral("OR1")));
    tx.commit();
}

// Another workstation tells work in progress from work left behind: the lock is refused while its
// connection holds it, whatever that connection's transactions did, and free once it is released or
// the connection is gone.
TEST_P(Connection, a_run_lock_is_held_until_released_or_its_connection_ends)
{
    const QString kind = QStringLiteral("tentative transmittal");
    // Stands for the other workstation: its own connection to the same database, sharing only the
    // procedure registry.
    db::Connection other(cn().procedures());
    other.open(db().config());
    {
        db::Transaction tx(cn());
        ASSERT_TRUE(cn().tryRunLock(kind, 7));
    } // rolled back: the lock stays
    // The lock does not nest: a second request for the same kind and key is refused even to its
    // holder, so one release is enough to free it.
    EXPECT_FALSE(cn().tryRunLock(kind, 7)) << "held already by this connection";
    EXPECT_FALSE(other.tryRunLock(kind, 7));
    // A lock is identified by kind and key together; the same number under another kind, or
    // another number under the same kind, is a different lock.
    EXPECT_TRUE(other.tryRunLock(kind, 8)) << "another key";
    EXPECT_TRUE(other.tryRunLock(QStringLiteral("another kind"), 7));
    cn().releaseRunLock(kind, 7);
    EXPECT_TRUE(other.tryRunLock(kind, 7));
    // Key 8 was taken by the other connection above and is still held there.
    EXPECT_FALSE(cn().tryRunLock(kind, 8));
    other.Close();
    // PostgreSQL ends the closed connection's session, and its locks, a moment later.
    QElapsedTimer waited;
    waited.start();
    bool taken = false;
    // Polls every 50 ms for at most 10 seconds. A single attempt could come before the server has
    // ended the session and fail although nothing is wrong.
    while (!(taken = cn().tryRunLock(kind, 7)) && waited.elapsed() < 10000)
        QThread::msleep(50);
    EXPECT_TRUE(taken);
    // The other connection held key 8 as well; closing it gave up both without a release.
    EXPECT_TRUE(cn().tryRunLock(kind, 8));
    // A negative key is an error in the call and throws; false is kept for a lock that someone
    // holds.
    EXPECT_THROW(cn().tryRunLock(kind, -1), db::Error);
}

// A row read for update stays the reader's until its transaction ends: another workstation's
// change of it waits, and then changes what the reader committed.
TEST_P(Connection, a_row_read_for_update_is_changed_by_no_one_else_until_the_transaction_ends)
{
    insert(1, QStringLiteral("listed"));
    // Taken here so that the second thread needs nothing of cn(): a Qt database connection may be
    // used only in the thread that created it, which is also why the other one is opened inside
    // the lambda.
    const db::Config config = db().config();
    const db::ProcedureRegistry *procedures = cn().procedures();
    db::Transaction tx(cn());
    const db::Recordset r =
        cn().Open(QStringLiteral("SELECT Name FROM tbScratch WHERE ID = ? {FOR UPDATE}"), QVariantList{1});
    ASSERT_EQ(r.text(QStringLiteral("Name")), QStringLiteral("listed"));
    std::promise<void> started;
    auto other = std::async(std::launch::async, [&] {
        db::Connection o(procedures);
        o.open(config);
        // Signalled once the connection is open, so the half second waited below is spent on the
        // update and not on connecting.
        started.set_value();
        return o.Execute(QStringLiteral("UPDATE tbScratch SET Name = Name || ' and seen' WHERE ID = 1"));
    });
    started.get_future().wait();
    // A timeout means the update has not returned, so it is waiting for the row.
    EXPECT_EQ(other.wait_for(std::chrono::milliseconds(500)), std::future_status::timeout);
    // The transaction that holds the row can still change it; the waiting update must then start
    // from this value.
    cn().Execute(QStringLiteral("UPDATE tbScratch SET Name = 'tagged' WHERE ID = 1"));
    tx.commit();
    EXPECT_EQ(other.get(), 1);
    // 'tagged' followed by ' and seen' proves the order. Had the update worked on the value from
    // before the commit, the text would read 'listed and seen'.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT Name FROM tbScratch WHERE ID = 1")).toString(),
              QStringLiteral("tagged and seen"));
}

TEST_P(Connection, a_transaction_left_by_an_exception_rolls_back)
{
    try {
        db::Transaction tx(cn());
        insert(1, QStringLiteral("half-saved"));
        // Unwinding destroys the Transaction before the handler runs, and one destroyed without
        // commit() rolls back.
        throw std::runtime_error("save failed half-way");
    } catch (const std::runtime_error &) {
    }
    EXPECT_FALSE(cn().inTransaction());
    EXPECT_EQ(rows(), 0);

    {
        db::Transaction tx(cn());
        insert(2, QStringLiteral("saved"));
        tx.commit();
    }
    // Only row 2 counts, since row 1 was undone above.
    EXPECT_EQ(rows(), 1);
}

TEST_P(Connection, a_nested_transaction_rolls_back_alone_and_the_outer_work_stays)
{
    {
        db::Transaction outer(cn());
        insert(1, QStringLiteral("outer"));
        {
            db::Transaction inner(cn());
            insert(2, QStringLiteral("inner"));
        } // rolled back to its savepoint
        insert(3, QStringLiteral("outer again"));
        {
            // The same nesting with a commit: row 4 stays, because the outer transaction commits
            // as well. Together with the rollback above this leaves rows 1, 3 and 4.
            db::Transaction inner(cn());
            insert(4, QStringLiteral("inner kept"));
            inner.commit();
        }
        outer.commit();
    }
    const db::Recordset r = cn().Open(QStringLiteral("SELECT ID FROM tbScratch ORDER BY ID"));
    ASSERT_EQ(r.RecordCount(), 3);
    EXPECT_EQ(db::toInt(r.value(0, 0)), 1);
    EXPECT_EQ(db::toInt(r.value(1, 0)), 3);
    EXPECT_EQ(db::toInt(r.value(2, 0)), 4);

    // A committed inner step goes with an outer rollback.
    {
        db::Transaction outer(cn());
        // Destroyed in reverse order of declaration, inner before outer. The inner commit only
        // merges its work into the outer transaction, which is left uncommitted and takes row 5
        // with it, so the count stays at 3.
        db::Transaction inner(cn());
        insert(5, QStringLiteral("lost"));
        inner.commit();
    }
    EXPECT_EQ(rows(), 3);
    EXPECT_FALSE(cn().inTransaction());
}

TEST_P(Connection, a_failed_statement_inside_a_savepoint_leaves_the_outer_transaction_usable)
{
    db::Transaction outer(cn());
    insert(1, QStringLiteral("outer"));
    try {
        // PostgreSQL refuses further statements in a transaction after one has failed, until it is
        // rolled back to a savepoint. The throw skips inner.commit(), so unwinding does that
        // rollback and the insert after the handler can run.
        db::Transaction inner(cn());
        cn().Execute(QStringLiteral("INSERT INTO tbNoSuchTable (Name) VALUES ('x')"));
        inner.commit();
    } catch (const db::Error &) {
    }
    insert(2, QStringLiteral("after the failure"));
    outer.commit();
    EXPECT_EQ(rows(), 2);
}

TEST_P(Connection, an_unknown_procedure_is_a_clear_error)
{
    try {
        cn().Call(QStringLiteral("Medic_NoSuchProcedure"), {QStringLiteral("x")});
        FAIL() << "no error";
    } catch (const db::Error &e) {
        // The user sees the name exactly as the caller wrote it.
        EXPECT_EQ(e.message().toStdString(), "Could not find stored procedure 'Medic_NoSuchProcedure'.");
    }
    // Built without a registry and never opened: a call still ends in a db::Error that callers can
    // catch.
    db::Connection bare;
    EXPECT_THROW(bare.Call(QStringLiteral("Medic_ValidateHospitalInfo")), db::Error);
}

TEST_P(Connection, procedures_are_found_whatever_the_case_of_their_name)
{
    EXPECT_NO_THROW(cn().Call(QStringLiteral("MEDIC_VALIDATEHOSPITALINFO")));
}

// On SQLite a transaction holds the own database's write lock from its start and a sibling
// database's from the first statement that names it, before that statement reads it; a sibling it
// never names stays free for other workstations. The other workstation here waits for no lock, so
// a held lock shows as its write refused at once.
TEST_P(Connection, an_sqlite_transaction_locks_the_own_database_and_each_sibling_it_names)
{
    if (cn().driver() != db::Driver::SQLite)
        GTEST_SKIP() << "SQLite's file locks";
    // The name outlives the block below because removeDatabase() needs it after the connection
    // objects are gone.
    const QString name = QStringLiteral("other-workstation");
    {
        // Plain Qt SQL is used in place of db::Connection, so that nothing but SQLite's own
        // locking decides whether a write goes through.
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        other.setDatabaseName(QDir(db().config().folder).filePath(QStringLiteral("Solvanta.sqlite")));
        other.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
        ASSERT_TRUE(other.open());
        // Gives the sibling file the same name the statements below use for it.
        QSqlQuery attach(other);
        ASSERT_TRUE(attach.exec(QStringLiteral("ATTACH DATABASE '%1' AS Patient_Data")
                                    .arg(QDir(db().config().folder).filePath(QStringLiteral("Patient_Data.sqlite")))));
        // Answers whether the write went through; a lock held elsewhere makes exec() return false.
        const auto writes = [&other](const char *sql) {
            QSqlQuery q(other);
            return q.exec(QString::fromLatin1(sql));
        };
        const char *own = "INSERT INTO main.tbScratch (ID) VALUES (9)";
        const char *sibling = "INSERT INTO Patient_Data.tbHospitalInfo (Company, ClientName) VALUES ('B', 'OTHER')";

        db::Transaction tx(cn());
        EXPECT_FALSE(writes(own)) << "the own database is locked from the start";
        EXPECT_TRUE(writes(sibling)) << "a sibling the transaction has not named stays free";
        // A read is enough to take the sibling's lock. If it were taken only at the first write,
        // another workstation could change the rows between the two.
        cn().Open(QStringLiteral("SELECT COUNT(*) FROM Patient_Data.tbHospitalInfo"));
        EXPECT_FALSE(writes(sibling)) << "a sibling named is locked before it is read";
        cn().Execute(QStringLiteral("INSERT INTO Patient_Data.tbHospitalInfo (Company, ClientName) VALUES (?, ?)"),
                     QVariantList{QStringLiteral("A"), QStringLiteral("DESK")});
        tx.commit();
        EXPECT_TRUE(writes(own)) << "free again after the commit";
        EXPECT_TRUE(writes(sibling));
        other.close();
    }
    // Qt requires all QSqlDatabase and QSqlQuery objects of a connection to be gone before it is
    // removed, hence the inner block.
    QSqlDatabase::removeDatabase(name);
    // The other workstation's first row, this one's and its second.
    EXPECT_EQ(db().count(QStringLiteral("Patient_Data.tbHospitalInfo")), 3);
    // The write refused during the transaction left nothing, so only the one after the commit is
    // found.
    EXPECT_EQ(rows(), 1);
}

TEST_P(Connection, sibling_databases_answer_by_their_names_in_any_case)
{
    // Written once under its usual spelling; each spelling in the loop must then reach this same
    // row.
    cn().Execute(QStringLiteral("INSERT INTO Patient_Data.tbHospitalInfo (Company, ClientName) VALUES (?, ?)"),
                 QVariantList{QStringLiteral("Mercy Valley"), QStringLiteral("DEMO")});
    for (const char *name :
         {"Patient_Data.tbHospitalInfo", "PATIENT_DATA.TBHOSPITALINFO", "patient_data.tbhospitalinfo"}) {
        SCOPED_TRACE(name);
        const db::Recordset r = cn().Open(
            QStringLiteral("SELECT Company, ClientName FROM %1 WHERE ClientName = ?").arg(QLatin1String(name)),
            QVariantList{QStringLiteral("DEMO")});
        ASSERT_EQ(r.RecordCount(), 1);
        EXPECT_EQ(r.text("Company"), "Mercy Valley");
    }
    // A join across the own database and a sibling one.
    cn().Execute(QStringLiteral("INSERT INTO tbScratch (ID, Name) VALUES (1, 'DEMO')"));
    // The row was inserted as plain tbScratch and is read as Solvanta.tbScratch: the own database
    // answers with and without its name.
    const db::Recordset j = cn().Open(QStringLiteral("SELECT h.Company FROM Solvanta.tbScratch s "
                                                     "JOIN Patient_Data.tbHospitalInfo h ON h.ClientName = s.Name"));
    EXPECT_EQ(j.RecordCount(), 1);
}

TEST_P(Connection, dates_amounts_and_switches_come_back_as_bound)
{
    const QDateTime seen(QDate(2009, 4, 5), QTime(13, 45, 30));
    cn().Execute(QStringLiteral("INSERT INTO tbScratch (ID, Seen, Amount, Flag) VALUES (?, ?, ?, ?)"),
                 QVariantList{1, seen, 1234.56, true});
    cn().Execute(QStringLiteral("INSERT INTO tbScratch (ID, Seen, Flag) VALUES (?, ?, ?)"),
                 QVariantList{2, QDate(2011, 9, 1), false});
    // A null QDate is stored as Null, unlike a null QString, which becomes an empty text.
    cn().Execute(QStringLiteral("INSERT INTO tbScratch (ID, Seen) VALUES (?, ?)"), QVariantList{3, QDate()});

    const db::Recordset r = cn().Open(QStringLiteral("SELECT ID, Seen, Amount, Flag FROM tbScratch ORDER BY ID"));
    ASSERT_EQ(r.RecordCount(), 3);
    EXPECT_EQ(db::toDateTime(r.value(0, "Seen")), seen);
    EXPECT_DOUBLE_EQ(db::toDouble(r.value(0, "Amount")), 1234.56);
    EXPECT_TRUE(db::toBool(r.value(0, "Flag")));
    // A date without a time is stored as its midnight.
    EXPECT_EQ(db::toDateTime(r.value(1, "Seen")), QDateTime(QDate(2011, 9, 1), QTime(0, 0)));
    EXPECT_FALSE(db::toBool(r.value(1, "Flag")));
    EXPECT_TRUE(db::Recordset::isNullValue(r.value(2, "Seen")));

    // Dates compare as dates in a condition, on both databases.
    EXPECT_EQ(db().count(QStringLiteral("tbScratch"), QStringLiteral("Seen >= ? AND Seen < ?"),
                         {QDate(2009, 4, 5), QDate(2009, 4, 6)}),
              1);
    // Matches because the stored value and the bound date are both midnight of 1 September; a row
    // with a time of day would not be equal.
    EXPECT_EQ(db().count(QStringLiteral("tbScratch"), QStringLiteral("Seen = ?"), {QDate(2011, 9, 1)}), 1);
}

TEST_P(Connection, the_connection_string_never_carries_the_password)
{
    // The password is read and kept for connecting; only the texts made for display leave it out.
    db::Config c = db::Config::postgresFromKeywords(
        QStringLiteral("host=db.local port=5433 dbname=claims user=clerk password=s3cret"));
    EXPECT_EQ(c.password, "s3cret");
    EXPECT_FALSE(c.describe().contains(QLatin1String("s3cret")));
    EXPECT_FALSE(cn().ConnectionString().isEmpty());
    // Leaves off the first letter so that both "Password" and "password" are caught; not even the
    // keyword may appear.
    EXPECT_FALSE(cn().ConnectionString().contains(QLatin1String("assword")));
}

// Date texts as SQLite holds them, and the other forms a date may come in, read as the parser of
// every form reads them: the stored form reads the same, an impossible date reads as none.
TEST(DateText, every_form_reads_as_the_general_parser_reads_it)
{
    // A default QDateTime is invalid and stands for a text that cannot be read.
    const QDateTime none;
    // Covers the stored form, variants with spaces, a T, fractions or no seconds, and texts that
    // must be refused. 2024-02-29 is a day of a leap year and 2023-02-29 is not; hour 24 is read
    // as midnight of the next day, while minute 60 is refused.
    const struct
    {
        const char *text;
        QDateTime expected;
    } cases[] = {
        {"2024-03-05 10:07:09", QDateTime(QDate(2024, 3, 5), QTime(10, 7, 9))},
        {" 2024-03-05 10:07:09 ", QDateTime(QDate(2024, 3, 5), QTime(10, 7, 9))},
        {"2024-03-05", QDateTime(QDate(2024, 3, 5), QTime(0, 0))},
        {"2024-03-05 10:07:09.250", QDateTime(QDate(2024, 3, 5), QTime(10, 7, 9, 250))},
        {"2024-03-05T10:07:09", QDateTime(QDate(2024, 3, 5), QTime(10, 7, 9))},
        {"2024-03-05 10:07", QDateTime(QDate(2024, 3, 5), QTime(10, 7))},
        {"2024-02-29 23:59:59", QDateTime(QDate(2024, 2, 29), QTime(23, 59, 59))},
        {"2023-02-29 10:00:00", none},
        {"2024-13-01", none},
        {"2024-03-05 24:00:00", QDateTime(QDate(2024, 3, 6), QTime(0, 0))}, // the end of the day
        {"2024-03-05 10:60:00", none},
        {"2024-03-0x 10:00:00", none},
        {"03/05/2024", none},
        {"", none},
    };
    for (const auto &c : cases) {
        const QDateTime read = db::toDateTime(QVariant(QString::fromLatin1(c.text)));
        EXPECT_EQ(read, c.expected) << c.text;
        // Checks validity on its own as well, so a refused text must come back invalid and not
        // merely as some odd date.
        EXPECT_EQ(read.isValid(), c.expected.isValid()) << c.text;
    }
    // toDate() takes the same text and drops the time.
    EXPECT_EQ(db::toDate(QVariant(QStringLiteral("2009-04-05 08:30:00"))), QDate(2009, 4, 5));
}

// Runs the fixture's tests once for each backend; the date test above is a plain TEST and runs
// once.
INSTANTIATE_TEST_SUITE_P(Db, Connection, support::backends(), support::backendName);

} // namespace

namespace rows_test {

using support::DatabaseTest;
namespace rows = support::rows;

// Adds nothing to the base fixture; the name only groups these tests.
class RowBuilders : public DatabaseTest
{
};

// The builders write where the screens read: an all-digit number is an admission, "B" a visit.
TEST_P(RowBuilders, put_admissions_and_visits_in_their_tables)
{
    // Default-built rows are enough here: the confinement comes out as admission 1001, which the
    // first check looks for.
    rows::add(cn(), rows::Patient{});
    rows::add(cn(), rows::Confinement{});
    rows::Confinement visit;
    // The trailing B alone sends this row to the outpatient table.
    visit.idNum = QStringLiteral("2001B");
    rows::add(cn(), visit);
    rows::add(cn(), rows::Claim{});
    EXPECT_EQ(db().count(QStringLiteral("Patient_Data.tbPatient"), QStringLiteral("IDNum = '1001'")), 1);
    EXPECT_EQ(db().count(QStringLiteral("Patient_Data.tbOutPatient"), QStringLiteral("IDNum = '2001B'")), 1);
    // A confinement with no discharge date set stores Null, not an empty text or a made-up date.
    EXPECT_TRUE(db().scalar(QStringLiteral("SELECT DcrDate FROM Patient_Data.tbPatient")).isNull());
    // The claim builder's default admission date, read from the own database without a prefix.
    EXPECT_EQ(db::toDate(db().scalar(QStringLiteral("SELECT AdmDate FROM tbMedPatient"))), QDate(2014, 3, 1));
}

INSTANTIATE_TEST_SUITE_P(Db, RowBuilders, support::backends(), support::backendName);

} // namespace rows_test
