/*
 * Tests how stored menu rows and an employee's right rows become visible and enabled menu entries
 * and right flags. The fixture provides both windows, signs in an employee and clears the flags; a
 * test then stores rows, applies the settings and looks at the entries and flags. Session and
 * flags are reached through global functions and outlast a single test, so they are reset around
 * each one. The menu tests run once per database backend, while the table of status values needs
 * no database.
 */
#include "admin/UserSetting.h"

#include "reports/window/frmReportList.h"
#include "adminFixture.h"
#include "app/startup.h"

#include <gtest/gtest.h>

#include <QAction>

namespace {

using admin::MenuWindow;
using admin::RightFlag;
using admintest::menuRow;
using admintest::rightRow;

// Each test starts with E100 signed in, both windows built and no flag set. Entries are in their
// design-time state until the test applies the settings.
class MenuRights : public support::DatabaseTest
{
protected:
    void SetUp() override
    {
        support::DatabaseTest::SetUp();
        // A skip in the base set-up returns from that function only, so it has to be asked for
        // here. The windows then stay null, which TearDown's resets allow.
        if (IsSkipped())
            return;
        main = admintest::makeMainWindow();
        reports = std::make_unique<frmReportList>();
        admintest::signIn(db(), QStringLiteral("E100"));
        // The flags are shared by the whole process, so a previous test could have left some set.
        admin::rightFlags().clear();
    }
    void TearDown() override
    {
        // The session was made from this test's database connection, so it is dropped before the
        // base class takes the database down.
        admintest::signOut();
        reports.reset();
        main.reset();
        support::DatabaseTest::TearDown();
    }

    QAction *entry(const char *number) const
    {
        // Null comes back for a number outside the table. visible() and enabled() use the result
        // unchecked, so pass them only numbers that have an entry.
        const admin::MenuNumber *row = admin::menuEntry(QString::fromLatin1(number));
        return row ? admin::findMenuEntry(*row) : nullptr;
    }
    QAction *named(MenuWindow window, const char *name) const
    {
        return admin::findMenuEntry(window, QString::fromLatin1(name));
    }
    bool visible(const char *number) const { return entry(number)->isVisible(); }
    // Reads the entry's own switch even while it is hidden, so a test can expect an entry to be
    // enabled and invisible at once.
    bool enabled(const char *number) const { return admintest::enabledSwitch(entry(number)); }

