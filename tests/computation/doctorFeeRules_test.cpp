/*
 * Checks the two fee rules for doctors as plain calculations, without a database. allocateRvsFees
 * takes the grid's rows with an RVS amount and must answer one change per row, in the same order,
 * because earlier rows use up the ceiling for later ones of their kind. roleFee is checked
 * separately for a single role.
 */
#include "computation/core/doctorFeeRules.h"

#include <gtest/gtest.h>

using namespace moneyRules;

namespace doctor_fee_rules_test {

// Money is built from centavos, so whole pesos are multiplied by 100.
Money m(qint64 pesos)
{
    return Money{pesos * 100};
}

DoctorFeeRow row(const char *role, qint64 actual, qint64 insurer)
{
    return {QString::fromLatin1(role), true, m(actual), m(insurer)};
}

using C = DoctorFeeChange;

struct AllocCase
{
    const char *name;
    std::vector<DoctorFeeRow> rows;
    qint64 rvs;
    RvsFeeOptions options;
    std::vector<DoctorFeeChange> expected;
};

class Allocate : public testing::TestWithParam<AllocCase>
{
};

TEST_P(Allocate, runs_the_ceilings_down_in_grid_order)
{
    const AllocCase &c = GetParam();
    EXPECT_EQ(allocateRvsFees(c.rows, m(c.rvs), {}, c.options), c.expected);
}

// Takes the defaults of RvsFeeOptions, so the filling cases below also depend on those defaults.
const RvsFeeOptions fills{};
const RvsFeeOptions noFill{false, false};

// An empty {} in the expected list means the row is left alone. The second case differs from the
// first only in the 7000 already on its second row, which is above the 6000 left (16000 - 10000),
// so nothing is copied. In the exhausted case 16000 less two fees of 10000 would be -4000, and 0
// is written instead.
INSTANTIATE_TEST_SUITE_P(
    Rules, Allocate,
    testing::Values(
        // 16000 then 6000 left: both copy their actual fee
        AllocCase{"two_surgeons_copy_their_fees",
                  {row("S", 10000, 0), row("S2", 10000, 0)},
                  12000,
                  fills,
                  {{C::CopyActual, m(10000)}, {C::CopyActual, m(10000)}}},
        AllocCase{"a_fee_above_the_remaining_ceiling_is_passed_over",
                  {row("S", 10000, 0), row("S2", 10000, 7000)},
                  12000,
                  fills,
                  {{C::CopyActual, m(10000)}, {}}},
        // the anaesthetist gets 0.3 x 10000; the surgeon is still tested against the full 16000
        AllocCase{"kinds_keep_their_own_ceilings",
                  {row("A", 4000, 0), row("S", 20000, 0)},
                  10000,
                  fills,
                  {{C::Write, m(3000)}, {C::Write, m(10000)}}},
        AllocCase{
            "zero_fee_surgeon_gets_the_remaining_ceiling", {row("S", 0, 0)}, 20000, fills, {{C::Write, m(16000)}}},
        // the remainder never goes below 0.00
        AllocCase{"exhausted_ceiling_gives_zero_not_negative",
                  {row("S", 10000, 0), row("S2", 10000, 0), row("S3", 0, 0)},
                  17000,
                  fills,
                  {{C::CopyActual, m(10000)}, {C::CopyActual, m(10000)}, {C::Write, m(0)}}},
        AllocCase{
            "without_filling_an_empty_fee_stays_empty", {row("S", 0, 0), row("A", 20000, 0)}, 10000, noFill, {{}, {}}},
        AllocCase{"physicians_and_cardiologists_are_untouched",
                  {row("P", 100, 0), row("C2", 0, 0), row("", 5, 0)},
                  10000,
                  fills,
                  {{}, {}, {}}},
        AllocCase{"skipped_entirely", {row("S", 100, 0)}, 10000, {true, true}, {{}}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(RoleFee, physician_by_days_surgeon_and_anaesthetist_by_units)
{
    // 250 a day, counted for at most 4 days: 3 days give 750, and the fifth day adds nothing to
    // 1000.
    EXPECT_EQ(roleFee(FeeRole::Physician, 4, 0), m(1000));
    EXPECT_EQ(roleFee(FeeRole::Physician, 5, 0), m(1000));
    EXPECT_EQ(roleFee(FeeRole::Physician, 3, 0), m(750));
    EXPECT_EQ(roleFee(FeeRole::Surgeon, 1, 12.5), m(480)); // 12.5 to the even 12
    // Halves go to the even unit, here 14, and 14 x 40 = 560.
    EXPECT_EQ(roleFee(FeeRole::Surgeon, 1, 13.5), m(560));
    // 10 x 12, where 12 is 0.3 of the surgeon's 40 per unit.
    EXPECT_EQ(roleFee(FeeRole::Anaesthetist, 1, 10), m(120));
}

} // namespace doctor_fee_rules_test
