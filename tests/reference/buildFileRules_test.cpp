/*
 * Pins the rules that decide what a click on a cell of an item row does, and how wide the list's
 * columns are, without a database or a screen. click receives the row's marks with the clicked
 * column and the screen's settings. It returns the new marks, the value to store, where to write
 * it, and optionally a log text and a flag. The table covers two variants of the rules, Newer and
 * Older, which differ in which marks a click clears.
 */
#include "reference/buildFileRules.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace buildFileRules;

namespace {

// A row's twelve cells: "X" in the given columns, the older screen's NC flag last.
QStringList row(std::initializer_list<int> xs, const char *last = "")
{
    // These two cells stand before the mark columns. The loop below appends from M on, so cells[c]
    // matches column c only while M follows directly after them.
    QStringList cells{QStringLiteral("C1"), QStringLiteral("Item")};
    for (int c = M; c < ColumnCount; ++c)
        cells << QString();
    for (int c : xs)
        cells[c] = QStringLiteral("X");
    // An empty argument leaves the flag cell blank, as in the Newer cases; the Older cases pass
    // "N" or "Y".
    if (*last)
        cells[NC] = QString::fromLatin1(last);
    return cells;
}

struct ClickCase
{
    const char *name;
    Variant variant;
    bool twk;
    int tab;
    int column;
    // The row before the click; expectedMarks is the complete row after it, so marks that should
    // stay must be listed there too.
    QStringList marks;
    bool equipment;
    QStringList expectedMarks;
    const char *k;
    WriteTo writeTo;
    const char *log;         // nullptr: no log row
    const char *compensable; // nullptr: not stored
};

class Click : public testing::TestWithParam<ClickCase>
{
};

TEST_P(Click, gives_marks_value_write_and_log)
{
    const ClickCase &c = GetParam();
    // The values are matched by position, so their order must follow the fields of the struct that
    // click takes.
    const ClickResult r = click({c.variant, c.twk, c.tab, c.column, c.marks, c.equipment});
    EXPECT_EQ(r.marks, c.expectedMarks);
    EXPECT_EQ(r.k, QString::fromLatin1(c.k));
    EXPECT_EQ(r.writeTo, c.writeTo);
    // An empty optional and an empty text are different results: nullptr in the table demands that
    // no log text is given at all.
    EXPECT_EQ(r.logText, c.log ? std::optional<QString>(QString::fromUtf8(c.log)) : std::nullopt);
    EXPECT_EQ(r.compensable, c.compensable ? std::optional<QString>(QString::fromLatin1(c.compensable)) : std::nullopt);
}

using enum Variant;
using enum WriteTo;

// A row that ends up with the M mark is written to SectionObject and one without it to
// NonSolvantaProc; a click on Description writes nothing. In the Newer variant a click on M or NM
// empties A to D: {M, RB, A, D} becomes {NM, RB}. The Older one keeps them: {M, OT, C} becomes
// {NM, OT, C}. The NC flag toggles only with twk set, on the Others tab, for an equipment item
// without the M mark; otherwise the click still names a write target but leaves the flag alone.
INSTANTIATE_TEST_SUITE_P(
    Rules, Click,
    testing::Values(
        ClickCase{"nm_on_room_and_board_empties_m_and_every_category", Newer, false, 0, NM, row({M, RB, A, D}), false,
                  row({NM, RB}), "1", NonSolvantaProc, "Non-Solvanta Type was changed under Room and Board", nullptr},
        ClickCase{"m_without_a_type_writes_an_empty_value_and_no_log", Newer, false, 3, M, row({NM, B}), false,
                  row({M}), "", SectionObject, nullptr, nullptr},
        ClickCase{"b_on_a_covered_item", Newer, false, 3, B, row({M, OT, A, D}), false, row({M, OT, B}), "B",
                  SectionObject, "Solvanta Category was changed under Supplies", nullptr},
        ClickCase{"b_on_an_uncovered_item", Newer, false, 3, B, row({}), false, row({B}), "B", NonSolvantaProc,
                  "Non-Solvanta Category was changed under Supplies", nullptr},
        ClickCase{"d_is_named_d", Newer, false, 0, D, row({M, C}), false, row({M, D}), "D", SectionObject,
                  "Solvanta Category was changed under D", nullptr},
        ClickCase{"a_marked_cell_keeps_its_mark_and_writes_again", Newer, false, 0, PH, row({M, PH}), false,
                  row({M, PH}), "2", SectionObject, "Solvanta Type was changed under Drugs", nullptr},
        ClickCase{"code_and_description_do_nothing", Newer, false, 0, Description, row({M}), false, row({M}), "",
                  Nothing, nullptr, nullptr},
        ClickCase{"older_m_leaves_the_categories", Older, false, 0, NM, row({M, OT, C}, "N"), false,
                  row({NM, OT, C}, "N"), "3", NonSolvantaProc, "Non-Solvanta Type was changed under Others", nullptr},
        ClickCase{"older_category_group_is_a_to_c", Older, false, 0, C, row({NM, A}, "Y"), false, row({NM, C}, "Y"),
                  "C", NonSolvantaProc, "Non-Solvanta Category was changed under Miscellaneous", nullptr},
        ClickCase{"older_nc_toggles_an_equipment_item_at_twk", Older, true, OthersTab, NC, row({}, "N"), true,
                  row({}, "Y"), "", NonSolvantaProc, nullptr, "Y"},
        ClickCase{"older_nc_toggles_back", Older, true, OthersTab, NC, row({}, "Y"), true, row({}, "N"), "",
                  NonSolvantaProc, nullptr, "N"},
        ClickCase{"older_nc_leaves_an_item_of_another_section", Older, true, OthersTab, NC, row({}, "N"), false,
                  row({}, "N"), "", NonSolvantaProc, nullptr, nullptr},
        ClickCase{"older_nc_leaves_a_covered_item", Older, true, OthersTab, NC, row({M}, "N"), true, row({M}, "N"), "",
                  SectionObject, nullptr, nullptr},
        ClickCase{"older_nc_elsewhere_than_twk_only_writes", Older, false, OthersTab, NC, row({}, "N"), true,
                  row({}, "N"), "", NonSolvantaProc, nullptr, nullptr},
        ClickCase{"older_type_click_on_an_equipment_row_stores_its_own_flag", Older, true, OthersTab, RB,
                  row({NM}, "Y"), true, row({NM, RB}, "Y"), "1", NonSolvantaProc,
                  "Non-Solvanta Type was changed under Room and Board", "Y"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ColumnWidths, follow_the_list_width)
{
    // W = 14000: w0 = 1000, mark = 600, description = 8000 - 3.75 * 600 = 5750, code = 1200.
    const Widths n = columnWidths(Newer, false, 0, 14000);
    EXPECT_EQ(n.mark, 600);
    EXPECT_EQ(n.description, 5750);
    EXPECT_EQ(n.code, 1200);
    EXPECT_EQ(n.last, 600);
    // Without the last column the description takes up its room: 8000 - 3 * 600 = 6200.
    const Widths o = columnWidths(Older, false, OthersTab, 14000);
    EXPECT_EQ(o.description, 6200);
    EXPECT_EQ(o.last, 0); // NC hidden
    // With twk set the last column is back, so the Older widths equal the Newer ones.
    const Widths twk = columnWidths(Older, true, OthersTab, 14000);
    EXPECT_EQ(twk.description, 5750);
    EXPECT_EQ(twk.last, 600);
}

} // namespace
