/*
 * Checks how numbers, money amounts, numeric text and dates are written through a mask, and how a
 * number is written without one. Each parameterised suite pairs a table of named rows with one
 * test body that makes a single call and compares the text exactly, so a new rule usually needs
 * just a new row. Doubles and Money go through separate overloads with their own tables, because a
 * double brings binary rounding tails that a count of centavos does not have. Two plain tests
 * cover the Money form of plainNumber and the formatting of a date without a time.
 */
#include "platform/values/format.h"

#include <gtest/gtest.h>

#include <ostream>

namespace format_test {

using values::Money;

// Shared by the instantiations below, whose parameter types differ; the generic argument works for
// any case struct with a name member. Names must be unique within a suite and free of blanks and
// punctuation.
auto caseName = [](const auto &info) { return std::string(info.param.name); };

struct MaskCase
{
    const char *name;
    friend void PrintTo(const MaskCase &c, std::ostream *os) { *os << c.name; }
    // A literal such as 2.675 is stored slightly below its written value, as is 1.005. Rounding
    // the stored binary value would give 2.67 and 1.00, but the table expects 2.68 and 1.01, so
    // halves are judged on the decimal digits as typed.
    double value;
    const char *mask;
    const char *expected;
};

class FormatMask : public testing::TestWithParam<MaskCase>
{
};

TEST_P(FormatMask, writes_the_value_as_the_mask_says)
{
    const MaskCase &c = GetParam();
    EXPECT_EQ(values::formatMask(c.value, QString(c.mask)), QString(c.expected));
}

// A 0 in the mask forces a digit and a # does not: 5 under #00.00 gives 05.00, and zero under
// hashes alone gives empty text. The mask sets a minimum width, so extra integer digits are kept.
// Any comma turns on grouping by three, wherever it stands: 12345 under ####,##0.00 gives
// 12,345.00. Rounding comes before grouping and before the sign is chosen, so 999.999 becomes
// 1,000.00 and -0.001 becomes 0.00. Halves go away from zero: 12.5 gives 13, where rounding to
// even would give 12.
INSTANTIATE_TEST_SUITE_P(
    Masks, FormatMask,
    testing::Values(
        MaskCase{"database_form", 1234.5, "########0.00", "1234.50"},
        MaskCase{"database_form_zero", 0.0, "########0.00", "0.00"},
        MaskCase{"database_form_negative", -1234.5, "########0.00", "-1234.50"},
        MaskCase{"more_digits_than_placeholders", 12345678.9, "##0.00", "12345678.90"},
        MaskCase{"nine_hashes", 1.0, "#########0.00", "1.00"}, MaskCase{"ten_hashes", 1.0, "##########0.00", "1.00"},
        MaskCase{"seven_hashes", 99.999, "#######0.00", "100.00"}, MaskCase{"six_hashes", 0.1, "######0.00", "0.10"},
        MaskCase{"only_zero", 7.0, "0.00", "7.00"}, MaskCase{"typed_half_rounds_away", 2.675, "0.00", "2.68"},
        MaskCase{"binary_below_half_rounds_away", 1.005, "0.00", "1.01"},
        MaskCase{"half_centavo", 0.125, "0.00", "0.13"}, MaskCase{"negative_half_centavo", -0.125, "0.00", "-0.13"},
        MaskCase{"negative_rounding_to_zero_has_no_sign", -0.001, "0.00", "0.00"},
        MaskCase{"grouping", 1234567.891, "###,##0.00", "1,234,567.89"},
        MaskCase{"grouping_below_a_thousand", 999.5, "###,##0.00", "999.50"},
        MaskCase{"grouping_carry", 999.999, "###,##0.00", "1,000.00"},
        MaskCase{"grouping_zero", 0.0, "###,##0.00", "0.00"},
        MaskCase{"grouping_negative", -1234.5, "###,##0.00", "-1,234.50"},
        MaskCase{"display_form", 1234567890.5, "###,###,##0.00", "1,234,567,890.50"},
        MaskCase{"two_hash_grouping", 1234.5, "##,###,##0.00", "1,234.50"},
        MaskCase{"uneven_grouping_mask_groups_by_three", 12345.0, "####,##0.00", "12,345.00"},
        MaskCase{"ten_digit_grouping_mask", 0.5, "#,###,###,##0.00", "0.50"},
        MaskCase{"one_decimal", 12.25, "#######0.0", "12.3"}, MaskCase{"one_decimal_zero", 0.0, "#######0.0", "0.0"},
        MaskCase{"no_integer_digit_zero", 0.0, "#######.00", ".00"},
        MaskCase{"no_integer_digit_fraction", 0.5, "#######.00", ".50"},
        MaskCase{"no_integer_digit_negative", -0.5, "#######.00", "-.50"},
        MaskCase{"no_integer_digit_whole", 12.5, "#######.00", "12.50"},
        MaskCase{"grouped_no_integer_digit_zero", 0.0, "###,###.00", ".00"},
        MaskCase{"grouped_no_integer_digit", 1234.0, "###,###.00", "1,234.00"},
        MaskCase{"two_integer_digits_zero", 0.0, "###,###,#00.00", "00.00"},
        MaskCase{"two_integer_digits_small", 5.0, "###,###,#00.00", "05.00"},
        MaskCase{"two_integer_digits_grouped", 1234.5, "###,###,#00.00", "1,234.50"},
        MaskCase{"two_integer_digits_ungrouped", 5.5, "#######00.00", "05.50"},
        MaskCase{"whole_number", 1234567.0, "#########", "1234567"},
        MaskCase{"whole_number_half_away", 12.5, "#########", "13"},
        MaskCase{"whole_number_odd_half_away", 11.5, "#########", "12"},
        MaskCase{"whole_number_negative_half", -12.5, "#########", "-13"},
        MaskCase{"whole_number_zero_is_empty", 0.0, "#########", ""},
        MaskCase{"whole_number_rounding_to_zero_is_empty", 0.4, "#########", ""},
        MaskCase{"whole_number_with_one_digit", 0.0, "#####0", "0"},
        MaskCase{"text_around_the_number", 1.5, "(0.00)", "(1.50)"},
        MaskCase{"empty_mask_is_plain_number", 1250.5, "", "1250.5"},
        MaskCase{"empty_mask_hides_binary_tail", 0.1 + 0.2, "", "0.3"}),
    caseName);

struct MoneyMaskCase
{
    const char *name;
    friend void PrintTo(const MoneyMaskCase &c, std::ostream *os) { *os << c.name; }
    // The amount in hundredths: 123450 stands for 1,234.50. Being an integer, it reaches Money
    // without any rounding.
    qint64 centavos;
    const char *mask;
    const char *expected;
};

class FormatMaskMoney : public testing::TestWithParam<MoneyMaskCase>
{
};

TEST_P(FormatMaskMoney, writes_the_exact_amount)
{
    const MoneyMaskCase &c = GetParam();
    EXPECT_EQ(values::formatMask(Money{c.centavos}, QString(c.mask)), QString(c.expected));
}

// The last row guards against a detour through double. Near 90,000,000,000,000 neighbouring
// doubles lie 1/64 apart, so the final .01 cannot be held and would come out as another amount.
// The half rows round the integer away from zero: 125 centavos to one decimal is 1.3, and -150 to
// a whole number is -2.
INSTANTIATE_TEST_SUITE_P(Masks, FormatMaskMoney,
                         testing::Values(MoneyMaskCase{"grouped", 123450, "###,###,##0.00", "1,234.50"},
                                         MoneyMaskCase{"negative_centavos", -5, "0.00", "-0.05"},
                                         MoneyMaskCase{"zero_without_integer_digit", 0, "#######.00", ".00"},
                                         MoneyMaskCase{"one_decimal_half_away", 125, "#######0.0", "1.3"},
                                         MoneyMaskCase{"whole_half_away", 150, "#########", "2"},
                                         MoneyMaskCase{"whole_negative_half_away", -150, "#########", "-2"},
                                         MoneyMaskCase{"beyond_double_precision", 9000000000000001, "###,###,##0.00",
                                                       "90,000,000,000,000.01"}),
                         caseName);

struct MaskTextCase
{
    const char *name;
    friend void PrintTo(const MaskTextCase &c, std::ostream *os) { *os << c.name; }
    const char *text;
    const char *mask;
    const char *expected;
};

class FormatMaskText : public testing::TestWithParam<MaskTextCase>
{
};

TEST_P(FormatMaskText, formats_numeric_text_and_keeps_other_text)
{
    const MaskTextCase &c = GetParam();
    EXPECT_EQ(values::formatMaskText(QString(c.text), QString(c.mask)), QString(c.expected));
}

// Grouping commas and surrounding blanks are accepted on input, so 1,234.5 is read as 1234.5 and
// rewritten by the mask. The text has to be a number as a whole: 2.50abc comes back untouched
// rather than cut to 2.50, and empty text stays empty instead of turning into 0.00.
INSTANTIATE_TEST_SUITE_P(Masks, FormatMaskText,
                         testing::Values(MaskTextCase{"grouped_cell", "1,234.5", "######0.00", "1234.50"},
                                         MaskTextCase{"rounded_cell", "2.675", "######0.00", "2.68"},
                                         MaskTextCase{"blanks_around", " 12 ", "######0.00", "12.00"},
                                         MaskTextCase{"empty_unchanged", "", "######0.00", ""},
                                         MaskTextCase{"word_unchanged", "abc", "######0.00", "abc"},
                                         MaskTextCase{"leading_number_unchanged", "2.50abc", "######0.00", "2.50abc"}),
                         caseName);

struct PlainCase
{
    const char *name;
    friend void PrintTo(const PlainCase &c, std::ostream *os) { *os << c.name; }
    double value;
    const char *expected;
};

class PlainNumber : public testing::TestWithParam<PlainCase>
{
};

TEST_P(PlainNumber, writes_the_shortest_form)
{
    const PlainCase &c = GetParam();
    EXPECT_EQ(values::plainNumber(c.value), QString(c.expected));
}

// The sum 0.1 + 0.2 is stored as 0.30000000000000004, and that tail must not show, yet the twelve
// digits of 123456789.123 must all survive. Very large and very small values are written out in
// full without an exponent, and negative zero loses its sign.
INSTANTIATE_TEST_SUITE_P(Masks, PlainNumber,
                         testing::Values(PlainCase{"whole", 1500.0, "1500"}, PlainCase{"one_decimal", 1250.5, "1250.5"},
                                         PlainCase{"typed_two_decimals", 2.50, "2.5"},
                                         PlainCase{"below_one", 0.25, "0.25"}, PlainCase{"zero", 0.0, "0"},
                                         PlainCase{"negative_zero", -0.0, "0"}, PlainCase{"negative", -12.5, "-12.5"},
                                         PlainCase{"binary_tail_hidden", 0.1 + 0.2, "0.3"},
                                         PlainCase{"large_without_exponent", 1e15, "1000000000000000"},
                                         PlainCase{"small_without_exponent", 1e-7, "0.0000001"},
                                         PlainCase{"many_digits", 123456789.123, "123456789.123"}),
                         caseName);

TEST(PlainNumberMoney, writes_the_amount_without_trailing_zeros)
{
    EXPECT_EQ(values::plainNumber(Money{150000}), "1500");
    EXPECT_EQ(values::plainNumber(Money{125050}), "1250.5");
    EXPECT_EQ(values::plainNumber(Money{-5}), "-0.05");
    // A Money built from empty braces counts as zero and still prints a digit, unlike zero under a
    // mask of hashes alone.
    EXPECT_EQ(values::plainNumber(Money{}), "0");
}

struct DateCase
{
    const char *name;
    friend void PrintTo(const DateCase &c, std::ostream *os) { *os << c.name; }
    QDateTime value;
    const char *mask;
    const char *expected;
};

class FormatDate : public testing::TestWithParam<DateCase>
{
};

TEST_P(FormatDate, writes_the_date_as_the_mask_says)
{
    const DateCase &c = GetParam();
    EXPECT_EQ(values::formatDate(c.value, QString(c.mask)), QString(c.expected));
}

// Month, day, minute and second are single digits, so padded and unpadded forms differ, and month
// 3 against minute 5 shows which of the two an mm was taken for.
const QDateTime afternoon(QDate(2010, 3, 7), QTime(14, 5, 9)); // a Sunday
const QDateTime morning(QDate(2010, 11, 21), QTime(0, 30, 0));
const QDateTime noon(QDate(2010, 11, 21), QTime(12, 0, 0));

// Letter case does not tell month from minute; position does. After an hour field mm means
// minutes, as in HH:MM:SS giving 14:05:09, and elsewhere it means the month, so mm/dd/yyyy
// hh:mm:ss uses both readings. The letter n means minutes outright. A designator in the mask
// switches the hour to the twelve-hour clock, turning 00:30 into 12:30 AM, and its case is copied
// to the output. Quoted text and a character after a backslash are written literally.
INSTANTIATE_TEST_SUITE_P(
    Masks, FormatDate,
    testing::Values(
        DateCase{"month_first", afternoon, "MM/dd/yyyy", "03/07/2010"},
        DateCase{"month_first_capitals", afternoon, "MM/DD/YYYY", "03/07/2010"},
        DateCase{"month_first_small", afternoon, "mm/dd/yyyy", "03/07/2010"},
        DateCase{"file_name_date", afternoon, "MMddyyyy", "03072010"},
        DateCase{"year_first_small_mm_is_month", afternoon, "yyyy/mm/dd", "2010/03/07"},
        DateCase{"year_first", afternoon, "yyyy/MM/dd", "2010/03/07"},
        DateCase{"two_digit_year", afternoon, "MM/dd/yy", "03/07/10"},
        DateCase{"month_and_day", afternoon, "mm/dd", "03/07"}, DateCase{"short_month", afternoon, "M/yyyy", "3/2010"},
        DateCase{"month_and_year", afternoon, "MM/yyyy", "03/2010"},
        DateCase{"month_and_year_small", afternoon, "mm/yyyy", "03/2010"}, DateCase{"year", afternoon, "yyyy", "2010"},
        DateCase{"year_capitals", afternoon, "YYYY", "2010"}, DateCase{"month_name", afternoon, "MMMM", "March"},
        DateCase{"month_name_and_year", afternoon, "mmmm yyyy", "March 2010"},
        DateCase{"short_names", afternoon, "ddd mmm d", "Sun Mar 7"}, DateCase{"weekday", afternoon, "dddd", "Sunday"},
        DateCase{"time", afternoon, "hh:mm:ss", "14:05:09"},
        DateCase{"time_capitals_mm_is_minutes", afternoon, "HH:MM:SS", "14:05:09"},
        DateCase{"time_qt_style", afternoon, "HH:mm:ss", "14:05:09"},
        DateCase{"time_with_n_for_minutes", afternoon, "h:nn", "14:05"},
        DateCase{"date_and_time", afternoon, "mm/dd/yyyy hh:mm:ss", "03/07/2010 14:05:09"},
        DateCase{"date_and_time_capitals", afternoon, "MM/DD/YYYY HH:MM:SS", "03/07/2010 14:05:09"},
        DateCase{"midnight_24_hour", morning, "HH:MM:SS", "00:30:00"},
        DateCase{"twelve_hour_afternoon", afternoon, "hh:mm AMPM", "02:05 PM"},
        DateCase{"twelve_hour_after_midnight", morning, "hh:mm AMPM", "12:30 AM"},
        DateCase{"twelve_hour_noon", noon, "hh:mm AM/PM", "12:00 PM"},
        DateCase{"small_designator", afternoon, "h:mm am/pm", "2:05 pm"},
        DateCase{"quoted_and_escaped_text", afternoon, "\"Day\" d\\d", "Day 7d"},
        DateCase{"invalid_is_empty", QDateTime(), "MM/dd/yyyy", ""}),
    caseName);

TEST(FormatDateOfDay, writes_a_date_at_midnight)
{
    // A QDate has no time of its own, so time fields in the mask are filled with zeros rather than
    // left out.
    EXPECT_EQ(values::formatDate(QDate(2012, 2, 29), "MM/dd/yyyy HH:mm:ss"), "02/29/2012 00:00:00");
    EXPECT_EQ(values::formatDate(QDate(), "MM/dd/yyyy"), "");
}

} // namespace format_test
