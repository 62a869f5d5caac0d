/*
 * Checks the transmittal rules as plain functions on values, with no database. A number draw takes
 * the counters and the server's year and returns the number together with the counters as they
 * stand afterwards, so one table of cases can check both. The remaining tests pin down the
 * letters, codes and patient counts derived from option indexes, where -1 means that nothing is
 * chosen.
 */
#include "transmittal/transmittalRules.h"

#include <gtest/gtest.h>

using namespace transmittal;

namespace {

// Each counter starts at a different value, so a draw from the wrong one shows in the number: 10
// can only come from TransNumFFS, 30 only from TransNumCaseRate.
Counters counters()
{
    Counters c;
    c.Sequence = QStringLiteral("36");
    c.YearNow = QStringLiteral("2014");
    c.TransNum = QStringLiteral("125");
    c.RefiledNum = QStringLiteral("40");
    c.TransNumFFS = QStringLiteral("10");
    c.RefiledNumFFS = QStringLiteral("20");
    c.TransNumCaseRate = QStringLiteral("30");
    c.RefiledNumCaseRate = QStringLiteral("50");
    return c;
}

struct DrawCase
{
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char *name;
    const char *client;
    int listMode;
    bool refiled;
    const char *yearNow;
    int serverYear;
    const char *number;
    QString Counters::*moved; // the one counter that changes (ZURKA: Sequence)
    const char *after;
};

class DrawNumber : public testing::TestWithParam<DrawCase>
{
};

TEST_P(DrawNumber, gives_the_number_and_moves_only_its_counter)
{
    const DrawCase &c = GetParam();
    Counters before = counters();
    before.YearNow = QString::fromLatin1(c.yearNow);
    const Draw d = drawNumber(before, QString::fromLatin1(c.client), c.listMode, c.refiled, c.serverYear);
    EXPECT_EQ(d.number, QString::fromLatin1(c.number));
    // The expectation starts as a full copy and the whole struct is compared, so a change to any
    // other counter fails the case.
    Counters expected = before;
    // A null pointer marks a case that draws nothing: the number is empty and the counters stay as
    // they were.
    if (c.moved)
        expected.*c.moved = QString::fromLatin1(c.after);
    // ZURKA stores the server's year even after a gap: 2012 becomes 2014, not 2013.
    if (QString::fromLatin1(c.client) == ZURKA)
        expected.YearNow = QString::number(c.serverYear);
    EXPECT_EQ(d.after, expected);
}

// Sequence holds the last number used, unlike the other counters: 36 gives "2014-37" and stores
// 37, while TransNum 125 gives 125 and stores 126. A ZURKA draw uses Sequence for refiled claims
// too, and a new year does not restart it.
INSTANTIATE_TEST_SUITE_P(
    Rules, DrawNumber,
    testing::Values(DrawCase{"first_filing", "ZQ", 1, false, "2014", 2014, "125", &Counters::TransNum, "126"},
                    DrawCase{"refiled", "ZQ", 2, true, "2014", 2014, "40", &Counters::RefiledNum, "41"},
                    DrawCase{"vtkr_revised_fee_for_service", "VTKR-Revised", 1, false, "2014", 2014, "10",
                             &Counters::TransNumFFS, "11"},
                    DrawCase{"vtkr_revised_case_rate_refiled", "VTKR-Revised", 2, true, "2014", 2014, "50",
                             &Counters::RefiledNumCaseRate, "51"},
                    DrawCase{"vtkr_revised_transmitted_list_draws_nothing", "VTKR-Revised", 5, false, "2014", 2014, "",
                             nullptr, ""},
                    DrawCase{"zurka_same_year", "ZURKA", 1, false, "2014", 2014, "2014-37", &Counters::Sequence, "37"},
                    DrawCase{"zurka_new_year_runs_the_sequence_on", "ZURKA", 1, false, "2013", 2014, "2014-37",
                             &Counters::Sequence, "37"},
                    DrawCase{"zurka_after_a_long_pause_takes_the_server_year", "ZURKA", 2, true, "2012", 2014,
                             "2014-37", &Counters::Sequence, "37"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(DrawNumber, fails_on_a_counter_without_a_whole_number)
{
    for (const char *bad : {"", "12a", "-3", "1.5"}) {
        Counters c = counters();
        // Only TransNum is spoiled, because it is the counter that a first filing for this client
        // reads.
        c.TransNum = QString::fromLatin1(bad);
        EXPECT_THROW(drawNumber(c, QStringLiteral("ZQ"), 1, false, 2014), CounterError) << bad;
    }
    Counters z = counters();
    // The stored year must be readable although the number carries the server's year; an empty one
    // is an error, not a new year.
    z.YearNow.clear();
    EXPECT_THROW(drawNumber(z, ZURKA, 1, false, 2014), CounterError);
}

TEST(TransmittalCodes, batch_letters_of_the_tag_and_of_the_lists)
{
    // Radio Therapy is "C" and Chemo "R", as stored tags read them.
    EXPECT_EQ(listBatchLetter(1, false), QStringLiteral("C"));
    EXPECT_EQ(listBatchLetter(2, false), QStringLiteral("R"));
    EXPECT_EQ(listBatchLetter(-1, false), QStringLiteral("O"));
    EXPECT_EQ(listBatchLetter(0, true), QStringLiteral("D"));
    // The tag is "O" with "&Case Rate" or no patient type, whatever the batch type.
    EXPECT_EQ(tagBatchLetter(3, 0, true), QStringLiteral("O"));
    EXPECT_EQ(tagBatchLetter(-1, 0, false), QStringLiteral("O"));
    // With patient type 1 the flag decides the letter, whereas type 3 above gives "O" despite the
    // same flag.
    EXPECT_EQ(tagBatchLetter(1, 0, true), QStringLiteral("D"));
    EXPECT_EQ(tagBatchLetter(0, 4, false), QStringLiteral("T"));
    // No choice gives code 1, not 0, while index 3 gives 4.
    EXPECT_EQ(patientTypeCode(-1), 1);
    EXPECT_EQ(patientTypeCode(3), 4);
    // "D" reads back as option 3, although the list above gets "D" from its flag with option 0, so
    // the two functions are not simple inverses.
    EXPECT_EQ(batchOptionOfLetter(QStringLiteral("D")), 3);
    EXPECT_EQ(batchOptionOfLetter(QStringLiteral("R")), 2);
}

TEST(TransmittalCodes, sss_subtype_only_for_sss_and_gsis)
{
    // Option 2 depends on the membership, "I" for GSIS and "S" for SSS.
    EXPECT_EQ(sssSubtype(2, QStringLiteral("GSIS"), QStringLiteral("TWZ")), QStringLiteral("I"));
    EXPECT_EQ(sssSubtype(2, QStringLiteral("SSS"), QStringLiteral("TWZ")), QStringLiteral("S"));
    EXPECT_EQ(sssSubtype(1, QStringLiteral("SSS"), QStringLiteral("TWZ")), QStringLiteral("P"));
    // QString() equals any empty string, so these checks accept a null or an empty result.
    EXPECT_EQ(sssSubtype(0, QStringLiteral("SSS "), QStringLiteral("TWZ")), QString());
    EXPECT_EQ(sssSubtype(0, QStringLiteral("SSS"), QStringLiteral("ZPOF")), QString());
    EXPECT_EQ(sssSubtype(-1, QStringLiteral("SSS"), QStringLiteral("TWZ")), QString());
}

TEST(TransmittalCodes, numeric_admission_numbers_are_in_patients)
{
    // Blanks around the number are ignored, but one letter after the digits makes it non-numeric.
    EXPECT_TRUE(isNumericAdmission(QStringLiteral(" 2026001 ")));
    EXPECT_FALSE(isNumericAdmission(QStringLiteral("2026001B")));
    EXPECT_FALSE(isNumericAdmission(QString()));
}

// The letter counts the batch by the patient-type option: one admission, a visit and a direct
// filing give the admission alone for "I.P.", the other two for "O.P.", and all 3 for "All", "Case
// Rate" or no choice, as the letter lists them all.
TEST(TransmittalCodes, the_letter_counts_the_patients_of_the_chosen_type)
{
    // Only the first number has no letter suffix, so it alone counts for option 1; the "B" and "D"
    // numbers make up the 2 of option 2, and together they give the full 3.
    const QStringList batch{QStringLiteral("2026040001"), QStringLiteral("2026040002B"), QStringLiteral("2026040007D")};
    const std::pair<int, int> cases[] = {{0, 3}, {1, 1}, {2, 2}, {3, 3}, {-1, 3}};
    for (const auto &[option, count] : cases)
        EXPECT_EQ(patientCount(batch, option), count) << "option " << option;
}

} // namespace
