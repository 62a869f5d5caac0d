#include "support/database.h"

#include "platform/db/connection.h"
#include "platform/db/loadedRows.h"
#include "platform/db/recordset.h"

#include <gtest/gtest.h>

// What a screen loaded of the rows its save writes back, compared at the save on a second
// connection's changes, as two workstations meet on one database.
namespace {

using support::DatabaseTest;

const db::RowShape Payment{QStringLiteral("Solvanta.tbMedPayment"),
                           {QStringLiteral("IDNum"), QStringLiteral("PaymentOrder")},
                           {{QStringLiteral("Amount"), db::Compare::Money},
                            {QStringLiteral("DatePaid"), db::Compare::Date},
                            {QStringLiteral("ORNumber"), db::Compare::Text},
                            {QStringLiteral("APVNum"), db::Compare::Text}}};

class LoadedRows : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        if (IsSkipped())
            return;
        pay(1, QStringLiteral("OR-1"), QStringLiteral("5000"));
        pay(2, QStringLiteral("OR-2"), QStringLiteral("750.5"));
    }

    void pay(int order, const QString &receipt, const QString &amount)
    {
        cn().Execute(QStringLiteral("INSERT INTO Solvanta.tbMedPayment (IDNum, PaymentOrder, ORNumber, Amount, "
                                    "DatePaid) VALUES ('C1', ?, ?, ?, '2024-05-06 00:00:00')"),
                     QVariantList{order, receipt, amount});
    }

    // Another workstation's change, committed on its own connection.
    void elsewhere(const QString &sql, const QVariantList &values = {})
    {
        db::Connection other(cn().procedures());
        other.open(db().config());
        other.Execute(sql, values);
    }

    std::vector<db::LoadedRows::Moved> moved(const db::LoadedRows &rows)
    {
        db::Transaction tx(cn());
        return rows.moved(cn());
    }
};

// The values a screen shows are not spelt as stored: an amount typed "5000" is 5000.00, a date is a
// day whatever its time, a receipt is trimmed and an empty voucher is Null.
TEST_P(LoadedRows, values_as_the_screen_shows_them_hold_what_is_stored)
{
    db::LoadedRows rows;
    rows.record(Payment, {QStringLiteral("C1"), 1},
                {QStringLiteral("5000"), QDate(2024, 5, 6), QStringLiteral(" OR-1 "), QString()});
    rows.record(Payment, {QStringLiteral("C1 "), QStringLiteral("2")},
                {750.50, QStringLiteral("2024-05-06 13:45:00"), QStringLiteral("OR-2"), QVariant()});
    EXPECT_TRUE(moved(rows).empty());
}

TEST_P(LoadedRows, a_row_changed_removed_or_added_since_the_load_has_moved)
{
    db::LoadedRows rows;
    rows.read(cn(), Payment, {{QStringLiteral("C1"), 1}, {QStringLiteral("C1"), 2}, {QStringLiteral("C1"), 3}});
    EXPECT_EQ(rows.loaded(Payment, {QStringLiteral("C1"), 3}), std::nullopt);
    EXPECT_TRUE(moved(rows).empty());

    elsewhere(QStringLiteral("UPDATE Solvanta.tbMedPayment SET Amount = 5000.01 WHERE PaymentOrder = 1"));
    elsewhere(QStringLiteral("DELETE FROM Solvanta.tbMedPayment WHERE PaymentOrder = 2"));
    pay(3, QStringLiteral("OR-3"), QStringLiteral("1"));
    const auto found = moved(rows);
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[0].key, (QVariantList{QStringLiteral("C1"), qint64(1)}));
    EXPECT_FALSE(found[0].gone);
    EXPECT_TRUE(found[1].gone);
    EXPECT_FALSE(found[2].gone) << "added since the load";
    EXPECT_EQ(found[2].key, (QVariantList{QStringLiteral("C1"), qint64(3)}));

    // What is stored now becomes what was loaded: a second save of the sitting is not refused.
    {
        db::Transaction tx(cn());
        rows.readAgain(cn());
        tx.commit();
    }
    EXPECT_TRUE(moved(rows).empty());
}

