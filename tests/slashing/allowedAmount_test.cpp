#include "slashing/allowedAmount.h"

#include <gtest/gtest.h>

namespace {

struct Case
{
    const char *allowedQty, *quantity, *amount, *allowedAmount;
    const char *wantQty, *wantAmount;
};

TEST(AllowedAmount, FollowsTheQuantityOnlyBelowTheBilledQuantity)
{
    const Case cases[] = {
        {"2", "3", "100.00", "100.00", "2", "66.67"},
        {"1", "3", "100.00", "100.00", "1", "33.33"},
        {"4", "10", "55.00", "55.00", "4", "22.00"},
        {"1.5", "3", "100.00", "100.00", "1.5", "50.00"},
        {"0", "3", "100.00", "100.00", "3", "100.00"}, // nothing allowed falls back to the quantity
        {"-1", "3", "100.00", "100.00", "3", "100.00"},
        {"5", "3", "100.00", "100.00", "3", "100.00"}, // above the quantity
        {"3", "3", "100.00", "40", "3", "40.00"},      // the typed amount stands at the full quantity
        {"abc", "3", "100.00", "12.5", "3", "12.50"},
        {"1", "3", "0.05", "0.05", "1", "0.02"}, // 0.0166.. rounds to the centavo
        {"1", "8", "0.20", "0.20", "1", "0.03"}, // 0.025 exactly: half away from zero
    };
    for (const Case &c : cases) {
        const slashing::Allowance a =
            slashing::allowedAmount(QString::fromLatin1(c.allowedQty), QString::fromLatin1(c.quantity),
                                    QString::fromLatin1(c.amount), QString::fromLatin1(c.allowedAmount));
        EXPECT_EQ(a.quantity, QLatin1String(c.wantQty)) << c.allowedQty << " of " << c.quantity;
        EXPECT_EQ(a.amount, QLatin1String(c.wantAmount)) << c.allowedQty << " of " << c.quantity;
    }
}

} // namespace
