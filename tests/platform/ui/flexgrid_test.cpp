/*
 * Exercises the FlexGrid control through its own calls, its Qt model and view, and simulated mouse
 * and keys. Grid row 0 is the header, which the view shows as its horizontal header, so grid row r
 * is model row r - 1, while columns keep their numbers. A new grid has 2 rows and 2 columns, one
 * of each fixed. Sizes passed to the grid are in twips, 15 to a pixel here, whereas Qt's own sizes
 * are in pixels.
 */
#include "platform/ui/flexgrid.h"

#include "platform/db/recordset.h"
#include "support/screens.h"

#include <QHeaderView>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>

namespace flexgrid_test {

using ui::FlexGrid;

// FormatString captions ------------------------------------------------------------------

struct CaptionCase
{
    const char *name;
    const char *format;
    QStringList texts;
    std::vector<int> alignments; // flexAlignment, flexAlignGeneral where no mark was given
};
// GoogleTest finds this by name and prints a failing case by its name instead of its raw bytes.
void PrintTo(const CaptionCase &c, std::ostream *os)
{
    *os << c.name;
}

class FormatStringCaptions : public testing::TestWithParam<CaptionCase>
{
};

TEST_P(FormatStringCaptions, split_into_texts_and_alignments)
{
    const CaptionCase &c = GetParam();
    const std::vector<ui::GridCaption> caps = ui::parseFormatString(QString::fromUtf8(c.format));
    // A different count has to stop the test here, since the loop indexes texts and alignments by
    // the parsed captions.
    ASSERT_EQ(int(caps.size()), c.texts.size());
    for (size_t i = 0; i < caps.size(); ++i) {
        EXPECT_EQ(caps[i].text, c.texts.at(int(i))) << "caption " << i;
        EXPECT_EQ(caps[i].alignment, c.alignments[i]) << "caption " << i;
    }
}

// The marks <, > and ^ ahead of a caption align its column left, right and centre, and are not
// part of the text. Bars separate, so one bar gives two captions even when one side is empty; an
// empty format gives none.
INSTANTIATE_TEST_SUITE_P(
    Grid, FormatStringCaptions,
    testing::Values(
        CaptionCase{"marks",
                    "<Name|>Amount|^Days",
                    {"Name", "Amount", "Days"},
                    {ui::flexAlignLeftCenter, ui::flexAlignRightCenter, ui::flexAlignCenterCenter}},
        CaptionCase{"leading_bar_is_an_empty_first_caption",
                    "|<Name",
                    {"", "Name"},
                    {ui::flexAlignGeneral, ui::flexAlignLeftCenter}},
        CaptionCase{
            "blank_first_caption", " |<Adm. # ", {" ", "Adm. # "}, {ui::flexAlignGeneral, ui::flexAlignLeftCenter}},
        CaptionCase{"no_mark_keeps_the_text_whole",
                    "Plain|<A",
                    {"Plain", "A"},
                    {ui::flexAlignGeneral, ui::flexAlignLeftCenter}},
        CaptionCase{
            "trailing_bar_adds_an_empty_caption", "<A|", {"A", ""}, {ui::flexAlignLeftCenter, ui::flexAlignGeneral}},
        CaptionCase{"empty", "", {}, {}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(FlexGridFormat, sets_columns_header_texts_and_alignment)
{
    FlexGrid g;
    g.setFormatString(QStringLiteral("<# |<Patient Name |>Claims|^Days"));
    EXPECT_EQ(g.Cols(), 4);
    EXPECT_EQ(g.TextMatrix(0, 1), QStringLiteral("Patient Name "));
    EXPECT_EQ(g.ColAlignment(2), ui::flexAlignRightCenter);
    EXPECT_EQ(g.ColAlignment(3), ui::flexAlignCenterCenter);
    // The header row is the view's header, aligned as its column.
    ui::GridModel *m = g.gridModel();
    EXPECT_EQ(m->headerData(2, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Claims"));
    const auto align = m->headerData(2, Qt::Horizontal, Qt::TextAlignmentRole).value<Qt::Alignment>();
    EXPECT_TRUE(align & Qt::AlignRight);
    g.setTextMatrix(1, 2, QStringLiteral("12.00"));
    EXPECT_TRUE(m->index(0, 2).data(Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignRight);
}

TEST(FlexGridFormat, blanks_padding_a_caption_widen_its_column)
{
    FlexGrid g;
    // Both captions show the same word, so only the trailing blanks can make the second column
    // wider.
    g.setFormatString(QStringLiteral("<Name|<Name          "));
    EXPECT_GT(g.ColWidth(1), g.ColWidth(0));
}

TEST(FlexGridFormat, general_alignment_puts_numbers_right_and_texts_left)
{
    FlexGrid g;
    // With no mark the alignment follows each value, so the same cell turns from right to left
    // when a text replaces the number. A text with a thousands comma still counts as a number.
    g.setTextMatrix(1, 1, QStringLiteral("1,234.50"));
    EXPECT_TRUE(g.gridModel()->index(0, 1).data(Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignRight);
    g.setTextMatrix(1, 1, QStringLiteral("Dela Cruz"));
    EXPECT_TRUE(g.gridModel()->index(0, 1).data(Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignLeft);
}

// Hidden columns and rows ----------------------------------------------------------------

TEST(FlexGridLayout, zero_width_hides_a_column_and_keeps_its_values)
{
    FlexGrid g;
    g.setCols(3);
    g.setTextMatrix(1, 1, QStringLiteral("ID-7"));
    // Width 0 hides the column in the view only; its cells can still be read, and a later width
    // shows it again.
    g.setColWidth(1, 0);
    EXPECT_TRUE(g.isColumnHidden(1));
    EXPECT_EQ(g.ColWidth(1), 0);
    EXPECT_EQ(g.TextMatrix(1, 1), QStringLiteral("ID-7"));
    g.setColWidth(1, 1500); // twips
    EXPECT_FALSE(g.isColumnHidden(1));
    EXPECT_EQ(g.columnWidth(1), 100);
    EXPECT_EQ(g.ColWidth(1), 1500);
}

TEST(FlexGridLayout, a_width_is_a_minimum_that_widens_for_its_header_and_a_full_date)
{
    FlexGrid g;
    g.setFormatString(QStringLiteral("<Admission Number|<Date|<Note"));
    g.setRows(3);
    g.setTextMatrix(1, 1, QStringLiteral("04/01/2024"));
    g.setTextMatrix(2, 2, QStringLiteral("x"));
    // Asks for 10 pixels in every column, too little for the first caption and for the date.
    for (int c = 0; c < 3; ++c)
        g.setColWidth(c, 150); // 10 pixels: made for a smaller font
    const QFontMetrics header(g.horizontalHeader()->font());
    EXPECT_GT(g.columnWidth(0), header.horizontalAdvance(QStringLiteral("Admission Number")));
    EXPECT_GT(g.columnWidth(1), QFontMetrics(g.font()).horizontalAdvance(QStringLiteral("04/01/2024")));
    // ColWidth reports the twips asked for, columnWidth the pixels in use, and the two part
    // company when the texts need more room.
    EXPECT_EQ(g.ColWidth(1), 150) << "the width asked for is kept";
    g.setColWidth(2, 3000);
    EXPECT_EQ(g.columnWidth(2), 200) << "wider than its texts: as asked";
    g.setColWidth(1, 0);
    EXPECT_TRUE(g.isColumnHidden(1)) << "0 still hides";
}

TEST(FlexGridLayout, zero_height_hides_a_row_and_row_zero_hides_the_header)
{
    FlexGrid g;
    g.setRows(4);
    g.setRowHeight(2, 0);
    EXPECT_TRUE(g.isRowHidden(1)); // grid row 2 is the view's second row
    EXPECT_FALSE(g.isRowHidden(0));
    // A height above 0 shows the row again: 240 twips / 15 = 16 pixels.
    g.setRowHeight(2, 240);
    EXPECT_FALSE(g.isRowHidden(1));
    EXPECT_EQ(g.rowHeight(1), 16);
    EXPECT_EQ(g.RowHeight(2), 240);

    g.setRowHeight(0, 0);
    EXPECT_TRUE(g.horizontalHeader()->isHidden());
}

TEST(FlexGridLayout, hidden_columns_and_rows_survive_a_refill)
{
    FlexGrid g;
    g.setCols(3);
    g.setColWidth(2, 0);
    g.setRows(5);
    g.setRowHeight(3, 0);
    // Column 2 and grid row 3 are hidden before rows are added in one gathered change; both must
    // still be hidden after it.
    g.setRedraw(false);
    g.setRows(50);
    g.setTextMatrix(49, 1, QStringLiteral("last"));
    g.setRedraw(true);
    EXPECT_TRUE(g.isColumnHidden(2));
    EXPECT_TRUE(g.isRowHidden(2));
    db::Recordset rs({QStringLiteral("A"), QStringLiteral("B")}, {{1, 2}, {3, 4}});
    g.setDataSource(rs);
    EXPECT_TRUE(g.isColumnHidden(2));
}

// Filling from a result ------------------------------------------------------------------

db::Recordset patients()
{
    // Mixes a plain row, a Null name beside an amount of 0, and a Null amount, so that a Null and
    // a zero can be told apart.
    return db::Recordset({QStringLiteral("IDNum"), QStringLiteral("Name"), QStringLiteral("Amount")},
                         {{QStringLiteral("P-1"), QStringLiteral("Santos"), 1500.5},
                          {QStringLiteral("P-2"), QVariant(), 0},
                          {QStringLiteral("P-3"), QStringLiteral("Reyes"), QVariant()}});
}

// Dates come back as ISO text from SQLite and as date-times from PostgreSQL; both show as the
// screens write dates, and other texts are left alone.
TEST(FlexGridFill, dates_of_either_database_show_as_month_day_year)
{
    ui::FlexGrid g;
    g.setFixedCols(0);
    g.setDataSource(db::Recordset({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")},
                                  {{QStringLiteral("2024-04-01 00:00:00"),
                                    QDateTime(QDate(2024, 4, 1), QTime(13, 5, 9)), QStringLiteral("2024-04-01x")}}));
    // The time is dropped at midnight and kept otherwise, and one character after the date leaves
    // the text alone.
    EXPECT_EQ(g.TextMatrix(1, 0), QStringLiteral("04/01/2024"));
    EXPECT_EQ(g.TextMatrix(1, 1), QStringLiteral("04/01/2024 13:05:09"));
    EXPECT_EQ(g.TextMatrix(1, 2), QStringLiteral("2024-04-01x"));
}

TEST(FlexGridFill, data_source_puts_field_k_after_the_fixed_column_with_names_as_header)
{
    FlexGrid g; // one fixed row, one fixed column
    g.setDataSource(patients());
    // 3 fields and the fixed column make 4 columns; 3 records and the header make 4 rows.
    EXPECT_EQ(g.Cols(), 4);
    EXPECT_EQ(g.Rows(), 4);
    EXPECT_EQ(g.TextMatrix(0, 0), QString());
    EXPECT_EQ(g.TextMatrix(0, 1), QStringLiteral("IDNum"));
    EXPECT_EQ(g.TextMatrix(0, 3), QStringLiteral("Amount"));
    EXPECT_EQ(g.TextMatrix(1, 1), QStringLiteral("P-1"));
    EXPECT_EQ(g.TextMatrix(1, 3), QStringLiteral("1500.5"));
    EXPECT_EQ(g.TextMatrix(2, 2), QString()) << "a Null shows as an empty cell";
    EXPECT_EQ(g.TextMatrix(3, 2), QStringLiteral("Reyes"));
    EXPECT_EQ(g.gridModel()->rowCount(), 3) << "the header row is the view's header, not a data row";
    EXPECT_EQ(g.Row(), 1);
}

TEST(FlexGridFill, writing_a_filled_row_keeps_its_other_values)
{
    FlexGrid g;
    g.setDataSource(patients());
    g.setTextMatrix(2, 2, QStringLiteral("Cruz"));
    EXPECT_EQ(g.TextMatrix(2, 1), QStringLiteral("P-2"));
    EXPECT_EQ(g.TextMatrix(2, 2), QStringLiteral("Cruz"));
    // The amount 0 stays 0 and does not turn into an empty cell as a Null does.
    EXPECT_EQ(g.TextMatrix(2, 3), QStringLiteral("0"));
    EXPECT_EQ(g.TextMatrix(3, 2), QStringLiteral("Reyes"));
}

TEST(FlexGridFill, cutting_columns_drops_their_values_for_good)
{
    FlexGrid g;
    g.setDataSource(patients());
    g.setCols(3);
    g.setCols(4);
    EXPECT_EQ(g.TextMatrix(1, 3), QString());
    EXPECT_EQ(g.TextMatrix(1, 2), QStringLiteral("Santos"));
    // Writing one cell must not fetch the rest of the row from the result again, which would bring
    // the cut amount back.
    g.setTextMatrix(1, 1, QStringLiteral("P-9"));
    EXPECT_EQ(g.TextMatrix(1, 3), QString());
    EXPECT_EQ(g.TextMatrix(1, 2), QStringLiteral("Santos"));
}

TEST(FlexGridFill, the_grid_keeps_its_values_after_the_result_is_gone)
{
    FlexGrid g;
    {
        // The result is destroyed at the end of the block, so the reads below need values the grid
        // holds itself.
        const db::Recordset rs = patients();
        g.setDataSource(rs);
    }
    EXPECT_EQ(g.TextMatrix(3, 1), QStringLiteral("P-3"));
    g.Clear();
    EXPECT_EQ(g.TextMatrix(3, 1), QString());
}

TEST(FlexGridFill, data_source_without_fixed_column_starts_at_column_zero)
{
    FlexGrid g;
    g.setFixedCols(0);
    g.setDataSource(patients());
    EXPECT_EQ(g.Cols(), 3);
    EXPECT_EQ(g.TextMatrix(0, 0), QStringLiteral("IDNum"));
    EXPECT_EQ(g.TextMatrix(3, 0), QStringLiteral("P-3"));
}

TEST(FlexGridFill, an_empty_result_keeps_one_empty_row_as_the_old_bound_grid)
{
    FlexGrid g;
    g.setDataSource(db::Recordset({QStringLiteral("IDNum"), QStringLiteral("Name")}, {}));
    // The header and one empty row, although the result has no records; fillRecordset leaves just
    // the header in that case.
    EXPECT_EQ(g.Rows(), 2);
    EXPECT_EQ(g.Cols(), 3);
    EXPECT_EQ(g.TextMatrix(1, 1), QString());
    EXPECT_EQ(g.TextMatrix(0, 2), QStringLiteral("Name"));
}

TEST(FlexGridFill, fill_from_column_zero_puts_the_first_field_in_the_fixed_column)
{
    FlexGrid g;
    // The second argument is the column for the first field. From 0 the fields cover the fixed
    // column, so 3 fields give 3 columns.
    g.fillRecordset(patients(), 0);
    EXPECT_EQ(g.Cols(), 3);
    EXPECT_EQ(g.FixedCols(), 1);
    EXPECT_EQ(g.TextMatrix(2, 0), QStringLiteral("P-2"));
    g.fillRecordset(db::Recordset({QStringLiteral("IDNum")}, {}), 0);
    EXPECT_EQ(g.Rows(), 1) << "no phantom row: header only";
}

TEST(FlexGridFill, a_hundred_thousand_rows_fill_with_one_reset)
{
    std::vector<QVariantList> rows;
    rows.reserve(100000);
    for (int i = 0; i < 100000; ++i)
        rows.push_back({i, QStringLiteral("Patient %1").arg(i)});
    FlexGrid g;
    // The spies are connected before the fill. One reset and no insert signals means the rows
    // arrive in one step, so the view does not have to follow them row by row.
    QSignalSpy resets(g.gridModel(), &QAbstractItemModel::modelReset);
    QSignalSpy inserts(g.gridModel(), &QAbstractItemModel::rowsInserted);
    g.setDataSource(db::Recordset({QStringLiteral("No"), QStringLiteral("Name")}, std::move(rows)));
    EXPECT_EQ(resets.count(), 1);
    EXPECT_EQ(inserts.count(), 0);
    EXPECT_EQ(g.Rows(), 100001);
    EXPECT_EQ(g.TextMatrix(100000, 2), QStringLiteral("Patient 99999"));
}

// Rows in and out ------------------------------------------------------------------------

TEST(FlexGridRows, add_item_splits_tabs_and_remove_item_moves_rows_up)
{
    FlexGrid g;
    g.setCols(3);
    // Leaves only the header, so the first added item becomes row 1.
    g.setRows(1);
    // The text before the first tab goes to column 0, here empty; parts that are not given leave
    // their cells empty.
    g.AddItem(QStringLiteral("\tA\t1"));
    g.AddItem(QStringLiteral("\tB\t2"));
    g.AddItem(QStringLiteral("\tC"));
    ASSERT_EQ(g.Rows(), 4);
    EXPECT_EQ(g.TextMatrix(2, 1), QStringLiteral("B"));
    EXPECT_EQ(g.TextMatrix(3, 2), QString());
    // The index inserts ahead of that row, so the order is First, A, B, C and row 2 is A when it
    // is removed.
    g.AddItem(QStringLiteral("\tFirst"), 1);
    EXPECT_EQ(g.TextMatrix(1, 1), QStringLiteral("First"));

    g.RemoveItem(2); // "A"
    EXPECT_EQ(g.Rows(), 4);
    EXPECT_EQ(g.TextMatrix(2, 1), QStringLiteral("B"));
    EXPECT_EQ(g.TextMatrix(3, 1), QStringLiteral("C"));
    EXPECT_THROW(g.RemoveItem(0), std::out_of_range) << "the header row stays";
}

TEST(FlexGridRows, clear_empties_every_cell_with_the_header_and_keeps_the_shape)
{
    FlexGrid g;
    g.setFormatString(QStringLiteral("<A|<B|<C"));
    g.setRows(3);
    g.setTextMatrix(2, 2, QStringLiteral("x"));
    g.setCellBackColor(2, 2, Qt::yellow);
    g.Clear();
    EXPECT_EQ(g.Rows(), 3);
    EXPECT_EQ(g.Cols(), 3);
    EXPECT_EQ(g.TextMatrix(0, 1), QString());
    EXPECT_EQ(g.TextMatrix(2, 2), QString());
    // Model row 1 is grid row 2: Clear takes the colour with the text.
    EXPECT_FALSE(g.gridModel()->index(1, 2).data(Qt::BackgroundRole).isValid());
}

TEST(FlexGridRows, fewer_rows_drop_at_the_end_and_more_come_empty)
{
    FlexGrid g;
    g.setRows(4);
    g.setTextMatrix(1, 1, QStringLiteral("keep"));
    g.setTextMatrix(3, 1, QStringLiteral("drop"));
    g.setRows(2);
    g.setRows(4);
    EXPECT_EQ(g.TextMatrix(1, 1), QStringLiteral("keep"));
    EXPECT_EQ(g.TextMatrix(3, 1), QString());
}

TEST(FlexGridRows, cells_outside_the_grid_raise_subscript_out_of_range)
{
    // Untouched, the grid has 2 rows and 2 columns, so 0 and 1 are the valid indexes and 2 is the
    // first outside.
    FlexGrid g;
    EXPECT_THROW(g.TextMatrix(2, 0), std::out_of_range);
    EXPECT_THROW(g.setTextMatrix(0, 2, QStringLiteral("x")), std::out_of_range);
    EXPECT_THROW(g.setRow(5), std::out_of_range);
}

TEST(FlexGridRows, redraw_off_gathers_changes_until_it_is_on)
{
    FlexGrid g;
    g.setRedraw(false);
    for (int i = 0; i < 500; ++i)
        g.AddItem(QStringLiteral("\t%1").arg(i));
    EXPECT_EQ(g.gridModel()->rowCount(), 1) << "the view still sees the old shape";
    // Grid calls see the new rows at once: 2 to begin with and 500 added. After redraw the model
    // has 501, one less for the header.
    EXPECT_EQ(g.Rows(), 502);
    g.setRedraw(true);
    EXPECT_EQ(g.gridModel()->rowCount(), 501);
    // Item i went to grid row i + 2, so 499 is in row 501, model row 500.
    EXPECT_EQ(g.gridModel()->index(500, 1).data().toString(), QStringLiteral("499"));
}

// Colours, bold, pictures ----------------------------------------------------------------

struct ColorCase
{
    const char *name;
    long bgr;
    int r, g, b;
};
void PrintTo(const ColorCase &c, std::ostream *os)
{
    *os << c.name;
}

class VbColor : public testing::TestWithParam<ColorCase>
{
};

TEST_P(VbColor, reads_the_long_as_bgr)
{
    const ColorCase &c = GetParam();
    EXPECT_EQ(ui::vbColor(c.bgr), QColor(c.r, c.g, c.b));
}

// 10344695 is 0x9DD8F7: the low byte F7 is red 247, D8 is green 216 and 9D is blue 157.
INSTANTIATE_TEST_SUITE_P(Grid, VbColor,
                         testing::Values(ColorCase{"highlight_10344695", 10344695, 247, 216, 157},
                                         ColorCase{"green_11393954", 11393954, 162, 219, 173},
                                         ColorCase{"hex_F9D7CA", 0xF9D7CA, 0xCA, 0xD7, 0xF9},
                                         ColorCase{"hex_80FFFF", 0x80FFFF, 0xFF, 0xFF, 0x80},
                                         ColorCase{"pure_red_255", 255, 255, 0, 0}, ColorCase{"black", 0, 0, 0, 0}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(FlexGridLook, system_colours_come_from_the_palette)
{
    EXPECT_EQ(ui::vbColor(ui::vbWindowBackground), QGuiApplication::palette().color(QPalette::Base));
    EXPECT_EQ(ui::vbColor(ui::vbWindowText), QGuiApplication::palette().color(QPalette::Text));
}

TEST(FlexGridLook, current_cell_colours_touch_that_cell_only)
{
    FlexGrid g;
    g.setRows(4);
    g.setCols(3);
    // setRow and setCol choose the current cell, which the colour calls without coordinates work
    // on.
    g.setRow(2);
    g.setCol(1);
    g.setCellBackColor(ui::vbColor(10344695));
    g.setCellForeColor(Qt::red);
    ui::GridModel *m = g.gridModel();
    EXPECT_EQ(m->index(1, 1).data(Qt::BackgroundRole).value<QColor>(), QColor(247, 216, 157));
    EXPECT_EQ(m->index(1, 1).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
    // An uncoloured cell gives no value for the role, which leaves the painting to the view's
    // defaults.
    EXPECT_FALSE(m->index(1, 2).data(Qt::BackgroundRole).isValid());
    EXPECT_FALSE(m->index(2, 1).data(Qt::ForegroundRole).isValid());
    EXPECT_EQ(g.CellBackColor(), QColor(247, 216, 157));
    // Asked through the grid, an uncoloured cell reports a palette colour instead: Base for plain
    // cells and Button for those in the fixed column.
    EXPECT_EQ(g.cellBackColor(3, 2), g.palette().color(QPalette::Base));
    EXPECT_EQ(g.cellBackColor(3, 0), g.palette().color(QPalette::Button)) << "fixed column";
}

TEST(FlexGridLook, bold_header_cell_and_picture)
{
    FlexGrid g;
    g.setFormatString(QStringLiteral("|<Name"));
    // Row 0 can be the current cell's row too; its font reaches the view through headerData, not
    // through an index.
    g.setRow(0);
    g.setCol(1);
    g.setCellFontBold(true);
    EXPECT_TRUE(g.CellFontBold());
    EXPECT_TRUE(g.gridModel()->headerData(1, Qt::Horizontal, Qt::FontRole).value<QFont>().bold());

    QPixmap tick(8, 8);
    tick.fill(Qt::green);
    g.setRow(1);
    g.setCol(0);
    g.setCellPicture(tick);
    EXPECT_EQ(g.CellPicture().cacheKey(), tick.cacheKey());
    EXPECT_TRUE(g.gridModel()->index(0, 0).data(Qt::DecorationRole).isValid());
}

// Current cell and events ----------------------------------------------------------------

struct EventLog
{
    QStringList events;
    // The handlers keep a pointer to this log, so it must stay in place once it is watching.
    // Connecting after the setup keeps events from setRows and setCols out of the record.
    void watch(FlexGrid &g)
    {
        QObject::connect(&g, &FlexGrid::LeaveCell, [this] { events << QStringLiteral("Leave"); });
        QObject::connect(&g, &FlexGrid::EnterCell, [this] { events << QStringLiteral("Enter"); });
        QObject::connect(&g, &FlexGrid::RowColChange, [this] { events << QStringLiteral("RowCol"); });
        QObject::connect(&g, &FlexGrid::Click, [this] { events << QStringLiteral("Click"); });
        QObject::connect(&g, &FlexGrid::DblClick, [this] { events << QStringLiteral("DblClick"); });
    }
};

TEST(FlexGridEvents, setting_the_current_cell_raises_the_cell_events_once_per_change)
{
    FlexGrid g;
    g.setRows(5);
    EventLog log;
    log.watch(g);
    g.setRow(3);
    // The order matters: the old cell is left before the new one is entered, and RowColChange
    // comes last.
    EXPECT_EQ(log.events, QStringList({"Leave", "Enter", "RowCol"}));
    log.events.clear();
    g.setRow(3);
    EXPECT_TRUE(log.events.isEmpty());
    EXPECT_EQ(g.currentIndex(), g.gridModel()->index(2, 1));
    EXPECT_EQ(g.RowSel(), 3);
}

TEST(FlexGridEvents, a_click_makes_the_cell_current_and_raises_click)
{
    FlexGrid g;
    g.setRows(6);
    g.setCols(4);
    g.resize(400, 300);
    support::open(g);
    EventLog log;
    log.watch(g);
    // The click needs a laid-out grid: visualRect gives the cell's place in viewport coordinates,
    // so the click goes to the viewport.
    const QRect r = g.visualRect(g.gridModel()->index(3, 2));
    QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, r.center());
    EXPECT_EQ(g.Row(), 4);
    EXPECT_EQ(g.Col(), 2);
    EXPECT_EQ(g.MouseRow(), 4);
    EXPECT_EQ(g.MouseCol(), 2);
    // The cell is current before Click is raised, so a handler can read Row and Col.
    EXPECT_EQ(log.events, QStringList({"Leave", "Enter", "RowCol", "Click"}));
}

TEST(FlexGridEvents, the_right_button_reports_mouse_down_and_leaves_the_current_cell)
{
    FlexGrid g;
    g.setRows(6);
    g.resize(400, 300);
    support::open(g);
    int button = 0;
    QObject::connect(&g, &FlexGrid::MouseDown, [&](int b, int, int, int) { button = b; });
    const QRect r = g.visualRect(g.gridModel()->index(3, 1));
    QTest::mouseClick(g.viewport(), Qt::RightButton, {}, r.center());
    EXPECT_EQ(button, 2);
    // The current row stays at 1 while MouseRow gives the row under the pointer, model row 3 being
    // grid row 4.
    EXPECT_EQ(g.Row(), 1);
    EXPECT_EQ(g.MouseRow(), 4);
}

TEST(FlexGridEvents, key_press_carries_the_character_and_can_drop_it)
{
    FlexGrid g;
    QList<int> seen;
    // The code comes by reference, so a handler can change it; this one only records. Return
    // arrives as 13 and A without Shift as the lower-case a.
    QObject::connect(&g, &FlexGrid::KeyPress, [&](int &k) { seen << k; });
    QTest::keyClick(&g, Qt::Key_Space);
    QTest::keyClick(&g, Qt::Key_Return);
    QTest::keyClick(&g, Qt::Key_A);
    EXPECT_EQ(seen, QList<int>({32, 13, 'a'}));
}

TEST(FlexGridEvents, arrow_keys_move_the_current_cell)
{
    FlexGrid g;
    g.setRows(5);
    g.resize(300, 300);
    support::open(g);
    g.setRow(1);
    QTest::keyClick(&g, Qt::Key_Down);
    EXPECT_EQ(g.Row(), 2);
}

TEST(FlexGridEvents, typed_letters_do_not_jump_to_a_matching_row)
{
    FlexGrid g;
    g.setRows(4);
    // Qt's item views search for typed text and would move to this row on Z; the grid must stay on
    // row 1.
    g.setTextMatrix(3, 1, QStringLiteral("Zamora"));
    support::open(g);
    g.setRow(1);
    QTest::keyClick(&g, Qt::Key_Z);
    EXPECT_EQ(g.Row(), 1);
}

TEST(FlexGridView, top_row_scrolls_and_cell_geometry_follows_the_cells)
{
    FlexGrid g;
    g.setRows(1001);
    g.resize(400, 300);
    support::open(g);
    g.setTopRow(500);
    EXPECT_EQ(g.TopRow(), 500);

    g.setColWidth(1, 1500);
    g.setRow(500);
    g.setCol(1);
    const int top500 = g.CellTop();
    EXPECT_EQ(g.CellWidth(), 1500);
    g.setRow(501);
    // The tops of neighbouring rows differ by one row height, measured in twips like CellWidth.
    EXPECT_EQ(g.CellTop() - top500, g.RowHeight(501));
}

} // namespace flexgrid_test
