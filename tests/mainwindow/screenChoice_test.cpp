/*
 * Checks the rules that pick a data-entry or computation screen from the client code, the list
 * tab, the selected patient and the admission date. Two tables of cases drive chooseEntry and
 * chooseComputation, and single tests after each table cover missing dates, empty selections and
 * the working-number flag. The look-ups are handed in as lambdas that answer from the current row,
 * so no database is needed and a test can see whether, or with what argument, a look-up was
 * called. The cut-off dates are passed in too, which lets the rows sit exactly on a boundary or
 * one day before it.
 */
#include "mainwindow/screenChoice.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace screenChoice;

// First admission date that gets Entry instead of OldEntry: 03/01/2010 opens Entry, 02/28/2010
// still opens OldEntry. Only chooseEntry receives it.
const QDate FormsDate(2010, 3, 1);
// First admission date for the ACR screens, with the day itself included. Both choosers receive
// it.
const QDate AcrDate(2011, 9, 1);

// ---- Data entry ----------------------------------------------------------------------------

struct EntryCase
{
    // Becomes the last part of the generated test name, so it must be unique within its table and
    // hold only letters, digits and underscores.
    const char *name;
    const char *client;
    int tab;
    // Decides only on tab 4. With tab 3 the same true value is ignored and 02/28/2010 still leads
    // to OldEntry.
    bool directFiler;
    const char *idNum;
    // Text in month/day/year order; the direct filer row leaves it empty because its result must
    // not depend on a date.
    const char *admission; // what the admission date look-up answers
    EntryScreen expected;
};

// Holds no state of its own; it ties the rows to the test body below through the suite name.
class DataEntryChoice : public testing::TestWithParam<EntryCase>
{
};

TEST_P(DataEntryChoice, opens_the_screen_of_client_tab_and_admission_date)
{
    const EntryCase &c = GetParam();
    int lookups = 0;
    const EntryChoice choice = chooseEntry(
        {QString::fromLatin1(c.client), c.tab, c.directFiler, QString::fromLatin1(c.idNum)},
        [&](const QString &) {
            // Counts the calls so that the test can tell a result reached without the date from
            // one that merely ignored it.
            ++lookups;
            return QString::fromLatin1(c.admission);
        },
        FormsDate, AcrDate);
    EXPECT_EQ(choice.screen, c.expected);
    // Holds for the None rows as well: a list or client with nothing to open is not an error,
    // unlike a missing admission date.
    EXPECT_TRUE(choice.error.isEmpty());
    if (c.expected == EntryScreen::None || c.expected == EntryScreen::Direct) {
        EXPECT_EQ(lookups, 0) << "the admission date is read only when it decides";
    }
}

