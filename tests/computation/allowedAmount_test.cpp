#include "computation/core/allowedAmount.h"

#include <gtest/gtest.h>

using namespace moneyRules;

namespace {

struct Case
{
    double allowedQty, quantity;
    Money amount, typed;
    double wantQty;
    Money wantAmount;
};

TEST(AllowedAmount, FollowsTheQuantityOnlyBelowTheBilledQuantity)
{
    const Case cases[] = {
        {2, 3, Money{10000}, Money{10000}, 2, Money{6667}},
        {1, 3, Money{10000}, Money{10000}, 1, Money{3333}},
        {4, 10, Money{5500}, Money{5500}, 4, Money{2200}},
        {1.5, 3, Money{10000}, Money{10000}, 1.5, Money{5000}},
        {0.0001, 3, Money{300000}, Money{300000}, 0.0001, Money{10}}, // the smallest quantity counted
        {0, 3, Money{10000}, Money{10000}, 3, Money{10000}},          // nothing allowed falls back to the quantity
        {-1, 3, Money{10000}, Money{10000}, 3, Money{10000}},
        {5, 3, Money{10000}, Money{10000}, 3, Money{10000}}, // above the quantity
        {3, 3, Money{10000}, Money{4000}, 3, Money{4000}},   // the typed amount stands at the full quantity
        {1, 3, Money{5}, Money{5}, 1, Money{2}},             // 0.0166.. rounds to the centavo
        {1, 8, Money{20}, Money{20}, 1, Money{3}},           // 0.025 exactly: half away from zero
        {1, 8, Money{-20}, Money{-20}, 1, Money{-3}},        // a credit line rounds away from zero too
        {2, 3, Money{99999999999900}, Money{0}, 2, Money{66666666666600}}, // no overflow on large bills
    };
    for (const Case &c : cases) {
        const Allowance a = allowedAmount(c.allowedQty, c.quantity, c.amount, c.typed);
        EXPECT_DOUBLE_EQ(a.quantity, c.wantQty) << c.allowedQty << " of " << c.quantity;
        EXPECT_EQ(a.amount, c.wantAmount) << c.allowedQty << " of " << c.quantity;
    }
}

} // namespace
