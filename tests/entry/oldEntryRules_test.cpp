/*
 * Checks which numbered row a doctor gets from a list of type codes, and which caption a row
 * carries. The parameterised test passes a case's codes and placement to placeComputedDoctors and
 * compares the whole result in order. The expected rows interleave three roles: physicians at 1,
 * 4, 7, surgeons at 2, 5, 8, anaesthetists at 3, 6, 9. A 0 means the doctor got no row.
 */
#include "entry/oldEntryRules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace old_entry_rules_test {

using oldEntry::Placement;

struct PlacementCase
{
    // Becomes the suffix of the test's name, so it must be unique and hold just letters, digits
    // and underscores.
    const char *name;
    Placement placement;
    QStringList types;
    // Parallel to types: entry i is the row expected for code i, so both lists need the same
    // length.
    std::vector<int> rows;
};

class ComputedDoctorRows : public testing::TestWithParam<PlacementCase>
{
};

TEST_P(ComputedDoctorRows, land_in_their_rows_and_never_over_another)
{
    const PlacementCase &c = GetParam();
    EXPECT_EQ(oldEntry::placeComputedDoctors(c.types, c.placement), c.rows);
}

const QString P = QStringLiteral("P"), P2 = QStringLiteral("P2"), P3 = QStringLiteral("P3"), P4 = QStringLiteral("P4"),
              S = QStringLiteral("S"), S2 = QStringLiteral("S2"), S3 = QStringLiteral("S3"), S4 = QStringLiteral("S4"),
              S5 = QStringLiteral("S5"), A = QStringLiteral("A"), A2 = QStringLiteral("A2"), A3 = QStringLiteral("A3"),
              A4 = QStringLiteral("A4"), C = QStringLiteral("C");

// A row is 3 * (number - 1) plus 1, 2 or 3 for the role, so S5 lands at 3 * 4 + 2 = 14. Under
// Reload a leading P4 still takes row 1, as the first physician listed.
INSTANTIATE_TEST_SUITE_P(
    OldEntry, ComputedDoctorRows,
    testing::Values(
        PlacementCase{"new_physicians_by_number", Placement::NewAdmission, {P, P2, P3, P4}, {1, 4, 7, 10}},
        PlacementCase{"new_surgeons_to_the_fifth", Placement::NewAdmission, {S, S2, S3, S4, S5}, {2, 5, 8, 11, 14}},
        PlacementCase{"new_anaesthetists_by_number", Placement::NewAdmission, {A, A2, A3, A4}, {3, 6, 9, 12}},
        // A second bare "S" has no pair of its own: its count gives it the second surgeon's row.
        PlacementCase{"new_bare_letters_by_count", Placement::NewAdmission, {S, S, A, A}, {2, 5, 3, 6}},
        PlacementCase{"new_row_taken_once", Placement::NewAdmission, {P, P3, P3}, {1, 7, 0}},
        PlacementCase{"a_sixth_gets_no_row", Placement::NewAdmission, {P, P, P, P, P, P}, {1, 4, 7, 10, 13, 0}},
        PlacementCase{"a_cardiologist_counts_as_physician", Placement::NewAdmission, {C, P}, {1, 4}},
        PlacementCase{"reload_fifth_physician_below", Placement::Reload, {P, P2, P3, P4, P}, {1, 4, 7, 10, 13}},
        PlacementCase{"reload_fourth_surgeon_and_anaesthetist",
                      Placement::Reload,
                      {S, S2, S3, S4, A, A2, A3, A4},
                      {2, 5, 8, 11, 3, 6, 9, 12}},
        PlacementCase{"reload_early_p4_as_any_physician", Placement::Reload, {P4, P}, {1, 4}},
        PlacementCase{"visit_numbered_surgeon_keeps_its_role", Placement::NewVisit, {S, S2, A}, {2, 5, 3}},
        PlacementCase{"visit_physicians_by_count", Placement::NewVisit, {P, P2, P3, P4}, {1, 4, 7, 10}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(OldEntryDoctorRows, captions_and_rows_of_the_roles)
{
    EXPECT_EQ(oldEntry::doctorRowCaption(1), QStringLiteral("Physician 1"));
    EXPECT_EQ(oldEntry::doctorRowCaption(2), QStringLiteral("Surgeon 1 "));
    EXPECT_EQ(oldEntry::doctorRowCaption(12), QStringLiteral("Anesthesiologist 4"));
    // Row 13 can hold a fifth physician, as the cases above expect, yet it has no caption.
    EXPECT_EQ(oldEntry::doctorRowCaption(13), QString());
    EXPECT_EQ(oldEntry::doctorRow(oldEntry::Role::Surgeon, 5), 14);
    EXPECT_EQ(oldEntry::doctorRow(oldEntry::Role::Physician, 6), 0);
}

} // namespace old_entry_rules_test
