/*
 * Drives the build file classification screens with real mouse clicks and checks what reaches the
 * grid, the item table and the change log. The fixture seeds a few items before a screen opens,
 * clickCell turns an item code and a column into a click, and stored reads the same item back from
 * the database. One test carries its logged changes on into the log screen and searches for them
 * there by day and by employee. The older screen has tests of its own for the NC toggle and for a
 * click on an item changed elsewhere after opening.
 */
#include "reference/frmBuildFileLogs.h"
#include "reference/frmBuildFiles.h"

#include "app/hospitalsettings.h"
#include "platform/components/buildfile.h"
#include "platform/ui/flexgrid.h"
#include "referenceFixture.h"
#include "support/messages.h"
#include "support/screens.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace {

using buildFileRules::Column;

// Keeps no state of its own: the helpers take the screen or grid they work on, so one test can use
// them on two screens, as the log test does with f and logs.
class BuildFiles : public referencetest::ReferenceTest
{
protected:
    void SetUp() override
    {
        referencetest::ReferenceTest::SetUp();
        // A skip raised in the base SetUp returns only from that function, so without this check
        // the inserts below would still run for a skipped backend.
        if (IsSkipped())
            return;
        item("CT", "CT01", "CT SCAN HEAD", 1, "1", "");
        // Starts uncovered but with a type and a category, so a click on M can show that only the
        // covered flag moves.
        item("CT", "CT02", "CT SCAN CHEST", 0, "3", "A");
        item("OT", "EQ01", "CARDIAC MONITOR", 0, "", "");
        item("OT", "OT01", "OXYGEN", 1, "3", "");
        item("RC", "RC01", "EMERGENCY ROOM", 1, "", "");
        // Both rows start at N and differ in OtherSectionID, 'EQ' against empty; the NC toggle
        // test rests on that difference. EQ01's SectionID, MS, is the section its log row must
        // carry, not the OT it is listed under.
        exec("INSERT INTO Build_File.tbcoOtherRevenue (OtherRevenueID, Description, SectionID, OtherSectionID, "
             "NM_Compensable) VALUES ('EQ01', 'CARDIAC MONITOR', 'MS', 'EQ', 'N'), "
             "('OT01', 'OXYGEN', 'RS', '', 'N')");
    }
    void item(const char *section, const char *code, const char *description, int covered, const char *type,
              const char *category)
    {
        exec("INSERT INTO Build_File.tbcoBuildFileItem (SectionCode, ItemID, Description, isCovered, SolvantaType, "
             "Category) VALUES (?, ?, ?, ?, ?, ?)",
             {QString::fromLatin1(section), QString::fromLatin1(code), QString::fromLatin1(description), covered,
              QString::fromLatin1(type), QString::fromLatin1(category)});
    }
    // The tab index is part of the grid's object name, so tab 9 is found as flexMSHList(9). The
    // classification screens and the log screen name their grids alike.
    ui::FlexGrid *list(QWidget &f, int tab)
    {
        return support::child<ui::FlexGrid>(f, QStringLiteral("flexMSHList(%1)").arg(tab));
    }
    // Searches column 0 from row 1, because row 0 holds the headings. Returns -1 when the code is
    // not listed, which clickCell rejects through its check for a row of at least 1.
    int rowOf(ui::FlexGrid *g, const QString &code)
    {
        for (int r = 1; r < g->Rows(); ++r)
            if (g->TextMatrix(r, 0) == code)
                return r;
        return -1;
    }
    // A mouse click on one cell, as the clerk makes it.
    void clickCell(ui::FlexGrid *g, const QString &code, int column)
    {
        const int row = rowOf(g, code);
        // A failed ASSERT leaves only this helper, not the calling test, which goes on to its own
        // checks without the click.
        ASSERT_GE(row, 1) << code.toStdString();
        // The model does not count the heading row, so grid row 1 is model row 0; columns need no
        // shift. Scrolling comes first because visualRect gives the cell's place in the viewport
        // as it stands, and a click outside the visible part would miss the cell.
        g->scrollTo(g->model()->index(row - 1, column));
        const QRect cell = g->visualRect(g->model()->index(row - 1, column));
        ASSERT_TRUE(cell.isValid());
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, cell.center());
    }
    QVariant stored(const char *column, const char *section, const char *code)
    {
        // A column name cannot be bound as a parameter, so it is put into the SQL text; pass only
        // literals from the tests. Section and code are bound, and both are needed to pick the
        // item.
        return db().scalar(QStringLiteral("SELECT %1 FROM Build_File.tbcoBuildFileItem WHERE SectionCode = ? AND "
                                          "ItemID = ?")
                               .arg(QLatin1String(column)),
                           {QString::fromLatin1(section), QString::fromLatin1(code)});
    }
};

