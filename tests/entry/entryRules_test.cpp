/*
 * Checks the rules of claim entry as plain functions, without a database or an entry screen:
 * reading dates and amounts, the insurer's share of a doctor's fee, the rows doctors take, the
 * splitting of a diagnosis text, and the codes behind option buttons. Most tests pass a value in
 * and compare the result. The splitting tests work on a real grid widget, because the functions
 * write into its cells and change its number of rows.
 */
#include "entry/entryRules.h"

#include "platform/ui/gridentry.h"

#include <gtest/gtest.h>

namespace {

// A "Date Performed" cell: month/day/year with one or two digits for the month and the day.
TEST(PerformedDate, reads_one_or_two_digits_for_month_and_day)
{
    const struct
    {
        const char *cell;
        QDate date; // invalid: no date
    } cases[] = {{"3/5/2012", QDate(2012, 3, 5)},
                 {"03/05/2012", QDate(2012, 3, 5)},
                 {" 12/31/2011 ", QDate(2011, 12, 31)},
                 {"2/30/2012", QDate()}, // no 30 February
                 {"13/1/2012", QDate()},
                 {"3/5/12", QDate()}, // a two-digit year
                 {"3-5-2012", QDate()},
                 {"", QDate()}};
    for (const auto &c : cases) {
        const std::optional<QDate> read = entry::performedDate(QString::fromLatin1(c.cell));
        // An absent date is compared as an invalid QDate. The next check is still needed, because
        // an optional that holds an invalid date would pass this one.
        EXPECT_EQ(read.value_or(QDate()), c.date) << c.cell;
        EXPECT_EQ(read.has_value(), c.date.isValid()) << c.cell;
    }
}

using entry::DoctorRole;

// caseIndex counts the cases A to D from 0 to 3, and -1 means that none is chosen. share is the
// expected amount as text with two decimals.
struct FeeCase
{
    const char *name;
    int caseIndex;
    double days;
    double actual;
    const char *share;
};

class DoctorFeeCap : public testing::TestWithParam<FeeCase>
{
};

TEST_P(DoctorFeeCap, gives_the_smaller_of_fee_and_daily_rate_within_the_cap)
{
    const FeeCase &c = GetParam();
    EXPECT_EQ(entry::doctorInsurerShare(c.caseIndex, c.days, c.actual).toText(), QString::fromLatin1(c.share));
}

// For case A three days give 1500.00, which is 500 a day and less than the fee of 1800. Five days
// would give 2500, so the cap holds the share at 2000.00. With no days the share is 0.00 whatever
// the fee, and with no case chosen the result is that of case D.
INSTANTIATE_TEST_SUITE_P(Rules, DoctorFeeCap,
                         testing::Values(FeeCase{"a_three_days_below_actual", 0, 3, 1800, "1500.00"},
                                         FeeCase{"a_capped", 0, 5, 3000, "2000.00"},
                                         FeeCase{"b_actual_is_smallest", 1, 10, 2500, "2500.00"},
                                         FeeCase{"d_capped", 3, 12, 9000, "8000.00"},
                                         FeeCase{"no_case_as_d", -1, 12, 9000, "8000.00"},
                                         FeeCase{"c_without_days", 2, 0, 5000, "0.00"}),
                         [](const auto &info) { return std::string(info.param.name); });

// The result holds one grid row for each doctor, in the order given. Rows come in blocks of four,
// physician, surgeon, cardiologist and anesthesiologist, and the n-th doctor of a role takes the
// n-th block. With the visit flag set, "S2" is no surgeon: it takes row 1, the first physician's.
TEST(DoctorPlacement, each_role_counts_its_own_records)
{
    EXPECT_EQ(entry::placeDoctors({"P", "S", "A", "C", "P2", "S2", "A2", "C2"}),
              (std::vector<int>{1, 2, 4, 3, 5, 6, 8, 7}));
    // The second surgeon still takes its row when the master does not know it.
    EXPECT_EQ(entry::placeDoctors({"S", "S", "S"}), (std::vector<int>{2, 6, 10}));
    // The second "S" goes to 2 + 4 = 6, while "A" still takes row 4 because the surgeons do not
    // use up its count.
    EXPECT_EQ(entry::placeDoctors({"P", "S", "S", "A"}), (std::vector<int>{1, 2, 6, 4}));
    // The digit does not move a doctor; a fifth of a role has no row.
    EXPECT_EQ(entry::placeDoctors({"S2", "S", "S", "S", "S"}), (std::vector<int>{2, 6, 10, 14, 0}));
    // A visit names a role only by the bare letter.
    EXPECT_EQ(entry::placeDoctors({"S2", "S"}, true), (std::vector<int>{1, 2}));
}

TEST(DoctorPlacement, captions_and_row_map)
{
    // The blank at the end of "Surgeon 1 " is part of the expected caption; the one for row 16 has
    // none.
    EXPECT_EQ(entry::doctorRowCaption(2), QStringLiteral("Surgeon 1 "));
    EXPECT_EQ(entry::doctorRowCaption(16), QStringLiteral("Anesthesiologist 4"));
    // The fourth cardiologist is at 3 + 3 * 4 = 15. Read the other way, row 13 is 1 + 3 * 4, the
    // fourth physician.
    EXPECT_EQ(entry::doctorRow(DoctorRole::Cardiologist, 4), 15);
    EXPECT_EQ(entry::roleOfRow(13), DoctorRole::Physician);
    EXPECT_EQ(entry::orderOfRow(13), 4);
}

class DiagnosisSplit : public testing::Test
{
protected:
    // Row 0 is the header, so 30 rows leave 29 for entries. Column 0 takes the row numbers, column
    // 1 the diagnosis and column 2 its code.
    void SetUp() override
    {
        grid.setCols(9);
        grid.setRows(30);
        entry::numberDiagnosisRows(grid);
    }
    ui::GridEntry grid;
};

TEST_F(DiagnosisSplit, three_parts_fill_rows_one_to_three_and_leave_six_rows)
{
    QString text = QStringLiteral("A; B; C");
    entry::SplitDiagnosisText(grid, text);
    EXPECT_EQ(grid.cellText(1, 1), QStringLiteral("A"));
    EXPECT_EQ(grid.cellText(2, 1), QStringLiteral("B"));
    EXPECT_EQ(grid.cellText(3, 1), QStringLiteral("C"));
    // The split cuts the grid from 30 rows to 6 and leaves the cursor on row 5, the last one.
    EXPECT_EQ(grid.Rows(), 6);
    EXPECT_EQ(grid.Row(), 5);
    // The text is passed by reference and is emptied once its parts are in the grid.
    EXPECT_TRUE(text.isEmpty());
}

// "A;" counts as one part, and with a single part the grid keeps its 30 rows.
TEST_F(DiagnosisSplit, a_closing_semicolon_adds_no_part)
{
    QString text = QStringLiteral("A;");
    entry::SplitDiagnosisText(grid, text);
    EXPECT_EQ(grid.cellText(1, 1), QStringLiteral("A"));
    EXPECT_EQ(grid.Rows(), 30);
}

TEST_F(DiagnosisSplit, more_parts_than_rows_grow_the_grid_and_keep_its_numbers)
{
    // Six rows hold only five entries, so 27 parts force the grid to grow to 28 rows, the header
    // included.
    grid.setRows(6);
    QStringList parts;
    for (int i = 1; i <= 27; ++i)
        parts << QStringLiteral("DX%1").arg(i);
    QString text = parts.join(QStringLiteral("; "));
    entry::SplitDiagnosisText(grid, text);
    EXPECT_EQ(grid.Rows(), 28);
    EXPECT_EQ(grid.cellText(27, 1), QStringLiteral("DX27"));
    // The added rows get their numbers too, but numbering ends at 25, so row 26 has a diagnosis
    // and a blank number cell.
    EXPECT_EQ(grid.cellText(25, 0), QStringLiteral("25"));
    EXPECT_EQ(grid.cellText(26, 0), QString());
}

TEST_F(DiagnosisSplit, bracketed_codes_go_to_the_code_column)
{
    // Starts as false, so the true expected at the end can only come from the call.
    bool codesFound = false;
    QString text = QStringLiteral("FEVER (R50.9); COUGH (R05)");
    entry::SplitDiagnosisTextWithCodes(grid, text, codesFound);
    EXPECT_EQ(grid.cellText(1, 1), QStringLiteral("FEVER"));
    EXPECT_EQ(grid.cellText(1, 2), QStringLiteral("R50.9"));
    // The last part keeps the blank that stood before its bracket, while the first part, "FEVER",
    // does not.
    EXPECT_EQ(grid.cellText(2, 1), QStringLiteral("COUGH "));
    EXPECT_EQ(grid.cellText(2, 2), QStringLiteral("R05"));
    EXPECT_TRUE(codesFound);
}

TEST(OptionCodes, read_back_as_stored)
{
    // An empty relationship selects the first option, but an unknown code selects none. The
    // condition below differs: there, empty selects none as well.
    EXPECT_EQ(entry::relationshipIndex(QString()), 0);
    EXPECT_EQ(entry::relationshipIndex(QStringLiteral("X")), -1);
    EXPECT_EQ(entry::relationshipCode(entry::relationshipIndex(QStringLiteral("P"))), QStringLiteral("P"));
    // An empty condition selects neither option, so a save keeps it empty.
    EXPECT_EQ(entry::conditionIndex(QString()), -1);
    EXPECT_EQ(entry::conditionIndex(QStringLiteral("D")), 0);
    EXPECT_EQ(entry::conditionIndex(QStringLiteral("E")), 1);
    EXPECT_EQ(entry::conditionCode(-1), QString());
    EXPECT_EQ(entry::caseIndex(QStringLiteral("I")), 1);
    EXPECT_EQ(entry::caseCode(3), QStringLiteral("D"));
    // An age given in days is stored as 0, while one in months is stored as typed.
    EXPECT_EQ(entry::ageToStore(QStringLiteral("15 D")), QStringLiteral("0"));
    EXPECT_EQ(entry::ageToStore(QStringLiteral("2 months")), QStringLiteral("2 months"));
    // A type code without a list entry selects none; 0 or empty the first.
    EXPECT_EQ(entry::memberTypePosition(QStringLiteral("3"), 5), 2);
    // Type codes count from 1 and list positions from 0, so with five entries "3" is position 2,
    // and "9" lies past the end.
    EXPECT_EQ(entry::memberTypePosition(QStringLiteral("0"), 5), 0);
    EXPECT_EQ(entry::memberTypePosition(QString(), 5), 0);
    EXPECT_EQ(entry::memberTypePosition(QStringLiteral("9"), 5), -1);
    // With neither flag set, GSIS gives "I"; the first flag gives "E". A type without categories,
    // such as OWWA, gives an empty text.
    EXPECT_EQ(entry::transmittalCategory(false, false, QStringLiteral("GSIS")), QStringLiteral("I"));
    EXPECT_EQ(entry::transmittalCategory(true, false, QStringLiteral("GSIS")), QStringLiteral("E"));
    EXPECT_EQ(entry::transmittalCategory(false, false, QStringLiteral("OWWA")), QString());
}

TEST(EntryAmounts, boxes_and_days_read_as_the_screen_reads_them)
{
    EXPECT_EQ(entry::outsideAmount(QString())->toText(), QStringLiteral("0.00"));
    EXPECT_EQ(entry::outsideAmount(QStringLiteral(" 1,500.50 "))->toText(), QStringLiteral("1500.50"));
    // The last character is a letter O, not a zero. An outside amount that cannot be read gives no
    // value, while an empty box gives 0.00.
    EXPECT_FALSE(entry::outsideAmount(QStringLiteral("12O")).has_value());
    EXPECT_EQ(entry::chargeAmount(QString()).toText(), QStringLiteral("0.00"));
    // A third decimal of 5 rounds up, and the thousands comma is dropped.
    EXPECT_EQ(entry::chargeAmount(QStringLiteral("1,000.005")).toText(), QStringLiteral("1000.01"));
    // The days are whole: a half day, a trailing letter or more days than the column holds are none.
    EXPECT_EQ(entry::patientDaysToStore(QStringLiteral(" 12 ")), 12);
    EXPECT_FALSE(entry::patientDaysToStore(QStringLiteral("4.5")).has_value());
    EXPECT_FALSE(entry::patientDaysToStore(QStringLiteral("4D")).has_value());
    // This is one more than the largest signed 32-bit integer, 2147483647.
    EXPECT_FALSE(entry::patientDaysToStore(QStringLiteral("2147483648")).has_value());
    // An empty box means 0 days, which differs from the missing value that unreadable text gives.
    EXPECT_EQ(entry::patientDaysToStore(QString()), 0);
    // The days are the difference between the dates, so the first day is not counted in addition.
    EXPECT_EQ(entry::calendarDays(QDate(2024, 3, 1), QDate(2024, 3, 2)), 1);
    // The check takes the text so far and the next key. It lets one point through although
    // patientDaysToStore() refuses "4.5", so passing the key check does not mean the value can be
    // stored.
    EXPECT_TRUE(entry::daysKeyAccepted(QStringLiteral("4"), QLatin1Char('.')));
    EXPECT_FALSE(entry::daysKeyAccepted(QStringLiteral("4.5"), QLatin1Char('.')));
    EXPECT_FALSE(entry::daysKeyAccepted(QStringLiteral("4"), QLatin1Char('a')));
}

} // namespace
