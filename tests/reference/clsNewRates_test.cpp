/*
 * Checks how rates are loaded for a category, a member type and a date, on each database backend
 * the test support offers. A test fills the two rate tables, builds a new clsNewRates on the test
 * connection, calls LoadNewRates and then reads the getters, which give zero until a load has
 * filled them. A type that has no rows for the category falls back to type "1". The operating room
 * bands are read from type "1" whichever type is loaded, while their count follows the loaded
 * type.
 */
#include "reference/clsNewRates.h"

#include "referenceFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using values::Money;

class NewRates : public referencetest::ReferenceTest
{
protected:
    // The amounts are variants so that a test can store text, whole numbers or nulls.
    void rate(const char *type, const char *category, QDate applied, QVariant rb, QVariant drugs, QVariant others)
    {
        exec("INSERT INTO Solvanta.tbMedNewRates (Type, Category, AppliedDate, RoomAndBoard, Drugs, Others) "
             "VALUES (?, ?, ?, ?, ?, ?)",
             {QString::fromLatin1(type), QString::fromLatin1(category), QDateTime(applied, QTime(0, 0)), rb, drugs,
              others});
    }
    void band(const char *type, int from, int to, const char *rate, QDate applied)
    {
        exec("INSERT INTO Solvanta.tbMedNewORRates (Type, FromRUV, ToRUV, RUVRate, AppliedDate) "
             "VALUES (?, ?, ?, ?, ?)",
             {QString::fromLatin1(type), from, to, QString::fromLatin1(rate), QDateTime(applied, QTime(0, 0))});
    }
    const QDate day{2024, 1, 1};
    const QDate other{2023, 1, 1};
    // Must name the same date as day, because rows are stored under one and looked up by the
    // other. 01/01 also reads the same whether the month or the day comes first.
    const QString dayText = QStringLiteral("01/01/2024");
};

TEST_P(NewRates, a_fresh_instance_reads_zero_everywhere)
{
    clsNewRates r(&cn());
    EXPECT_EQ(r.RoomandBoardRates(), 0.0);
    EXPECT_EQ(r.DrugRates(), 0.0);
    EXPECT_EQ(r.OtherRates(), 0.0);
    EXPECT_EQ(r.ORRatesCount(), 0);
    for (int i = 0; i <= 5; ++i)
        EXPECT_EQ(r.ORRates(i), 0.0);
    // Slots 0 to 5 exist; an index on either side throws instead of reading beyond them.
    EXPECT_THROW(r.ORRates(6), std::out_of_range);
    EXPECT_THROW(r.ORRates(-1), std::out_of_range);
}

TEST_P(NewRates, a_type_without_rows_for_the_case_takes_type_one)
{
    rate("1", "O", day, "300.00", "2700.00", "1500.50");
    band("1", 0, 30, "1200", day);
    band("1", 31, 80, "2400", day);
    band("1", 81, 200, "3600", day);
    band("1", 201, 500, "4800", day);
    // Same band, other date: it must not replace the 4800 above.
    band("1", 201, 500, "9999", other);
    clsNewRates r(&cn());
    ASSERT_TRUE(r.LoadNewRates(QStringLiteral("O"), QStringLiteral("3"), dayText));
    EXPECT_EQ(r.LoadedMemberType(), QStringLiteral("1"));
    EXPECT_EQ(r.RoomAndBoard(), Money{30000});
    EXPECT_EQ(r.Drugs(), Money{270000});
    EXPECT_EQ(r.Others(), Money{150050});
    // Four bands of the wanted date plus the one of the other date: the count does not look at the
    // date, though the rates do.
    EXPECT_EQ(r.ORRatesCount(), 5);
    EXPECT_EQ(r.ORRates(1), 1200.0);
    EXPECT_EQ(r.ORRates(2), 2400.0);
    EXPECT_EQ(r.ORRates(3), 3600.0);
    EXPECT_EQ(r.ORRates(4), 4800.0);
    // The first band goes to slot 1 and four bands end at slot 4, so slots 0 and 5 stay zero.
    EXPECT_EQ(r.ORRates(0), 0.0);
    EXPECT_EQ(r.ORRates(5), 0.0);
}

