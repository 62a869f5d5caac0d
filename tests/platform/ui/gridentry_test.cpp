/*
 * Checks the editable grid: cell storage, row locks, column totals, typing, key and mouse signals,
 * and what happens when focus leaves. Most tests set the current cell, send keys to the grid and
 * then compare the stored text and the list of signals raised. An edit passes through an editor:
 * keys are filtered into it, and Enter, a move to another cell or the loss of focus stores its
 * text and raises the signals in a fixed order, while Escape drops it. Row 0 is the header and
 * column 0 is fixed, so typing starts at row 1, column 1.
 */
#include "platform/ui/gridentry.h"

#include "platform/ui/form.h"
#include "support/screens.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <ostream>

namespace gridentry_test {

using ui::GridEntry;

// A charges-like grid: label column 0, a text column 1, an amount column 2, a count column
// 3; rows 1-4 data, row 5 the total row (locked).
struct ChargesGrid : testing::Test
{
    ChargesGrid()
    {
        // Four parts make four columns. The leading < and > are not part of the caption: row 0 of
        // column 2 reads Amount.
        g.setFormatString(QStringLiteral("<Charge|<Description|>Amount|>Qty"));
        // The count includes the header, so valid rows are 0 to 5.
        g.setRows(6);
        g.setColEntryKind(2, GridEntry::AmountEntry);
        g.setColEntryKind(3, GridEntry::CountEntry);
        g.setRowLocked(5, true);
        g.resize(500, 300);
        QObject::connect(&g, &GridEntry::afterCellEdit, [this] { events << QStringLiteral("afterCellEdit"); });
        QObject::connect(&g, &GridEntry::totalsRequested, [this] { events << QStringLiteral("totals"); });
        QObject::connect(&g, &GridEntry::leaveCell, [this] { events << QStringLiteral("leaveCell"); });
        // The key comes by reference, so a handler can change it. This one only reads it, and logs
        // the cell's text at that moment, which shows whether the typing was stored before Enter
        // was reported.
        QObject::connect(&g, &GridEntry::keyPress, [this](int &k) {
            if (k == 13)
                events << QStringLiteral("enter:") + g.cellText(g.Row(), g.Col());
        });
    }

    // The keys go to the grid itself, even after the first has opened the editor, and the grid has
    // to bring them all into the cell. With enter false the edit stays open, for tests that end it
    // another way.
    void typeInto(int row, int col, const QString &text, bool enter = true)
    {
        g.setRow(row);
        g.setCol(col);
        QTest::keyClicks(&g, text);
        if (enter)
            QTest::keyClick(&g, Qt::Key_Return);
    }

