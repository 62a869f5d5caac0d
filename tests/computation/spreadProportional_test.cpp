#include "computation/core/caseRateRules.h"

#include <gtest/gtest.h>

using namespace moneyRules;

namespace spread_proportional_test {

struct Case
{
    const char *name;
    SpreadRetry retry;
    qint64 amount; // centavos
    std::vector<qint64> bills;
    std::vector<qint64> shares;
    bool matched;
};

class SpreadProportional : public testing::TestWithParam<Case>
{
};

TEST_P(SpreadProportional, shares_the_amount_by_the_bills_without_a_remainder)
{
    const Case &c = GetParam();
    std::vector<Money> bills;
    for (qint64 b : c.bills)
        bills.push_back(Money{b});
    const Spread s = spreadProportional(Money{c.amount}, bills, c.retry);
    ASSERT_EQ(s.shares.size(), c.shares.size());
    for (size_t i = 0; i < c.shares.size(); ++i)
        EXPECT_EQ(s.shares[i], Money{c.shares[i]}) << "row " << i;
    EXPECT_EQ(s.matched, c.matched);
    EXPECT_LE(s.decimals, spreadMaxDecimals);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SpreadProportional,
    testing::Values(
        // a package's hospital part over the bill: one pass at two decimals
        Case{"package_in_one_pass",
             SpreadRetry::FollowingRows,
             800000,
             {600000, 300000, 100000, 0},
             {480000, 240000, 80000, 0},
             true},
        // the insurer never pays more than the bill
        Case{"package_above_the_bill",
             SpreadRetry::FollowingRows,
             800000,
             {300000, 150000, 50000, 0},
             {300000, 150000, 50000, 0},
             true},
        // equal thirds never add up: the last pass's shares stand, nothing is pushed onto a row
        Case{"thirds_stop_at_the_bound",
             SpreadRetry::FollowingRows,
             10000,
             {10000, 10000, 10000, 0},
             {3333, 3333, 3333, 0},
             false},
        // a row worked again counts only its final share, which lets the shares meet the target
        Case{"row_again_final_share", SpreadRetry::RowAgainFinalOnly, 1145, {192, 497, 460}, {191, 496, 458}, true},
        Case{"row_again_every_try", SpreadRetry::RowAgainEveryTry, 1145, {192, 497, 460}, {191, 495, 458}, false},
        Case{"following_rows", SpreadRetry::FollowingRows, 1145, {192, 497, 460}, {191, 495, 458}, false},
        // nothing to spread over
        Case{"empty_bill", SpreadRetry::FollowingRows, 800000, {0, 0, 0, 0}, {0, 0, 0, 0}, false},
        Case{"empty_bill_row_again", SpreadRetry::RowAgainFinalOnly, 5000, {0, 0, 0}, {0, 0, 0}, false}),
    [](const testing::TestParamInfo<Case> &i) { return std::string(i.param.name); });

} // namespace spread_proportional_test