TEST_P(BuildFiles, a_click_classifies_the_item_and_logs_the_change)
{
    frmBuildFilesNew f;
    f.resize(1200, 700);
    support::open(f);
    ui::FlexGrid *ct = list(f, 0);
    // The heading plus CT01 and CT02, present as soon as the screen opens: auto load is ticked and
    // the search button is disabled.
    ASSERT_EQ(ct->Rows(), 3);
    EXPECT_TRUE(support::child<QCheckBox>(f, QStringLiteral("chkAutoLoad"))->isChecked());
    EXPECT_FALSE(support::child<QPushButton>(f, QStringLiteral("cmdSearch(0)"))->isEnabled());

    clickCell(ct, QStringLiteral("CT01"), Column::NM);
    // Looked up again after the click, so the checks hold wherever the item's row now stands.
    const int r = rowOf(ct, QStringLiteral("CT01"));
    EXPECT_EQ(ct->TextMatrix(r, Column::NM), QStringLiteral("X"));
    EXPECT_EQ(ct->TextMatrix(r, Column::M), QString());
    EXPECT_EQ(db::toInt(stored("isCovered", "CT", "CT01")), 0);
    // The click on NM clears only the covered flag; the type 1 that CT01 was seeded with stays,
    // and it is the type the log text names as Room and Board.
    EXPECT_EQ(stored("SolvantaType", "CT", "CT01").toString(), QStringLiteral("1"));
    EXPECT_EQ(db().count(QStringLiteral("tbMedBuildFileLog"),
                         QStringLiteral("Code = 'CT01' AND Section = 'CT' AND "
                                        "EmployeeID = 'E1' AND Description = ?"),
                         {QStringLiteral("Non-Solvanta Type was changed under Room and Board")}),
              1);

    // M without a type marks the item covered, keeps its category and logs nothing.
    clickCell(ct, QStringLiteral("CT02"), Column::M);
    EXPECT_EQ(db::toInt(stored("isCovered", "CT", "CT02")), 1);
    EXPECT_EQ(stored("SolvantaType", "CT", "CT02").toString(), QStringLiteral("3"));
    EXPECT_EQ(stored("Category", "CT", "CT02").toString(), QStringLiteral("A"));
    // Counts the whole table: CT01's row, checked above, and one more for CT02, whose type is 3.
    EXPECT_EQ(db().count(QStringLiteral("tbMedBuildFileLog")), 2); // M with OT logs the type
    // Description is no classification column, so the click adds no log row and the count stays at
    // 2.
    clickCell(ct, QStringLiteral("CT02"), Column::Description);
    EXPECT_EQ(db().count(QStringLiteral("tbMedBuildFileLog")), 2);
}

TEST_P(BuildFiles, others_log_their_section_and_revenue_centres_their_code)
{
    frmBuildFilesNew f;
    f.resize(1200, 700);
    support::open(f);
    // The page is brought to the front before the click, since clickCell aims at a visible place
    // in its grid.
    support::child<QTabWidget>(f, QStringLiteral("sstabBF"))->setCurrentIndex(9);
    clickCell(list(f, 9), QStringLiteral("EQ01"), Column::RB);
    support::child<QTabWidget>(f, QStringLiteral("sstabBF"))->setCurrentIndex(10);
    clickCell(list(f, 10), QStringLiteral("RC01"), Column::C);
    EXPECT_EQ(db().count(QStringLiteral("tbMedBuildFileLog"), QStringLiteral("Code = 'EQ01' AND Section = 'MS'")), 1);
    // An item on tab 10 has its own code logged as section, although its item row is stored under
    // RC.
    EXPECT_EQ(db().count(QStringLiteral("tbMedBuildFileLog"), QStringLiteral("Code = 'RC01' AND Section = 'RC01'")), 1);
    EXPECT_EQ(stored("Category", "RC", "RC01").toString(), QStringLiteral("C"));

    // The log screen finds each row on its tab, by day and by employee.
    frmBuildFileLogs logs;
    support::open(logs);
    auto *date = support::child<QCheckBox>(logs, QStringLiteral("chkDate(9)"));
    date->click();
    // The day comes from the server's clock, not from the machine running the test, so the two may
    // differ around midnight without upsetting the search.
    support::child<QDateEdit>(logs, QStringLiteral("dtpDate(9)"))->setDate(cn().serverNow().date());
    support::child<QPushButton>(logs, QStringLiteral("cmdDate(9)"))->click();
    EXPECT_EQ(list(logs, 9)->TextMatrix(1, 0), QStringLiteral("EQ01"));
    EXPECT_EQ(list(logs, 9)->TextMatrix(1, 1), QStringLiteral("CARDIAC MONITOR"));
    EXPECT_EQ(list(logs, 9)->TextMatrix(1, 4), QStringLiteral("Non-Solvanta Type was changed under Room and Board"));

    support::child<QCheckBox>(logs, QStringLiteral("chkEmp(10)"))->click();
    auto *employee = support::child<QLineEdit>(logs, QStringLiteral("txtSearch(10)"));
    support::type(employee, QStringLiteral(" e1 "));
    // The box turns the letters to capitals but keeps the blanks. The search must still find
    // employee E1, so the surrounding blanks may not count in the comparison.
    EXPECT_EQ(employee->text(), QStringLiteral(" E1 "));
    support::pressEnter(employee);
    EXPECT_EQ(list(logs, 10)->TextMatrix(1, 0), QStringLiteral("RC01"));
    EXPECT_EQ(list(logs, 10)->TextMatrix(0, 2).trimmed(), QStringLiteral("Change Date"));

    // Nothing on another day: the cells are emptied, the headings return.
    support::child<QDateEdit>(logs, QStringLiteral("dtpDate(9)"))->setDate(QDate(2001, 1, 1));
    // The check box is still ticked from the first search and must not be clicked again, which
    // would untick it; only the day changes.
    support::child<QPushButton>(logs, QStringLiteral("cmdDate(9)"))->click();
    EXPECT_EQ(list(logs, 9)->TextMatrix(1, 0), QString());
    EXPECT_EQ(list(logs, 9)->TextMatrix(0, 0).trimmed(), QStringLiteral("Code"));
}