    // Held to keep the window alive; the tests reach its entries through the admin lookups, not
    // through this pointer.
    std::unique_ptr<QMainWindow> main;
    std::unique_ptr<frmReportList> reports;
};

TEST_P(MenuRights, both_windows_have_every_entry_of_the_table)
{
    EXPECT_EQ(admin::missingMenuEntries(MenuWindow::Main), QStringList());
    EXPECT_EQ(admin::missingMenuEntries(MenuWindow::Report), QStringList());
}

TEST_P(MenuRights, without_rows_only_the_start_passes_decide)
{
    admin::rightFlags().set(RightFlag::SOA, true); // left over from an earlier user
    admin::applyMenuSettings();

    for (const admin::MenuNumber &row : admin::menuNumbers()) {
        // Some numbers of the table have no menu entry, so there would be nothing to find for
        // them.
        if (!row.hasEntry())
            continue;
        QAction *a = admin::findMenuEntry(row);
        SCOPED_TRACE(row.number);
        ASSERT_NE(a, nullptr);
        if (row.start == admin::StartState::HiddenDisabled) {
            EXPECT_FALSE(a->isVisible());
        }
        // With no right row to enable it, an entry ends disabled unless its start state is
        // Untouched; a HiddenDisabled one must be hidden as well.
        if (row.start == admin::StartState::Untouched) {
            EXPECT_TRUE(a->isEnabled());
        } else {
            EXPECT_FALSE(a->isEnabled());
        }
    }
    EXPECT_TRUE(visible("22"));   // SOA Complete
    EXPECT_TRUE(visible("123"));  // Op&tions
    EXPECT_TRUE(visible("175"));  // Payment Summary For Doctors keeps its design-time visibility
    EXPECT_FALSE(visible("210")); // View E&xam Results is hidden at design
    EXPECT_TRUE(visible("18"));   // disabled in both passes, still shown
    // This covers SOA, set to true at the top: applying the settings must also drop flags that no
    // row grants.
    for (int f = 0; f < admin::RightFlagCount; ++f)
        EXPECT_FALSE(admin::rightFlags()[RightFlag(f)]) << f;
    // These entries lie outside the numbered table, so they are looked up by name and must stay
    // usable without any row.
    for (const char *name : {"mnuLock", "mnuUserSetting", "mnuExit"}) {
        EXPECT_TRUE(named(MenuWindow::Main, name)->isVisible()) << name;
        EXPECT_TRUE(named(MenuWindow::Main, name)->isEnabled()) << name;
    }
    EXPECT_FALSE(named(MenuWindow::Main, "mnuFeeAdjustment")->isVisible());
    EXPECT_FALSE(named(MenuWindow::Report, "mnuARMTM")->isVisible());
    EXPECT_TRUE(named(MenuWindow::Report, "mnuWithHoldingTax")->isEnabled()); // no number: never switched
}

TEST_P(MenuRights, stored_rows_show_and_enable_entries_and_set_the_flags)
{
    // The last loop expects every flag to be set, so this list has to hold the number behind each
    // flag. A new flag needs its number added here.
    for (int n : {1, 4, 6, 9, 13, 19, 22, 25, 28, 37, 188, 175}) {
        menuRow(cn(), QString::number(n), 1);
        // Both rows are needed: the menu row makes the entry visible, the right row enables it for
        // E100.
        rightRow(cn(), QStringLiteral("E100"), QString::number(n), 1);
    }
    rightRow(cn(), QStringLiteral("E999"), QStringLiteral("2"), 1); // another employee's right
    admin::applyMenuSettings();

    for (const char *n : {"1", "4", "9", "37", "188"}) {
        EXPECT_TRUE(visible(n)) << n;
        EXPECT_TRUE(enabled(n)) << n;
    }
    EXPECT_FALSE(enabled("2"));
    for (int f = 0; f < admin::RightFlagCount; ++f)
        EXPECT_TRUE(admin::rightFlags()[RightFlag(f)]) << f;
}

struct StatusCase
{
    // Becomes the test's name suffix through the lambda below, so it must be unique and hold only
    // letters, digits and underscores.
    const char *name;
    QVariant status;
    bool counts;
};

class StatusTruth : public testing::TestWithParam<StatusCase>
{
};

TEST_P(StatusTruth, only_a_true_bit_counts)
{
    // A number counts only when it is exactly 1, so 2 and -1 are false. As text, "True" and "1"
    // count but "true" does not, and a typed null is as false as an empty variant.
    EXPECT_EQ(admin::statusIsTrue(GetParam().status), GetParam().counts);
}

INSTANTIATE_TEST_SUITE_P(Rules, StatusTruth,
                         testing::Values(StatusCase{"null", QVariant(), false},
                                         StatusCase{"typed_null", QVariant(QMetaType(QMetaType::Int)), false},
                                         StatusCase{"zero", 0, false}, StatusCase{"one", 1, true},
                                         StatusCase{"long_one", qlonglong(1), true},
                                         StatusCase{"bool_true", true, true}, StatusCase{"bool_false", false, false},
                                         StatusCase{"two", 2, false}, StatusCase{"minus_one", -1, false},
                                         StatusCase{"text_True", QStringLiteral("True"), true},
                                         StatusCase{"text_true_lower", QStringLiteral("true"), false},
                                         StatusCase{"text_one", QStringLiteral("1"), true},
                                         StatusCase{"text_empty", QString(), false}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_P(MenuRights, a_null_status_counts_as_false)
{
    menuRow(cn(), QStringLiteral("175"), QVariant()); // shown at start, hidden by its Null row
    menuRow(cn(), QStringLiteral("13"), 1);
    rightRow(cn(), QStringLiteral("E100"), QStringLiteral("13"), QVariant());
    // Set beforehand so that the last check shows the flag being cleared, not merely never set.
    admin::rightFlags().set(RightFlag::PaymentEntry, true);
    admin::applyMenuSettings();

    EXPECT_FALSE(visible("175"));
    EXPECT_TRUE(visible("13"));
    EXPECT_FALSE(enabled("13"));
    EXPECT_FALSE(admin::rightFlags()[RightFlag::PaymentEntry]);
}

TEST_P(MenuRights, a_hidden_guard_entry_keeps_its_dependants_row_from_applying)
{
    // 65 "Unpaid By Year" needs its menu "Possible Solvanta Charges" (63) shown.
    menuRow(cn(), QStringLiteral("63"), 0);
    // Applied, this 0 would hide 65; that it stays visible below shows the row was skipped.
    menuRow(cn(), QStringLiteral("65"), 0);
    // 191 "&Outpatient" starts hidden; its menu 189 has no row and stays hidden.
    menuRow(cn(), QStringLiteral("191"), 1);
    // 78 needs both "Receivable Status" (52) and "By Company" (75) shown; 52 is hidden.
    menuRow(cn(), QStringLiteral("52"), 0);
    menuRow(cn(), QStringLiteral("75"), 1);
    // Again a 0 that would hide the entry if it were applied. One guard is shown and the other
    // hidden, so this tells "all guards shown" from "any guard shown".
    menuRow(cn(), QStringLiteral("78"), 0);
    admin::applyMenuSettings();

    EXPECT_TRUE(visible("65"));   // row skipped: keeps its design-time visibility
    EXPECT_FALSE(visible("191")); // row skipped: stays hidden
    EXPECT_TRUE(visible("78"));   // one hidden guard is enough to skip
}

TEST_P(MenuRights, a_visible_guard_lets_the_row_apply)
{
    menuRow(cn(), QStringLiteral("78"), 0); // stored before its guards: applied after them
    menuRow(cn(), QStringLiteral("52"), 1);
    menuRow(cn(), QStringLiteral("75"), 1);
    // For 191 this row is the whole difference from the test above: with its menu 189 shown, the
    // same status 1 now takes effect.
    menuRow(cn(), QStringLiteral("189"), 1);
    menuRow(cn(), QStringLiteral("191"), 1);
    admin::applyMenuSettings();

    EXPECT_FALSE(visible("78"));
    EXPECT_TRUE(visible("191"));
}

TEST_P(MenuRights, rows_212_and_214_address_one_entry_and_214_is_applied_last)
{
    // The number stored first with its status, the status of the other number, and the state
    // expected of the entry they share.
    struct Case
    {
        int first;
        int firstStatus;
        int secondStatus;
        bool result;
    };
    // The result follows the status of 214 whatever the order of storing: 214=0 then 212=1 gives
    // false, 212=0 then 214=1 gives true, and 212=1 then 214=0 gives false.
    for (const Case c : {Case{214, 0, 1, false}, Case{212, 0, 1, true}, Case{212, 1, 0, false}}) {
        SCOPED_TRACE(c.first);
        // The cases run in one database, so the rows of the case before must go first.
        cn().Execute(QStringLiteral("DELETE FROM Solvanta.tbMedMenu"));
        cn().Execute(QStringLiteral("DELETE FROM Solvanta.tbMedUserSetting"));
        const int second = c.first == 212 ? 214 : 212;
        menuRow(cn(), QString::number(c.first), c.firstStatus);
        menuRow(cn(), QString::number(second), c.secondStatus);
        rightRow(cn(), QStringLiteral("E100"), QString::number(c.first), c.firstStatus);
        rightRow(cn(), QStringLiteral("E100"), QString::number(second), c.secondStatus);
        admin::applyMenuSettings();
        // Visibility is asked through 212 and the switch through 214, as both numbers lead to the
        // same entry.
        EXPECT_EQ(visible("212"), c.result);
        EXPECT_EQ(enabled("214"), c.result);
    }
}

TEST_P(MenuRights, numbers_outside_the_table_change_nothing)
{
    // The last three are other spellings of 7. Menu numbers must match as exact text, unlike the
    // employee code, so entry 7 stays hidden and disabled.
    for (const char *n : {"0", "129", "136", "211", "223", "226", "07", "7 ", " 7"}) {
        menuRow(cn(), QString::fromLatin1(n), 1);
        rightRow(cn(), QStringLiteral("E100"), QString::fromLatin1(n), 1);
    }
    admin::applyMenuSettings();

    EXPECT_FALSE(visible("7"));
    EXPECT_FALSE(enabled("7"));
    for (int f = 0; f < admin::RightFlagCount; ++f)
        EXPECT_FALSE(admin::rightFlags()[RightFlag(f)]) << f;
}

TEST_P(MenuRights, number_205_is_a_rights_number_only)
{
    menuRow(cn(), QStringLiteral("200"), 1);
    // This row is expected to have no effect on visibility, while the right row below still
    // enables the entry.
    menuRow(cn(), QStringLiteral("205"), 1);
    rightRow(cn(), QStringLiteral("E100"), QStringLiteral("205"), 1);
    admin::applyMenuSettings();

    EXPECT_FALSE(visible("205"));
    EXPECT_TRUE(enabled("205"));
}

TEST_P(MenuRights, the_employee_code_is_matched_trimmed)
{
    // Replaces the fixture's session with a padded code; the right row is stored under the bare
    // code, so it is found only if the blanks are trimmed.
    admintest::signIn(db(), QStringLiteral("  E100  "));
    rightRow(cn(), QStringLiteral("E100"), QStringLiteral("13"), 1);
    admin::applyMenuSettings();

    EXPECT_TRUE(enabled("13"));
    EXPECT_TRUE(admin::rightFlags()[RightFlag::PaymentEntry]);
}

TEST_P(MenuRights, no_right_survives_a_sign_in_by_another_employee)
{
    rightRow(cn(), QStringLiteral("E100"), QStringLiteral("22"), 1);
    rightRow(cn(), QStringLiteral("E100"), QStringLiteral("13"), 1);
    admin::applyMenuSettings();
    // Makes sure the right was really granted first; otherwise the checks after the second sign-in
    // would prove nothing.
    ASSERT_TRUE(admin::rightFlags()[RightFlag::SOA]);

    admintest::signIn(db(), QStringLiteral("E200")); // UNLOCK by an employee without rows
    admin::applyMenuSettings();

    EXPECT_FALSE(admin::rightFlags()[RightFlag::SOA]);
    EXPECT_FALSE(admin::rightFlags()[RightFlag::PaymentEntry]);
    EXPECT_FALSE(enabled("13"));
}

TEST_P(MenuRights, a_withdrawn_right_22_disables_SOA_Complete)
{
    rightRow(cn(), QStringLiteral("E100"), QStringLiteral("22"), 0);
    // Starts as granted, so the stored 0 has to end with the flag off as well as the entry
    // disabled.
    admin::rightFlags().set(RightFlag::SOA, true);
    admin::applyMenuSettings();

    EXPECT_FALSE(enabled("22"));
    EXPECT_FALSE(admin::rightFlags()[RightFlag::SOA]);
}

TEST_P(MenuRights, the_rights_loader_alone_changes_only_the_rows_it_reads)
{
    rightRow(cn(), QStringLiteral("E100"), QStringLiteral("13"), 1);
    rightRow(cn(), QStringLiteral("E100"), QStringLiteral("12"), 1);
    admin::applyMenuSettings();
    cn().Execute(QStringLiteral("UPDATE Solvanta.tbMedUserSetting SET Status = 0 WHERE MenuID = '13'"));

    // Runs the rights loader by itself after the stored row changed. It must take back 13 together
    // with its flag, while 12 still has its 1 and stays enabled.
    admin::userSetting().Load_UserSetting();

    EXPECT_FALSE(enabled("13"));
    EXPECT_FALSE(admin::rightFlags()[RightFlag::PaymentEntry]);
    EXPECT_TRUE(enabled("12"));
}

TEST_P(MenuRights, a_failing_rights_query_stops_quietly)
{
    admin::applyMenuSettings();
    // With the table gone the query is sure to fail. The loader must swallow that error and leave
    // 13 disabled, as the settings applied before had it.
    cn().Execute(QStringLiteral("DROP TABLE Solvanta.tbMedUserSetting"));

    EXPECT_NO_THROW(admin::userSetting().Load_UserSetting());
    EXPECT_FALSE(enabled("13"));
}

TEST_P(MenuRights, opening_the_report_window_applies_the_settings_to_both_windows)
{
    menuRow(cn(), QStringLiteral("188"), 1);
    menuRow(cn(), QStringLiteral("3"), 1);
    rightRow(cn(), QStringLiteral("E100"), QStringLiteral("188"), 1);
    rightRow(cn(), QStringLiteral("E100"), QStringLiteral("3"), 1);
    // The test does not call applyMenuSettings itself: loading the report window has to bring the
    // stored rows into effect.
    reports->load();

    EXPECT_TRUE(visible("188"));
    EXPECT_TRUE(enabled("188"));
    EXPECT_TRUE(visible("3"));
    EXPECT_TRUE(enabled("3"));
    EXPECT_FALSE(visible("130")); // &Logbooks: no row
    EXPECT_FALSE(enabled("200"));
}

TEST_P(MenuRights, start_up_and_unlock_run_the_four_procedures)
{
    // Registers the menu procedures with the start-up parts, from where applyMenuRights is
    // expected to run them.
    admin::installMenuProcedures();
    menuRow(cn(), QStringLiteral("1"), 1);
    rightRow(cn(), QStringLiteral("E100"), QStringLiteral("1"), 1);
    app::applyMenuRights(0);
    // The registration outlives this test, so it is emptied again for the tests that follow.
    app::startupParts().menuProcedures = {};

    EXPECT_TRUE(visible("1"));
    EXPECT_TRUE(enabled("1"));
    EXPECT_FALSE(visible("2"));
    EXPECT_TRUE(admin::rightFlags()[RightFlag::DataEntry]);
}

// The TEST_P bodies above run only through this line, once for each backend.
INSTANTIATE_TEST_SUITE_P(Db, MenuRights, support::backends(), support::backendName);

} // namespace
