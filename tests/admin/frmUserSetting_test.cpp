/*
 * Checks the screen that grants menu rights to employees: the employee list with its search, the
 * rights tabs, and what a save writes. Choosing an employee on the first outer tab loads that
 * employee's rights into the grids of the second, where clicks and the select-all box change a
 * hidden state column. Saving turns those states into rows of the rights table, and for the
 * signed-in user also into the live menu. What is written depends on the rows the employee had
 * before: with none, every shown right is stored; otherwise only those clicked.
 */
#include "admin/frmUserSetting.h"

#include "admin/UserSetting.h"
#include "adminFixture.h"
#include "support/messages.h"
#include "support/screens.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

namespace {

using admintest::clickCell;

// Unlike a fixture that leaves opening to the test, this one opens the form in SetUp, so the
// employee list is fixed before a test begins. Rights are read when an employee is chosen, so a
// test can still insert them before calling choose().
class UserRightsEditor : public support::DatabaseTest
{
protected:
    void SetUp() override
    {
        support::DatabaseTest::SetUp();
        if (IsSkipped())
            return;
        // Each employee stands for one case of the list. E1, E2 and E3 belong to departments 00
        // and 8, with E3's last name in small letters to test sorting and capitals. E7's
        // department has a trailing blank and still counts as 00. E4 is in department 12, E5 has
        // no last name and E6 is added with a final false; these three must not be listed.
        admintest::employee(cn(), QStringLiteral("E1"), QStringLiteral("Santos"), QStringLiteral("Ana"),
                            QStringLiteral("00"));
        admintest::employee(cn(), QStringLiteral("E2"), QStringLiteral("Sison"), QStringLiteral("Ben"),
                            QStringLiteral("8"));
        admintest::employee(cn(), QStringLiteral("E3"), QStringLiteral("reyes"), QStringLiteral("Carla"),
                            QStringLiteral("8"));
        admintest::employee(cn(), QStringLiteral("E4"), QStringLiteral("Garcia"), QStringLiteral("Dan"),
                            QStringLiteral("12"));
        admintest::employee(cn(), QStringLiteral("E5"), QVariant(), QStringLiteral("Eve"), QStringLiteral("00"));
        admintest::employee(cn(), QStringLiteral("E6"), QStringLiteral("Abad"), QStringLiteral("Fe"),
                            QStringLiteral("00"), false);
        admintest::employee(cn(), QStringLiteral("E7"), QStringLiteral("Abella"), QStringLiteral("Gil"),
                            QStringLiteral("00 "));
        // The main window holds the menu entries that the test of one's own rights looks up.
        main = admintest::makeMainWindow();
        admintest::signIn(db(), QStringLiteral("E1"));
        form = std::make_unique<frmUserSetting>();
        support::open(*form);
    }
    void TearDown() override
    {
        // The form goes before the main window, and both before the sign-in and the database.
        form.reset();
        main.reset();
        admintest::signOut();
        support::DatabaseTest::TearDown();
    }

    ui::FlexGrid *users() { return support::child<ui::FlexGrid>(*form, QStringLiteral("grdUsers")); }
    // The outer pages: 0 is the employee list and 1 the rights. The tabs with the rights grids sit
    // inside the second page.
    QTabWidget *outer() { return support::child<QTabWidget>(*form, QStringLiteral("sstUserSetting")); }
    QTabWidget *tabs() { return support::child<QTabWidget>(*form, QStringLiteral("tabMenu")); }
    QCheckBox *selectAll() { return support::child<QCheckBox>(*form, QStringLiteral("chkSelect")); }
    ui::FlexGrid *grid(int tab) { return form->rightsGrid(tab); }

