#include "computation/core/caseRateRules.h"

#include <gtest/gtest.h>

using namespace moneyRules;

namespace case_rate_rules_test {

Money m(qint64 pesos, qint64 centavos = 0)
{
    return Money{pesos * 100 + centavos};
}

struct SpreadCase
{
    const char *name;
    qint64 allocated;
    std::vector<qint64> bills;
    std::vector<qint64> shares;
    bool matched;
};

class SpreadAllocated : public testing::TestWithParam<SpreadCase>
{
};

TEST_P(SpreadAllocated, shares_in_proportion_without_a_remainder)
{
    const SpreadCase &c = GetParam();
    std::vector<Money> bills;
    for (qint64 b : c.bills)
        bills.push_back(m(b));
    const Spread s = spreadAllocated(m(c.allocated), bills);
    ASSERT_EQ(s.shares.size(), c.shares.size());
    for (size_t i = 0; i < c.shares.size(); ++i)
        EXPECT_EQ(s.shares[i], Money{c.shares[i]}) << "row " << i;
    EXPECT_EQ(s.matched, c.matched);
    EXPECT_LE(s.decimals, spreadMaxDecimals);
}

INSTANTIATE_TEST_SUITE_P(Rules, SpreadAllocated,
                         testing::Values(
                             // more allocated than billed: each row gets its bill, after rows were worked again
                             SpreadCase{"allocated_above_the_bills", 90, {10, 20, 30}, {1000, 2000, 3000}, true},
                             SpreadCase{"first_pass_matches", 80, {50, 30, 20}, {4000, 2400, 1600}, true},
                             // no number of decimals makes three thirds add up: the bound ends it, no remainder added
                             SpreadCase{"bound_reached", 100, {100, 100, 100}, {3333, 3333, 3333}, false},
                             SpreadCase{"nothing_allocated", 0, {10, 20, 30}, {0, 0, 0}, true},
                             SpreadCase{"nothing_billed", 500, {0, 0, 0}, {0, 0, 0}, true},
                             // centavos times 10^10 outgrows 64 bits: the ninths at ten decimals, exact to the centavo
                             SpreadCase{"large_bills_stay_exact",
                                        9000000000,
                                        {4000000000, 3000000000, 2000000000},
                                        {399999999960, 299999999970, 199999999980},
                                        false}),
                         [](const auto &info) { return std::string(info.param.name); });

CaseRatePackage package()
{
    CaseRatePackage p;
    p.roomAndBoard = m(3000);
    p.drugs = m(2000);
    p.others = m(1000);
    p.operatingRoom = m(0);
    p.amount = m(10000);
    p.pf = m(4000);
    p.hciBasisPoints = 5000;
    p.pfBasisPoints = 1500;
    return p;
}

TEST(CaseRates, first_slot_is_the_package_times_its_repetitions)
{
    const CaseRateAmounts twice = firstCaseRate(package(), 2);
    EXPECT_EQ(twice.categories, (CategoryAmounts{Money{}, m(6000), m(4000), m(2000), m(0)}));
    EXPECT_EQ(twice.amount, m(20000));
    EXPECT_EQ(twice.pf, m(8000));
    // a repetition of 0 or a negative one counts once
    EXPECT_EQ(firstCaseRate(package(), 0), firstCaseRate(package(), 1));
    EXPECT_EQ(firstCaseRate(package(), -3), firstCaseRate(package(), 1));
    EXPECT_EQ(slotAmount(firstCaseRate(package(), 1)), m(6000));
}

TEST(CaseRates, second_slot_spreads_its_hospital_part_over_the_package_proportions)
{
    // 50% of Amount 10000 = 5000 over 3:2:1:0
    CaseRateAmounts second = secondCaseRate(package(), 1);
    EXPECT_EQ(second.categories, (CategoryAmounts{Money{}, m(2500), m(1666, 67), m(833, 33), m(0)}));
    EXPECT_EQ(second.pf, m(1500));
    EXPECT_EQ(slotAmount(second), m(5000));

    // at 100% the part is taken of MedRoomBoard
    CaseRatePackage full = package();
    full.hciBasisPoints = 10000;
    EXPECT_EQ(secondCaseRateHospitalPart(full), m(3000));

    // the rounding rest goes on the largest category
    CaseRatePackage thirds = package();
    thirds.roomAndBoard = m(1);
    thirds.drugs = m(1);
    thirds.others = m(2);
    thirds.amount = m(0, 10); // 50% = 0.05 over 1:1:2
    second = secondCaseRate(thirds, 1);
    EXPECT_EQ(slotAmount(second), Money{5});
    EXPECT_EQ(second.categories[Others], Money{3});

    // four empty categories give 0.00 in each
    CaseRatePackage empty = package();
    empty.roomAndBoard = empty.drugs = empty.others = empty.operatingRoom = Money{};
    EXPECT_EQ(slotAmount(secondCaseRate(empty, 2)), m(0));

    EXPECT_EQ(slotAmount(secondCaseRate(package(), 3)), m(15000));
}

TEST(CaseRates, a_package_without_category_amounts_pays_its_hospital_part_over_the_bill)
{
    CaseRateAmounts bare;
    bare.amount = m(13000);
    bare.pf = m(3000);
    // 10000 over 1000 / 0 / 3000 / 0: 2500.00 and the rest 7500.00 on others, the last billed category
    const CaseRateAmounts split = splitOverBill(bare, CategoryAmounts{Money{}, m(1000), m(0), m(3000), m(0)});
    EXPECT_EQ(split.categories, (CategoryAmounts{Money{}, m(2500), m(0), m(7500), m(0)}));
    // 10000 over three equal bills: 3333.33 twice, the rest 3333.34 on the last
    EXPECT_EQ(splitOverBill(bare, CategoryAmounts{Money{}, m(0), m(100), m(100), m(100)}).categories,
              (CategoryAmounts{Money{}, m(0), m(3333, 33), m(3333, 33), m(3333, 34)}));
    // no bill at all: the whole part on X-ray, lab and others
    EXPECT_EQ(splitOverBill(bare, CategoryAmounts{}).categories,
              (CategoryAmounts{Money{}, m(0), m(0), m(10000), m(0)}));
    // a package with amounts keeps them
    EXPECT_EQ(splitOverBill(firstCaseRate(package(), 1), CategoryAmounts{Money{}, m(1), m(1), m(1), m(1)}),
              firstCaseRate(package(), 1));
}

TEST(ManualAllocation, hands_over_the_bill_less_room_and_board_when_the_bill_is_smaller)
{
    EXPECT_EQ(manualAllocationAmount(m(10000), m(0), m(1000), m(5000)), m(4000));
    EXPECT_EQ(manualAllocationAmount(m(10000), m(0), m(1000), m(12000)), m(9000));
}

} // namespace case_rate_rules_test