TEST_P(NewRates, a_type_with_rows_at_other_dates_only_finds_nothing_and_keeps_the_earlier_rates)
{
    rate("1", "I", day, 400, 4000, 3200);
    rate("2", "I", other, 999, 999, 999);
    band("1", 0, 30, "1500", day);
    clsNewRates r(&cn());
    ASSERT_TRUE(r.LoadNewRates(QStringLiteral("I"), QStringLiteral("1"), dayText));
    // Type "2" has a row for this category, only at another date, so there is no fallback to type
    // "1". The loaded type changes even though the load fails, while the rates stay those of type
    // "1". After a false answer the getters therefore do not describe the requested case.
    EXPECT_FALSE(r.LoadNewRates(QStringLiteral("I"), QStringLiteral("2"), dayText));
    EXPECT_EQ(r.LoadedMemberType(), QStringLiteral("2"));
    EXPECT_EQ(r.RoomandBoardRates(), 400.0);
    EXPECT_EQ(r.DrugRates(), 4000.0);
    // The bands always come from type "1"; type 2 has no O.R. rows, so its count is 0.
    EXPECT_EQ(r.ORRates(1), 1500.0);
    EXPECT_EQ(r.ORRatesCount(), 0);
}

TEST_P(NewRates, a_second_type_with_its_own_rows_uses_them)
{
    rate("1", "C", day, 500, 14000, 9500);
    rate("2", "C", day, 600, 15000, 9900);
    band("2", 0, 30, "7777", day);
    clsNewRates r(&cn());
    ASSERT_TRUE(r.LoadNewRates(QStringLiteral("C"), QStringLiteral("2"), dayText));
    EXPECT_EQ(r.RoomandBoardRates(), 600.0);
    EXPECT_EQ(r.ORRatesCount(), 1);
    EXPECT_EQ(r.ORRates(1), 0.0); // type 2's band is never read
}

TEST_P(NewRates, nulls_read_zero_and_the_load_still_succeeds)
{
    // Finding the row is what makes a load succeed; null amounts in it are read as zero.
    rate("1", "D", day, QVariant(), QVariant(), 100);
    clsNewRates r(&cn());
    EXPECT_TRUE(r.LoadNewRates(QStringLiteral("D"), QStringLiteral("1"), dayText));
    EXPECT_EQ(r.RoomandBoardRates(), 0.0);
    EXPECT_EQ(r.DrugRates(), 0.0);
    EXPECT_EQ(r.OtherRates(), 100.0);
}

TEST_P(NewRates, no_row_or_no_usable_date_answers_false)
{
    rate("1", "O", day, 300, 2700, 1500);
    band("1", 0, 30, "1200", day);
    clsNewRates r(&cn());
    // The last text is a proper date that has no rows; the other three give no usable date.
    for (const char *date : {"", "not a date", "13/45/2024", "01/02/2024"}) {
        EXPECT_FALSE(r.LoadNewRates(QStringLiteral("O"), QStringLiteral("1"), QString::fromLatin1(date))) << date;
        // A band for type "1" exists on day, so a value here would mean that the date had been
        // ignored.
        EXPECT_EQ(r.ORRates(1), 0.0) << date;
    }
    EXPECT_FALSE(r.LoadNewRates(QStringLiteral("I"), QStringLiteral("1"), dayText));
    EXPECT_EQ(r.RoomandBoardRates(), 0.0);
}

TEST_P(NewRates, the_program_keeps_one_instance)
{
    // Callers share this object, so rates loaded by one are what the next one reads until another
    // load succeeds.
    EXPECT_EQ(&newRates(), &newRates());
}

INSTANTIATE_TEST_SUITE_P(Db, NewRates, support::backends(), support::backendName);

} // namespace