    // Column 1 holds the employee ID; row 0 holds the headings.
    int rowOf(const QString &employeeId)
    {
        for (int r = 1; r < users()->Rows(); ++r)
            if (users()->TextMatrix(r, 1) == employeeId)
                return r;
        return -1;
    }
    // Picks an employee as a user would, by activating the name cell. It returns to the list page
    // first, so a test can choose a second employee after the first. The ASSERT leaves only this
    // function; a failed choice is recorded but the calling test goes on.
    void choose(const QString &employeeId)
    {
        const int r = rowOf(employeeId);
        ASSERT_GT(r, 0) << employeeId.toStdString();
        outer()->setCurrentIndex(0);
        clickCell(users(), r, 2, true);
    }
    // In a rights grid column 0 shows the check box, 1 the menu code, 2 the description and 3 the
    // state as "1" or "0".
    int rowOfMenu(ui::FlexGrid *g, const QString &menuId)
    {
        for (int r = 1; r < g->Rows(); ++r)
            if (g->TextMatrix(r, 1) == menuId)
                return r;
        return -1;
    }
    // Collects the states of a whole grid, so that "all ticked" can be checked as "contains no 0",
    // and "none ticked" as "contains no 1".
    QStringList states(ui::FlexGrid *g)
    {
        QStringList s;
        for (int r = 1; r < g->Rows(); ++r)
            s << g->TextMatrix(r, 3);
        return s;
    }
    // Counts the employee's rows in the table. The ID is bound, but the condition is put into the
    // SQL as text; the default 1 = 1 counts them all.
    int storedRights(const QString &employee, const char *where = "1 = 1")
    {
        return db().count(QStringLiteral("Solvanta.tbMedUserSetting"),
                          QStringLiteral("EmployeeID = ? AND ") + QLatin1String(where), {employee});
    }