// Only the columns recorded count, and only the rows asked for.
TEST_P(LoadedRows, a_save_compares_the_recorded_columns_of_the_rows_it_writes)
{
    db::LoadedRows rows;
    rows.read(cn(), Payment, {{QStringLiteral("C1"), 1}, {QStringLiteral("C1"), 2}});
    elsewhere(QStringLiteral("UPDATE Solvanta.tbMedPayment SET RoomBoardAmt = 100 WHERE PaymentOrder = 1"));
    elsewhere(QStringLiteral("UPDATE Solvanta.tbMedPayment SET APVNum = 'V-9' WHERE PaymentOrder = 2"));
    db::Transaction tx(cn());
    EXPECT_TRUE(rows.moved(cn(), Payment, {{QStringLiteral("C1"), 1}}).empty());
    EXPECT_EQ(rows.moved(cn(), Payment, {{QStringLiteral("C1"), 2}}).size(), 1u);
}

// Two shapes of one table stand side by side, each compared on its own columns; a save may hold a
// row to some of its columns, named.
TEST_P(LoadedRows, two_shapes_of_one_table_are_recorded_apart)
{
    const db::RowShape split{Payment.table, Payment.key, {{QStringLiteral("RoomBoardAmt"), db::Compare::Money}}};
    db::LoadedRows rows;
    rows.read(cn(), Payment, {{QStringLiteral("C1"), 1}});
    rows.read(cn(), split, {{QStringLiteral("C1"), 1}});
    elsewhere(QStringLiteral("UPDATE Solvanta.tbMedPayment SET RoomBoardAmt = 100, APVNum = 'V-9' "
                             "WHERE PaymentOrder = 1"));
    db::Transaction tx(cn());
    EXPECT_EQ(rows.moved(cn()).size(), 2u) << "the payment by its voucher, the split by its room and board";
    EXPECT_EQ(rows.moved(cn(), split, {{QStringLiteral("C1"), 1}}).size(), 1u);
    EXPECT_TRUE(rows.moved(cn(), Payment, {{QStringLiteral("C1"), 1}},
                           {QStringLiteral("Amount"), QStringLiteral("DatePaid"), QStringLiteral("ORNumber")})
                    .empty())
        << "amount, date and receipt";
}

// A save's check reads its keys in sets, as many a statement as the bound values allow (499 keys of
// two columns): a row gone or changed in each set is found, in key order, and the others hold.
TEST_P(LoadedRows, keys_read_in_sets_find_what_moved_in_each_set)
{
    {
        db::Transaction tx(cn());
        for (int order = 1; order <= 1100; ++order)
            cn().Execute(QStringLiteral("INSERT INTO Solvanta.tbMedPayment (IDNum, PaymentOrder, ORNumber, Amount) "
                                        "VALUES ('C2', ?, 'OR', 1)"),
                         QVariantList{order});
        tx.commit();
    }
    std::vector<db::LoadedRows::Key> keys;
    for (int order = 1; order <= 1101; ++order) // the last has no row
        keys.push_back({QStringLiteral("C2"), order});
    db::LoadedRows rows;
    rows.read(cn(), Payment, keys);
    EXPECT_EQ(rows.loaded(Payment, {QStringLiteral("C2"), 1101}), std::nullopt);
    ASSERT_TRUE(rows.loaded(Payment, {QStringLiteral("C2"), 1100}).has_value());
    EXPECT_TRUE(moved(rows).empty());

    elsewhere(
        QStringLiteral("DELETE FROM Solvanta.tbMedPayment WHERE IDNum = 'C2' AND PaymentOrder IN (7, 600, 1100)"));
    elsewhere(QStringLiteral("UPDATE Solvanta.tbMedPayment SET Amount = 2 WHERE IDNum = 'C2' AND PaymentOrder = 999"));
    const auto found = moved(rows);
    ASSERT_EQ(found.size(), 4u);
    const qint64 orders[] = {7, 600, 999, 1100};
    const bool gone[] = {true, true, false, true};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(found[i].key, (QVariantList{QStringLiteral("C2"), orders[i]}));
        EXPECT_EQ(found[i].gone, gone[i]) << orders[i];
    }
    db::Transaction tx(cn());
    EXPECT_EQ(rows.moved(cn(), Payment, {{QStringLiteral("C2"), 600}, {QStringLiteral("C2"), 601}}).size(), 1u);
}

