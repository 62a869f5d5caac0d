/*
 * Checks the admin queries and a stored procedure against a database on each backend: the rights
 * catalogue, an employee's rights, employee names and signatories. Tests write largely through the
 * admin queries and read the tables back with SQL of their own, so a write and its check do not
 * rest on the same code. One test adds further connections and a thread to make two saves of the
 * same right meet.
 */
#include "admin/adminQueries.h"
#include "admin/menuTable.h"
#include "database/procedures.h"
#include "platform/db/error.h"
#include "platform/db/loadedRows.h"
#include "support/database.h"
#include "support/lockWait.h"

#include <gtest/gtest.h>

#include <QSet>

#include <optional>
#include <thread>

namespace {

// The helpers use direct SQL, so preparing and checking rows does not depend on the queries under
// test.
class AdminProcedures : public support::DatabaseTest
{
protected:
    QVariant status(const QString &employee, const QString &menuId)
    {
        // The codes are compared as passed, without trimming here, so a test that saved a padded
        // code can ask for the bare one.
        return db().scalar(
            QStringLiteral("SELECT Status FROM Solvanta.tbMedUserSetting WHERE EmployeeID = ? AND MenuID = ?"),
            {employee, menuId});
    }
    void addSignatory(const QString &name, const QString &capacity, int active)
    {
        cn().Execute(QStringLiteral("INSERT INTO Solvanta.tbMedSignatory (Name, Capacity, isActive) VALUES (?, ?, ?)"),
                     QVariantList{name, capacity, active});
    }
    QString activeName()
    {
        // Reads a single name, so it cannot show that a second signatory is active too; the test
        // counts the active rows for that.
        return db::Recordset::toText(
            db().scalar(QStringLiteral("SELECT Name FROM Solvanta.tbMedSignatory WHERE isActive = 1")));
    }
    QString codeOf(const QString &name)
    {
        // No insert here passes a code, so the database assigns it and a test has to look it up by
        // name. Use names that occur once.
        return db::Recordset::toText(
            db().scalar(QStringLiteral("SELECT SignatoryID FROM Solvanta.tbMedSignatory WHERE Name = ?"), {name}));
    }
};

TEST_P(AdminProcedures, the_rights_catalogue_covers_every_table_number_with_an_entry)
{
    QSet<QString> catalogue;
    const db::Recordset all = cn().Open(QStringLiteral("SELECT MenuID FROM Solvanta.tbMedUserMenu"));
    for (int i = 0; i < all.rowCount(); ++i)
        catalogue.insert(all.value(i, 0).toString());
    QSet<QString> expected{QStringLiteral("211")}; // the recompute button's right
    for (const admin::MenuNumber &row : admin::menuNumbers())
        if (row.hasEntry())
            expected.insert(QString::number(row.number));
    // Comparing sets catches both an entry missing from the catalogue and a catalogue number
    // without an entry. A number listed twice would count once.
    EXPECT_EQ(catalogue, expected);
}

TEST_P(AdminProcedures, user_menu_lists_a_group_with_the_employees_state)
{
    adminQueries::saveUserRight(cn(), QStringLiteral("E100"), QStringLiteral("1"), true);
    adminQueries::saveUserRight(cn(), QStringLiteral("E100"), QStringLiteral("116"), false);
    // Another employee's right: 20 must still be listed for E100, but not as granted.
    adminQueries::saveUserRight(cn(), QStringLiteral("E200"), QStringLiteral("20"), true);

    const db::Recordset top = adminQueries::userMenu(cn(), QStringLiteral(" E100 "), QString(), QStringLiteral("1"));
    // The loop reads columns 1 to 3, so a narrower result has to stop the test here.
    ASSERT_GE(top.fieldCount(), 4);
    QStringList granted, shown;
    for (int i = 0; i < top.rowCount(); ++i) {
        shown << top.value(i, 1).toString();
        // Column 1 is the menu number and column 3 the state, "1" when granted. Only 1 should
        // qualify: 116 was saved as false and 20 belongs to E200.
        if (top.value(i, 3).toString() == QLatin1String("1"))
            granted << top.value(i, 1).toString();
        EXPECT_FALSE(top.value(i, 2).toString().isEmpty());
    }
    EXPECT_EQ(granted, QStringList{QStringLiteral("1")});
    EXPECT_TRUE(shown.contains(QStringLiteral("20")));
    EXPECT_FALSE(shown.contains(QStringLiteral("2"))); // a level 2 entry
    // A group without entries gives an empty list, not an error.
    EXPECT_EQ(adminQueries::userMenu(cn(), QStringLiteral("E100"), QStringLiteral("Z"), QStringLiteral("2")).rowCount(),
              0);
}

TEST_P(AdminProcedures, saving_a_right_adds_then_updates_one_row)
{
    // Saved with a trailing blank and then without one: if the blank were kept, the second save
    // would add a row instead of updating, and the count of 1 would fail.
    adminQueries::saveUserRight(cn(), QStringLiteral("E100 "), QStringLiteral("13"), true);
    EXPECT_EQ(db::toInt(status(QStringLiteral("E100"), QStringLiteral("13"))), 1);
    adminQueries::saveUserRight(cn(), QStringLiteral("E100"), QStringLiteral("13"), false);
    EXPECT_EQ(db::toInt(status(QStringLiteral("E100"), QStringLiteral("13"))), 0);
    EXPECT_EQ(db().count(QStringLiteral("Solvanta.tbMedUserSetting")), 1);
}

// Two administrators set the rights of an employee who has none yet, at once: the second save waits
// for the first and then finds the rows it loaded as absent stored. Its clicked right is refused in the
// desk's words, never by a duplicate row.
TEST_P(AdminProcedures, two_first_settings_of_one_employee_at_once_store_the_first)
{
    if (GetParam() != support::Backend::PostgreSQL)
        GTEST_SKIP() << "SQLite's write lock already puts the saves one after the other";
    const QString employee = QStringLiteral("E300");
    // A's own connection. B gets another inside its thread, which leaves cn() free to watch for
    // the wait.
    db::Connection other(&database::procedures());
    other.open(db().config());
    db::LoadedRows loadedA, loadedB;
    // Both snapshots are taken before either save, so A and B each remember right 1 as not stored.
    adminQueries::recordStoredRights(loadedA, other, employee);
    adminQueries::recordStoredRights(loadedB, cn(), employee);

    // Kept open on purpose: A's uncommitted row is what B's save has to wait for.
    std::optional<db::Transaction> first(std::in_place, other); // A's save, not yet committed
    // A stores 0 and B will ask for 1, so the value left at the end tells whose save won.
    ASSERT_TRUE(adminQueries::saveRights(other, loadedA, employee, {{QStringLiteral("1"), false, true}}));
    // Stays empty if B's save throws, which keeps a failure apart from a refusal (false).
    std::optional<bool> second;
    std::string failure;
    support::LockWait waits;
    std::thread b([&] {
        db::Connection mine(&database::procedures());
        // An exception leaving a thread's function would end the whole program, so its text is
        // kept and checked after the join.
        try {
            mine.open(db().config());
            // Must come before the save, because this thread is then blocked inside it.
            waits.named(mine);
            second = adminQueries::saveRights(mine, loadedB, employee, {{QStringLiteral("1"), true, true}});
        } catch (const std::exception &e) {
            failure = e.what();
        }
    });
    // An expectation, not an assertion: returning here with the thread still unjoined would end
    // the program.
    EXPECT_TRUE(waits.seen(cn())) << "B's save never waited on A's";
    // Commit before the join: B waits for this transaction, so joining first would never return.
    first->commit();
    b.join();
    EXPECT_TRUE(failure.empty()) << failure;
    // Refused, because the right B had loaded as absent is now stored; the 0 below is still A's.
    EXPECT_EQ(second, std::optional<bool>(false));
    EXPECT_EQ(db::toInt(status(employee, QStringLiteral("1"))), 0);
}

TEST_P(AdminProcedures, a_right_without_menu_number_is_refused)
{
    EXPECT_THROW(adminQueries::saveUserRight(cn(), QStringLiteral("E100"), QString(), true), db::Error);
    // The refused save must leave no row behind either.
    EXPECT_EQ(db().count(QStringLiteral("Solvanta.tbMedUserSetting")), 0);
}

TEST_P(AdminProcedures, employee_names_come_from_the_password_database)
{
    // E2 has NULL first and middle names. The result must be plain "Reyes" without a comma, though
    // joining text with NULL in standard SQL gives NULL for the whole.
    cn().Execute(QStringLiteral("INSERT INTO Password.tbPasswordMaster (EmployeeID, LastName, FirstName, MiddleName) "
                                "VALUES ('E1', 'Santos', 'Ana', 'Cruz'), ('E2', 'Reyes', NULL, NULL)"));
    EXPECT_EQ(
        cn().Call(QStringLiteral("fn_GetEmployeeName"), {QStringLiteral("E1")}).text(QStringLiteral("EmployeeName")),
        QStringLiteral("Santos, Ana Cruz"));
    EXPECT_EQ(
        cn().Call(QStringLiteral("fn_GetEmployeeName"), {QStringLiteral("E2")}).text(QStringLiteral("EmployeeName")),
        QStringLiteral("Reyes"));
    // An unknown employee gives no row at all, not a row with an empty name.
    EXPECT_EQ(cn().Call(QStringLiteral("fn_GetEmployeeName"), {QStringLiteral("E9")}).rowCount(), 0);
}

TEST_P(AdminProcedures, signatories_are_added_edited_and_deleted_by_code)
{
    // The apostrophe would end a quoted SQL text early if the name were pasted into the statement,
    // so it has to arrive as a value.
    adminQueries::addSignatory(cn(), QStringLiteral("Dr. O'Hara"), QStringLiteral("Chief"));
    const QString code = codeOf(QStringLiteral("Dr. O'Hara"));
    adminQueries::editSignatory(cn(), QStringLiteral("Dr. Lim"), QStringLiteral("Director"), code.toInt());
    const db::Recordset list = adminQueries::signatoryList(cn());
    ASSERT_EQ(list.rowCount(), 1);
    // Fixes the order of the columns as well as their names, since the rows are read by position.
    EXPECT_EQ(list.fieldNames(), QStringList({QStringLiteral("Name"), QStringLiteral("Official Capacity"),
                                              QStringLiteral("Active"), QStringLiteral("Code")}));
    EXPECT_EQ(list.value(0, 0).toString(), QStringLiteral("Dr. Lim"));
    EXPECT_EQ(list.value(0, 1).toString(), QStringLiteral("Director"));

    adminQueries::deleteSignatory(cn(), QString()); // an empty list's code deletes nothing
    EXPECT_EQ(db().count(QStringLiteral("Solvanta.tbMedSignatory")), 1);
    // Blanks around the code must be trimmed, or this would delete nothing and leave the count at
    // 1.
    adminQueries::deleteSignatory(cn(), QStringLiteral(" ") + code + QStringLiteral(" "));
    EXPECT_EQ(db().count(QStringLiteral("Solvanta.tbMedSignatory")), 0);
}

TEST_P(AdminProcedures, one_signatory_is_active_at_a_time)
{
    addSignatory(QStringLiteral("Ana"), QStringLiteral("Chief"), 1);
    addSignatory(QStringLiteral("Ben"), QStringLiteral("Director"), 0);
    // Activating Ben must also switch Ana off, which the count of one active row confirms.
    adminQueries::activateSignatory(cn(), codeOf(QStringLiteral("Ben")));
    EXPECT_EQ(activeName(), QStringLiteral("Ben"));
    EXPECT_EQ(db().count(QStringLiteral("Solvanta.tbMedSignatory"), QStringLiteral("isActive = 1")), 1);

    // Clearing the active signatory before the new code is found would leave nobody active here.
    adminQueries::activateSignatory(cn(), QStringLiteral("9999")); // unknown: nothing changes
    EXPECT_EQ(activeName(), QStringLiteral("Ben"));
    const db::Recordset list = adminQueries::signatoryList(cn());
    // Column 2 is the active mark: it must have text for Ben and be empty for the others.
    for (int i = 0; i < list.rowCount(); ++i)
        EXPECT_EQ(list.value(i, 2).toString().isEmpty(), list.value(i, 0).toString() != QLatin1String("Ben"));
}

INSTANTIATE_TEST_SUITE_P(Db, AdminProcedures, support::backends(), support::backendName);

} // namespace