    support::MessageScript script;
    std::unique_ptr<QMainWindow> main;
    std::unique_ptr<frmUserSetting> form;
};

TEST_P(UserRightsEditor, lists_the_employees_of_departments_00_and_8_by_last_name)
{
    QStringList ids, names, rowNumbers;
    for (int r = 1; r < users()->Rows(); ++r) {
        rowNumbers << users()->TextMatrix(r, 0);
        ids << users()->TextMatrix(r, 1);
        names << users()->TextMatrix(r, 2);
    }
    // Sorted without regard to case: "reyes" comes between Abella and Santos, not after the names
    // in capitals.
    EXPECT_EQ(ids, QStringList({"E7", "E3", "E1", "E2"}));
    EXPECT_EQ(names, QStringList({"ABELLA, GIL", "REYES, CARLA", "SANTOS, ANA", "SISON, BEN"}));
    EXPECT_EQ(rowNumbers, QStringList({"1", "2", "3", "4"}));
    EXPECT_EQ(outer()->currentIndex(), 0);
    // The rights page stays closed until an employee has been chosen.
    EXPECT_FALSE(outer()->tabBar()->isTabEnabled(1));
    EXPECT_EQ(tabs()->currentIndex(), frmUserSetting::RightsTabs - 1);
}

TEST_P(UserRightsEditor, the_search_box_highlights_the_first_name_it_begins)
{
    const QColor found(247, 216, 157);
    auto *search = support::child<QLineEdit>(*form, QStringLiteral("txtSearch"));
    // Typing adds to the box, so the three steps search for "S", "SI" and "SIX". "S" finds SANTOS
    // first, "SI" moves on to SISON, and "SIX" finds no one.
    support::type(search, QStringLiteral("s"));
    EXPECT_EQ(search->text(), QStringLiteral("S"));
    EXPECT_EQ(users()->Row(), rowOf(QStringLiteral("E1")));
    EXPECT_EQ(users()->cellBackColor(rowOf(QStringLiteral("E1")), 1), found);

    support::type(search, QStringLiteral("i"));
    EXPECT_EQ(users()->Row(), rowOf(QStringLiteral("E2")));
    EXPECT_EQ(users()->cellBackColor(rowOf(QStringLiteral("E2")), 2), found);
    EXPECT_EQ(users()->cellBackColor(rowOf(QStringLiteral("E1")), 1), found); // the first highlight stays

    support::type(search, QStringLiteral("x"));
    EXPECT_EQ(users()->Row(), rowOf(QStringLiteral("E2"))); // no match: nothing changes

    // Emptying the box takes away the highlights of all earlier matches at once.
    search->clear();
    for (int r = 1; r < users()->Rows(); ++r)
        EXPECT_NE(users()->cellBackColor(r, 1), found) << r;
}

TEST_P(UserRightsEditor, choosing_an_employee_loads_the_rights_of_every_tab)
{
    cn().Execute(
        QStringLiteral("INSERT INTO Solvanta.tbMedUserSetting (EmployeeID, MenuID, Status) VALUES ('E2', '116', 1)"));
    choose(QStringLiteral("E2"));

    EXPECT_EQ(outer()->currentIndex(), 1);
    EXPECT_EQ(support::child<QLabel>(*form, QStringLiteral("lblName"))->text(), QStringLiteral("SISON, BEN"));
    EXPECT_EQ(form->chosenEmployee(), QStringLiteral("E2"));
    for (int t = 0; t < frmUserSetting::RightsTabs; ++t) {
        // Four columns on every tab, with the state column kept at no width: the user sees only
        // the picture.
        EXPECT_EQ(grid(t)->Cols(), 4) << t;
        EXPECT_GT(grid(t)->Rows(), 1) << t;
        EXPECT_EQ(grid(t)->ColWidth(3), 0) << t;
    }
    EXPECT_EQ(grid(0)->TextMatrix(0, 1), QStringLiteral("Code "));
    EXPECT_EQ(grid(0)->TextMatrix(0, 2), QStringLiteral("Menu Description"));
    const int row = rowOfMenu(grid(0), QStringLiteral("116"));
    ASSERT_GT(row, 0);
    EXPECT_EQ(grid(0)->TextMatrix(row, 3), QStringLiteral("1"));
    EXPECT_EQ(grid(0)->cellPicture(row, 0).height(), 18); // the ticked box
    // Menu 1 has no stored row for E2 and shows as not ticked. The two pictures are told apart by
    // height, 18 against 17.
    EXPECT_EQ(grid(0)->cellPicture(rowOfMenu(grid(0), QStringLiteral("1")), 0).height(), 17);

    outer()->setCurrentIndex(0); // back on the list, the rights are reached only by choosing again
    EXPECT_FALSE(outer()->tabBar()->isTabEnabled(1));
}

TEST_P(UserRightsEditor, an_employee_of_another_department_is_refused)
{
    // Column 3 of the list holds the department. Only this cell is changed and the table still
    // says 8, so the refusal shows that the check goes by the grid. The list itself would not
    // offer an employee of department 12.
    users()->setTextMatrix(rowOf(QStringLiteral("E3")), 3, QStringLiteral("12"));
    choose(QStringLiteral("E3"));

    EXPECT_TRUE(script.contains(QStringLiteral("Invalid User! Please verify your department!")));
    EXPECT_EQ(outer()->currentIndex(), 0);
    EXPECT_FALSE(outer()->tabBar()->isTabEnabled(1));
    EXPECT_TRUE(form->chosenEmployee().isEmpty());
}

TEST_P(UserRightsEditor, a_click_on_the_check_cell_flips_the_right)
{
    choose(QStringLiteral("E2"));
    ui::FlexGrid *g = grid(1);
    const QString before = g->TextMatrix(1, 3);
    // Clicks on the code and the description must not change the right; only column 0 does.
    clickCell(g, 1, 1);
    clickCell(g, 1, 2);
    EXPECT_EQ(g->TextMatrix(1, 3), before);
    clickCell(g, 1, 0);
    // E2 has no stored rights, so each one starts withdrawn and the first click grants it.
    EXPECT_EQ(g->TextMatrix(1, 3), QStringLiteral("1"));
    clickCell(g, 1, 0);
    EXPECT_EQ(g->TextMatrix(1, 3), QStringLiteral("0"));
}

TEST_P(UserRightsEditor, select_all_works_on_the_shown_tab_and_is_remembered_per_tab)
{
    choose(QStringLiteral("E2"));
    tabs()->setCurrentIndex(1);
    selectAll()->click();
    EXPECT_FALSE(states(grid(1)).contains(QStringLiteral("0")));
    // Tab 2 has not been shown since the choice, and ticking tab 1 must leave it alone.
    EXPECT_FALSE(states(grid(2)).contains(QStringLiteral("1")));

    tabs()->setCurrentIndex(2);
    EXPECT_FALSE(selectAll()->isChecked());
    tabs()->setCurrentIndex(4);
    selectAll()->click();
    tabs()->setCurrentIndex(5);
    EXPECT_FALSE(selectAll()->isChecked());
    // Coming back to tab 1 finds its box still ticked, so the next click unticks it and withdraws
    // the whole tab, while tab 4 keeps its own state.
    tabs()->setCurrentIndex(1);
    EXPECT_TRUE(selectAll()->isChecked());
    selectAll()->click();
    EXPECT_FALSE(states(grid(1)).contains(QStringLiteral("1")));
    EXPECT_FALSE(states(grid(4)).contains(QStringLiteral("0")));
}

// E2 has no rows yet, so the save writes one for each right on every tab, withdrawn ones included.
// The grids' rows less their headings give the number expected.
TEST_P(UserRightsEditor, save_stores_every_shown_right_and_closes)
{
    choose(QStringLiteral("E2"));
    tabs()->setCurrentIndex(0);
    selectAll()->click();
    int shown = 0;
    for (int t = 0; t < frmUserSetting::RightsTabs; ++t)
        shown += grid(t)->Rows() - 1;
    support::child<QPushButton>(*form, QStringLiteral("cmdSave"))->click();

    EXPECT_EQ(script.shownCount(), 0);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(storedRights(QStringLiteral("E2")), shown);
    // Menu 116 is on the ticked tab 0 and is stored as granted; menu 13 is on another tab and is
    // stored with 0.
    EXPECT_EQ(storedRights(QStringLiteral("E2"), "MenuID = '116' AND Status = 1"), 1);
    EXPECT_EQ(storedRights(QStringLiteral("E2"), "MenuID = '13' AND Status = 0"), 1);
}

// An employee with stored rights: only the right clicked is written. Right 13, stored without a
// state (shown withdrawn), keeps it; the rights without a row get none.
TEST_P(UserRightsEditor, save_writes_only_the_rights_clicked)
{
    admintest::rightRow(cn(), QStringLiteral("E2"), QStringLiteral("13"), QVariant());
    admintest::rightRow(cn(), QStringLiteral("E2"), QStringLiteral("116"), 1);
    choose(QStringLiteral("E2"));
    // Finds the tab and row that show a menu code, so the test need not know which tab holds it.
    // Row -1 with a null grid means that no tab shows it.
    const auto shown = [this](const char *menu) -> std::pair<ui::FlexGrid *, int> {
        for (int t = 0; t < frmUserSetting::RightsTabs; ++t)
            if (const int r = rowOfMenu(grid(t), QLatin1String(menu)); r > 0)
                return {grid(t), r};
        return {nullptr, -1};
    };
    const auto [withoutState, row13] = shown("13");
    ASSERT_NE(withoutState, nullptr);
    EXPECT_EQ(withoutState->TextMatrix(row13, 3), QStringLiteral("0"));
    const auto [granted, row116] = shown("116");
    ASSERT_NE(granted, nullptr);
    // Flips 116 from granted to withdrawn. This is the only click, so it must be the only change
    // in the table.
    clickCell(granted, row116, 0);
    support::child<QPushButton>(*form, QStringLiteral("cmdSave"))->click();

    EXPECT_EQ(script.shownCount(), 0);
    EXPECT_FALSE(form->isVisible());
    // Still two rows: the save added none for the other rights shown.
    EXPECT_EQ(storedRights(QStringLiteral("E2")), 2);
    EXPECT_EQ(storedRights(QStringLiteral("E2"), "MenuID = '13' AND Status IS NULL"), 1);
    EXPECT_EQ(storedRights(QStringLiteral("E2"), "MenuID = '116' AND Status = 0"), 1);
}

TEST_P(UserRightsEditor, saving_ones_own_rights_applies_them_at_once)
{
    cn().Execute(
        QStringLiteral("INSERT INTO Solvanta.tbMedUserSetting (EmployeeID, MenuID, Status) VALUES ('E1', '13', 1)"));
    // The right was inserted after SetUp had signed the user in, so the menu has to be applied
    // again before the entry can start out enabled.
    admin::applyMenuSettings();
    QAction *payment = admin::findMenuEntry(admin::MenuWindow::Main, QStringLiteral("mnuPaymentEntry"));
    ASSERT_TRUE(admintest::enabledSwitch(payment));

    choose(QStringLiteral("E1"));
    ui::FlexGrid *g = grid(1);
    const int row = rowOfMenu(g, QStringLiteral("13"));
    ASSERT_GT(row, 0);
    clickCell(g, row, 0);
    support::child<QPushButton>(*form, QStringLiteral("cmdSave"))->click();

    // The menu entry and the right's flag both follow the save, without a new sign-in.
    EXPECT_FALSE(admintest::enabledSwitch(payment));
    EXPECT_FALSE(admin::rightFlags()[admin::RightFlag::PaymentEntry]);
}

TEST_P(UserRightsEditor, a_failing_save_stores_nothing_and_keeps_the_screen_open)
{
    choose(QStringLiteral("E2"));
    // The database refuses one right half-way through the save.
    cn().Execute(QStringLiteral("DROP TABLE Solvanta.tbMedUserSetting"));
    // The new table refuses menu 225 only. E2 has no stored rights, so the save tries to write
    // every one and fails at that one.
    cn().Execute(QStringLiteral(R"(CREATE TABLE Solvanta.tbMedUserSetting (
        EmployeeID TEXT NOT NULL, MenuID TEXT NOT NULL CHECK (MenuID <> '225'), Status INTEGER DEFAULT 0,
        PRIMARY KEY (EmployeeID, MenuID)))"));
    support::child<QPushButton>(*form, QStringLiteral("cmdSave"))->click();

    ASSERT_EQ(script.shownCount(), 1);
    EXPECT_TRUE(script.lastText().startsWith(QStringLiteral("ERROR : "))) << script.lastText().toStdString();
    EXPECT_GT(script.lastText().size(), QStringLiteral("ERROR : ").size()) << "the database's description follows";
    EXPECT_EQ(script.last().title, QStringLiteral("ERROR"));
    EXPECT_EQ(script.last().icon(), int(ui::Critical));
    EXPECT_TRUE(form->isVisible());
    // Rights accepted before the refused one must be gone as well: the save is stored as a whole
    // or not at all.
    EXPECT_EQ(db().count(QStringLiteral("Solvanta.tbMedUserSetting")), 0);
}

TEST_P(UserRightsEditor, a_tab_without_rows_is_emptied_and_sends_nothing)
{
    choose(QStringLiteral("E2"));
    ASSERT_GT(grid(5)->Rows(), 1);
    // Takes away every menu of the group shown on tab 5, between two choices, so that E1's grid
    // has nothing to load where E2's was filled.
    cn().Execute(QStringLiteral("DELETE FROM Solvanta.tbMedUserMenu WHERE MenuGroup = 'E'"));
    choose(QStringLiteral("E1"));
    EXPECT_EQ(grid(5)->Rows(), 1); // E2's rows are not kept for E1
    support::child<QPushButton>(*form, QStringLiteral("cmdSave"))->click();

    EXPECT_EQ(storedRights(QStringLiteral("E1"), "MenuID = '211'"), 0);
    // A grid with only its headings must not turn into a stored right with a blank menu code.
    EXPECT_EQ(db().count(QStringLiteral("Solvanta.tbMedUserSetting"), QStringLiteral("TRIM(MenuID) = ''")), 0);
    // E2 was chosen but not saved, so E1's save must leave no rows under E2.
    EXPECT_EQ(storedRights(QStringLiteral("E2")), 0);
}

// A whole tab is ticked before closing, so there are changes to lose; the table must stay empty
// all the same.
TEST_P(UserRightsEditor, close_stores_nothing)
{
    choose(QStringLiteral("E2"));
    tabs()->setCurrentIndex(0);
    selectAll()->click();
    support::child<QPushButton>(*form, QStringLiteral("cmdClose"))->click();

    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(db().count(QStringLiteral("Solvanta.tbMedUserSetting")), 0);
}

// Every UserRightsEditor test runs once for each backend.
INSTANTIATE_TEST_SUITE_P(Db, UserRightsEditor, support::backends(), support::backendName);

} // namespace