TEST_P(BuildFiles, the_older_screen_toggles_nc_of_an_equipment_item_at_twk)
{
    // Set before the screen is built, so it is in place for anything read in the constructor or
    // while opening.
    app::run().ClientCode = QStringLiteral("TWK");
    frmBuildFiles f;
    f.resize(1200, 700);
    support::open(f);
    support::child<QTabWidget>(f, QStringLiteral("sstabBF"))->setCurrentIndex(9);
    ui::FlexGrid *others = list(f, 9);
    EXPECT_EQ(others->TextMatrix(0, buildFileRules::NC).trimmed(), QStringLiteral("NC"));
    clickCell(others, QStringLiteral("EQ01"), buildFileRules::NC);
    EXPECT_EQ(others->TextMatrix(rowOf(others, QStringLiteral("EQ01")), buildFileRules::NC), QStringLiteral("Y"));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT NM_Compensable FROM Build_File.tbcoOtherRevenue WHERE "
                                         "OtherRevenueID = 'EQ01'"))
                  .toString(),
              QStringLiteral("Y"));
    // OT01 has an empty OtherSectionID, so the same click leaves its N alone, while EQ01 went from
    // N to Y.
    clickCell(others, QStringLiteral("OT01"), buildFileRules::NC);
    EXPECT_EQ(others->TextMatrix(rowOf(others, QStringLiteral("OT01")), buildFileRules::NC), QStringLiteral("N"));
    // The toggle writes to tbcoOtherRevenue and is not logged, unlike a change of classification.
    EXPECT_EQ(db().count(QStringLiteral("tbMedBuildFileLog")), 0);
}

// A click writes only while the item holds the classification its row shows, compared as the list
// marks it: the older screen shows no category D, so a D taken away elsewhere refuses nothing, while
// an A put in its place does.
TEST_P(BuildFiles, a_click_writes_only_while_the_item_shows_what_is_stored)
{
    support::MessageScript messages;
    item("CT", "CT03", "CT SCAN, SPINE", 1, "3", "D");
    frmBuildFiles f;
    f.resize(1200, 700);
    support::open(f);
    ui::FlexGrid *ct = list(f, 0);
    clickCell(ct, QStringLiteral("CT03"), Column::RB);
    EXPECT_EQ(stored("SolvantaType", "CT", "CT03").toString(), QStringLiteral("1"));
    // The screen does not show the D, yet the save must leave it as it was instead of writing back
    // the blank it displays.
    EXPECT_EQ(stored("Category", "CT", "CT03").toString(), QStringLiteral("D"));

    // D and NULL both show as no mark, so the next click still matches its row and changes the
    // type from 1 to 2.
    exec("UPDATE Build_File.tbcoBuildFileItem SET Category = NULL WHERE ItemID = 'CT03'");
    clickCell(ct, QStringLiteral("CT03"), Column::PH);
    EXPECT_EQ(stored("SolvantaType", "CT", "CT03").toString(), QStringLiteral("2"));
    EXPECT_EQ(messages.shownCount(), 0);

    exec("UPDATE Build_File.tbcoBuildFileItem SET Category = 'A' WHERE ItemID = 'CT03'");
    clickCell(ct, QStringLiteral("CT03"), Column::OT);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("The classification of CT03 was changed on another "
                                                           "workstation after you opened it. Nothing was saved.")});
    // The refused click on OT leaves the type at 2, the value the PH click wrote.
    EXPECT_EQ(stored("SolvantaType", "CT", "CT03").toString(), QStringLiteral("2"));
    const int row = rowOf(ct, QStringLiteral("CT03"));
    // After the refusal the item is selected again and its row shows the stored state: the A set
    // from outside and the PH from the last successful click.
    EXPECT_EQ(ct->Row(), row);
    EXPECT_EQ(ct->TextMatrix(row, Column::A), QStringLiteral("X"));
    EXPECT_EQ(ct->TextMatrix(row, Column::PH), QStringLiteral("X"));
    // One log row each for the RB and PH clicks; the refused one logs nothing.
    EXPECT_EQ(db().count(QStringLiteral("tbMedBuildFileLog"), QStringLiteral("Code = 'CT03'")), 2);
}

// Runs each test above once for each backend in the list, with backendName supplying the last part
// of the test's name.
INSTANTIATE_TEST_SUITE_P(Db, BuildFiles, support::backends(), support::backendName);

} // namespace
