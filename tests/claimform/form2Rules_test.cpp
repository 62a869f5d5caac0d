/*
 * Checks, without a database, the rules that turn claim values into what the form shows: layout
 * file, period, barcode text, doctor lines, dates, amounts and ages. The rules take dates, client
 * codes and amounts as arguments, so the tests pass fixed values and compare the results. The two
 * period starts declared first are shared by the layout and period tests. The barcode tests feed
 * the writer's text to the reader, so the two must agree on the check character.
 */
#include "claimform/form2Rules.h"
#include "claimform/modBarcode.h"

#include <gtest/gtest.h>

using namespace form2;

namespace {

// The period starts handed to the rules as boundaries. Both are midnight, so a date built by at()
// for the same day equals its boundary exactly.
const QDateTime forms(QDate(2009, 4, 5), QTime(0, 0));
const QDateTime caseRate(QDate(2011, 9, 1), QTime(0, 0));

QDateTime at(int y, int m, int d)
{
    return QDateTime(QDate(y, m, d), QTime(0, 0));
}

struct FileCase
{
    // Becomes part of the test's name, so gtest needs it unique and made of letters, digits and
    // underscores.
    const char *name;
    int kind;
    QDateTime server, admission;
    // Empty for a kind that has no layout.
    const char *file;
};

class LayoutFile : public testing::TestWithParam<FileCase>
{
};

TEST_P(LayoutFile, follows_the_kind_the_server_date_and_the_admission)
{
    const FileCase &c = GetParam();
    EXPECT_EQ(reportFileFor(c.kind, c.server, c.admission, forms, caseRate), QString::fromLatin1(c.file));
}

// Kind 3 depends on both dates: an admission on 5 April 2009 gets NewClaimForm2.rpt when the
// server date is 1 September 2011, but NewClaimWithICD.rpt when it is one day earlier. Kind 4
// measures the server date against the forms start instead, so 5 April 2009 is already enough
// there. The cases a day apart pin these boundaries, and kinds 0 and 13 guard both ends of the
// range.
INSTANTIATE_TEST_SUITE_P(
    Kinds, LayoutFile,
    testing::Values(FileCase{"kind1_always", 1, at(2024, 1, 1), at(2024, 1, 1), "NewClaim.rpt"},
                    FileCase{"kind2_always", 2, at(2008, 1, 1), at(2008, 1, 1), "NewClaim_Old.rpt"},
                    FileCase{"kind3_case_rate", 3, at(2024, 1, 1), caseRate, "NewClaimForm2ACR.rpt"},
                    FileCase{"kind3_forms_period", 3, caseRate, forms, "NewClaimForm2.rpt"},
                    FileCase{"kind3_server_before_case_rate", 3, at(2011, 8, 31), forms, "NewClaimWithICD.rpt"},
                    FileCase{"kind3_old_admission", 3, at(2024, 1, 1), at(2009, 4, 4), "NewClaimWithICD.rpt"},
                    FileCase{"kind4_server_at_forms", 4, forms, forms, "NewClaimForm2_Preprinted.rpt"},
                    FileCase{"kind4_server_before_forms", 4, at(2009, 4, 4), forms, "NewClaimWithICD_PrePrinted.rpt"},
                    FileCase{"kind4_case_rate_admission", 4, at(2024, 1, 1), caseRate, "NewClaimForm2_Preprinted.rpt"},
                    FileCase{"kind5_forms", 5, at(2024, 1, 1), caseRate, "NewClaimForm2.rpt"},
                    FileCase{"kind5_old", 5, at(2024, 1, 1), at(2009, 4, 4), "NewClaimMaternity.rpt"},
                    FileCase{"kind6_forms", 6, at(2024, 1, 1), forms, "NewClaimForm2_Preprinted.rpt"},
                    FileCase{"kind6_old", 6, at(2024, 1, 1), at(2009, 1, 1), "NewClaimMaternity_Preprinted.rpt"},
                    FileCase{"kind7", 7, at(2024, 1, 1), caseRate, "NewClaimTBDots.rpt"},
                    FileCase{"kind8", 8, at(2024, 1, 1), caseRate, "NewClaimTBDotsPreprinted.rpt"},
                    FileCase{"kind9", 9, at(2024, 1, 1), caseRate, "NewClaimForm2_Preprinted_2.rpt"},
                    FileCase{"kind10", 10, at(2024, 1, 1), caseRate, "NewClaimForm2_2.rpt"},
                    FileCase{"kind11", 11, at(2024, 1, 1), caseRate, "NewClaimForm2_Preprinted_3.rpt"},
                    FileCase{"kind12", 12, at(2024, 1, 1), caseRate, "NewClaimForm2_3.rpt"},
                    FileCase{"kind0_prints_nothing", 0, at(2024, 1, 1), caseRate, ""},
                    FileCase{"kind13_prints_nothing", 13, at(2024, 1, 1), caseRate, ""}),
    [](const auto &info) { return std::string(info.param.name); });

// Both starts are inclusive: one second before the forms start still gives Old.
TEST(Periods, an_admission_on_an_implementation_date_belongs_to_the_later_period)
{
    EXPECT_EQ(periodOf(forms, forms, caseRate), Period::Forms);
    EXPECT_EQ(periodOf(caseRate, forms, caseRate), Period::CaseRate);
    EXPECT_EQ(periodOf(forms.addSecs(-1), forms, caseRate), Period::Old);
    EXPECT_EQ(filledCaption(forms, forms), QStringLiteral("PHIC Form 2 ( New )"));
    EXPECT_EQ(filledCaption(forms.addDays(-1), forms), QStringLiteral("PHIC Form 2 ( Old )"));
}

// The check is 104 plus each character's value times its position, modulo 103. For abc that is 104
// + 65 x 1 + 66 x 2 + 67 x 3 = 502, remainder 90, and 90 + 32 is the code of z. An empty number
// leaves 104, remainder 1, the exclamation mark. For & the remainder is 7, an apostrophe, which
// comes back as four of them.
TEST(CheckCharacter, follows_the_fonts_code_128_set_b)
{
    EXPECT_EQ(modBarcode::Form2CheckCharacter(QStringLiteral("abc")), QStringLiteral("z"));
    EXPECT_EQ(modBarcode::Form2CheckCharacter(QString()), QStringLiteral("!"));
    EXPECT_EQ(modBarcode::Form2CheckCharacter(QStringLiteral("123")), QStringLiteral("("));
    EXPECT_EQ(modBarcode::Form2CheckCharacter(QStringLiteral("&")), QStringLiteral("''''"));
    EXPECT_EQ(modBarcode::Form2CheckCharacter(QStringLiteral("a b")), QStringLiteral("Z")); // a blank adds 0
    // Value 0 maps to 128 instead of a blank, while the high values are shifted by 50: 95 gives
    // 145, and 200 reads back as 150.
    EXPECT_EQ(modBarcode::ValueToChar(0), 128);
    EXPECT_EQ(modBarcode::ValueToChar(95), 145);
    EXPECT_EQ(modBarcode::CharToValue(32), 0);
    EXPECT_EQ(modBarcode::CharToValue(200), 150);
    // The number and its check stand between a start and a stop character. In Windows-1252 these
    // are 154 and 156, the Code 128 values 104 and 106 shifted by 50.
    EXPECT_EQ(modBarcode::Form2BarcodeText(QStringLiteral("abc")), QStringLiteral("\u0161abcz\u0153"));
}

TEST(CheckCharacter, long_numbers_no_longer_stop_the_print)
{
    // Each z has the value 90 and the positions run to 200, so the weighted sum reaches 1,809,104,
    // far beyond a 16-bit integer.
    const QString longNumber(200, QLatin1Char('z'));
    QString read;
    ASSERT_TRUE(modBarcode::ReadForm2BarcodeText(modBarcode::Form2BarcodeText(longNumber), &read));
    EXPECT_EQ(read, longNumber);
}

TEST(BarcodeText, reads_back_to_the_number_only_with_a_matching_check_character)
{
    QString number;
    // The & covers a check made of four apostrophes, and the empty string a text of nothing but
    // start, check and stop.
    for (const QString &n : {QStringLiteral("0010245318"), QStringLiteral("&"), QString(), QStringLiteral("A-7")}) {
        ASSERT_TRUE(modBarcode::ReadForm2BarcodeText(modBarcode::Form2BarcodeText(n), &number)) << qPrintable(n);
        EXPECT_EQ(number, n);
    }
    // First a wrong check, y where abc needs z, then the right check without the start and stop
    // characters.
    EXPECT_FALSE(modBarcode::ReadForm2BarcodeText(QStringLiteral("\u0161abcy\u0153"), &number));
    EXPECT_FALSE(modBarcode::ReadForm2BarcodeText(QStringLiteral("abcz"), &number));
}

// The third argument lowers the limit: 137 characters still fit when it is false, only 110 when it
// is true. Past the limit the whole text is replaced, not cut, and the flag tells the caller so.
TEST(DoctorRules, services_of_client_twk_give_way_to_see_attached_past_the_limit)
{
    const QString twk = QStringLiteral("TWK");
    bool attached = false;
    const QString of137(137, QLatin1Char('x')), of138(138, QLatin1Char('x')), of111(111, QLatin1Char('x'));
    EXPECT_EQ(servicesText(of137, twk, false, false, &attached), of137);
    EXPECT_FALSE(attached);
    EXPECT_EQ(servicesText(of138, twk, false, false, &attached), QStringLiteral("SEE ATTACHED"));
    EXPECT_TRUE(attached);
    attached = false;
    EXPECT_EQ(servicesText(of111, twk, true, false, &attached), QStringLiteral("SEE ATTACHED"));
    // 150 characters, but the 30 trailing blanks do not count towards the limit; the text still
    // comes back with them. A null flag pointer is accepted.
    const QString padded = QString(120, QLatin1Char('x')) + QString(30, QLatin1Char(' '));
    EXPECT_EQ(servicesText(padded, twk, false, false, nullptr), padded);
    EXPECT_EQ(servicesText(QString(110, QLatin1Char('x')), twk, true, true, nullptr), QString(110, QLatin1Char('x')));
    EXPECT_EQ(servicesText(of111, twk, true, true, nullptr), QStringLiteral("SEE ATTACHED"));
    // Reset so that a true left by the calls above cannot reach the last check. Another client's
    // code has no limit, even at 500 characters.
    attached = false;
    EXPECT_EQ(servicesText(QString(500, QLatin1Char('x')), QStringLiteral("ZPOF"), true, false, &attached).size(), 500);
    EXPECT_FALSE(attached);
}

// The comparison is exact: a lower-case m or a code of blanks already counts as a doctor.
TEST(DoctorRules, codes_37M_36M_and_empty_are_no_doctor)
{
    EXPECT_FALSE(isPrintedDoctorCode(QStringLiteral("37M")));
    EXPECT_FALSE(isPrintedDoctorCode(QStringLiteral("36M")));
    EXPECT_FALSE(isPrintedDoctorCode(QString()));
    EXPECT_TRUE(isPrintedDoctorCode(QStringLiteral("37m")));
    EXPECT_TRUE(isPrintedDoctorCode(QStringLiteral("   ")));
}

// Money holds hundredths while the last two amounts are whole units: 1,000.00 - 600.00 - 300.00 -
// 200.00 = -100.00. The share is not held at zero.
TEST(DoctorRules, tqrw_patient_share_takes_off_the_hmo_and_fd_amounts)
{
    EXPECT_EQ(amountText(tqrwPatientShare(values::Money{100000}, values::Money{60000}, 300.0, 200.0)),
              QStringLiteral("-100.00"));
    EXPECT_EQ(doctorDate(QDateTime(QDate(1900, 1, 1), QTime(0, 0))), QStringLiteral("n/a"));
    EXPECT_EQ(doctorDate(QDateTime(QDate(1900, 1, 2), QTime(0, 0))), QStringLiteral("01/02/1900"));
    EXPECT_EQ(doctorDate(QDateTime()), QStringLiteral("n/a"));
}

// A date the form prints, other than a doctor's: no date prints empty, never the zero date.
TEST(DoctorRules, an_empty_date_prints_empty_on_the_form)
{
    const struct
    {
        QDateTime date;
        const char *printed;
    } cases[] = {
        {QDateTime(), ""},
        {QDateTime(QDate(1899, 12, 30), QTime(0, 0)), ""}, // the zero date
        {QDateTime(QDate(1900, 1, 1), QTime(0, 0)), ""},   // an untouched date box
        {QDateTime(QDate(1900, 1, 2), QTime(0, 0)), "01/02/1900"},
        {QDateTime(QDate(2026, 11, 24), QTime(9, 30)), "11/24/2026"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(formDate(c.date), QString::fromLatin1(c.printed)) << c.date.toString().toStdString();
        // The same dates again as text, so the overload for strings must recognise the zero date
        // and the untouched box too.
        EXPECT_EQ(formDate(c.date.isValid() ? c.date.toString(QStringLiteral("MM/dd/yyyy")) : QString()),
                  QString::fromLatin1(c.printed));
    }
    EXPECT_EQ(formDate(QStringLiteral("n/a")), QStringLiteral("n/a")); // no date text: as it is
}

// 0.125 is exact in binary and so a true tie; rounding halves to even would give 0.12.
TEST(Amounts, are_grouped_with_two_decimals_halves_away_from_zero)
{
    EXPECT_EQ(amountText(values::Money{123456789}), QStringLiteral("1,234,567.89"));
    EXPECT_EQ(amountText(values::Money{0}), QStringLiteral("0.00"));
    EXPECT_EQ(amountText(0.125), QStringLiteral("0.13"));
    EXPECT_EQ(amountText(-0.125), QStringLiteral("-0.13"));
}

TEST(AgeInMonths, counts_the_month_part_only)
{
    // The current time is passed in, which keeps the results independent of the day the test runs.
    const QDateTime now(QDate(2024, 6, 1), QTime(9, 0));
    // From 20 March to 10 March the twelfth month is not complete, hence 11M. The next case spans
    // one year and two months and drops the year, and a full year gives 0M.
    EXPECT_EQ(ageInMonths(QStringLiteral("03/20/2023"), QStringLiteral("03/10/2024"), now), QStringLiteral("11M"));
    EXPECT_EQ(ageInMonths(QStringLiteral("01/10/2023"), QStringLiteral("03/15/2024"), now), QStringLiteral("2M"));
    EXPECT_EQ(ageInMonths(QStringLiteral("03/10/2023"), QStringLiteral("03/15/2024"), now), QStringLiteral("0M"));
    // An empty date mask, slashes and blanks only, must count as no date at all.
    EXPECT_EQ(ageInMonths(QString(), QStringLiteral("03/15/2024"), now),
              ageInMonths(QStringLiteral("  /  /    "), QStringLiteral("03/15/2024"), now));
}

// The setting is text read as a number, so an empty or non-numeric one counts as zero.
TEST(TrackingSwitch, shows_for_any_number_but_zero)
{
    EXPECT_TRUE(trackingShown(QStringLiteral("1")));
    EXPECT_TRUE(trackingShown(QStringLiteral("2")));
    EXPECT_FALSE(trackingShown(QStringLiteral("0")));
    EXPECT_FALSE(trackingShown(QString()));
    EXPECT_FALSE(trackingShown(QStringLiteral("abc")));
    EXPECT_EQ(optionsFormula(true), QStringLiteral("BooleanVar ShowTrackingNumber:=true"));
    EXPECT_EQ(clientFormula(QStringLiteral("TQRW")), QStringLiteral("StringVar Client:=\"TQRW\""));
}

// Days are the plain difference, 1 to 4 March giving 3; a difference of zero prints empty instead
// of "0".
TEST(ConfinementDates, turn_slashes_into_dashes)
{
    EXPECT_EQ(confinementDate(QDateTime(QDate(2014, 3, 15), QTime(0, 0))), QStringLiteral("03-15-2014"));
    EXPECT_EQ(daysText(QDate(2024, 3, 1), QDate(2024, 3, 4)), QStringLiteral("3"));
    EXPECT_EQ(daysText(QDate(2024, 3, 1), QDate(2024, 3, 1)), QString());
}

} // namespace
