/*
 * Checks the rules for placing doctors and totalling charges with literal inputs, without opening
 * a form or a database. Doctor placement is table-driven, with one named test for each ListCase,
 * while the other tests loop over local tables. Rows come in groups of four, and a result of 0
 * means the code gets no row.
 */
#include "entry/frmEntryRules.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using singleEntry::Placement;

struct ListCase
{
    // Becomes the suffix of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char *name;
    Placement placement;
    QStringList types;
    // One expected row per entry of types, in the same order, because the whole vectors are
    // compared.
    std::vector<int> rows;
};

class ListedDoctors : public testing::TestWithParam<ListCase>
{
};

TEST_P(ListedDoctors, take_their_rows_by_code_and_family_position)
{
    const ListCase &c = GetParam();
    EXPECT_EQ(singleEntry::placeListedDoctors(c.types, c.placement), c.rows);
}

const QStringList Regular{"P", "S", "C", "A", "P2", "S2", "C2", "A2", "P3", "S3", "C3", "A3", "P4", "S4", "C4", "A4"};

// A doctor without a row still uses up a position: after an early P4, the next P is physician two
// and takes row 4 + 1 = 5. Unknown letters count with the physicians, so X after P also lands in
// row 5.
INSTANTIATE_TEST_SUITE_P(
    Rules, ListedDoctors,
    testing::Values(
        ListCase{"regular_list_fills_every_row",
                 Placement::NewAdmission,
                 Regular,
                 {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}},
        ListCase{"regular_list_on_reload",
                 Placement::Reload,
                 Regular,
                 {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}},
        ListCase{"roles_in_any_order", Placement::NewAdmission, {"A", "P", "S"}, {4, 1, 2}},
        ListCase{"s2_before_s_has_no_row_nor_the_s_after_it", Placement::NewAdmission, {"S2", "S"}, {0, 0}},
        ListCase{"s2_as_third_surgeon_goes_to_row_10", Placement::NewAdmission, {"S", "S2", "S2"}, {2, 6, 10}},
        ListCase{"plain_letter_as_fourth_takes_the_fourth_row",
                 Placement::NewAdmission,
                 {"C", "C2", "C3", "C"},
                 {3, 7, 11, 15}},
        ListCase{"early_p4_has_no_row_in_a_new_claim", Placement::NewAdmission, {"P4", "P"}, {0, 5}},
        ListCase{"early_p4_counts_as_any_code_on_reload", Placement::Reload, {"P4", "P", "P4"}, {1, 5, 9}},
        ListCase{"fifth_of_a_family_has_no_row", Placement::NewAdmission, {"P", "X", "Y", "Z", "W"}, {1, 5, 9, 13, 0}},
        ListCase{"visit_names_families_by_bare_letter", Placement::Visit, {"P", "S", "S", "C"}, {1, 2, 6, 3}},
        ListCase{"visit_numbered_codes_are_physicians", Placement::Visit, {"S2", "C2"}, {1, 5}},
        ListCase{"visit_fifth_surgeon_has_no_row", Placement::Visit, {"S", "S", "S", "S", "S"}, {2, 6, 10, 14, 0}}),
    [](const auto &info) { return std::string(info.param.name); });

// The number picks the group of four and C is third in it, so C3 gives 4 * 2 + 3 = 11. Letter case
// and outer blanks don't matter.
TEST(SavedCardiologists, go_to_their_codes_row)
{
    const std::pair<const char *, int> cases[] = {{"C", 3},  {"c2", 7}, {" C3 ", 11}, {"C4", 15},
                                                  {"C5", 0}, {"P", 0},  {"", 0}};
    for (const auto &[code, row] : cases)
        EXPECT_EQ(singleEntry::cardiologistRow(QString::fromLatin1(code)), row) << code;
}

TEST(ChargesTotals, recompute_patient_claims_by_ptb_and_cash_medicines)
{
    struct Case
    {
        // Filled by position from plain booleans, so reordering the state's fields would change
        // these cases without a compile error.
        singleEntry::ChargesState state;
        bool recomputes;
        int lastRow;
    };
    const Case cases[] = {
        // ptbYes, cashMeds, direct, entry, allowCashMeds, twk
        {{true, false, true, false, false, false}, true, 5},  {{true, false, false, true, false, false}, false, 5},
        {{false, false, false, true, false, false}, true, 5}, {{false, true, false, true, true, false}, false, 5},
        {{false, true, false, true, false, false}, true, 5}, // the box counts only where allowed
        {{false, true, false, true, true, true}, false, 4},  // TWK leaves row 5 out
        {{false, false, false, true, true, true}, true, 5},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(singleEntry::recomputesPatientClaims(c.state), c.recomputes);
        EXPECT_EQ(singleEntry::lastTotalledRow(c.state), c.lastRow);
    }
}

TEST(ChargesTotals, sum_the_leading_numbers_without_grouping)
{
    // The blank and the word add nothing; 7500 + 1250.5 + 0.005 is 8750.505, which rounds up to
    // 8750.51.
    EXPECT_EQ(singleEntry::columnTotal({"7500.00", "1250.5", "", "abc", "0.005"}), QStringLiteral("8750.51"));
    EXPECT_EQ(singleEntry::columnTotal({"999999.99", "1"}), QStringLiteral("1000000.99"));
    EXPECT_EQ(singleEntry::columnTotal({"100", "-250.25"}), QStringLiteral("-150.25"));
    EXPECT_EQ(singleEntry::columnTotal({}), QStringLiteral("0.00"));
}

} // namespace
