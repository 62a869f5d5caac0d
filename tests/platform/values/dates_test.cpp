/*
 * Checks the conversion between dates and text in both directions, and which dates count as empty.
 * Plain tests fix the two marker dates, the month-first output and the end-of-period text; two
 * parameterised suites run tables of cases through isNoDate and through parseDateTime together
 * with parseDate. Each row carries its own name, which becomes part of the test name and is
 * printed on a failure. No test changes shared state, so their order does not matter.
 */
#include "platform/values/dates.h"

#include <gtest/gtest.h>

#include <ostream>

namespace dates_test {

TEST(DateConstants, are_the_zero_date_and_the_no_date)
{
    EXPECT_EQ(values::ZeroDate, QDate(1899, 12, 30));
    EXPECT_EQ(values::NoDate, QDate(1900, 1, 1));
}

struct NoDateCase
{
    const char *name;
    // GoogleTest finds this friend through the argument's type and prints the case by name instead
    // of dumping its bytes. A friend is not a member, so the struct stays an aggregate and rows
    // fill the fields in declaration order.
    friend void PrintTo(const NoDateCase &c, std::ostream *os) { *os << c.name; }
    QDate date;
    bool expected;
};

class IsNoDate : public testing::TestWithParam<NoDateCase>
{
};

TEST_P(IsNoDate, tells_an_empty_date)
{
    EXPECT_EQ(values::isNoDate(GetParam().date), GetParam().expected);
}

// The rows bracket the boundary: January 1, 1900 still counts as empty, January 2 does not. Row
// names must be unique and hold only letters, digits and underscores, or GoogleTest rejects the
// suite.
INSTANTIATE_TEST_SUITE_P(Dates, IsNoDate,
                         testing::Values(NoDateCase{"invalid", QDate(), true},
                                         NoDateCase{"zero_date", QDate(1899, 12, 30), true},
                                         NoDateCase{"no_date", QDate(1900, 1, 1), true},
                                         NoDateCase{"day_after", QDate(1900, 1, 2), false},
                                         NoDateCase{"real_date", QDate(2010, 3, 7), false}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(DateText, writes_month_first_with_fixed_digits)
{
    EXPECT_EQ(values::dateText(QDate(2010, 3, 7)), "03/07/2010");
    EXPECT_EQ(values::dateText(QDate()), "");
    EXPECT_EQ(values::dateTimeText(QDateTime(QDate(2010, 3, 7), QTime(14, 5, 9))), "03/07/2010 14:05:09");
    EXPECT_EQ(values::dateTimeText(QDateTime()), "");
}

TEST(PeriodEnd, sends_the_last_moment_of_the_day_and_reads_it_back)
{
    const QDate end(2010, 3, 31);
    EXPECT_EQ(values::periodEnd(end), "03/31/2010 23:59:59.99");
    // The fraction is in hundredths, so .99 reads back as 990 milliseconds, not 999.
    EXPECT_EQ(values::parseDateTime(values::periodEnd(end)), QDateTime(end, QTime(23, 59, 59, 990)));
    EXPECT_EQ(values::periodEnd(QDate()), "");
}

struct ParseCase
{
    const char *name;
    friend void PrintTo(const ParseCase &c, std::ostream *os) { *os << c.name; }
    const char *text;
    QDateTime expected; // invalid: the text is not a date
};

class ParseDateTime : public testing::TestWithParam<ParseCase>
{
};

TEST_P(ParseDateTime, reads_the_fixed_forms)
{
    const ParseCase &c = GetParam();
    const QDateTime got = values::parseDateTime(QString(c.text));
    EXPECT_EQ(got.isValid(), c.expected.isValid());
    // An invalid expected value marks text that must be refused, and then parseDate has to refuse
    // it too. For accepted text parseDate must give the same day with the time dropped.
    if (c.expected.isValid()) {
        EXPECT_EQ(got, c.expected);
        EXPECT_EQ(values::parseDate(QString(c.text)), c.expected.date());
    } else {
        EXPECT_FALSE(values::parseDate(QString(c.text)).isValid());
    }
}

const QDate day(2010, 3, 7);

// Month and day may have one digit, but the year needs four. A fraction is decimal, so .5 means
// 500 milliseconds. With a designator the hour runs on the twelve-hour clock: 12 AM is hour 0, 12
// pm is hour 12, and 13:00 PM is refused. Text left over after the date makes the whole input
// invalid.
INSTANTIATE_TEST_SUITE_P(
    Dates, ParseDateTime,
    testing::Values(ParseCase{"date", "03/07/2010", QDateTime(day, QTime(0, 0))},
                    ParseCase{"short_month_and_day", "3/7/2010", QDateTime(day, QTime(0, 0))},
                    ParseCase{"blanks_around", " 03/07/2010 ", QDateTime(day, QTime(0, 0))},
                    ParseCase{"date_and_time", "03/07/2010 14:05:09", QDateTime(day, QTime(14, 5, 9))},
                    ParseCase{"hours_and_minutes", "03/07/2010 14:05", QDateTime(day, QTime(14, 5))},
                    ParseCase{"afternoon_designator", "03/07/2010 2:05:09 PM", QDateTime(day, QTime(14, 5, 9))},
                    ParseCase{"midnight_designator", "03/07/2010 12:00:00 AM", QDateTime(day, QTime(0, 0))},
                    ParseCase{"noon_designator", "03/07/2010 12:00:00 pm", QDateTime(day, QTime(12, 0))},
                    ParseCase{"fraction", "03/07/2010 23:59:59.99", QDateTime(day, QTime(23, 59, 59, 990))},
                    ParseCase{"leap_day", "02/29/2012", QDateTime(QDate(2012, 2, 29), QTime(0, 0))},
                    ParseCase{"database_text", "2010-03-07 14:05:09", QDateTime(day, QTime(14, 5, 9))},
                    ParseCase{"database_text_iso", "2010-03-07T14:05:09.5", QDateTime(day, QTime(14, 5, 9, 500))},
                    ParseCase{"database_date", "2010-03-07", QDateTime(day, QTime(0, 0))},
                    ParseCase{"impossible_day", "02/30/2010", QDateTime()},
                    ParseCase{"month_thirteen", "13/01/2010", QDateTime()},
                    ParseCase{"empty_mask", "  /  /    ", QDateTime()}, ParseCase{"empty", "", QDateTime()},
                    ParseCase{"two_digit_year", "03/07/10", QDateTime()},
                    ParseCase{"hour_out_of_range", "03/07/2010 25:00:00", QDateTime()},
                    ParseCase{"designator_with_24_hour", "03/07/2010 13:00 PM", QDateTime()},
                    ParseCase{"text_after_date", "03/07/2010x", QDateTime()}, ParseCase{"word", "abc", QDateTime()}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace dates_test
