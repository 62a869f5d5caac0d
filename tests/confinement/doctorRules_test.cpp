/*
 * Checks the pure doctor rules without a database or screen: order text to role slot, payment and
 * tax rate to net, and text to number and back.
 */
#include "confinement/doctorRules.h"

#include <gtest/gtest.h>

namespace {

TEST(RoleSlot, each_order_gives_its_slot_and_other_texts_none)
{
    // Roles cycle P, S, A, and from the second round on carry the round number: order 5 is index
    // 4, so S2.
    const char *expected[] = {"P", "S", "A", "P2", "S2", "A2", "P3", "S3", "A3", "P4", "S4", "A4"};
    for (int k = 1; k <= 12; ++k)
        EXPECT_EQ(doctorRules::roleSlot(QString::number(k)), QString::fromLatin1(expected[k - 1])) << k;
    // Only the exact text of 1 to 12 matches; a blank or a leading zero is enough to get no slot.
    for (const char *other : {"", "0", "13", " 2", "2 ", "02", "A"})
        EXPECT_EQ(doctorRules::roleSlot(QString::fromLatin1(other)), QString()) << other;
}

struct NetCase
{
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char *name;
    double payment, rate;
    const char *net;
};

class NetOfPayment : public testing::TestWithParam<NetCase>
{
};

TEST_P(NetOfPayment, divides_by_112_and_rounds_before_the_absolute_value)
{
    const NetCase &c = GetParam();
    EXPECT_EQ(doctorRules::plainNumber(doctorRules::netOfPayment(c.payment, c.rate)), QString::fromLatin1(c.net));
}

// Net is payment - payment / 112 * rate: 10000 at 10 loses 892.86. At rate 224, 1120 - 2240 gives
// -1120, and the sign is dropped.
INSTANTIATE_TEST_SUITE_P(Rules, NetOfPayment,
                         testing::Values(NetCase{"ten_percent", 10000, 10, "9107.14"},
                                         NetCase{"fifteen_percent", 5000, 15, "4330.36"},
                                         NetCase{"no_rate_gives_the_payment", 1234.567, 0, "1234.57"},
                                         NetCase{"empty_payment", 0, 10, "0"},
                                         NetCase{"rate_above_112_stays_positive", 1120, 224, "1120"}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(LeadingNumber, reads_the_leading_number_and_zero_otherwise)
{
    EXPECT_DOUBLE_EQ(doctorRules::leadingNumber(QStringLiteral("1500.50")), 1500.5);
    EXPECT_DOUBLE_EQ(doctorRules::leadingNumber(QStringLiteral(" 12abc")), 12.0);
    EXPECT_DOUBLE_EQ(doctorRules::leadingNumber(QString()), 0.0);
    EXPECT_DOUBLE_EQ(doctorRules::leadingNumber(QStringLiteral("abc")), 0.0);
    EXPECT_EQ(doctorRules::plainNumber(10), QStringLiteral("10"));
}

} // namespace