    QStringList events; // outlives the grid, whose last signals may still land here
    GridEntry g;
};

// Cells ----------------------------------------------------------------------------------

TEST_F(ChargesGrid, cells_are_addressed_row_first)
{
    g.setCellText(4, 1, QStringLiteral("X-ray"));
    EXPECT_EQ(g.cellText(4, 1), QStringLiteral("X-ray"));
    // The arguments swapped: column 4 does not exist in a grid with columns 0 to 3, and reading
    // outside the grid gives an empty text. QString() compares equal to any empty string, so these
    // checks don't tell null from empty.
    EXPECT_EQ(g.cellText(1, 4), QString());
    g.setCellText(9, 9, QStringLiteral("ignored"));
    EXPECT_EQ(g.cellText(9, 9), QString());
    EXPECT_EQ(g.cellText(0, 2), QStringLiteral("Amount")) << "the header row is row 0";
}

TEST_F(ChargesGrid, rows_drop_and_grow_at_the_end_and_keep_their_locks)
{
    g.setCellText(1, 1, QStringLiteral("Room"));
    g.setRowLocked(2, true);
    // Leaves rows 0 to 2, so the total row goes and its lock with it, while row 2 keeps its own.
    g.setRows(3);
    EXPECT_EQ(g.Rows(), 3);
    g.setRows(8);
    EXPECT_EQ(g.cellText(1, 1), QStringLiteral("Room"));
    EXPECT_TRUE(g.rowLocked(2));
    EXPECT_FALSE(g.rowLocked(5)) << "a row added back comes unlocked";
}

TEST_F(ChargesGrid, delete_row_moves_the_rows_below_up_with_their_locks)
{
    for (int r = 1; r <= 4; ++r)
        g.setCellText(r, 1, QStringLiteral("line %1").arg(r));
    // Old row 3 becomes 2, row 4 becomes 3 and the total row 5 becomes 4. A lock left behind at
    // index 5 would open the total row to typing.
    g.deleteRow(2);
    EXPECT_EQ(g.Rows(), 5);
    EXPECT_EQ(g.cellText(2, 1), QStringLiteral("line 3"));
    EXPECT_EQ(g.cellText(3, 1), QStringLiteral("line 4"));
    EXPECT_TRUE(g.rowLocked(4)) << "the total row moved up with its lock";
    g.deleteRow(0);
    EXPECT_EQ(g.Rows(), 5) << "the header row is not a data row";
}

// The header captions go too, so a caller that clears the grid has to set them again. The row
// count and the locks stay.
TEST_F(ChargesGrid, clear_empties_every_cell_and_keeps_the_layout)
{
    g.setCellText(2, 2, QStringLiteral("10.00"));
    g.clear();
    EXPECT_EQ(g.cellText(2, 2), QString());
    EXPECT_EQ(g.cellText(0, 1), QString());
    EXPECT_EQ(g.Rows(), 6);
    EXPECT_TRUE(g.rowLocked(5));
}

// Totals ---------------------------------------------------------------------------------

struct TotalCase
{
    const char *name;
    QStringList cells; // rows 1..4
    const char *total;
};
// GoogleTest finds this by the type's namespace and prints the case name instead of the struct's
// raw bytes.
void PrintTo(const TotalCase &c, std::ostream *os)
{
    *os << c.name;
}

class ColumnTotal : public testing::TestWithParam<TotalCase>
{
};

TEST_P(ColumnTotal, sums_rows_above_the_total_row_read_whole)
{
    const TotalCase &c = GetParam();
    GridEntry g;
    g.setCols(3);
    g.setRows(6);
    for (int r = 0; r < c.cells.size(); ++r)
        g.setCellText(r + 1, 2, c.cells.at(r));
    // First column, total row, last column: only column 2 is summed, over rows 1 to 4, and the
    // result is written into row 5.
    g.totalColumn(2, 5, 2);
    EXPECT_EQ(g.cellText(5, 2), QString::fromUtf8(c.total));
}

// A cell counts only if its whole text is a number: "2.50abc" adds 0, not 2.50, so that case gives
// 5.00. Grouping commas are read and written back, as in 1,234.56 + 100 + 0.44 = 1,335.00. With no
// cells filled the total is still written, as 0.00. The last argument turns each name into part of
// a test name, so names must be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Grid, ColumnTotal,
    testing::Values(TotalCase{"grouped_amounts", {"1,234.56", "100", "0.44"}, "1,335.00"},
                    TotalCase{"blank_and_unreadable_count_zero", {"", "abc", "5", "2.50abc"}, "5.00"},
                    TotalCase{"negative", {"-10.50", "10"}, "-0.50"},
                    TotalCase{"half_centavo_rounds_away_from_zero", {"0.005", "0.004"}, "0.01"},
                    TotalCase{"millions_grouped", {"1,000,000.00", "2,500.25"}, "1,002,500.25"},
                    TotalCase{"nothing", {}, "0.00"}, TotalCase{"leading_point", {".5", "1."}, "1.50"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(GridEntryTotals, each_column_of_the_range_gets_its_own_total_and_rows_below_do_not_count)
{
    GridEntry g;
    g.setCols(4);
    g.setRows(5);
    g.setCellText(1, 2, QStringLiteral("1.00"));
    g.setCellText(2, 2, QStringLiteral("2.00"));
    g.setCellText(1, 3, QStringLiteral("30.00"));
    g.setCellText(4, 2, QStringLiteral("999.00")); // below the total row
    // Row 3 takes the totals of columns 2 and 3. The 999.00 in row 4 stays out, so column 2 gives
    // 1.00 + 2.00 = 3.00, and column 1, outside the range, stays empty.
    g.totalColumn(2, 3, 3);
    EXPECT_EQ(g.cellText(3, 2), QStringLiteral("3.00"));
    EXPECT_EQ(g.cellText(3, 3), QStringLiteral("30.00"));
    EXPECT_EQ(g.cellText(3, 1), QString());
}

// Typing ---------------------------------------------------------------------------------

// A screen that selects a box's whole text soon after it gets the focus, as the entry screens do
// for every box they watch.
struct SelectingScreen : ui::Form
{
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The timer of 0 runs on the next pass of the event loop, after the key that gave the
        // focus. With box as its context, the call is dropped if the box is deleted first. Were
        // the cell's editor selected this way, the next key would replace the first one, and 5000
        // would end as 000.
        if (auto *box = qobject_cast<QLineEdit *>(watched); box && event->type() == QEvent::FocusIn)
            QTimer::singleShot(0, box, [box] { box->selectAll(); });
        return ui::Form::eventFilter(watched, event);
    }
};

// One click on a cell, then the keys one at a time as a clerk types them, the screen's events
// running between the keys: the first key starts the cell and stays.
TEST(GridEntryTyping, the_first_key_typed_after_one_click_starts_the_cell)
{
    SelectingScreen form;
    auto *layout = new QVBoxLayout(&form);
    auto *grid = ui::make<GridEntry>(&form, QStringLiteral("geDoctors"));
    layout->addWidget(grid);
    grid->setFormatString(QStringLiteral("<Category|>Actual"));
    grid->setRows(3);
    grid->setColEntryKind(1, GridEntry::AmountEntry);
    support::open(form);
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    // the model holds no header row: its row 0 is the grid's row 1
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(0, 1)).center());
    // The click must already have made the cell current, or the keys below would start another
    // cell.
    ASSERT_EQ(grid->Row(), 1);
    ASSERT_EQ(grid->Col(), 1);
    for (const QChar c : QStringLiteral("5000")) {
        // Sent to whatever holds the focus, as real keys are: the grid for the first one, and then
        // the editor if it has taken the focus. Running the events after each key lets a pending
        // selection strike between two digits.
        QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
        QApplication::processEvents();
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // The amount is stored as typed, with neither grouping nor decimals added.
    EXPECT_EQ(grid->cellText(1, 1), QStringLiteral("5000"));
}

// The order is the contract: the text is stored, the edit and the totals are announced, and only
// then comes key 13, whose handler already reads the new text. No leaveCell appears, since Enter
// doesn't move the current cell.
TEST_F(ChargesGrid, enter_stores_the_typing_then_raises_key_press_13)
{
    typeInto(1, 1, QStringLiteral("Room and board"));
    EXPECT_EQ(g.cellText(1, 1), QStringLiteral("Room and board"));
    EXPECT_FALSE(g.editing());
    EXPECT_EQ(events, QStringList({"afterCellEdit", "totals", "enter:Room and board"}));
}

// Opening and closing the editor is no edit. Without a change, neither afterCellEdit nor a request
// for totals may be raised.
TEST_F(ChargesGrid, enter_without_a_change_raises_only_key_press)
{
    g.setCellText(1, 1, QStringLiteral("same"));
    g.setRow(1);
    g.setCol(1);
    QTest::keyClick(&g, Qt::Key_F2);
    ASSERT_TRUE(g.editing());
    QTest::keyClick(&g, Qt::Key_Return);
    EXPECT_EQ(events, QStringList({"enter:same"}));
}

struct RefusalCase
{
    const char *name;
    int row;
    int col;
    // Null where a plain grid already refuses the cell, as for the header row and the fixed
    // column. The lambdas capture nothing, which lets them convert to this plain function pointer.
    void (*setUp)(GridEntry &);
};
void PrintTo(const RefusalCase &c, std::ostream *os)
{
    *os << c.name;
}

class TypingRefused : public testing::TestWithParam<RefusalCase>
{
};

TEST_P(TypingRefused, leaves_the_cell_as_it_was)
{
    const RefusalCase &c = GetParam();
    GridEntry g;
    g.setCols(4);
    g.setRows(5);
    // Written before the case's refusal is set up, so there is a text that the typing could
    // wrongly replace.
    g.setCellText(c.row, c.col, QStringLiteral("kept"));
    if (c.setUp)
        c.setUp(g);
    g.setRow(c.row);
    g.setCol(c.col);
    QTest::keyClicks(&g, QStringLiteral("new"));
    QTest::keyClick(&g, Qt::Key_Return);
    EXPECT_EQ(g.cellText(c.row, c.col), QStringLiteral("kept"));
    EXPECT_FALSE(g.editing());
}

INSTANTIATE_TEST_SUITE_P(
    Grid, TypingRefused,
    testing::Values(RefusalCase{"locked_column", 2, 2, [](GridEntry &g) { g.setColLocked(2, true); }},
                    RefusalCase{"locked_row", 3, 1, [](GridEntry &g) { g.setRowLocked(3, true); }},
                    RefusalCase{"fixed_column", 2, 0, nullptr}, RefusalCase{"header_row", 0, 2, nullptr},
                    RefusalCase{"not_editable", 2, 2, [](GridEntry &g) { g.setEditable(false); }},
                    RefusalCase{"disabled", 2, 2, [](GridEntry &g) { g.setEnabled(false); }}),
    [](const auto &info) { return std::string(info.param.name); });

// This cell is locked twice, by its column here and by its row in the fixture. Locks stop typing
// only.
TEST_F(ChargesGrid, locked_cells_still_take_writes_from_code)
{
    g.setColLocked(2, true);
    g.setCellText(5, 2, QStringLiteral("1,000.00"));
    EXPECT_EQ(g.cellText(5, 2), QStringLiteral("1,000.00"));
}

struct FilterCase
{
    const char *name;
    int col;
    // 0 means no limit: the text case with 0 keeps all its 12 characters.
    int maxLength;
    const char *typed;
    const char *stored;
};
void PrintTo(const FilterCase &c, std::ostream *os)
{
    *os << c.name;
}

// ChargesGrid already derives from testing::Test, so the parameter comes from WithParamInterface.
// TestWithParam would bring in a second Test base.
class TypingFiltered : public ChargesGrid, public testing::WithParamInterface<FilterCase>
{
};

TEST_P(TypingFiltered, keeps_only_what_the_column_takes)
{
    const FilterCase &c = GetParam();
    g.setColMaxLength(c.col, c.maxLength);
    typeInto(2, c.col, QString::fromUtf8(c.typed));
    EXPECT_EQ(g.cellText(2, c.col), QString::fromUtf8(c.stored));
}

// A refused character is dropped by itself and the typing goes on: "1.2.3" loses its second point
// and gives 1.23, and "-5-" loses the minus that isn't in front. A count column loses the point as
// well, so "12.5x" becomes 125. Characters beyond the maximum length are dropped in the same way.
INSTANTIATE_TEST_SUITE_P(Grid, TypingFiltered,
                         testing::Values(FilterCase{"amount_refuses_letters", 2, 0, "12a.5b", "12.5"},
                                         FilterCase{"amount_takes_one_point", 2, 0, "1.2.3", "1.23"},
                                         FilterCase{"amount_refuses_grouping", 2, 0, "1,500.00", "1500.00"},
                                         FilterCase{"amount_takes_a_leading_minus", 2, 0, "-5-", "-5"},
                                         FilterCase{"count_takes_digits_only", 3, 0, "12.5x", "125"},
                                         FilterCase{"text_takes_anything", 1, 0, "Rm 2, bed #4", "Rm 2, bed #4"},
                                         FilterCase{"max_length_cuts_the_typing", 1, 3, "abcdef", "abc"},
                                         FilterCase{"max_length_on_amounts", 2, 4, "123456", "1234"}),
                         [](const auto &info) { return std::string(info.param.name); });

// Unlike typing, an insert is taken or refused whole. "1,500.00" is not reduced to 1500.00 but
// rejected for its comma, and the old 1 stays.
TEST_F(ChargesGrid, pasting_into_an_amount_takes_a_number_only)
{
    typeInto(1, 2, QStringLiteral("1"), false);
    g.editor()->selectAll();
    g.editor()->insert(QStringLiteral("1,500.00")); // as a paste inserts
    EXPECT_EQ(g.editText(), QStringLiteral("1"));
    // Selects the old 1 again so that the insert replaces it instead of landing beside it.
    g.editor()->selectAll();
    g.editor()->insert(QStringLiteral("1500.00"));
    EXPECT_EQ(g.editText(), QStringLiteral("1500.00"));
}

TEST_F(ChargesGrid, key_press_handler_can_change_or_drop_a_character)
{
    // Runs after the fixture's own handler, since Qt calls slots in the order they were connected.
    // Setting the key to 0 drops it, and a changed value is what gets typed: 'o' is 111, and 111 -
    // 97 + 65 is 79, 'O'.
    QObject::connect(&g, &GridEntry::keyPress, [](int &k) {
        if (k == '\'')
            k = 0;
        else if (k >= 'a' && k <= 'z')
            k = k - 'a' + 'A';
    });
    typeInto(1, 1, QStringLiteral("o'neil"));
    EXPECT_EQ(g.cellText(1, 1), QStringLiteral("ONEIL"));
}

TEST_F(ChargesGrid, escape_drops_the_typing)
{
    g.setCellText(1, 1, QStringLiteral("before"));
    typeInto(1, 1, QStringLiteral("after"), false);
    EXPECT_EQ(g.editText(), QStringLiteral("after"));
    QTest::keyClick(&g, Qt::Key_Escape);
    EXPECT_EQ(g.cellText(1, 1), QStringLiteral("before"));
    // Neither an edit nor a totals request is announced, as the stored text never changed.
    EXPECT_TRUE(events.isEmpty());
}

TEST_F(ChargesGrid, leaving_the_cell_stores_the_typing_while_row_and_col_still_name_it)
{
    support::open(g);
    int rowAtEdit = -1;
    QString textAtEdit;
    // Reads the grid inside the signal: a handler must still find the edited row and the typed
    // text there, though the move to row 2 is already under way.
    QObject::connect(&g, &GridEntry::afterCellEdit, [&] {
        rowAtEdit = g.Row();
        textAtEdit = g.editText();
    });
    typeInto(1, 2, QStringLiteral("250"), false);
    QTest::keyClick(&g, Qt::Key_Down);
    EXPECT_EQ(g.cellText(1, 2), QStringLiteral("250"));
    EXPECT_EQ(rowAtEdit, 1);
    EXPECT_EQ(textAtEdit, QStringLiteral("250"));
    EXPECT_EQ(g.Row(), 2);
    EXPECT_EQ(events, QStringList({"afterCellEdit", "totals", "leaveCell"}));
}

TEST_F(ChargesGrid, moving_the_current_cell_from_code_stores_the_typing_as_leaving_does)
{
    typeInto(2, 2, QStringLiteral("75"), false);
    // The typing belongs to row 2 and has to be stored before the current row changes, or it would
    // land in row 3. typeInto moves the current cell as well, but with no edit open, and those
    // moves add no leaveCell to the list.
    g.setRow(3);
    EXPECT_FALSE(g.editing());
    EXPECT_EQ(g.cellText(2, 2), QStringLiteral("75"));
    EXPECT_EQ(g.Row(), 3);
    EXPECT_EQ(events, QStringList({"afterCellEdit", "totals", "leaveCell"}));
}

TEST_F(ChargesGrid, f2_edits_an_amount_without_its_grouping)
{
    g.setCellText(1, 2, QStringLiteral("1,234.50"));
    g.setRow(1);
    g.setCol(2);
    QTest::keyClick(&g, Qt::Key_F2);
    // An amount column refuses commas while typing, so the editor opens with the grouping taken
    // out.
    EXPECT_EQ(g.editText(), QStringLiteral("1234.50"));
    // Removes just the last 0, which shows that the editor opens with the cursor at the end and
    // nothing selected.
    QTest::keyClick(&g, Qt::Key_Backspace);
    QTest::keyClick(&g, Qt::Key_Return);
    EXPECT_EQ(g.cellText(1, 2), QStringLiteral("1234.5"));
}

// Delete works without opening the editor, yet it counts as an edit, so code that listens for
// afterCellEdit or totals needs no special case.
TEST_F(ChargesGrid, delete_empties_an_editable_cell_and_asks_for_totals)
{
    g.setCellText(1, 2, QStringLiteral("50.00"));
    g.setRow(1);
    g.setCol(2);
    QTest::keyClick(&g, Qt::Key_Delete);
    EXPECT_EQ(g.cellText(1, 2), QString());
    EXPECT_EQ(events, QStringList({"afterCellEdit", "totals"}));
}

TEST_F(ChargesGrid, set_edit_text_replaces_the_typing)
{
    typeInto(1, 1, QStringLiteral("abc"), false);
    // Replaces the text inside the open editor, not in the cell. The Enter that follows stores it.
    g.setEditText(QStringLiteral("XYZ"));
    QTest::keyClick(&g, Qt::Key_Return);
    EXPECT_EQ(g.cellText(1, 1), QStringLiteral("XYZ"));
}

TEST_F(ChargesGrid, key_down_reports_function_keys_with_old_codes)
{
    QList<int> codes;
    QObject::connect(&g, &GridEntry::keyDown, [&](int code, int) { codes << code; });
    g.setRow(1);
    g.setCol(1);
    QTest::keyClick(&g, Qt::Key_F1);
    QTest::keyClicks(&g, QStringLiteral("a"));
    QTest::keyClick(&g, Qt::Key_F4);
    // F1 is 112 and the others count on from it, so F4 is 112 + 3 = 115. A letter reports its
    // capital's code, 65 for a typed "a". F4 arrives after the "a" has started an edit, so the
    // signal has to come through during one too.
    EXPECT_EQ(codes, QList<int>({112, 65, 115}));
}

TEST_F(ChargesGrid, look_up_is_asked_from_the_look_up_column_only)
{
    g.setLookupColumn(1);
    QList<QPair<int, int>> asked;
    QObject::connect(&g, &GridEntry::lookupRequest, [&](int r, int c) { asked << qMakePair(r, c); });
    g.setRow(2);
    g.setCol(1);
    QTest::keyClick(&g, Qt::Key_Down, Qt::AltModifier);
    g.setCol(2);
    QTest::keyClick(&g, Qt::Key_Down, Qt::AltModifier);
    // The outer parentheses keep the macro from splitting its arguments at the commas inside the
    // braces. The second Alt+Down, in column 2, must add nothing.
    EXPECT_EQ(asked, (QList<QPair<int, int>>{{2, 1}}));
}

TEST_F(ChargesGrid, a_right_press_makes_the_cell_current_before_mouse_down)
{
    support::open(g);
    int button = 0;
    int rowSeen = -1;
    QObject::connect(&g, &GridEntry::mouseDown, [&](int b, int, int, int) {
        button = b;
        // Read inside the handler, so a handler that acts on Row() works on the row under the
        // mouse. Button 2 is the right one.
        rowSeen = g.Row();
    });
    const QRect r = g.visualRect(g.model()->index(2, 1)); // grid row 3
    QTest::mousePress(g.viewport(), Qt::RightButton, {}, r.center());
    EXPECT_EQ(button, 2);
    EXPECT_EQ(rowSeen, 3);
}

TEST_F(ChargesGrid, cell_geometry_is_in_twips_of_the_current_cell)
{
    support::open(g);
    // At fifteen twips to the pixel this is exactly 120 pixels, so no rounding can show in
    // cellWidth().
    g.setColWidth(1, 1800);
    g.setRow(2);
    g.setCol(1);
    EXPECT_EQ(g.cellWidth(), 1800);
    const int top2 = g.cellTop();
    g.setRow(3);
    // Rows follow each other without a gap, so the tops of rows 2 and 3 differ by one row height.
    // This holds only while both rows are equally high.
    EXPECT_EQ(g.cellTop() - top2, g.cellHeight());
}

// Focus leaving --------------------------------------------------------------------------

struct GridOnAWindow : testing::Test
{
    GridOnAWindow()
    {
        auto *layout = new QVBoxLayout(&window);
        grid = new GridEntry(&window);
        other = new QLineEdit(&window);
        layout->addWidget(grid);
        layout->addWidget(other);
        grid->setCols(3);
        grid->setRows(4);
        window.show();
        window.activateWindow();
        // Not an ASSERT, because that macro contains a return statement that a constructor can't
        // compile.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        grid->setFocus();
    }
    QWidget window;
    GridEntry *grid = nullptr;
    QLineEdit *other = nullptr;
};

TEST_F(GridOnAWindow, focus_leaving_stores_the_typing_then_validates_and_reports)
{
    QStringList events;
    // Logs the cell as validate sees it: the typing must already be stored, so a handler can judge
    // the cell's new text.
    QObject::connect(grid, &GridEntry::validate, [&](bool &) { events << "validate:" + grid->cellText(1, 1); });
    QObject::connect(grid, &GridEntry::focusLost, [&] { events << QStringLiteral("focusLost"); });
    QTest::keyClicks(grid, QStringLiteral("7"));
    ASSERT_TRUE(grid->editing());
    other->setFocus();
    EXPECT_EQ(grid->cellText(1, 1), QStringLiteral("7"));
    EXPECT_EQ(events, QStringList({"validate:7", "focusLost"}));
}

TEST_F(GridOnAWindow, a_cancelled_validate_keeps_the_focus_in_the_grid)
{
    int lost = 0;
    // Setting the flag refuses the loss of focus, so focusLost must not be raised either.
    QObject::connect(grid, &GridEntry::validate, [](bool &cancel) { cancel = true; });
    QObject::connect(grid, &GridEntry::focusLost, [&] { ++lost; });
    other->setFocus();
    // Lets queued events run, so that a focus handed back later still counts.
    QApplication::processEvents();
    EXPECT_TRUE(grid->hasFocus());
    EXPECT_EQ(lost, 0);
}

// The editor is a widget of its own, and opening and closing it can move the focus between it and
// the grid. Such moves must not be reported as leaving, and after Enter the grid holds the focus
// again.
TEST_F(GridOnAWindow, moving_into_the_editor_is_not_leaving)
{
    int lost = 0;
    QObject::connect(grid, &GridEntry::focusLost, [&] { ++lost; });
    QTest::keyClicks(grid, QStringLiteral("abc"));
    QTest::keyClick(grid, Qt::Key_Return);
    EXPECT_EQ(lost, 0);
    EXPECT_TRUE(grid->hasFocus());
}

TEST(GridEntryOnAForm, enter_in_the_cell_stays_in_the_grid)
{
    ui::Form form;
    auto *layout = new QVBoxLayout(&form);
    auto *grid = ui::make<GridEntry>(&form, QStringLiteral("geCharges"));
    auto *next = ui::make<QLineEdit>(&form, QStringLiteral("txtNext"));
    layout->addWidget(grid);
    layout->addWidget(next);
    grid->setCols(3);
    grid->setRows(3);
    support::open(form);
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    grid->setFocus();
    int enters = 0;
    QObject::connect(grid, &GridEntry::keyPress, [&](int &k) { enters += k == 13; });
    QTest::keyClicks(grid, QStringLiteral("x"));
    // Sent to the editor itself, the widget a real Enter would reach while a cell is being typed.
    // One Enter must raise key 13 once, not once for the editor and again for the grid.
    QTest::keyClick(grid->editor(), Qt::Key_Return);
    EXPECT_EQ(grid->cellText(1, 1), QStringLiteral("x"));
    EXPECT_EQ(enters, 1);
    EXPECT_TRUE(grid->hasFocus()) << "the form's Enter-to-next-field must not take the editor's Enter";
    EXPECT_TRUE(form.isVisible());
}

} // namespace gridentry_test
