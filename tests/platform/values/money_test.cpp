/*
 * Pins how Money, a whole number of centavos, is read from database values and doubles, written
 * back as text, added, compared and printed. The parameterized suites run one test body over a
 * table whose rows pair an input with the expected centavos or text, so a new case is normally one
 * more row. Reading and writing are tied together: what toVariant gives must come back through
 * fromVariant as the same amount. The plain tests at the end cover arithmetic, ordering and the
 * form in which a failed comparison shows an amount.
 */
#include "platform/values/money.h"

#include <gtest/gtest.h>

#include <ostream>

#include <limits>

namespace money_test {

using values::Money;
using values::Rounding;

// GoogleTest appends this string to the test's name, so within one table the names must be unique
// and hold just letters, digits and underscores.
auto caseName = [](const auto &info) { return std::string(info.param.name); };

struct FromVariantCase
{
    const char *name;
    // GoogleTest finds this by argument-dependent lookup and prints the case's name; without it a
    // failure would dump the raw bytes of the struct.
    friend void PrintTo(const FromVariantCase &c, std::ostream *os) { *os << c.name; }
    QVariant value;
    // The expected result in centavos, while value is in pesos: the integer 1234 gives 123400. A
    // failed read is expected to give 0 as well, so ok is what tells failure from a real zero.
    qint64 centavos;
    bool ok;
};

class MoneyFromVariant : public testing::TestWithParam<FromVariantCase>
{
};

TEST_P(MoneyFromVariant, reads_the_database_value)
{
    const FromVariantCase &c = GetParam();
    // Starts as the opposite of the expected answer, so the test fails if fromVariant leaves the
    // flag untouched.
    bool ok = !c.ok;
    EXPECT_EQ(Money::fromVariant(c.value, &ok), Money{c.centavos});
    EXPECT_EQ(ok, c.ok);
}

// Null, typed null and empty text are a valid zero; grouped text, words, infinity and numbers too
// large for qint64 centavos fail. Text has to be read by its digits: near 90000000000000 a double
// steps by 1/64, so it cannot hold the final .01. Doubles are rounded as their decimal digits
// read: 2.675 lies slightly below the half in binary and still gives 268.
INSTANTIATE_TEST_SUITE_P(
    Values, MoneyFromVariant,
    testing::Values(FromVariantCase{"null", QVariant(), 0, true},
                    FromVariantCase{"typed_null_text", QVariant(QMetaType::fromType<QString>()), 0, true},
                    FromVariantCase{"empty_text", QString(""), 0, true},
                    FromVariantCase{"two_decimal_text", QString("1234.50"), 123450, true},
                    FromVariantCase{"text_with_blanks", QString(" 12.3 "), 1230, true},
                    FromVariantCase{"negative_text", QString("-0.75"), -75, true},
                    FromVariantCase{"whole_text", QString("1500"), 150000, true},
                    FromVariantCase{"four_decimal_currency_text", QString("1234.5678"), 123457, true},
                    FromVariantCase{"half_centavo_text_rounds_away", QString("0.005"), 1, true},
                    FromVariantCase{"negative_half_centavo_text", QString("-0.005"), -1, true},
                    FromVariantCase{"long_text_read_exactly", QString("90000000000000.01"), 9000000000000001, true},
                    FromVariantCase{"exponent_text", QString("1.5e+03"), 150000, true},
                    FromVariantCase{"double", 1234.5, 123450, true},
                    FromVariantCase{"double_just_below_the_half", 2.675, 268, true},
                    FromVariantCase{"double_with_binary_tail", 0.1 + 0.2, 30, true},
                    FromVariantCase{"negative_double", -1.005, -101, true},
                    FromVariantCase{"whole_number_is_pesos", 1234, 123400, true},
                    FromVariantCase{"long_long_pesos", qlonglong(5000000000LL), 500000000000LL, true},
                    FromVariantCase{"grouped_text_is_not_stored_form", QString("1,234.00"), 0, false},
                    FromVariantCase{"word", QString("abc"), 0, false},
                    FromVariantCase{"too_large", QString("999999999999999999999"), 0, false},
                    FromVariantCase{"infinite_double", std::numeric_limits<double>::infinity(), 0, false}),
    caseName);

struct ToTextCase
{
    const char *name;
    friend void PrintTo(const ToTextCase &c, std::ostream *os) { *os << c.name; }
    qint64 centavos;
    const char *text;
};

class MoneyToText : public testing::TestWithParam<ToTextCase>
{
};

TEST_P(MoneyToText, writes_two_decimals_without_grouping_and_reads_back)
{
    const ToTextCase &c = GetParam();
    const Money m{c.centavos};
    EXPECT_EQ(m.toText(), QString(c.text));
    // The value handed to the database is text, not a double, so no binary fraction gets in on the
    // way.
    EXPECT_EQ(m.toVariant(), QVariant(QString(c.text)));
    EXPECT_EQ(Money::fromVariant(m.toVariant()), m);
}

// The lowest qint64 has no positive counterpart in that type, so neither writing nor reading it
// back may pass through a plain negation. Its magnitude is one above the highest qint64.
INSTANTIATE_TEST_SUITE_P(
    Values, MoneyToText,
    testing::Values(ToTextCase{"zero", 0, "0.00"}, ToTextCase{"centavos_only", 5, "0.05"},
                    ToTextCase{"negative_below_one", -75, "-0.75"}, ToTextCase{"trailing_zero_kept", 123450, "1234.50"},
                    ToTextCase{"no_grouping", 100000000, "1000000.00"},
                    ToTextCase{"lowest", std::numeric_limits<qint64>::min(), "-92233720368547758.08"}),
    caseName);

struct FromDoubleCase
{
    const char *name;
    friend void PrintTo(const FromDoubleCase &c, std::ostream *os) { *os << c.name; }
    double value;
    Rounding rounding;
    qint64 centavos;
};

class MoneyFromDouble : public testing::TestWithParam<FromDoubleCase>
{
};

TEST_P(MoneyFromDouble, rounds_to_the_centavo_as_asked)
{
    const FromDoubleCase &c = GetParam();
    EXPECT_EQ(Money::fromDouble(c.value, c.rounding), Money{c.centavos});
}

using enum Rounding;
// 0.125 is exact in binary and makes 12.5 centavos, a true tie: away from zero gives 13, half-even
// gives 12. 0.135 makes 13.5, which half-even takes up to 14. Not-a-number becomes zero instead of
// an undefined conversion to an integer.
INSTANTIATE_TEST_SUITE_P(Values, MoneyFromDouble,
                         testing::Values(FromDoubleCase{"half_away", 0.125, HalfAwayFromZero, 13},
                                         FromDoubleCase{"half_away_negative", -0.125, HalfAwayFromZero, -13},
                                         FromDoubleCase{"half_even_down", 0.125, HalfEven, 12},
                                         FromDoubleCase{"half_even_up", 0.135, HalfEven, 14},
                                         FromDoubleCase{"toward_zero", 0.129, TowardZero, 12},
                                         FromDoubleCase{"toward_zero_negative", -0.129, TowardZero, -12},
                                         FromDoubleCase{"negative_zero", -0.0, HalfAwayFromZero, 0},
                                         FromDoubleCase{"not_a_number", std::numeric_limits<double>::quiet_NaN(),
                                                        HalfAwayFromZero, 0}),
                         caseName);

TEST(MoneyArithmetic, sums_stay_exact_where_doubles_drift)
{
    const Money tenCentavos = Money::fromDouble(0.1);
    EXPECT_EQ(tenCentavos + tenCentavos + tenCentavos, Money::fromDouble(0.3));
    // Shows why the sum above is worth testing: the same addition in doubles gives slightly more
    // than 0.3.
    EXPECT_NE(0.1 + 0.1 + 0.1, 0.3);
}

TEST(MoneyArithmetic, adds_subtracts_negates_and_orders)
{
    Money m{1000};
    m += Money{250};
    m -= Money{50};
    EXPECT_EQ(m, Money{1200});
    EXPECT_EQ(Money{100} - Money{250}, Money{-150});
    EXPECT_EQ(-Money{150}, Money{-150});
    // A default Money is zero, so minus one centavo sorts below it.
    EXPECT_LT(Money{-1}, Money{});
    EXPECT_GT(Money{100}, Money{99});
    EXPECT_EQ(Money{123450}.toDouble(), 1234.5);
}

TEST(MoneyPrint, prints_the_amount_text)
{
    EXPECT_EQ(testing::PrintToString(Money{1250}), "12.50");
}

} // namespace money_test
