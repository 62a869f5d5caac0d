/*
 * Checks the schedule's money rules as plain functions on fixed amounts, with no screen or
 * database. One small rate set feeds the ceiling tests; the later ones pass their amounts
 * directly. Results come as a change to a cell (write, keep or empty) or as an optional amount, so
 * "leave the cell alone" stays distinct from "write zero".
 */
#include "computation/core/scheduleRules.h"

#include <gtest/gtest.h>

using namespace moneyRules;

namespace schedule_rules_test {

// Money counts centavos, so m(333, 33) holds 33333. The centavos are added even to negative pesos:
// m(-1, 50) would be -0.50.
Money m(qint64 pesos, qint64 centavos = 0)
{
    return Money{pesos * 100 + centavos};
}

// Each rate is a different amount, so a test that reads the wrong category or band fails. Band C
// reads 3,000.00, the slot at index 3.
RateSet schedule()
{
    RateSet r;
    r.roomAndBoardPerDay = m(500);
    r.drugs = m(4000);
    r.others = m(2000);
    r.orByBand = {Money{}, m(1000), m(2000), m(3000), m(4000)};
    r.hasOrRates = true;
    return r;
}

TEST(Ceilings, room_and_board_is_days_times_the_daily_rate)
{
    EXPECT_EQ(roomAndBoardCeiling(3, m(500)), m(1500));
    EXPECT_EQ(roomAndBoardCeiling(0, m(500)), m(0));
    // Exact to the centavo: 45 x 33333 = 1499985.
    EXPECT_EQ(roomAndBoardCeiling(45, m(333, 33)), m(14999, 85));
}

TEST(Ceilings, follow_the_case_band_and_the_relative_value)
{
    const RateSet r = schedule();
    // Two days at 500.00 give 1,000.00; with no relative value the O.R. ceiling comes from the
    // band.
    auto c = ceilings(r, CaseBand::C, 2, false, false, std::nullopt);
    EXPECT_EQ(c[RoomAndBoard], CellChange::write(m(1000)));
    EXPECT_EQ(c[Drugs], CellChange::write(m(4000)));
    EXPECT_EQ(c[Others], CellChange::write(m(2000)));
    EXPECT_EQ(c[OperatingRoom], CellChange::write(m(3000)));

    // room only leaves the other three cells alone
    c = ceilings(r, CaseBand::A, 2, true, false, std::nullopt);
    EXPECT_EQ(c[Drugs], CellChange::keep());
    EXPECT_EQ(c[OperatingRoom], CellChange::keep());

    // a relative value takes its own rate; one without a rate row empties the cell
    EXPECT_EQ(orCeiling(r, CaseBand::A, true, m(2500)), CellChange::write(m(2500)));
    EXPECT_EQ(orCeiling(r, CaseBand::A, true, std::nullopt), CellChange::empty());

    // no O.R. rows at all keeps the cell; no case option writes no ceiling
    RateSet noOr = r;
    noOr.hasOrRates = false;
    EXPECT_EQ(orCeiling(noOr, CaseBand::B, false, std::nullopt), CellChange::keep());
    for (const CellChange &cell : ceilings(r, CaseBand::None, 3, false, false, std::nullopt))
        EXPECT_EQ(cell, CellChange::keep());
}

TEST(Shares, insurer_capped_at_the_claimable_and_the_patient_pays_the_rest)
{
    // 3 days at 500 against a claimable 1,200.00 and a bill of 1,800.00
    const Money ceiling = roomAndBoardCeiling(3, m(500));
    // The cap applies only when the claimable is strictly below the ceiling of 1,500.00; an equal
    // claimable does not trigger it.
    EXPECT_TRUE(capsAtClaimable(m(1200), ceiling));
    EXPECT_EQ(patientShare(m(1800), m(1200)), m(600));
    EXPECT_FALSE(capsAtClaimable(m(1500), ceiling));
    EXPECT_FALSE(capsAtClaimable(m(2000), ceiling));
    // the insurer may exceed the bill: the patient share goes negative
    EXPECT_EQ(patientShare(m(1000), m(1500)), m(-500));
    // Negative amounts count too: 1.10 + 2.20 + 0.70 - 1.00 = 3.00.
    EXPECT_EQ(categoryTotal({Money{}, m(1, 10), m(2, 20), m(0, 70), m(-1)}), m(3));
}

// Amounts are whole pesos; an empty `expected` means the insurer cell is left as it is.
struct Recap
{
    const char *name;
    qint64 ceiling, claimable, insurer;
    std::optional<qint64> expected;
};

class LeavingGrid : public testing::TestWithParam<Recap>
{
};

TEST_P(LeavingGrid, lowers_only_an_amount_above_the_claimable)
{
    const Recap &c = GetParam();
    const auto got = recapOnLeavingGrid(m(c.ceiling), m(c.claimable), m(c.insurer));
    // Must stop the test on a mismatch, since `expected` is dereferenced below once `got` holds a
    // value.
    ASSERT_EQ(got.has_value(), c.expected.has_value());
    if (got) {
        EXPECT_EQ(*got, m(*c.expected));
    }
}

// The claimable is the trigger, not the ceiling: 2,800 stays although it exceeds the ceiling of
// 2,500. Each name becomes part of a test name, so it must be unique, in letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Rules, LeavingGrid,
                         testing::Values(Recap{"down_to_the_ceiling", 2500, 3000, 5000, 2500},
                                         Recap{"down_to_the_claimable", 4000, 3000, 5000, 3000},
                                         Recap{"within_the_claimable_stays", 2500, 3000, 2800, std::nullopt},
                                         Recap{"equal_stays", 2500, 3000, 3000, std::nullopt}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(RecapAfterSlashing, takes_the_claimable_when_the_ceiling_covers_it)
{
    // The lower of ceiling and claimable, whatever the insurer's present amount.
    EXPECT_EQ(recapAfterSlashing(m(4000), m(3000)), m(3000));
    EXPECT_EQ(recapAfterSlashing(m(3000), m(3000)), m(3000));
    EXPECT_EQ(recapAfterSlashing(m(2500), m(3000)), m(2500));
}

TEST(OperationSize, writes_the_fixed_amount_only_over_an_or_bill)
{
    // The bill only has to be above zero; its size does not limit the fixed amount.
    EXPECT_EQ(operationAmount(OperationSize::Minor, m(1)), m(1200));
    EXPECT_EQ(operationAmount(OperationSize::Medium, m(1)), m(1500));
    EXPECT_EQ(operationAmount(OperationSize::Major, m(1)), m(3500));
    EXPECT_EQ(operationAmount(OperationSize::Major, m(0)), std::nullopt);
    EXPECT_EQ(operationAmount(OperationSize::None, m(100)), std::nullopt);
}

TEST(CreditMemo, moves_the_insurer_share_into_the_memo)
{
    // The patient takes the second set whole, 150.00 and not the 50.00 beyond the insurer's
    // 100.00.
    const CreditMemo cm =
        creditMemoMove({Money{}, m(100), m(200), m(300), m(400)}, {Money{}, m(150), m(250), m(350), m(450)});
    EXPECT_EQ(cm.memo, (CategoryAmounts{Money{}, m(100), m(200), m(300), m(400)}));
    EXPECT_EQ(cm.insurer, CategoryAmounts{});
    EXPECT_EQ(cm.patient, (CategoryAmounts{Money{}, m(150), m(250), m(350), m(450)}));
}

} // namespace schedule_rules_test