// Claim numbers are the clerks' text: a quote, a backslash, a comma or braces in a key are one key
// like any other, read and locked in one set.
TEST_P(LoadedRows, keys_of_one_text_column_hold_any_character)
{
    const db::RowShape patient{QStringLiteral("Solvanta.tbMedPatient"),
                               {QStringLiteral("IDNum")},
                               {{QStringLiteral("Street"), db::Compare::Text}}};
    const QStringList ids{QStringLiteral("A\"1"), QStringLiteral("B\\2"), QStringLiteral("C,3"), QStringLiteral("{D}"),
                          QStringLiteral("E NULL")};
    for (const QString &id : ids)
        cn().Execute(QStringLiteral("INSERT INTO Solvanta.tbMedPatient (IDNum, Street) VALUES (?, 'ST')"),
                     QVariantList{id});
    std::vector<db::LoadedRows::Key> keys;
    for (const QString &id : ids)
        keys.push_back({id});
    keys.push_back({QStringLiteral("F")}); // no row
    db::LoadedRows rows;
    rows.read(cn(), patient, keys);
    for (const QString &id : ids)
        EXPECT_EQ(rows.loaded(patient, {id}), (QVariantList{QStringLiteral("ST")})) << id.toStdString();
    EXPECT_EQ(rows.loaded(patient, {QStringLiteral("F")}), std::nullopt);
    EXPECT_TRUE(moved(rows).empty());

    elsewhere(QStringLiteral("UPDATE Solvanta.tbMedPatient SET Street = 'MOVED' WHERE IDNum = ?"),
              QVariantList{QStringLiteral("B\\2")});
    const auto found = moved(rows);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].key, (QVariantList{QStringLiteral("B\\2")}));
}

// Rows recorded by the save's own condition (a claim's payments): a row another workstation adds
// under a new key has moved, one of another claim has not; the save's own delete and re-insert, read
// again before it commits, count as loaded, so a second save of the sitting is not refused.
TEST_P(LoadedRows, a_condition_finds_a_row_added_under_a_new_key_and_takes_the_saves_own_rows)
{
    const QString byClaim = QStringLiteral("IDNum = ?");
    db::LoadedRows rows;
    EXPECT_EQ(rows.readWhere(cn(), Payment, byClaim, {QStringLiteral("C1")}).size(), 2u);
    EXPECT_TRUE(moved(rows).empty());

    pay(3, QStringLiteral("OR-3"), QStringLiteral("10"));
    elsewhere(QStringLiteral("INSERT INTO Solvanta.tbMedPayment (IDNum, PaymentOrder, Amount) VALUES ('C9', 1, 1)"));
    const auto found = moved(rows);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].key, (QVariantList{QStringLiteral("C1"), qint64(3)}));
    EXPECT_FALSE(found[0].gone);

    db::LoadedRows mine;
    mine.readWhere(cn(), Payment, byClaim, {QStringLiteral("C1")});
    {
        db::Transaction tx(cn());
        ASSERT_TRUE(mine.moved(cn()).empty());
        cn().Execute(QStringLiteral("DELETE FROM Solvanta.tbMedPayment WHERE IDNum = 'C1'"));
        pay(5, QStringLiteral("OR-5"), QStringLiteral("20"));
        pay(6, QStringLiteral("OR-6"), QStringLiteral("30"));
        mine.readAgain(cn());
        tx.commit();
    }
    EXPECT_TRUE(moved(mine).empty()) << "the save's own rows";
    EXPECT_EQ(mine.keys(Payment).size(), 2u) << "the rows it deleted are no longer recorded";

    elsewhere(QStringLiteral("DELETE FROM Solvanta.tbMedPayment WHERE PaymentOrder = 5"));
    const auto gone = moved(mine);
    ASSERT_EQ(gone.size(), 1u);
    EXPECT_TRUE(gone[0].gone);
}

