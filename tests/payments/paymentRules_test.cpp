/*
 * Checks the payment rules as plain functions, with no database or form. Amounts are Money values
 * in centavos, so 100000 stands for 1000.00 and comparisons are exact. The tests go from status
 * and balance through tax to the reading of typed text, the keys a box accepts and the kind of
 * claim.
 */
#include "payments/paymentRules.h"

#include <gtest/gtest.h>

namespace {

using namespace paymentRules;
using values::Money;

TEST(PaymentStatusRule, decides_on_the_two_decimal_amounts)
{
    struct Case
    {
        // Both amounts are in centavos.
        qint64 claim, paid;
        PaymentStatus status;
        const char *balance;
        bool newAllowed;
    } cases[] = {
        {100000, 0, PaymentStatus::UnderPaid, " 1000.00", true},
        {0, 0, PaymentStatus::FullyPaid, " 0.00 ", true},
        {100000, 100000, PaymentStatus::FullyPaid, " 0.00 ", false},
        {100000, 120000, PaymentStatus::OverPaid, " -200.00", true},
    };
    for (const Case &c : cases) {
        const PaymentStatus s = paymentStatus(Money{c.claim}, Money{c.paid});
        EXPECT_EQ(s, c.status) << c.claim << " " << c.paid;
        EXPECT_EQ(balanceText(s, Money{c.claim}, Money{c.paid}, Money{}).toStdString(), c.balance);
        // A new payment is refused just for the non-zero claim paid in full; a claim of zero also
        // counts as fully paid but still allows one.
        EXPECT_EQ(newPaymentAllowed(Money{c.claim}, s), c.newAllowed);
    }
    // The refund is added back: 1000 - 1200 + 200 = 0.
    EXPECT_EQ(balanceText(PaymentStatus::OverPaid, Money{100000}, Money{120000}, Money{20000}).toStdString(), " 0.00");
}

TEST(TaxRule, two_percent_half_even_on_enter_half_away_live)
{
    EXPECT_EQ(withholdingTax(Money{175050}), Money{3501});
    // Two percent of 6.25 is 12.5 centavos, an exact half: half-even gives 12, and the live figure
    // rounds away from zero to 13.
    EXPECT_EQ(withholdingTax(Money{625}), Money{12});
    EXPECT_EQ(liveTax(Money{625}), Money{13});
    EXPECT_EQ(withholdingTax(Money{1200000}), Money{24000}); // a package: 10,000 plus 2,000 of doctors
}

TEST(AmountReading, typed_boxes_take_the_leading_number_a_box_reads_a_whole_amount_first)
{
    EXPECT_EQ(typedAmount(QStringLiteral("1715.49")), Money{171549});
    // The third decimal is rounded, not cut: 1234.5 centavos become 1235.
    EXPECT_EQ(typedAmount(QStringLiteral("12.345")), Money{1235});
    EXPECT_EQ(typedAmount(QStringLiteral("abc")), Money{});
    EXPECT_EQ(typedAmount(QStringLiteral(".00")), Money{});

    // A whole amount, grouped or not, is that amount; while the clerk types anything else, the
    // number it begins with (a save refuses it).
    const struct
    {
        const char *text;
        qint64 centavos;
    } boxes[] = {
        {"", 0},       {" 200 ", 20000}, {"-0.5", -50},  {".75", 75}, {"1,500.00", 150000}, {"12,345", 1234500},
        {"1,50", 100}, {"12a", 1200},    {"1.2.3", 120}, {"ONE", 0},
    };
    // "1,50" is not valid grouping, so only the leading 1 counts and gives 100 centavos; "1.2.3"
    // stops at the second point and gives 120.
    for (const auto &b : boxes)
        EXPECT_EQ(boxValue(QString::fromLatin1(b.text)), Money{b.centavos}) << b.text;
}

TEST(PaymentKeys, decimal_point_and_two_decimals)
{
    EXPECT_TRUE(PressedDecimal(QStringLiteral(" 12.5")));
    EXPECT_EQ(PosAfterDecimal(QStringLiteral("12.50")), 2);
    // -1 means there is no point, which differs from 0, a point with nothing after it.
    EXPECT_EQ(PosAfterDecimal(QStringLiteral("12")), -1);
    EXPECT_TRUE(BeforeDecimal(1, QStringLiteral("12.50")));
    EXPECT_FALSE(BeforeDecimal(4, QStringLiteral("12.50")));
    // Without a point no position counts as before it, not even the first.
    EXPECT_FALSE(BeforeDecimal(0, QStringLiteral("12")));

    EXPECT_FALSE(paymentKeyAccepted(QLatin1Char('5'), 5, QStringLiteral("12.50"))) << "a third decimal";
    EXPECT_TRUE(paymentKeyAccepted(QLatin1Char('5'), 1, QStringLiteral("12.50"))) << "before the point";
    EXPECT_FALSE(paymentKeyAccepted(QLatin1Char('.'), 2, QStringLiteral("12.5")));
    EXPECT_FALSE(paymentKeyAccepted(QLatin1Char('a'), 0, QStringLiteral("12")));
    // One decimal is present, so a second still fits after the point.
    EXPECT_TRUE(paymentKeyAccepted(QLatin1Char('7'), 4, QStringLiteral("12.5")));
    EXPECT_TRUE(categoryKeyAccepted(QLatin1Char('.'), QStringLiteral("12")));
    EXPECT_FALSE(categoryKeyAccepted(QLatin1Char('.'), QStringLiteral("1.2")));
    EXPECT_FALSE(categoryKeyAccepted(QLatin1Char('-'), QString()));
}

TEST(ClaimKindRule, by_the_confinement_number)
{
    // Surrounding spaces are ignored; the letter at the end decides, and a number without one is
    // an in-patient claim.
    EXPECT_EQ(claimKind(QStringLiteral(" 2024000301 ")), ClaimKind::InPatient);
    EXPECT_EQ(claimKind(QStringLiteral("2024000301D")), ClaimKind::DirectFiling);
    EXPECT_EQ(claimKind(QStringLiteral("2024000401B")), ClaimKind::OutPatient);
}

} // namespace
