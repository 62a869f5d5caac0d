/*
 * Checks the out-patient rules on plain values, without any grid or widget. One fixed set of rates
 * feeds the ceilings and the re-caps; the totals and the credit memo then work on three rows, in
 * the order drugs, others and operating room. The spreads divide a package over the bills of such
 * rows, and the last part allots doctors' fees. Rules that change rows do so in place, so a test
 * that compares two rules gives each its own copy of the same start.
 */
#include "computation/core/outpatientRules.h"

#include <gtest/gtest.h>

using namespace moneyRules;

namespace outpatient_rules_test {

Money m(qint64 pesos, qint64 centavos = 0)
{
    return Money{pesos * 100 + centavos};
}

RateSet rates(bool hasOrRates)
{
    // The drugs ceiling of 1000 and the others ceiling of 600 are the numbers the cases below are
    // built around. Slot 0 of the operating room rates stands for no case, so case C takes slot 3,
    // which is 300.
    RateSet r;
    r.drugs = m(1000);
    r.others = m(600);
    r.orByBand = {Money{}, m(100), m(200), m(300), m(400)};
    r.hasOrRates = hasOrRates;
    return r;
}

// ---- ceilings ------------------------------------------------------------------------------------

struct CeilingCase
{
    const char *name;
    CaseBand band;
    bool hasOrRates;
    // Empty when the relative value falls in no band. That matters only when the type has
    // operating room rates of its own.
    std::optional<Money> ruvRate;
    CellChange orCell;
};

class OutPatientCeilings : public testing::TestWithParam<CeilingCase>
{
};

// A ceiling is a change to a cell, not just an amount: keep leaves the cell alone, write puts an
// amount there and empty clears it. Room and board is kept in each case, and without a case the
// drugs and others are kept too.
TEST_P(OutPatientCeilings, write_three_rows_and_pick_the_or_rate)
{
    const CeilingCase &c = GetParam();
    const auto out = outPatientCeilings(rates(c.hasOrRates), c.band, c.ruvRate);
    EXPECT_EQ(out[RoomAndBoard], CellChange::keep());
    if (c.band == CaseBand::None) {
        EXPECT_EQ(out[Drugs], CellChange::keep());
        EXPECT_EQ(out[Others], CellChange::keep());
    } else {
        EXPECT_EQ(out[Drugs], CellChange::write(m(1000)));
        EXPECT_EQ(out[Others], CellChange::write(m(600)));
    }
    EXPECT_EQ(out[OperatingRoom], c.orCell);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, OutPatientCeilings,
    testing::Values(
        CeilingCase{"no_case_writes_nothing", CaseBand::None, false, std::nullopt, CellChange::keep()},
        // without O.R. rows of the type the case's band is taken, whatever the relative value
        CeilingCase{"no_or_rows_case_c_takes_the_third_band", CaseBand::C, false, m(999), CellChange::write(m(300))},
        CeilingCase{"or_rows_take_the_relative_value_rate", CaseBand::A, true, m(750), CellChange::write(m(750))},
        CeilingCase{"or_rows_without_a_band_of_the_value_empty_the_cell", CaseBand::B, true, std::nullopt,
                    CellChange::empty()}),
    [](const auto &info) { return std::string(info.param.name); });

// ---- re-caps ---------------------------------------------------------------------------------------

struct RecapCase
{
    const char *name;
    // In pesos. The claimable amount goes into the actual column of the drugs row and the insurer
    // amount into its insurer column.
    qint64 claimableDrugs, insurerDrugs;
    qint64 expectedAfterSlashing;                 // drugs insurer after slashing
    std::optional<qint64> expectedLeavingTheGrid; // drugs insurer after an edit; nullopt unchanged
};

class OutPatientRecaps : public testing::TestWithParam<RecapCase>
{
};

// Compares two re-caps of the same rows. After slashing, the drugs insurer becomes the smaller of
// the claimable amount and the ceiling, whatever it was. On leaving the grid it is lowered only if
// it exceeds the claimable amount. With 1500 claimable and 1200 insured, slashing gives 1000 while
// the edit leaves 1200.
TEST_P(OutPatientRecaps, cap_drugs_and_others_and_never_the_or_row)
{
    const RecapCase &c = GetParam();
    OutPatientRows rows{};
    rows[0] = {m(2000), m(c.insurerDrugs), Money{}, m(c.claimableDrugs)};
    rows[2] = {m(5000), m(4500), Money{}, m(100)}; // O.R. insurer far above its claimable amount
    // Each re-cap works on its own copy, since it overwrites the rows it is given.
    OutPatientRows slashed = rows;
    recapRowsAfterSlashing(slashed, rates(false));
    EXPECT_EQ(slashed[0].insurer, m(c.expectedAfterSlashing));
    EXPECT_EQ(slashed[2].insurer, m(4500));

    OutPatientRows edited = rows;
    const std::vector<int> changed = recapRowsOnLeavingGrid(edited, rates(false));
    EXPECT_EQ(edited[0].insurer, m(c.expectedLeavingTheGrid.value_or(c.insurerDrugs)));
    // The returned list names only rows that really changed. The others row, all zeros here, must
    // not appear in it, or the list would not be empty in the cases where drugs stay.
    EXPECT_EQ(changed.empty(), !c.expectedLeavingTheGrid.has_value());
    EXPECT_EQ(edited[2].insurer, m(4500));
}

INSTANTIATE_TEST_SUITE_P(
    Rules, OutPatientRecaps,
    testing::Values(RecapCase{"claimable_below_the_ceiling", 800, 800, 800, std::nullopt},
                    RecapCase{"claimable_above_the_ceiling", 1500, 1000, 1000, std::nullopt},
                    // raised above the claimable amount: down to the ceiling when the claimable amount exceeds it
                    RecapCase{"raised_above_claimable_and_ceiling", 1500, 1800, 1000, 1000},
                    RecapCase{"raised_above_a_claimable_below_the_ceiling", 700, 900, 700, 700},
                    // between the ceiling and the claimable amount it stays
                    RecapCase{"between_ceiling_and_claimable_stays", 1500, 1200, 1000, std::nullopt}),
    [](const auto &info) { return std::string(info.param.name); });

// ---- totals and credit memo ---------------------------------------------------------------------

TEST(OutPatientTotals, copy_the_current_row_and_follow_the_insurer_only_when_asked)
{
    // The members of a row are, in order, the bill, the insurer's share, the patient's share and
    // the actual amount. The patient amounts 1, 2 and 3 do not fit the bills, so a recomputed
    // share is easy to tell from a kept one.
    const OutPatientRows start{GridRow{m(1500), m(1000), m(1), m(1200)}, GridRow{m(800), m(300), m(2), m(800)},
                               GridRow{m(400), m(0), m(3), m(0)}};
    OutPatientRows plain = start;
    // With default options the rows are only summed: the odd patient amounts are kept and give 6.
    const GridRow t = totalsEvent(plain, {});
    EXPECT_EQ(plain, start);
    EXPECT_EQ(t.insurer, m(1300));
    EXPECT_EQ(t.patient, m(6));
    EXPECT_EQ(t.actual, m(2000));

    OutPatientRows withCaseRate = start;
    // Row 0 is the current one and both switches are on. Only that row's actual amount is replaced
    // by its insurer share, 1200 to 1000; row 1 keeps its 800 although its insurer share is 300.
    // The patient shares of all three rows become bill less insurer, 500 + 500 + 400 = 1400, and
    // the totals are taken after these changes.
    const GridRow t2 = totalsEvent(withCaseRate, {0, true, true});
    EXPECT_EQ(withCaseRate[0].actual, m(1000));
    EXPECT_EQ(withCaseRate[1].actual, m(800));
    EXPECT_EQ(withCaseRate[0].patient, m(500));
    EXPECT_EQ(withCaseRate[2].patient, m(400));
    EXPECT_EQ(t2.patient, m(1400));
    EXPECT_EQ(t2.actual, m(1800));
}

TEST(OutPatientCreditMemo, moves_the_insurer_shares_into_the_memo_and_the_actual_column)
{
    // The actual amounts of 1800 and 700 differ from the insurer shares, so the checks below can
    // see them being overwritten.
    OutPatientRows rows{GridRow{m(2000), m(1000), m(1000), m(1800)}, GridRow{m(700), m(250, 50), m(449, 50), m(700)},
                        GridRow{m(0), m(0), m(0), m(0)}};
    const CategoryAmounts memo = creditMemoOutPatient(rows);
    // The rows land in the memo by category, not by row number: row 0 goes to slot 2, drugs, and
    // row 1 to slot 3, others. Each insurer share is taken before it is set to zero, and the
    // patient then carries the whole bill.
    EXPECT_EQ(memo, (CategoryAmounts{Money{}, Money{}, m(1000), m(250, 50), Money{}}));
    EXPECT_EQ(rows[0], (GridRow{m(2000), Money{}, m(2000), m(1000)}));
    EXPECT_EQ(rows[1], (GridRow{m(700), Money{}, m(700), m(250, 50)}));
    EXPECT_EQ(rows[2], (GridRow{}));
}

// ---- spreads ---------------------------------------------------------------------------------------

struct SpreadCase
{
    const char *name;
    // The amount and the bills are in pesos, unlike the shares.
    qint64 amount;
    std::vector<qint64> bills;
    std::vector<qint64> shares; // centavos
    bool matched;
};

class SpreadFollowingRows : public testing::TestWithParam<SpreadCase>
{
};

// Each row's part of the bills is rounded to a number of decimals and multiplied by the amount. If
// the shares do not add up to the amount, the pass is repeated with more decimals up to a bound,
// and no difference is pushed into a last row. For 3500 over 1000, 2000 and 4000 the ratios 0.14,
// 0.29 and 0.57 give 490, 1015 and 1995, which add up at once.
TEST_P(SpreadFollowingRows, shares_in_rounded_proportions_without_a_remainder)
{
    const SpreadCase &c = GetParam();
    std::vector<Money> bills;
    for (qint64 b : c.bills)
        bills.push_back(m(b));
    const Spread s = spreadFollowingRows(m(c.amount), bills);
    ASSERT_EQ(s.shares.size(), c.shares.size());
    for (size_t i = 0; i < c.shares.size(); ++i)
        EXPECT_EQ(s.shares[i], Money{c.shares[i]}) << "row " << i;
    // Tells whether the shares add up. Three thirds of 100 end as 33.33 each, 99.99 in all, so the
    // flag is false and the shares are still returned.
    EXPECT_EQ(s.matched, c.matched);
    EXPECT_LE(s.decimals, spreadMaxDecimals);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, SpreadFollowingRows,
    testing::Values(
        // two-decimal ratios 0.14, 0.29, 0.57 add up: the first pass stands, not the exact proportions
        SpreadCase{"first_pass_accepted", 3500, {1000, 2000, 4000}, {49000, 101500, 199500}, true},
        // 250 + 380 + 380 misses 1000.00; three decimals give 250, 375, 375
        SpreadCase{"second_pass_with_three_decimals", 1000, {1000, 1500, 1500}, {25000, 37500, 37500}, true},
        // three thirds never add up: the bound ends it with the last pass's shares
        SpreadCase{"bound_reached_three_thirds", 100, {100, 100, 100}, {3333, 3333, 3333}, false},
        // more than billed: the bills' total is spread, each row its own bill
        SpreadCase{"amount_above_the_bills", 9000, {1200, 800, 500}, {120000, 80000, 50000}, true},
        SpreadCase{"allocations_of_a_thousand", 1000, {1200, 800, 500}, {48000, 32000, 20000}, true},
        SpreadCase{"nothing_billed", 500, {0, 0, 0}, {0, 0, 0}, true}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(PackageSplit, takes_the_case_rates_amounts_only_above_the_bills_total)
{
    // The three amounts add up to 6400, the bills below to 4000. The package is compared with the
    // bills' total, not row by row.
    const std::array<Money, 3> caseRate{m(3000), m(2500), m(900)};
    const std::vector<Money> bills{m(1000), m(2000), m(1000)};
    const PackageSplit above = packageSplit(m(6400), true, caseRate, bills);
    EXPECT_TRUE(above.fromCaseRate);
    EXPECT_EQ(above.shares, (std::vector<Money>{m(3000), m(2500), m(900)})); // even above a row's bill

    // 2000 is half of the 4000 billed, so the spread by the bills gives each row half of its bill.
    const PackageSplit within = packageSplit(m(2000), true, caseRate, bills);
    EXPECT_FALSE(within.fromCaseRate);
    EXPECT_EQ(within.shares, (std::vector<Money>{m(500), m(1000), m(500)}));

    // no case-rate row: a hospital part of 0, and 0.00 everywhere, also on a visit with no bill at all
    EXPECT_EQ(packageSplit(m(2000), false, caseRate, bills).shares, (std::vector<Money>(3, Money{})));
    // A package of 0 is not above a bill of 0, so the case rate's amounts stay out even though the
    // row exists.
    const PackageSplit nothing = packageSplit(Money{}, true, caseRate, {Money{}, Money{}, Money{}});
    EXPECT_FALSE(nothing.fromCaseRate);
    EXPECT_EQ(nothing.shares, (std::vector<Money>(3, Money{})));
}

// The two slots are added first and the sum is then held to the bill, the third argument: 3000 +
// 1500 = 4500 stays under 10000 but falls to 4000 under a bill of 4000.
TEST(OutPatientAllocationAmount, is_the_smaller_of_the_bill_and_the_two_slots)
{
    EXPECT_EQ(outPatientAllocationAmount(m(3000), m(1500), m(10000)), m(4500));
    EXPECT_EQ(outPatientAllocationAmount(m(3000), m(1500), m(4000)), m(4000));
    EXPECT_EQ(outPatientAllocationAmount(m(3000), Money{}, m(3000)), m(3000));
}

// ---- doctors' fees ---------------------------------------------------------------------------------

struct FeeCase
{
    const char *name;
    std::vector<DoctorFeeRow> rows;
    OutPatientFeeOptions options;
    std::vector<DoctorFeeChange> expected;
};

DoctorFeeRow doctor(const char *role, qint64 actual, qint64 insurer = 0)
{
    // The flag marks the row as having a doctor's name; a row without one is never allotted a fee,
    // as the unnamed case shows.
    return {QString::fromLatin1(role), true, m(actual), m(insurer)};
}

DoctorFeeChange write(qint64 pesos)
{
    // Write puts an amount fixed by the rule, while CopyActual carries the row's own actual fee.
    // Both are compared, so the right amount reached by the other way still fails.
    return {DoctorFeeChange::Write, m(pesos)};
}

DoctorFeeChange copy(qint64 pesos)
{
    return {DoctorFeeChange::CopyActual, m(pesos)};
}

// A default change leaves the cell as it is.
const DoctorFeeChange keep{};

class OutPatientRvsFees : public testing::TestWithParam<FeeCase>
{
};

// PCF 40.00 and 500 units: an RVS amount of 20,000.00, the anaesthetists' share 6,000.00.
TEST_P(OutPatientRvsFees, allocate_the_first_surgeon_and_anaesthetist)
{
    const FeeCase &c = GetParam();
    EXPECT_EQ(allocateRvsFeesOutPatient(c.rows, rvsAmount(500, 40), {}, c.options), c.expected);
}

// A fee is set against the full amount, 20000 or 6000: reaching it writes that amount, staying
// below copies the fee. The ceilings are lower, 16000 and 5000, and go to rows with a zero fee.
// Surgeons and anaesthetists draw on separate ceilings. Two surgeon fees of 10000 take 16000 to
// 6000 and then to -4000, yet the second is still copied whole, and the zero-fee row after them
// gets 0, not a negative amount.
INSTANTIATE_TEST_SUITE_P(
    Rules, OutPatientRvsFees,
    testing::Values(
        FeeCase{
            "actual_fee_reaching_the_amount", {doctor("S", 25000), doctor("A", 8000)}, {}, {write(20000), write(6000)}},
        FeeCase{"actual_fee_below_the_amount", {doctor("S", 15000), doctor("A", 4000)}, {}, {copy(15000), copy(4000)}},
        // an insurer fee above the ceiling is left as it is
        FeeCase{"insurer_fee_above_the_ceiling", {doctor("S", 25000, 17000)}, {}, {keep}},
        FeeCase{"zero_fees_take_the_ceilings", {doctor("S", 0), doctor("A", 0)}, {}, {write(16000), write(5000)}},
        // two rows loaded as "S": the ceiling falls to 6000 and then below 0; a later zero-fee row gets 0.00
        FeeCase{"repeated_surgeons_lower_the_ceiling",
                {doctor("S", 10000), doctor("S", 10000), doctor("S", 0)},
                {},
                {copy(10000), copy(10000), write(0)}},
        FeeCase{"second_members_and_others_untouched",
                {doctor("S2", 25000), doctor("A2", 0), doctor("P", 0), doctor("C", 3000)},
                {},
                {keep, keep, keep, keep}},
        FeeCase{"unnamed_row_untouched", {DoctorFeeRow{QStringLiteral("S"), false, Money{}, Money{}}}, {}, {keep}},
        FeeCase{"hospital_skipping_rows_with_fees",
                {doctor("S", 25000), doctor("A", 0)},
                {true, false},
                {keep, write(5000)}},
        // a fee reaching the amount keeps its cell but still lowers the ceiling, below the next surgeon fee
        FeeCase{"hospital_keeping_reached_fees",
                {doctor("S", 25000, 100), doctor("S", 3000), doctor("A", 2000)},
                {false, true},
                {keep, keep, copy(2000)}}),
    [](const auto &info) { return std::string(info.param.name); });

// Halves go to the even unit before the rate is applied: 12.5 counts as 12 and pays the surgeon 12
// x 40 = 480, while 13.5 counts as 14 and pays 560. The anaesthetist gets 30% of the surgeon's
// fee, 144. The physician's 250 does not depend on the units, not even when they are 0.
TEST(OutPatientRoleFees, round_the_units_half_to_even_and_pay_the_physician_flat)
{
    const RoleFeeRates rates = outPatientRoleFeeRates();
    EXPECT_EQ(roleFee(FeeRole::Surgeon, 0, 12.5, rates), m(480));
    EXPECT_EQ(roleFee(FeeRole::Anaesthetist, 0, 12.5, rates), m(144));
    EXPECT_EQ(roleFee(FeeRole::Physician, 0, 12.5, rates), m(250));
    EXPECT_EQ(roleFee(FeeRole::Physician, 9, 0, rates), m(250));
    EXPECT_EQ(roleFee(FeeRole::Surgeon, 0, 13.5, rates), m(560));
}

} // namespace outpatient_rules_test