// A claim's actual-fee rows, numbered by the database as they are inserted: another workstation's
// save that deletes them and inserts the same values again under new numbers changed nothing; a value
// changed, or one of two equal rows more or less, has moved.
TEST_P(LoadedRows, rows_numbered_by_the_database_are_matched_by_their_values)
{
    const db::RowShape fees{
        QStringLiteral("Solvanta.tbMedActualDoctor"),
        {QStringLiteral("ActualDoctorID")},
        {{QStringLiteral("DoctorID"), db::Compare::Text}, {QStringLiteral("Actual"), db::Compare::Money}},
        true};
    const auto write = [&](const QStringList &lines) {
        QStringList statements{QStringLiteral("DELETE FROM Solvanta.tbMedActualDoctor WHERE IDNum = 'C1'")};
        for (const QString &line : lines)
            statements << QStringLiteral("INSERT INTO Solvanta.tbMedActualDoctor (IDNum, DoctorID, Actual) "
                                         "VALUES ('C1', '%1', %2)")
                              .arg(line.section(QLatin1Char(' '), 0, 0), line.section(QLatin1Char(' '), 1, 1));
        db::Connection other(cn().procedures());
        other.open(db().config());
        db::Transaction tx(other);
        for (const QString &sql : statements)
            other.Execute(sql);
        tx.commit();
    };
    const QStringList loaded{QStringLiteral("D002 12000"), QStringLiteral("D006 3600"), QStringLiteral("D006 3600")};
    struct Case
    {
        const char *name;
        QStringList now;
        size_t moved;
    } cases[] = {
        {"written again unchanged, in another order", {"D006 3600.00", "D002 12000.00", "D006 3600"}, 0},
        {"a fee changed", {"D002 12000", "D006 3600", "D006 3500"}, 2},
        {"one of two equal rows gone", {"D002 12000", "D006 3600"}, 1},
        {"a third equal row", {"D002 12000", "D006 3600", "D006 3600", "D006 3600"}, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        write(loaded);
        db::LoadedRows rows;
        rows.readWhere(cn(), fees, QStringLiteral("IDNum = ?"), {QStringLiteral("C1")});
        write(c.now);
        EXPECT_EQ(moved(rows).size(), c.moved);
    }
}

// A save that went on although rows had moved undid another workstation's change only where it left
// a column that workstation changed other than it stored it, or a row it added or took away.
TEST_P(LoadedRows, a_save_undoes_another_workstations_change_only_where_it_wrote_over_it)
{
    struct Case
    {
        const char *name;
        const char *elsewhere; // committed after the load
        const char *save;      // the save's own writes, after moved()
        size_t undone;
    } cases[] = {
        {"another column written", "UPDATE Solvanta.tbMedPayment SET Amount = 6000 WHERE PaymentOrder = 1",
         "UPDATE Solvanta.tbMedPayment SET ORNumber = 'OR-9', Amount = 6000 WHERE PaymentOrder = 1", 0},
        {"the same value written", "UPDATE Solvanta.tbMedPayment SET Amount = 6000 WHERE PaymentOrder = 1",
         "UPDATE Solvanta.tbMedPayment SET Amount = 6000.00 WHERE PaymentOrder = 1", 0},
        {"the loaded value written back", "UPDATE Solvanta.tbMedPayment SET Amount = 6000 WHERE PaymentOrder = 1",
         "UPDATE Solvanta.tbMedPayment SET Amount = 5000 WHERE PaymentOrder = 1", 1},
        {"an added row left", "INSERT INTO Solvanta.tbMedPayment (IDNum, PaymentOrder, Amount) VALUES ('C1', 3, 1)",
         "UPDATE Solvanta.tbMedPayment SET ORNumber = 'OR-9' WHERE PaymentOrder = 1", 0},
        {"an added row deleted", "INSERT INTO Solvanta.tbMedPayment (IDNum, PaymentOrder, Amount) VALUES ('C1', 3, 1)",
         "DELETE FROM Solvanta.tbMedPayment WHERE PaymentOrder = 3", 1},
        {"a deleted row written again", "DELETE FROM Solvanta.tbMedPayment WHERE PaymentOrder = 2",
         "INSERT INTO Solvanta.tbMedPayment (IDNum, PaymentOrder, Amount) VALUES ('C1', 2, 750.5)", 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        cn().Execute(QStringLiteral("DELETE FROM Solvanta.tbMedPayment"));
        pay(1, QStringLiteral("OR-1"), QStringLiteral("5000"));
        pay(2, QStringLiteral("OR-2"), QStringLiteral("750.5"));
        db::LoadedRows rows;
        rows.readWhere(cn(), Payment, QStringLiteral("IDNum = ?"), {QStringLiteral("C1")});
        elsewhere(QString::fromLatin1(c.elsewhere));
        db::Transaction tx(cn());
        const auto found = rows.moved(cn());
        EXPECT_EQ(found.size(), 1u);
        cn().Execute(QString::fromLatin1(c.save));
        EXPECT_EQ(rows.overwritten(cn(), found).size(), c.undone);
    }
}

// A save refused whole when a recorded row moved: the payment of order 1 corrected elsewhere stops the
// write and leaves the record as loaded; a save of rows as loaded writes, and takes what it wrote as
// loaded, so the second save of the sitting goes through.
TEST_P(LoadedRows, a_whole_save_writes_only_while_nothing_moved_and_starts_the_next_from_what_it_wrote)
{
    db::LoadedRows rows;
    rows.readWhere(cn(), Payment, QStringLiteral("IDNum = ?"), {QStringLiteral("C1")});
    const auto write = [this](const char *receipt) {
        return db::LoadedRows::Save{.write = [this, receipt] {
            cn().Execute(QStringLiteral("UPDATE Solvanta.tbMedPayment SET ORNumber = ? WHERE PaymentOrder = 2"),
                         {QString::fromLatin1(receipt)});
            return true;
        }};
    };
    elsewhere(QStringLiteral("UPDATE Solvanta.tbMedPayment SET Amount = 4000 WHERE PaymentOrder = 1"));
    EXPECT_EQ(rows.save(cn(), write("OR-8")).saved, db::LoadedRows::Saved::Moved);
    EXPECT_EQ(db::Recordset::toText(
                  db().scalar(QStringLiteral("SELECT ORNumber FROM Solvanta.tbMedPayment WHERE PaymentOrder = 2"))),
              QStringLiteral("OR-2"));
    EXPECT_EQ(moved(rows).size(), 1u) << "the record stays as loaded";

    elsewhere(QStringLiteral("UPDATE Solvanta.tbMedPayment SET Amount = 5000 WHERE PaymentOrder = 1"));
    EXPECT_TRUE(rows.save(cn(), write("OR-8")).written());
    EXPECT_TRUE(rows.save(cn(), write("OR-9")).written());
    EXPECT_EQ(db::Recordset::toText(
                  db().scalar(QStringLiteral("SELECT ORNumber FROM Solvanta.tbMedPayment WHERE PaymentOrder = 2"))),
              QStringLiteral("OR-9"));
}

// A save of some keys and named columns: a change elsewhere to a column not named, or to a row not
// asked for, lets it write; one to a named column refuses it. The lock is taken before the rows are
// read again, and a write that declines rolls back what it wrote and keeps the record as it was.
TEST_P(LoadedRows, a_save_of_some_rows_and_columns_takes_its_lock_first_and_may_decline)
{
    db::LoadedRows rows;
    rows.read(cn(), Payment, {{QStringLiteral("C1"), 1}, {QStringLiteral("C1"), 2}});
    const db::LoadedRows::Key first{QStringLiteral("C1"), 1};
    const auto receiptOf = [this](int order) {
        return db::Recordset::toText(
            db().scalar(QStringLiteral("SELECT ORNumber FROM Solvanta.tbMedPayment WHERE PaymentOrder = ?"), {order}));
    };
    QStringList steps;
    const auto step = [&](QStringList columns, bool accept) {
        return db::LoadedRows::Save{
            .lock = [&] { steps << QStringLiteral("lock"); },
            .parts = {{Payment, std::vector<db::LoadedRows::Key>{first}, std::move(columns)}},
            .write =
                [&, accept] {
                    steps << QStringLiteral("write");
                    cn().Execute(QStringLiteral("UPDATE Solvanta.tbMedPayment SET ORNumber = 'OR-7' WHERE "
                                                "PaymentOrder = 1"));
                    return accept;
                }};
    };

    elsewhere(QStringLiteral("UPDATE Solvanta.tbMedPayment SET APVNum = 'APV-1' WHERE PaymentOrder = 1"));
    elsewhere(QStringLiteral("UPDATE Solvanta.tbMedPayment SET Amount = 1 WHERE PaymentOrder = 2"));
    EXPECT_EQ(rows.save(cn(), step({QStringLiteral("Amount")}, false)).saved, db::LoadedRows::Saved::Declined);
    EXPECT_EQ(steps, QStringList({QStringLiteral("lock"), QStringLiteral("write")}));
    EXPECT_EQ(receiptOf(1), QStringLiteral("OR-1")) << "a declined write is rolled back";

    const db::LoadedRows::Outcome refused = rows.save(cn(), step({}, true));
    EXPECT_EQ(refused.saved, db::LoadedRows::Saved::Moved) << "every column counts";
    ASSERT_EQ(refused.moved.size(), 1u);
    EXPECT_EQ(receiptOf(1), QStringLiteral("OR-1"));

    EXPECT_TRUE(rows.save(cn(), step({QStringLiteral("Amount"), QStringLiteral("ORNumber")}, true)).written());
    EXPECT_EQ(receiptOf(1), QStringLiteral("OR-7"));
    EXPECT_TRUE(rows.shows(Payment, first, QStringLiteral("ORNumber"), QStringLiteral(" OR-7")))
        << "what the save stored is what was loaded";
    EXPECT_TRUE(rows.shows(Payment, first, QStringLiteral("APVNum"), QStringLiteral("APV-1")));
    EXPECT_FALSE(rows.shows(Payment, {QStringLiteral("C1"), 2}, QStringLiteral("Amount"), QStringLiteral("1")))
        << "a row the save did not check keeps what was loaded";
}

// The batch save writes the rows that held and names those that moved; the held ones are stored
// as loaded afterwards, the moved ones stay as they were recorded.
TEST_P(LoadedRows, a_batch_save_writes_what_held_and_names_what_moved)
{
    db::LoadedRows rows;
    rows.readWhere(cn(), Payment, QStringLiteral("IDNum = ?"), {QStringLiteral("C1")});
    elsewhere(QStringLiteral("UPDATE Solvanta.tbMedPayment SET DatePaid = '2024-06-01 00:00:00' WHERE "
                             "PaymentOrder = 2"));
    std::vector<db::LoadedRows::Key> written;
    const db::LoadedRows::Outcome out =
        rows.saveHeld(cn(), {Payment, std::nullopt, {}}, [&](const std::vector<db::LoadedRows::Key> &held) {
            written = held;
            for (const db::LoadedRows::Key &k : held)
                cn().Execute(QStringLiteral("UPDATE Solvanta.tbMedPayment SET APVNum = 'APV' WHERE PaymentOrder = ?"),
                             {k.value(1)});
            return true;
        });
    EXPECT_TRUE(out.written());
    ASSERT_EQ(out.moved.size(), 1u);
    EXPECT_EQ(out.moved.front().key.value(1).toInt(), 2);
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written.front().value(1).toInt(), 1);
    EXPECT_TRUE(rows.shows(Payment, {QStringLiteral("C1"), 1}, QStringLiteral("APVNum"), QStringLiteral("APV")));
    EXPECT_EQ(moved(rows).size(), 1u) << "the moved row is still recorded as loaded";
}

TEST(LoadedRowsCompare, each_kind_reads_null_as_its_empty_value_but_the_billed_null)
{
    using db::Compare;
    struct Case
    {
        Compare compare;
        QVariant loaded, now;
        bool same;
    } cases[] = {
        {Compare::Money, QVariant(), QStringLiteral("0.00"), true},
        {Compare::Money, QStringLiteral("8000"), QStringLiteral("7500.00"), false},
        {Compare::Money, 0.1 + 0.2, QStringLiteral("0.30"), true},
        {Compare::Date, QVariant(), QString(), true},
        {Compare::Date, QDate(2024, 3, 20), QStringLiteral("2024-03-21 00:00:00"), false},
        {Compare::Date, QStringLiteral("05/06/2024"), QStringLiteral("2024-05-06 00:00:00"), true},
        {Compare::Date, QStringLiteral("05/06/2024"), QStringLiteral("05/07/2024"), false},
        {Compare::Text, QVariant(), QStringLiteral("  "), true},
        {Compare::Text, QStringLiteral("DM-1"), QStringLiteral("DM-2"), false},
        {Compare::Number, QVariant(), 0, true},
        {Compare::Number, 1, QStringLiteral("1"), true},
        {Compare::NullIsBilled, QVariant(), QVariant(), true},
        {Compare::NullIsBilled, QVariant(), 0, false},
        {Compare::NullIsBilled, QStringLiteral("2.5"), 2.5, true},
    };
    for (const Case &c : cases)
        EXPECT_EQ(db::LoadedRows::same(c.compare, c.loaded, c.now), c.same)
            << int(c.compare) << " " << c.loaded.toString().toStdString() << " / " << c.now.toString().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Db, LoadedRows, support::backends(), support::backendName);

} // namespace