// The date rows come in pairs around each cut-off. For example, 08/31/2011 is before AcrDate but
// not before FormsDate, so it gives Entry, while 09/01/2011 gives EntryACR. The ZQ rows show that
// tabs 0 and 1 open a screen for that client alone, and that lower-case "zq" does not match.
INSTANTIATE_TEST_SUITE_P(
    Rules, DataEntryChoice,
    testing::Values(EntryCase{"on_the_case_rate_date", "", 3, false, "1001", "09/01/2011", EntryScreen::EntryACR},
                    EntryCase{"after_the_case_rate_date", "", 4, false, "1001", "12/31/2015", EntryScreen::EntryACR},
                    EntryCase{"day_before_the_case_rate_date", "", 3, false, "1001", "08/31/2011", EntryScreen::Entry},
                    EntryCase{"on_the_forms_date", "", 3, false, "1001", "03/01/2010", EntryScreen::Entry},
                    EntryCase{"day_before_the_forms_date", "", 3, false, "1001", "02/28/2010", EntryScreen::OldEntry},
                    EntryCase{"long_before", "", 4, false, "1001", "04/05/2009", EntryScreen::OldEntry},
                    EntryCase{"direct_filer_on_list_r_ignores_the_date", "", 4, true, "77D", "", EntryScreen::Direct},
                    EntryCase{"direct_filer_option_counts_only_on_list_r", "", 3, true, "1001", "02/28/2010",
                              EntryScreen::OldEntry},
                    EntryCase{"zq_acts_on_list_b", "ZQ", 0, false, "1001", "09/01/2011", EntryScreen::EntryACR},
                    EntryCase{"zq_acts_on_list_f", "ZQ", 1, false, "55B", "03/01/2010", EntryScreen::Entry},
                    EntryCase{"zq_does_nothing_on_list_i", "ZQ", 2, false, "1001", "09/01/2011", EntryScreen::None},
                    EntryCase{"other_clients_do_nothing_on_list_b", "KWV", 0, false, "1001", "09/01/2011",
                              EntryScreen::None},
                    EntryCase{"client_code_is_exact_text", "zq", 0, false, "1001", "09/01/2011", EntryScreen::None},
                    EntryCase{"nothing_selected", "", 3, false, "", "09/01/2011", EntryScreen::None}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(DataEntryChoiceErrors, a_confinement_without_admission_date_opens_nothing_and_says_why)
{
    // The look-up answers with empty text, which stands for a confinement with no admission date
    // on record.
    const EntryChoice choice = chooseEntry(
        {QString(), 3, false, QStringLiteral("1001")}, [](const QString &) { return QString(); }, FormsDate, AcrDate);
    EXPECT_EQ(choice.screen, EntryScreen::None);
    EXPECT_TRUE(choice.error.startsWith(QStringLiteral("ERROR : "))) << choice.error.toStdString();
    // The message must name the selected confinement; the rest of its wording is left open.
    EXPECT_TRUE(choice.error.contains(QStringLiteral("1001")));
}

// ---- Automatic computation -----------------------------------------------------------------

struct ComputationCase
{
    const char *name;
    const char *client;
    int tab;
    // 0 is in-patient, 1 is out-patient and -1 is no choice, which on tab 3 opens nothing. Rows
    // for the other tabs pass -1.
    int patientType; // list N option
    const char *admission;
    // Both day counts matter only for client KWV, and reaching 45 in either one blocks the screen:
    // 44 opens, 45 warns. An admission before 04/05/2009 skips the rule even at 99 days.
    int philHealthDays;
    int owwaDays;
    // "W/ ER" sends a ZPOF out-patient to the in-patient screen, except for admissions before
    // 04/05/2009. Other clients are unaffected by it.
    const char *erFlag;
    ComputationScreen expected;
    const char *warning; // part of the warning, "" for none
    // Compared only when a screen opens, so its value in the None rows has no effect.
    bool removesRow;
};

class ComputationChoiceRules : public testing::TestWithParam<ComputationCase>
{
};

TEST_P(ComputationChoiceRules, opens_the_screen_of_generation_kind_and_client)
{
    const ComputationCase &c = GetParam();
    // Keeps the hospital number the days were counted for; it stays empty when no count was
    // requested.
    QString countedHospNum;
    ComputationLookups lookups;
    lookups.admissionDate = [&](const QString &) { return QString::fromLatin1(c.admission); };
    lookups.confinementDays = [&](const QString &hospNum, bool owwa) {
        countedHospNum = hospNum;
        return owwa ? c.owwaDays : c.philHealthDays;
    };
    lookups.erFlag = [&](const QString &) { return QString::fromLatin1(c.erFlag); };
    // The prefix makes a number resolved from the id differ from the one the list supplies, so the
    // check at the end can tell which was used.
    lookups.hospNumOf = [](const QString &idNum) { return QStringLiteral("H-") + idNum; };

    const ComputationChoice choice = chooseComputation(
        {QString::fromLatin1(c.client), c.tab, c.patientType, QStringLiteral("2001"), QStringLiteral("LIST-H")},
        lookups, AcrDate);
    EXPECT_EQ(choice.screen, c.expected);
    EXPECT_TRUE(choice.warning.contains(QString::fromLatin1(c.warning))) << choice.warning.toStdString();
    // Needed beside the check above, because every string contains the empty text and an
    // unexpected warning would otherwise pass.
    EXPECT_EQ(choice.warning.isEmpty(), std::string(c.warning).empty());
    if (c.expected != ComputationScreen::None) {
        EXPECT_EQ(choice.removesRowOnSave, c.removesRow);
    }
    if (!countedHospNum.isEmpty()) {
        // Tabs 0 and 1 must resolve the number from the id, giving H-2001, while the later tabs
        // must use the list's own LIST-H.
        EXPECT_EQ(countedHospNum, c.tab <= 1 ? QStringLiteral("H-2001") : QStringLiteral("LIST-H"));
    }
}

using CS = ComputationScreen;
// Admissions fall into three periods: before 04/05/2009, from then until the day before AcrDate,
// and from AcrDate on. On list N an in-patient row is removed on save except in the earliest
// period, and an out-patient row is kept. That holds even when the ER rule switches the visit to
// an in-patient screen, as in zpof_er_visit_dated_schedule.
INSTANTIATE_TEST_SUITE_P(
    Rules, ComputationChoiceRules,
    testing::Values(
        ComputationCase{"day_before_the_schedule", "", 0, -1, "04/04/2009", 0, 0, "", CS::MedComputation, "", true},
        ComputationCase{"on_the_schedule_date", "", 0, -1, "04/05/2009", 0, 0, "", CS::MedComputationNew, "", true},
        ComputationCase{"day_before_case_rates", "", 1, -1, "08/31/2011", 0, 0, "", CS::MedComputationOPNew, "", true},
        ComputationCase{"on_the_case_rate_date", "", 1, -1, "09/01/2011", 0, 0, "", CS::MedComputationOPACR, "", true},
        ComputationCase{"earliest_out_patient", "", 1, -1, "01/01/2008", 0, 0, "", CS::MedComputationOP, "", true},
        ComputationCase{"list_i_is_in_patient", "", 2, -1, "09/01/2011", 0, 0, "", CS::MedComputationACR, "", true},
        ComputationCase{"list_n_ip_earliest_keeps_the_row", "", 3, 0, "01/01/2009", 0, 0, "", CS::MedComputation, "",
                        false},
        ComputationCase{"list_n_ip_dated_removes_the_row", "", 3, 0, "05/01/2009", 0, 0, "", CS::MedComputationNew, "",
                        true},
        ComputationCase{"list_n_op_never_removes", "", 3, 1, "09/01/2011", 0, 0, "", CS::MedComputationOPACR, "",
                        false},
        ComputationCase{"list_n_without_patient_type", "", 3, -1, "09/01/2011", 0, 0, "", CS::None, "", false},
        ComputationCase{"list_r_does_nothing", "", 4, -1, "09/01/2011", 0, 0, "", CS::None, "", false},
        ComputationCase{"kwv_44_days_opens", "KWV", 0, -1, "09/01/2011", 44, 0, "", CS::MedComputationACR, "", true},
        ComputationCase{"kwv_45_days_warns_philhealth", "KWV", 0, -1, "09/01/2011", 45, 0, "", CS::None,
                        "45 days in a year for PhilHealth.", false},
        ComputationCase{"kwv_owwa_45_days_warns_owwa", "KWV", 3, 0, "09/01/2011", 10, 45, "", CS::None,
                        "45 days in a year for OWWA.", false},
        ComputationCase{"kwv_list_i_counts_the_list_hospital_number", "KWV", 2, -1, "05/01/2009", 50, 0, "", CS::None,
                        "PhilHealth", false},
        ComputationCase{"kwv_rule_skips_the_earliest", "KWV", 0, -1, "04/04/2009", 99, 99, "", CS::MedComputation, "",
                        true},
        ComputationCase{"other_client_over_45_days_opens", "", 0, -1, "09/01/2011", 99, 99, "", CS::MedComputationACR,
                        "", true},
        ComputationCase{"zpof_er_visit_on_the_in_patient_screen", "ZPOF", 1, -1, "09/01/2011", 0, 0, "W/ ER",
                        CS::MedComputationACR, "", true},
        ComputationCase{"zpof_er_visit_dated_schedule", "ZPOF", 3, 1, "05/01/2009", 0, 0, "W/ ER",
                        CS::MedComputationNew, "", false},
        ComputationCase{"zpof_er_visit_earliest_stays_out_patient", "ZPOF", 1, -1, "04/04/2009", 0, 0, "W/ ER",
                        CS::MedComputationOP, "", true},
        ComputationCase{"zpof_visit_without_er", "ZPOF", 1, -1, "09/01/2011", 0, 0, "", CS::MedComputationOPACR, "",
                        true},
        ComputationCase{"other_client_er_visit", "KAVRET", 1, -1, "09/01/2011", 0, 0, "W/ ER", CS::MedComputationOPACR,
                        "", true}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ComputationChoiceErrors, a_confinement_without_admission_date_opens_nothing_and_says_why)
{
    ComputationLookups lookups;
    // The other look-ups stay empty and would throw if called, so the choice has to end at the
    // missing date.
    lookups.admissionDate = [](const QString &) { return QString(); };
    const ComputationChoice choice =
        chooseComputation({QString(), TabConfined, -1, QStringLiteral("2001"), QString()}, lookups, AcrDate);
    EXPECT_EQ(choice.screen, ComputationScreen::None);
    EXPECT_TRUE(choice.error.startsWith(QStringLiteral("ERROR : ")));
}

TEST(ComputationChoiceErrors, nothing_selected_asks_nothing)
{
    ComputationLookups lookups; // empty functions: any call would throw
    // The empty id must be caught before the admission date is requested.
    EXPECT_EQ(chooseComputation({QString(), TabConfined, -1, QString(), QString()}, lookups, AcrDate).screen,
              ComputationScreen::None);
}

TEST(ComputationChoiceWorkingNumber, is_set_on_lists_b_and_f_and_for_out_patients_of_list_n)
{
    // The day count and hospital number look-ups are left empty, so this also relies on a blank
    // client never having its days counted.
    ComputationLookups lookups;
    lookups.admissionDate = [](const QString &) { return QStringLiteral("09/01/2011"); };
    lookups.erFlag = [](const QString &) { return QString(); };
    // Varies only the tab and the patient type; the id, client and date stay fixed, so a differing
    // answer can come only from those two.
    auto sets = [&](int tab, int type) {
        return chooseComputation({QString(), tab, type, QStringLiteral("1"), QString()}, lookups, AcrDate)
            .setsWorkingNumber;
    };
    EXPECT_TRUE(sets(TabConfined, -1));
    EXPECT_TRUE(sets(TabOutPatient, -1));
    EXPECT_FALSE(sets(TabDischarged, -1));
    // On this tab the patient type decides: 0 leaves the working number alone and 1 sets it.
    EXPECT_FALSE(sets(TabComputed, 0));
    EXPECT_TRUE(sets(TabComputed, 1));
}

} // namespace
