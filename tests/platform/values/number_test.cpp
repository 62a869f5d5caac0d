/*
 * Pins the functions that turn text into numbers, which differ mainly in how they treat text they
 * cannot read to its end. val and leadingAmount take the number a text begins with and give 0 when
 * there is none; parseAmount wants the whole text and reports failure through a flag; boxAmount
 * and boxCount also want the whole text and answer with an empty optional. isAllDigits only tests
 * the characters. Similar inputs return in several tables to hold these differences in place, so a
 * change to shared reading code has to satisfy each of them.
 */
#include "platform/values/money.h"
#include "platform/values/number.h"

#include <gtest/gtest.h>

#include <ostream>

namespace number_test {

auto caseName = [](const auto &info) { return std::string(info.param.name); };

// Shared by the Val and LeadingAmount suites, whose functions both return a bare double with no
// failure flag.
struct ReadCase
{
    const char *name;
    friend void PrintTo(const ReadCase &c, std::ostream *os) { *os << c.name; }
    const char *text;
    // Compared exactly, without a tolerance, so the function must return the very double that the
    // literal stands for.
    double expected;
};

class Val : public testing::TestWithParam<ReadCase>
{
};

TEST_P(Val, reads_the_leading_number)
{
    const ReadCase &c = GetParam();
    EXPECT_EQ(values::val(QString::fromUtf8(c.text)), c.expected);
}

// Reading stops at the first character that cannot continue the number: "1,500.00" gives 1 and
// "1.2.3" gives 1.2. Leading blanks and tabs are skipped, but an inner blank ends the number, so
// "1 500" gives 1. Text without a leading number gives 0, which a caller cannot tell from a typed
// zero.
INSTANTIATE_TEST_SUITE_P(
    Numbers, Val,
    testing::Values(ReadCase{"number_then_letters", "2.50abc", 2.5}, ReadCase{"comma_ends_it", "1,500", 1.0},
                    ReadCase{"grouped_amount_reads_one", "1,500.00", 1.0}, ReadCase{"word", "abc", 0.0},
                    ReadCase{"empty", "", 0.0}, ReadCase{"leading_blanks", " 12", 12.0},
                    ReadCase{"leading_tab", "\t7", 7.0}, ReadCase{"negative", "-3.5", -3.5},
                    ReadCase{"plus_sign", "+4", 4.0}, ReadCase{"point_first", ".5", 0.5},
                    ReadCase{"negative_point_first", "-.5", -0.5}, ReadCase{"point_last", "5.", 5.0},
                    ReadCase{"second_point_ends_it", "1.2.3", 1.2}, ReadCase{"inner_blank_ends_it", "1 500", 1.0},
                    ReadCase{"exponent_not_read", "1E3", 1.0}, ReadCase{"hexadecimal_not_read", "&H1A", 0.0},
                    ReadCase{"sign_alone", "  -", 0.0}, ReadCase{"point_alone", ".", 0.0},
                    ReadCase{"leading_zeros", "007", 7.0}, ReadCase{"days_with_unit", "3 days", 3.0}),
    caseName);

class LeadingAmount : public testing::TestWithParam<ReadCase>
{
};

TEST_P(LeadingAmount, reads_the_leading_number_with_grouping)
{
    const ReadCase &c = GetParam();
    EXPECT_EQ(values::leadingAmount(QString::fromUtf8(c.text)), c.expected);
}

// A comma is passed over only when it stands between digits before the point: "1,234.56abc" gives
// 1234.56. A doubled comma ends the number, so "1,,5" gives 1, and so does a comma after the
// point, so "1.5,0" gives 1.5. A comma in front leaves no number at all and gives 0.
INSTANTIATE_TEST_SUITE_P(Numbers, LeadingAmount,
                         testing::Values(ReadCase{"grouped", "1,500.00", 1500.0},
                                         ReadCase{"grouped_then_letters", "1,234.56abc", 1234.56},
                                         ReadCase{"two_groups", "-1,234,567.5", -1234567.5},
                                         ReadCase{"comma_at_the_end", "1,", 1.0}, ReadCase{"comma_first", ",5", 0.0},
                                         ReadCase{"double_comma", "1,,5", 1.0},
                                         ReadCase{"comma_after_point", "1.5,0", 1.5}, ReadCase{"empty", "", 0.0},
                                         ReadCase{"plain", " 2.50", 2.5}),
                         caseName);

struct ParseCase
{
    const char *name;
    friend void PrintTo(const ParseCase &c, std::ostream *os) { *os << c.name; }
    const char *text;
    double expected;
    bool ok;
};

class ParseAmount : public testing::TestWithParam<ParseCase>
{
};

TEST_P(ParseAmount, reads_the_whole_text)
{
    const ParseCase &c = GetParam();
    // Set opposite to the expected flag, so a call that never writes it is caught.
    bool ok = !c.ok;
    EXPECT_EQ(values::parseAmount(QString::fromUtf8(c.text), &ok), c.expected);
    EXPECT_EQ(ok, c.ok);
    // Blank text is where the two functions part: parseAmount accepts it as 0 with the flag true,
    // while isNumeric answers false. For other text isNumeric must agree with the flag.
    if (QString::fromUtf8(c.text).trimmed().isEmpty())
        EXPECT_FALSE(values::isNumeric(QString::fromUtf8(c.text)));
    else
        EXPECT_EQ(values::isNumeric(QString::fromUtf8(c.text)), c.ok);
}

// Commas between digits before the point are dropped without checking the group size, so "1,5"
// gives 15. A comma at either end or in the fraction fails the whole text. Unlike val, nothing is
// salvaged from a bad text: "12abc" gives 0 with the flag false, not 12.
INSTANTIATE_TEST_SUITE_P(
    Numbers, ParseAmount,
    testing::Values(ParseCase{"grouped", "1,234.56", 1234.56, true},
                    ParseCase{"long_grouped", "1,234,567.891", 1234567.891, true},
                    ParseCase{"plain", "1500", 1500.0, true}, ParseCase{"empty", "", 0.0, true},
                    ParseCase{"blank", "   ", 0.0, true}, ParseCase{"signed_with_blanks", " -1,500.5 ", -1500.5, true},
                    ParseCase{"plus_sign", "+5", 5.0, true}, ParseCase{"point_first", ".5", 0.5, true},
                    ParseCase{"point_last", "5.", 5.0, true},
                    ParseCase{"loose_grouping_as_old_readers", "1,5", 15.0, true}, ParseCase{"word", "abc", 0.0, false},
                    ParseCase{"number_then_word", "12abc", 0.0, false}, ParseCase{"two_points", "1..2", 0.0, false},
                    ParseCase{"point_alone", ".", 0.0, false}, ParseCase{"sign_alone", "-", 0.0, false},
                    ParseCase{"comma_first", ",123", 0.0, false}, ParseCase{"comma_last", "123,", 0.0, false},
                    ParseCase{"comma_in_fraction", "1.2,3", 0.0, false}, ParseCase{"inner_blank", "1 2", 0.0, false},
                    ParseCase{"trailing_sign", "12-", 0.0, false}, ParseCase{"exponent", "1E3", 0.0, false},
                    ParseCase{"hexadecimal", "&H1A", 0.0, false}),
    caseName);

struct DigitsCase
{
    const char *name;
    friend void PrintTo(const DigitsCase &c, std::ostream *os) { *os << c.name; }
    const char *text;
    bool expected;
};

class IsAllDigits : public testing::TestWithParam<DigitsCase>
{
};

TEST_P(IsAllDigits, tells_an_admission_number)
{
    const DigitsCase &c = GetParam();
    // The text is decoded as UTF-8 so that the case in another script arrives as two digit
    // characters and not as stray bytes.
    EXPECT_EQ(values::isAllDigits(QString::fromUtf8(c.text)), c.expected);
}

// Only the characters 0 to 9 count. QChar::isDigit would accept the two Arabic-Indic digits in the
// last case, so the check cannot rest on it. Empty text is false, although it has no character
// that is not a digit, and "1E3" is false even though some number readers accept it.
INSTANTIATE_TEST_SUITE_P(Numbers, IsAllDigits,
                         testing::Values(DigitsCase{"admission", "0012345", true}, DigitsCase{"empty", "", false},
                                         DigitsCase{"out_patient", "12345B", false},
                                         DigitsCase{"direct_filing", "12345D", false},
                                         DigitsCase{"leading_blank", " 123", false},
                                         DigitsCase{"decimal", "12.5", false}, DigitsCase{"signed", "-12", false},
                                         DigitsCase{"exponent_numeric_elsewhere", "1E3", false},
                                         DigitsCase{"other_script_digits", "\u0661\u0662", false}),
                         caseName);

// What a box meant for a number holds, read whole: the number the clerk meant, or none, never the
// digits a text begins with. "" stands for no value (nullopt).
struct BoxCase
{
    const char *name;
    friend void PrintTo(const BoxCase &c, std::ostream *os) { *os << c.name; }
    const char *text;
    const char *amount; // in pesos, two decimals
    // The count as plain digits. As blank text counts as zero, its case expects "0" here, not "".
    const char *count;
};

class BoxNumber : public testing::TestWithParam<BoxCase>
{
};

TEST_P(BoxNumber, is_the_whole_text_or_none)
{
    const BoxCase &c = GetParam();
    const auto amount = values::boxAmount(QString::fromUtf8(c.text));
    // Comparing as text keeps the two outcomes apart: no value gives "", a zero amount gives
    // "0.00".
    EXPECT_EQ(amount ? amount->toText().toStdString() : std::string(), c.amount);
    const auto count = values::boxCount(QString::fromUtf8(c.text));
    EXPECT_EQ(count ? std::to_string(*count) : std::string(), c.count);
}

// An amount may have a fraction, a sign or grouping, but the count stays empty for "1.5", for "-3"
// and even for "1,500.00", whose fraction is zero. Grouping is checked here: "1,50" is refused,
// where parseAmount drops such a comma. Trailing words or a letter O among the digits give neither
// value, so "2 WEEKS" never turns into 2.
INSTANTIATE_TEST_SUITE_P(
    Numbers, BoxNumber,
    testing::Values(BoxCase{"whole", "9", "9.00", "9"}, BoxCase{"blank", "  ", "0.00", "0"},
                    BoxCase{"grouped", " 1,500.00 ", "1500.00", ""},
                    BoxCase{"grouped_count", "1,500", "1500.00", "1500"}, BoxCase{"letter_o_for_zero", "1O", "", ""},
                    BoxCase{"letter_inside", "3O00", "", ""}, BoxCase{"words_after", "2 WEEKS", "", ""},
                    BoxCase{"words", "ZQ TEST", "", ""}, BoxCase{"decimal", "1.5", "1.50", ""},
                    BoxCase{"half_centavo_up", "0.005", "0.01", ""}, BoxCase{"negative", "-3", "-3.00", ""},
                    BoxCase{"loose_grouping", "1,50", "", ""}, BoxCase{"two_points", "1.2.3", "", ""},
                    BoxCase{"point_alone", ".", "", ""}),
    caseName);

} // namespace number_test
