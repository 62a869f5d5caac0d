/*
 * Pins the rounding rules for money: roundTo works on a double, while percentOf and scaled work on
 * whole centavos. Each takes a Rounding that decides ties or cuts toward zero, and the tables run
 * the same tie through different rules to show where they part. The edge cases cover values with
 * no exact binary form, results that become zero, products beyond 64 bits and a zero or negative
 * denominator.
 */
#include "platform/values/money.h"
#include "platform/values/rounding.h"

#include <gtest/gtest.h>

#include <ostream>

#include <cmath>
#include <limits>

namespace rounding_test {

using values::Money;
using values::Rounding;
using enum Rounding;

struct RoundToCase
{
    const char *name;
    friend void PrintTo(const RoundToCase &c, std::ostream *os) { *os << c.name; }
    double value;
    // Places kept after the point. A negative count is treated as 0, so 12.5 with -1 gives 13, not
    // a rounding to tens.
    int decimals;
    Rounding rounding;
    double expected;
};

class RoundTo : public testing::TestWithParam<RoundToCase>
{
};

TEST_P(RoundTo, rounds_the_decimal_digits)
{
    const RoundToCase &c = GetParam();
    // An exact comparison: the result must be the double nearest to the rounded decimal, not
    // merely close to it.
    EXPECT_EQ(values::roundTo(c.value, c.decimals, c.rounding), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, RoundTo,
    testing::Values(RoundToCase{"typed_half_away_although_binary_is_below", 2.675, 2, HalfAwayFromZero, 2.68},
                    RoundToCase{"binary_below_half_one_point_oh_oh_five", 1.005, 2, HalfAwayFromZero, 1.01},
                    RoundToCase{"half_even_keeps_even_digit", 2.665, 2, HalfEven, 2.66},
                    RoundToCase{"half_even_goes_to_even_digit", 2.675, 2, HalfEven, 2.68},
                    RoundToCase{"half_even_above_half", 2.6651, 2, HalfEven, 2.67},
                    RoundToCase{"cint_half_to_even_down", 2.5, 0, HalfEven, 2.0},
                    RoundToCase{"cint_half_to_even_up", 3.5, 0, HalfEven, 4.0},
                    RoundToCase{"cint_zero_point_five", 0.5, 0, HalfEven, 0.0},
                    RoundToCase{"cint_negative_half", -2.5, 0, HalfEven, -2.0},
                    RoundToCase{"away_positive_half", 2.5, 0, HalfAwayFromZero, 3.0},
                    RoundToCase{"away_negative_half", -2.5, 0, HalfAwayFromZero, -3.0},
                    RoundToCase{"toward_zero_positive", 2.679, 2, TowardZero, 2.67},
                    RoundToCase{"toward_zero_negative", -2.679, 2, TowardZero, -2.67},
                    RoundToCase{"carry_through_nines", 9.995, 2, HalfAwayFromZero, 10.0},
                    RoundToCase{"already_short", 12.5, 2, HalfEven, 12.5},
                    RoundToCase{"zero", 0.0, 2, HalfAwayFromZero, 0.0},
                    RoundToCase{"small_negative_becomes_zero", -0.004, 2, HalfAwayFromZero, 0.0},
                    RoundToCase{"negative_decimals_as_zero", 12.5, -1, HalfAwayFromZero, 13.0},
                    RoundToCase{"large_value", 1e20, 2, HalfEven, 1e20}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(RoundToSpecial, leaves_non_numbers_alone)
{
    // Not-a-number never equals itself, so this needs isnan instead of an equality check.
    EXPECT_TRUE(std::isnan(values::roundTo(std::numeric_limits<double>::quiet_NaN(), 2, HalfEven)));
    EXPECT_EQ(values::roundTo(std::numeric_limits<double>::infinity(), 2, HalfEven),
              std::numeric_limits<double>::infinity());
    // An equality check cannot see this, because -0.0 == 0.0 is true. The sign bit shows that no
    // negative zero is left, which could otherwise print as "-0".
    EXPECT_FALSE(std::signbit(values::roundTo(-0.001, 2, HalfAwayFromZero)));
}

struct PercentCase
{
    const char *name;
    friend void PrintTo(const PercentCase &c, std::ostream *os) { *os << c.name; }
    qint64 amount;
    // Hundredths of a percent: 10000 is the whole amount and 1200 is twelve percent. 123456
    // centavos at 1200 make 14814.72, expected as 14815.
    qint64 basisPoints;
    Rounding rounding;
    qint64 expected;
};

class PercentOf : public testing::TestWithParam<PercentCase>
{
};

TEST_P(PercentOf, gives_the_expected_centavos)
{
    const PercentCase &c = GetParam();
    EXPECT_EQ(values::percentOf(Money{c.amount}, c.basisPoints, c.rounding), Money{c.expected});
}

// At 5000 the amount 25 gives 12.5: away from zero makes 13, half-even makes 12. 35 gives 17.5,
// which half-even takes up to 18. Negative amounts mirror the positive ones, so -25 gives -13 or
// -12.
INSTANTIATE_TEST_SUITE_P(Rules, PercentOf,
                         testing::Values(PercentCase{"exact", 10000, 200, HalfAwayFromZero, 200},
                                         PercentCase{"zero_amount", 0, 2000, HalfAwayFromZero, 0},
                                         PercentCase{"whole", 123456, 10000, HalfEven, 123456},
                                         PercentCase{"twelve_percent", 123456, 1200, HalfAwayFromZero, 14815},
                                         PercentCase{"half_away_at_the_half", 25, 5000, HalfAwayFromZero, 13},
                                         PercentCase{"half_even_at_the_half", 25, 5000, HalfEven, 12},
                                         PercentCase{"half_even_odd_goes_up", 35, 5000, HalfEven, 18},
                                         PercentCase{"toward_zero_at_the_half", 99, 5000, TowardZero, 49},
                                         PercentCase{"negative_refund", -25, 5000, HalfAwayFromZero, -13},
                                         PercentCase{"negative_half_even", -25, 5000, HalfEven, -12},
                                         PercentCase{"above_one_hundred_percent", 1000, 15000, HalfEven, 1500}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(Scaled, shares_without_double_or_overflow)
{
    // 90 trillion pesos times a large numerator passes 64 bits before the division.
    const Money big{9'000'000'000'000'000};
    // With numerator and denominator equal the answer must be the input itself, so a bit lost in
    // the wide product would show.
    EXPECT_EQ(values::scaled(big, 1'000'000'007, 1'000'000'007, HalfEven), big);
    // 100.00 shared one third each.
    EXPECT_EQ(values::scaled(Money{10000}, 1, 3, HalfAwayFromZero), Money{3333});
    // 6666.67 rounds up to 6667, which together with the 3333 above makes the full 10000 again.
    EXPECT_EQ(values::scaled(Money{10000}, 2, 3, HalfAwayFromZero), Money{6667});
    // A negative denominator passes its sign to the result.
    EXPECT_EQ(values::scaled(Money{10000}, 1, -4, HalfEven), Money{-2500});
}

TEST(Scaled, a_share_of_a_zero_total_is_zero)
{
    // Integer division by zero is undefined in C++, so this case has to be answered before any
    // division takes place.
    EXPECT_EQ(values::scaled(Money{10000}, 1, 0, HalfEven), Money{});
}

} // namespace rounding_test
