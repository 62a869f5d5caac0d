/*
 * Tests the monthly mandatory report from the counting procedures up to the screen and its print
 * requests. The tests insert stays, then either call a procedure on the connection and compare its
 * rows, or open frmMandatory, set a period and use Search and Generate. Search fills the grids
 * from the counts, and from a saved record when there is one for the same dates; Generate saves
 * the grids and then opens the viewer. Messages and dialogs are caught by scripts, so answers and
 * captures have to be queued before the action that needs them. Screen, session and run settings
 * outlive a single test, and the fixture resets them around each one.
 */
#include "app/clsSessionUser.h"
#include "app/hospitalsettings.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/db/procedures.h"
#include "platform/ui/gridentry.h"
#include "reports/mandatory/frmMandatory.h"
#include "reports/viewers/frmView.h"
#include "support/database.h"
#include "support/messages.h"
#include "support/screens.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// A signed-in clerk and a small month of discharges: March 2023.
class MandatoryTest : public support::DatabaseTest
{
protected:
    void SetUp() override
    {
        support::DatabaseTest::SetUp();
        // A skip inside the base SetUp ends only that function, so it has to be checked here
        // before the connection is used.
        if (IsSkipped())
            return;
        // Settings are reset before the session is set, so values such as the hospital options
        // changed by an earlier test do not reach this one.
        app::resetRun();
        app::setSession(UserSession::clsSessionUser::signedIn(cn(), QStringLiteral("CLERK")));
    }
    // Undoes SetUp in reverse: the screens go first, while the session and the connection they
    // work with are still there, and the database goes last. GoogleTest also runs this after a
    // skipped SetUp, when no session was set.
    void TearDown() override
    {
        ui::releaseScreens();
        app::takeSession();
        app::resetRun();
        support::DatabaseTest::TearDown();
    }

    // An admission with its final diagnosis, condition ("4" expired), coded operation and birth day.
    void stay(const QString &idNum, const QDateTime &admitted, const QDateTime &discharged, const QString &finalDx,
              bool claim, const QString &condition = QStringLiteral("1"), const QString &procedure = {},
              const QDate &born = QDate(1980, 1, 1))
    {
        // The hospital number comes from the stay number, "1" giving "H1", so a test must use each
        // idNum once and every stay is a patient of its own.
        const QString hospNum = QStringLiteral("H") + idNum;
        cn().Execute(
            QStringLiteral("INSERT INTO Patient_Data.tbMaster (HospNum, LastName, BirthDate) VALUES (?, 'X', ?)"),
            QVariantList{hospNum, QDateTime(born, QTime(3, 0))});
        // An invalid discharge time is stored as NULL, which is how a test says that the patient
        // is still in the hospital.
        cn().Execute(QStringLiteral("INSERT INTO Patient_Data.tbPatient (IDNum, HospNum, AdmDate, DcrDate, "
                                    "PatientCondition) VALUES (?, ?, ?, ?, ?)"),
                     QVariantList{idNum, hospNum, admitted, discharged.isValid() ? QVariant(discharged) : QVariant(),
                                  condition});
        // Written even for an empty diagnosis, so such a stay tests the missing diagnosis and not
        // a missing history row.
        cn().Execute(QStringLiteral("INSERT INTO Patient_Data.tbPatientHistory (IDNum, FinalDiagnosis) VALUES (?, ?)"),
                     QVariantList{idNum, finalDx});
        if (!procedure.isEmpty())
            cn().Execute(QStringLiteral("INSERT INTO Patient_Data.tbMRProcedure (IDNum, LineNo, Description) "
                                        "VALUES (?, 1, ?)"),
                         QVariantList{idNum, procedure});
        // This row alone separates the two counts: with it a stay falls under NHIP, without it
        // under NONNHIP.
        if (claim)
            cn().Execute(QStringLiteral("INSERT INTO Solvanta.tbMedPatient (IDNum, HospNum) VALUES (?, ?)"),
                         QVariantList{idNum, hospNum});
    }
    // The year is fixed at 2023. The hour matters at the edges of a period: at(3, 31, 23) is still
    // March, at(4, 1, 0) is the first moment after it.
    static QDateTime at(int month, int day, int hour = 10)
    {
        return QDateTime(QDate(2023, month, day), QTime(hour, 0));
    }

    // Rows of a result as "description|nhip|nonnhip".
    static QStringList lines(const db::Recordset &r)
    {
        QStringList out;
        // Reads the columns by position, so one helper serves the procedures whatever their
        // columns are called. An empty result gives an empty list.
        for (int i = 0; i < r.rowCount(); ++i)
            out << QStringLiteral("%1|%2|%3")
                       .arg(r.value(i, 0).toString(), r.value(i, 1).toString(), r.value(i, 2).toString());
        return out;
    }

    // Puts one row of an earlier record in place without the screen. The code picks the section: A
    // confinement, B surgical, F mortality, G referrals, H sterilization.
    void saveRow(const QString &code, int row, const QString &description, double nhip, double nonNhip,
                 const QString &start = QStringLiteral("03/01/2023"), const QString &end = QStringLiteral("03/31/2023"))
    {
        // The row number goes last here, not after the code as in saveRow's own arguments. It is
        // the same procedure that Generate calls for its rows.
        cn().Call(QStringLiteral("Medic_SaveMandatoryData"), {start, end, code, description, nhip, nonNhip, row});
    }

    // The screen belongs to ui and not to the test; TearDown releases it.
    frmMandatory &openScreen()
    {
        frmMandatory &f = ui::single<frmMandatory>();
        support::open(f);
        return f;
    }
    // Moves the pickers and nothing else. Tests that need the sections filled call Search
    // themselves, and some rely on no search having run.
    void setPeriod(frmMandatory &f, QDate start, QDate end)
    {
        support::child<QDateEdit>(f, QStringLiteral("dpStart"))->setDate(start);
        support::child<QDateEdit>(f, QStringLiteral("dpEndDate"))->setDate(end);
    }
    static ui::GridEntry *grid(frmMandatory &f, const char *name)
    {
        return support::child<ui::GridEntry>(f, QString::fromLatin1(name));
    }
    // Row `row` of a grid as "description|nhip|nonnhip".
    static QString rowText(ui::GridEntry *g, int row)
    {
        // Column 0, the row number, is left out. An empty count differs from a zero: a saved 0
        // loads as "", as in "KEPT PROCEDURE|4|", while a counted 0 shows as "0", as in
        // "PNEUMONIA|1|0".
        return QStringLiteral("%1|%2|%3").arg(g->cellText(row, 1), g->cellText(row, 2), g->cellText(row, 3));
    }
    // Both dates are compared as MM/dd/yyyy text, so a record with another end date is another
    // record. A full save makes 39 rows: 10 + 10 + 2 + 2 + 5 + 5 + 5, the numbered rows of the
    // seven sections other than newborn.
    int recordRows(const QString &start = QStringLiteral("03/01/2023"),
                   const QString &end = QStringLiteral("03/31/2023"))
    {
        return db().count(QStringLiteral("Solvanta.tbMedStatisticsReport"),
                          QStringLiteral("StartDate = ? AND EndDate = ?"), {start, end});
    }

    // What the screen told the clerk, the viewer's own message left out (no report files here).
    QStringList told() const
    {
        QStringList texts = script.texts();
        texts.removeAll(QStringLiteral("Unable to open the report! Please contact EDP personell for assistance."));
        return texts;
    }

    // Records the messages shown and holds the answers queued for questions. Tests clear it before
    // the step they check, so earlier messages do not count.
    support::MessageScript script;
};

// Covers who is counted, how diagnoses are merged and how rows are ordered, using one set of stays
// for three procedures.
TEST_P(MandatoryTest, the_counting_procedures_rank_the_periods_discharges_by_claim)
{
    // Pneumonia: two with a claim, one without; the one discharged on the last evening counts,
    // the one discharged the day after does not. Lower case and blanks are one diagnosis.
    stay(QStringLiteral("1"), at(3, 1), at(3, 4), QStringLiteral("PNEUMONIA"), true);
    // Discharged at 23:00 on the end date, so the end date has to cover its whole day. Stay 4,
    // discharged at 00:00 the next day, falls outside.
    stay(QStringLiteral("2"), at(3, 2), at(3, 31, 23), QStringLiteral(" pneumonia "), true);
    stay(QStringLiteral("3"), at(3, 3), at(3, 6), QStringLiteral("PNEUMONIA"), false);
    stay(QStringLiteral("4"), at(3, 20), at(4, 1, 0), QStringLiteral("PNEUMONIA"), true);
    // Discharged on 28 February, before the period begins.
    stay(QStringLiteral("5"), at(2, 20), at(2, 28), QStringLiteral("PNEUMONIA"), true);
    // Equal totals: ordered by description.
    stay(QStringLiteral("6"), at(3, 5), at(3, 9), QStringLiteral("DENGUE FEVER"), false, QStringLiteral("4"));
    // Stays 7 and 8 share one operation in different case, one with a claim and one without, so
    // the surgical list must merge them into APPENDECTOMY|1|1.
    stay(QStringLiteral("7"), at(3, 5), at(3, 9), QStringLiteral("APPENDICITIS"), true, QStringLiteral("1"),
         QStringLiteral("Appendectomy"));
    stay(QStringLiteral("8"), at(3, 6), at(3, 8), QStringLiteral("CHOLELITHIASIS"), false, QStringLiteral("4"),
         QStringLiteral("APPENDECTOMY"));
    // Still in the hospital, and without a final diagnosis: not counted.
    stay(QStringLiteral("9"), at(3, 7), QDateTime(), QStringLiteral("ASTHMA"), true);
    // Discharged inside the period with a claim, so the empty diagnosis is the sole reason it is
    // left out.
    stay(QStringLiteral("10"), at(3, 7), at(3, 9), QString(), true);
    // The procedures take their dates as MM/dd/yyyy text.
    const QVariantList march{QStringLiteral("03/01/2023"), QStringLiteral("03/31/2023")};

    // Pneumonia leads with stays 1, 2 and 3, a total of 3 split 2|1. The other three have a total
    // of 1 and follow in alphabetical order, whichever column their 1 is in.
    EXPECT_EQ(lines(cn().Call(QStringLiteral("Medic_GetCausesOfConfinement"), march)),
              (QStringList{QStringLiteral("PNEUMONIA|2|1"), QStringLiteral("APPENDICITIS|1|0"),
                           QStringLiteral("CHOLELITHIASIS|0|1"), QStringLiteral("DENGUE FEVER|0|1")}));
    // Stays 6 and 8 are the ones with condition "4". Their totals are equal, so the order is again
    // alphabetical.
    EXPECT_EQ(lines(cn().Call(QStringLiteral("Medic_GetMortalityCensus"), march)),
              (QStringList{QStringLiteral("CHOLELITHIASIS|0|1"), QStringLiteral("DENGUE FEVER|0|1")}));
    EXPECT_EQ(lines(cn().Call(QStringLiteral("Medic_GetSurgicalOutput"), march)),
              (QStringList{QStringLiteral("APPENDECTOMY|1|1")}));
    // One day: only its own discharges.
    EXPECT_EQ(lines(cn().Call(QStringLiteral("Medic_GetCausesOfConfinement"),
                              {QStringLiteral("03/04/2023"), QStringLiteral("03/04/2023")})),
              QStringList{QStringLiteral("PNEUMONIA|1|0")});
    // A year-first date raises an error; it is not read as some other period or answered with an
    // empty result.
    EXPECT_THROW(cn().Call(QStringLiteral("Medic_GetCausesOfConfinement"), {QStringLiteral("2023-03-01"), march[1]}),
                 db::Error);
}

TEST_P(MandatoryTest, each_stay_counts_once_under_its_principal_diagnosis_without_its_code)
{
    // Stays 1, 2, 3 and 6 count under PNEUMONIA (first diagnosis, code dropped, trimmed, capitals);
    // stay 4 under HYPERTENSION; stay 5 has an empty first part, so its first diagnosis is ASTHMA.
    // NHIP 1, 2, 4, 6 (claims), NONNHIP 3, 5. Deaths: stays 2 and 3.
    stay(QStringLiteral("1"), at(3, 1), at(3, 4), QStringLiteral("PNEUMONIA (J18.9); HYPERTENSION (I10)"), true);
    stay(QStringLiteral("2"), at(3, 1), at(3, 5), QStringLiteral("  pneumonia(J18.9)"), true, QStringLiteral("4"));
    // The second diagnosis is never counted, so DIABETES MELLITUS must not appear in the result.
    stay(QStringLiteral("3"), at(3, 2), at(3, 6), QStringLiteral("Pneumonia; Diabetes Mellitus (E11.9)"), false,
         QStringLiteral("4"));
    // Holds the same two diagnoses as stay 1 in the other order: the position in the text decides,
    // not the diagnosis.
    stay(QStringLiteral("4"), at(3, 2), at(3, 6), QStringLiteral("HYPERTENSION (I10);PNEUMONIA (J18.9)"), true);
    stay(QStringLiteral("5"), at(3, 3), at(3, 7), QStringLiteral(" ; Asthma (J45.9)"), false);
    stay(QStringLiteral("6"), at(3, 3), at(3, 7), QStringLiteral("PNEUMONIA"), true);
    const QVariantList march{QStringLiteral("03/01/2023"), QStringLiteral("03/31/2023")};
    // Pneumonia has claims from stays 1, 2 and 6 and none from stay 3, hence 3|1. Asthma and
    // hypertension tie at 1 and are ordered by name.
    EXPECT_EQ(lines(cn().Call(QStringLiteral("Medic_GetCausesOfConfinement"), march)),
              (QStringList{QStringLiteral("PNEUMONIA|3|1"), QStringLiteral("ASTHMA|0|1"),
                           QStringLiteral("HYPERTENSION|1|0")}));
    // Stay 2 has a claim and stay 3 has none, and both merge under one diagnosis: 1|1.
    EXPECT_EQ(lines(cn().Call(QStringLiteral("Medic_GetMortalityCensus"), march)),
              (QStringList{QStringLiteral("PNEUMONIA|1|1")}));
}

TEST_P(MandatoryTest, the_causes_of_confinement_stop_at_eleven_rows_and_the_mortality_census_at_six)
{
    // Thirteen different diagnoses, all with condition "4", so the same stays overrun both limits.
    // The number is padded to two digits, which makes alphabetical order the same as numeric
    // order.
    for (int i = 1; i <= 13; ++i)
        stay(QString::number(i), at(3, 1), at(3, 2), QStringLiteral("DIAGNOSIS %1").arg(i, 2, 10, QLatin1Char('0')),
             false, QStringLiteral("4"));
    const QVariantList march{QStringLiteral("03/01/2023"), QStringLiteral("03/31/2023")};
    EXPECT_EQ(cn().Call(QStringLiteral("Medic_GetCausesOfConfinement"), march).rowCount(), 11);
    EXPECT_EQ(cn().Call(QStringLiteral("Medic_GetMortalityCensus"), march).rowCount(), 6);
}

TEST_P(MandatoryTest, the_newborns_of_a_month_are_born_and_admitted_in_it)
{
    stay(QStringLiteral("1"), at(3, 5), at(3, 7), QStringLiteral("LIVE BIRTH"), true, QStringLiteral("1"), {},
         QDate(2023, 3, 5));
    // Born and admitted on 30 March but discharged in April, and still counted: the discharge does
    // not matter here. This stay has no claim and is the 1 under NONNHIP.
    stay(QStringLiteral("2"), at(3, 30), at(4, 2), QStringLiteral("LIVE BIRTH"), false, QStringLiteral("1"), {},
         QDate(2023, 3, 30));
    // Admitted in March but born on 20 February, so it is not a newborn of either month's count.
    stay(QStringLiteral("3"), at(3, 6), at(3, 9), QStringLiteral("SEPSIS"), false, QStringLiteral("1"), {},
         QDate(2023, 2, 20));
    // The date may be any day of the month: 17 March selects the whole month and comes back as 1
    // March in ReportMonth.
    const db::Recordset march = cn().Call(QStringLiteral("Medic_NewBornMandatory"), {QStringLiteral("03/17/2023")});
    ASSERT_EQ(march.rowCount(), 1);
    EXPECT_EQ(db::toDate(march.Fields(QStringLiteral("ReportMonth"))), QDate(2023, 3, 1));
    EXPECT_EQ(db::toInt(march.Fields(QStringLiteral("NHIP"))), 1);
    EXPECT_EQ(db::toInt(march.Fields(QStringLiteral("NONNHIP"))), 1);
    // A month without newborns gives no row at all, not a row of zeros, so a caller has to check
    // the row count first.
    EXPECT_EQ(cn().Call(QStringLiteral("Medic_NewBornMandatory"), {QStringLiteral("04/01/2023")}).rowCount(), 0);
}

TEST_P(MandatoryTest, the_monthly_summary_counts_the_census_of_the_month)
{
    stay(QStringLiteral("1"), at(2, 25), at(3, 2), QStringLiteral("A"), true);     // from February, NHIP
    stay(QStringLiteral("2"), at(2, 26), QDateTime(), QStringLiteral("B"), false); // from February, stays
    // Discharged on 5 March, the day on which the daily figure below reaches 2.
    stay(QStringLiteral("3"), at(3, 3), at(3, 2 + 3), QStringLiteral("C"), true);
    stay(QStringLiteral("4"), at(3, 10), at(3, 12), QStringLiteral("D"), false);
    stay(QStringLiteral("5"), at(3, 28), at(4, 2), QStringLiteral("E"), true); // into April
    stay(QStringLiteral("6"), at(2, 1), at(2, 3), QStringLiteral("F"), true);  // February only
    const QString date = QStringLiteral("03/15/2023");
    // The second argument picks the kind of summary. Its columns differ by kind, so the results
    // are read by column name.
    const auto call = [&](const char *kind) {
        return cn().Call(QStringLiteral("MedicRep_MonthlySummaryActivity"), {date, QString::fromLatin1(kind)});
    };
    const db::Recordset daily = call("1");
    // One row for every day of March, so row index 0 is 1 March and index 30 is 31 March. The
    // ASSERT stops the test before a missing row is read.
    ASSERT_EQ(daily.rowCount(), 31);
    // The figure runs on from day to day as stays with a claim are discharged: 0 on the 1st, 1
    // after stay 1 leaves on the 2nd, 2 after stay 3 leaves on the 5th, and still 2 on the 31st
    // because stay 5 leaves in April.
    EXPECT_EQ(db::toInt(daily.value(0, QStringLiteral("PHICBenefit"))), 0);
    EXPECT_EQ(db::toInt(daily.value(1, QStringLiteral("PHICBenefit"))), 1);
    EXPECT_EQ(db::toInt(daily.value(4, QStringLiteral("PHICBenefit"))), 2);
    EXPECT_EQ(db::toInt(daily.value(30, QStringLiteral("PHICBenefit"))), 2);
    // Pairs of kind and expected figure. Admitted is 3 for stays 3, 4 and 5; remaining is 2 for
    // stays 2 and 5, who are still in at the end of March; from the previous month is 2 for stays
    // 1 and 2.
    const std::pair<const char *, qint64> firstRows[] = {{"2", 3}, {"3", 1}, {"4", 2}, {"5", 2}};
    // Matched to firstRows by index, so the two arrays must keep the same order and length.
    const char *columns[] = {"No. Admitted", "No. Discharge", "No. Remaining", "No. PrevMonth"};
    for (size_t i = 0; i < std::size(firstRows); ++i) {
        const db::Recordset r = call(firstRows[i].first);
        ASSERT_EQ(r.rowCount(), 1) << "kind " << firstRows[i].first;
        EXPECT_EQ(db::toInt(r.Fields(QString::fromLatin1(columns[i]))), firstRows[i].second)
            << "kind " << firstRows[i].first;
    }
}

// Fixes the shape of the screen as it opens, before any search: its period, the size of each grid,
// which cells are locked and what the count columns accept.
TEST_P(MandatoryTest, opening_sets_up_the_eight_sections_and_the_periods_day)
{
    frmMandatory &f = openScreen();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("MANDATORY REPORT"));
    EXPECT_EQ(f.startText(), QDate::currentDate().toString(QStringLiteral("MM/dd/yyyy")));
    EXPECT_EQ(f.endText(), f.startText());
    EXPECT_TRUE(support::child<QCheckBox>(f, QStringLiteral("chkNewFormat"))->isChecked());
    struct Shape
    {
        const char *grid;
        // dataRows leaves out the heading row. numbered is smaller where the section has a last
        // row without a number: the 11th of confinement and the 6th of mortality.
        int dataRows, numbered;
        const char *first, *second; // fixed descriptions
    } shapes[] = {{"geConfinement", 11, 10, "", ""},
                  {"geSurgical", 10, 10, "", ""},
                  {"geSterilization", 2, 2, "BILATERAL TUBAL LIGATION", "VASECTOMY"},
                  {"geObstetrical", 2, 2, "TOTAL NUMBER OF DELIVERIES", "TOTAL NUMBER OF CEASARIAN CASES"},
                  {"geCeasarian", 5, 5, "", ""},
                  {"geMortality", 6, 5, "", ""},
                  {"geReferrals", 5, 5, "", ""},
                  {"geNewborn", 1, 1, "Total # of Newborn", ""}};
    for (const Shape &s : shapes) {
        SCOPED_TRACE(s.grid);
        ui::GridEntry *g = grid(f, s.grid);
        EXPECT_EQ(g->Cols(), 4);
        // The grid's own row count includes the heading, row 0, so confinement with 11 data rows
        // has 12.
        EXPECT_EQ(g->Rows(), s.dataRows + 1);
        for (int row = 1; row <= s.dataRows; ++row)
            EXPECT_EQ(g->cellText(row, 0), row <= s.numbered ? QString::number(row) : QString());
        EXPECT_EQ(g->cellText(1, 1), QString::fromLatin1(s.first));
        // The newborn grid has a single data row, so there is no row 2 to read.
        if (s.dataRows > 1) {
            EXPECT_EQ(g->cellText(2, 1), QString::fromLatin1(s.second));
        }
        EXPECT_TRUE(g->colLocked(0));
        // The newborn description is the one that is locked. The fixed descriptions of
        // sterilization and obstetrics can still be typed over, and the save test below does so.
        const bool newborn = QLatin1String(s.grid) == QLatin1String("geNewborn");
        EXPECT_EQ(g->colLocked(1), newborn);
        EXPECT_FALSE(g->colLocked(2));
        EXPECT_EQ(g->colEntryKind(2), int(ui::GridEntry::CountEntry));
        EXPECT_EQ(g->colEntryKind(3), int(ui::GridEntry::CountEntry));
    }
    // Neither Escape nor Enter in a picker leaves the screen or runs a button.
    script.clear();
    support::pressEnter(support::child<QDateEdit>(f, QStringLiteral("dpStart")));
    support::pressEscape(support::child<QDateEdit>(f, QStringLiteral("dpStart")));
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(script.shownCount(), 0);
    EXPECT_EQ(grid(f, "geConfinement")->ColWidth(1), 5000);
    EXPECT_EQ(grid(f, "geSurgical")->ColWidth(1), 4 * grid(f, "geSurgical")->ColWidth(2));
}

TEST_P(MandatoryTest, a_start_after_the_end_stops_search_and_generate_with_one_message)
{
    // Discharged inside the dates used, so a search that ran anyway would have something to show.
    stay(QStringLiteral("1"), at(3, 1), at(3, 4), QStringLiteral("PNEUMONIA"), true);
    frmMandatory &f = openScreen();
    setPeriod(f, QDate(2023, 3, 31), QDate(2023, 3, 1));
    // Catches any dialog the buttons might open; the count at the end has to be 0.
    support::ModalScript modal;
    // Search and both Generate buttons must stop at the same check, with the same message.
    for (const char *button : {"cmdSearch", "cmdFront", "cmdBack"}) {
        script.clear();
        support::click(support::child<QPushButton>(f, QString::fromLatin1(button)));
        EXPECT_EQ(script.texts(), QStringList{QStringLiteral("Beginning date is greater than ending date.")}) << button;
        EXPECT_EQ(script.last().title, QStringLiteral("PLEASE CHECK"));
        EXPECT_EQ(script.last().icon(), int(ui::Exclamation));
    }
    // Leaving a picker for a button: one message, the focus stays, the button does nothing.
    f.activateWindow();
    auto *start = support::child<QDateEdit>(f, QStringLiteral("dpStart"));
    auto *search = support::child<QPushButton>(f, QStringLiteral("cmdSearch"));
    start->setFocus(Qt::TabFocusReason);
    // Where the window system gives the test window no focus, this part cannot be tried and is
    // passed over.
    if (start->hasFocus()) {
        script.clear();
        // Moving the focus raises the message and the click that follows must not raise a second
        // one, so the two steps together count 1.
        search->setFocus(Qt::MouseFocusReason);
        support::click(search);
        EXPECT_EQ(script.shownCount(), 1);
        EXPECT_TRUE(start->hasFocus());
    }
    EXPECT_EQ(modal.shownCount(), 0);
    EXPECT_EQ(grid(f, "geConfinement")->cellText(1, 1), QString());
    // Had Generate saved, the rows would stand under the dates as entered, with the start after
    // the end.
    EXPECT_EQ(recordRows(QStringLiteral("03/31/2023"), QStringLiteral("03/01/2023")), 0);
}

TEST_P(MandatoryTest, search_asks_only_for_a_period_saved_under_the_same_dates)
{
    stay(QStringLiteral("1"), at(3, 1), at(3, 4), QStringLiteral("PNEUMONIA"), true);
    // Two records share the start date and differ in the end date by a day, so a match on the
    // start alone would load the wrong one.
    saveRow(QStringLiteral("B"), 1, QStringLiteral("KEPT PROCEDURE"), 4, 0);
    saveRow(QStringLiteral("B"), 1, QStringLiteral("OTHER DATES"), 4, 0, QStringLiteral("03/01/2023"),
            QStringLiteral("03/30/2023"));
    frmMandatory &f = openScreen();
    script.clear();
    setPeriod(f, QDate(2023, 3, 2), QDate(2023, 3, 31));
    f.cmdSearch_Click();
    // The period 2 to 31 March overlaps both records and equals neither, so Search counts without
    // asking.
    EXPECT_EQ(script.shownCount(), 0);
    EXPECT_EQ(rowText(grid(f, "geConfinement"), 1), QStringLiteral("PNEUMONIA|1|0"));

    setPeriod(f, QDate(2023, 3, 1), QDate(2023, 3, 31));
    // The answer is queued first, because the question comes up inside the Search call. No loads
    // the saved record, Yes counts anew.
    script.answer(ui::Answer::No);
    f.cmdSearch_Click();
    EXPECT_EQ(script.texts(), QStringList{QStringLiteral("A previous record for Top 10 Procedures has already been "
                                                         "generated for 03/01/2023 - 03/31/2023. Do you want to "
                                                         "generate a new record?")});
    EXPECT_EQ(script.last().title, QStringLiteral("MESSAGE"));
    // The saved NONNHIP of 0 is shown as an empty cell.
    EXPECT_EQ(rowText(grid(f, "geSurgical"), 1), QStringLiteral("KEPT PROCEDURE|4|"));

    script.answer(ui::Answer::Yes);
    f.cmdSearch_Click();
    EXPECT_EQ(rowText(grid(f, "geSurgical"), 1), QStringLiteral("||")); // counted afresh: no operation coded
}

TEST_P(MandatoryTest, the_kept_record_lies_over_the_counted_rows_it_reaches)
{
    stay(QStringLiteral("1"), at(3, 1), at(3, 4), QStringLiteral("PNEUMONIA"), true);
    stay(QStringLiteral("2"), at(3, 1), at(3, 4), QStringLiteral("PNEUMONIA"), false);
    stay(QStringLiteral("3"), at(3, 1), at(3, 5), QStringLiteral("ASTHMA"), false, QStringLiteral("4"));
    stay(QStringLiteral("4"), at(3, 1), at(3, 5), QStringLiteral("DENGUE"), false, QStringLiteral("4"));
    // The saved text holds a backtick where the screen shows an apostrophe; loading turns it back.
    saveRow(QStringLiteral("A"), 1, QStringLiteral("PATIENT`S PNEUMONIA"), 5, 0);
    saveRow(QStringLiteral("B"), 1, QString(), 0, 0);
    saveRow(QStringLiteral("F"), 1, QStringLiteral("STROKE"), 0, 2);
    saveRow(QStringLiteral("G"), 1, QStringLiteral("NO BED"), 0, 1);
    // Saved as row 2, though it is the only row of its code. The check at the end finds its 3 in
    // grid row 1, so loading goes by the order of the rows and not by the saved number.
    saveRow(QStringLiteral("H"), 2, QStringLiteral("IGNORED DESCRIPTION"), 3, 0);
    frmMandatory &f = openScreen();
    setPeriod(f, QDate(2023, 3, 1), QDate(2023, 3, 31));
    script.answer(ui::Answer::No);
    f.cmdSearch_Click();
    // The saved row replaces the counted PNEUMONIA|1|1 in row 1 entirely, description and counts.
    EXPECT_EQ(rowText(grid(f, "geConfinement"), 1), QStringLiteral("PATIENT'S PNEUMONIA|5|"));
    EXPECT_EQ(rowText(grid(f, "geConfinement"), 2), QStringLiteral("ASTHMA|0|1")); // counted, beyond the saved
    EXPECT_EQ(rowText(grid(f, "geMortality"), 1), QStringLiteral("STROKE||2"));
    // The count gives ASTHMA and then DENGUE. STROKE covers row 1, so DENGUE stays in row 2 and
    // ASTHMA is gone from this section.
    EXPECT_EQ(rowText(grid(f, "geMortality"), 2), QStringLiteral("DENGUE|0|1"));
    EXPECT_EQ(rowText(grid(f, "geReferrals"), 1), QStringLiteral("NO BED||1"));
    // Saved rows of a code fill its section from row 1 on; the fixed descriptions stay.
    EXPECT_EQ(rowText(grid(f, "geSterilization"), 1), QStringLiteral("BILATERAL TUBAL LIGATION|3|"));
}

TEST_P(MandatoryTest, a_second_search_leaves_nothing_of_the_first_period)
{
    // Twelve diagnoses with condition "4" fill all 11 confinement rows and all 6 mortality rows,
    // so any row the next search does not clear would show.
    for (int i = 1; i <= 12; ++i)
        stay(QString::number(i), at(3, 1), at(3, 2), QStringLiteral("DIAGNOSIS %1").arg(i, 2, 10, QLatin1Char('0')),
             false, QStringLiteral("4"));
    stay(QStringLiteral("20"), at(4, 1), at(4, 2), QStringLiteral("APRIL CASE"), true);
    frmMandatory &f = openScreen();
    setPeriod(f, QDate(2023, 3, 1), QDate(2023, 3, 31));
    f.cmdSearch_Click();
    EXPECT_EQ(rowText(grid(f, "geConfinement"), 11), QStringLiteral("DIAGNOSIS 11|0|1"));
    EXPECT_EQ(rowText(grid(f, "geMortality"), 6), QStringLiteral("DIAGNOSIS 06|0|1"));
    setPeriod(f, QDate(2023, 4, 1), QDate(2023, 4, 30));
    f.cmdSearch_Click();
    EXPECT_EQ(rowText(grid(f, "geConfinement"), 1), QStringLiteral("APRIL CASE|1|0"));
    for (int row = 2; row <= 11; ++row)
        EXPECT_EQ(rowText(grid(f, "geConfinement"), row), QStringLiteral("||")) << row;
    // The April stay has the default condition "1", so the mortality section has to end up wholly
    // empty.
    for (int row = 1; row <= 6; ++row)
        EXPECT_EQ(rowText(grid(f, "geMortality"), row), QStringLiteral("||")) << row;
    // Clearing must spare column 0, which holds the fixed row numbers.
    EXPECT_EQ(grid(f, "geConfinement")->cellText(10, 0), QStringLiteral("10"));
}

TEST_P(MandatoryTest, a_saved_period_loads_back_as_it_was_typed)
{
    // Born and admitted on 1 March, with a claim, which gives the newborn section its 1|0.
    stay(QStringLiteral("1"), at(3, 1), at(3, 4), QStringLiteral("PNEUMONIA"), true, QStringLiteral("1"), {},
         QDate(2023, 3, 1));
    frmMandatory &f = openScreen();
    setPeriod(f, QDate(2023, 3, 1), QDate(2023, 3, 31));
    f.cmdSearch_Click();
    EXPECT_EQ(rowText(grid(f, "geNewborn"), 1), QStringLiteral("Total # of Newborn|1|0"));
    grid(f, "geSurgical")->setCellText(1, 1, QStringLiteral("MOTHER'S CAESAREAN"));
    grid(f, "geSurgical")->setCellText(1, 2, QStringLiteral("12"));
    grid(f, "geSterilization")->setCellText(2, 1, QStringLiteral("NO SCALPEL VASECTOMY"));
    // The leading blank is dropped on saving: the cell comes back as "2".
    grid(f, "geSterilization")->setCellText(2, 3, QStringLiteral(" 2"));
    grid(f, "geReferrals")->setCellText(5, 1, QStringLiteral("LAST REASON"));
    EXPECT_TRUE(f.SaveStatisticsReport());
    EXPECT_TRUE(f.SaveStatisticsReport()); // again: the same record, not a second one
    // Two saves leave 39 rows and not 78, so the second replaces the first.
    EXPECT_EQ(recordRows(), 39);
    // The apostrophe is stored as a backtick, and the load further down must give the apostrophe
    // back.
    EXPECT_EQ(db::Recordset::toText(db().scalar(QStringLiteral(
                  "SELECT Description FROM Solvanta.tbMedStatisticsReport WHERE TransType = 'B' AND RowNumber = 1"))),
              QStringLiteral("MOTHER`S CAESAREAN"));

    // The 9 is typed after the save. The newborn section is not part of the record, so the next
    // Search counts it again and the 9 disappears.
    grid(f, "geNewborn")->setCellText(1, 2, QStringLiteral("9"));
    script.answer(ui::Answer::No);
    f.cmdSearch_Click();
    EXPECT_EQ(rowText(grid(f, "geSurgical"), 1), QStringLiteral("MOTHER'S CAESAREAN|12|"));
    // The sterilization description is saved as typed; loads write its counts only.
    EXPECT_EQ(rowText(grid(f, "geSterilization"), 2), QStringLiteral("NO SCALPEL VASECTOMY||2"));
    EXPECT_EQ(db::Recordset::toText(db().scalar(QStringLiteral(
                  "SELECT Description FROM Solvanta.tbMedStatisticsReport WHERE TransType = 'H' AND RowNumber = 2"))),
              QStringLiteral("NO SCALPEL VASECTOMY"));
    EXPECT_EQ(rowText(grid(f, "geReferrals"), 5), QStringLiteral("LAST REASON||"));
    EXPECT_EQ(rowText(grid(f, "geNewborn"), 1), QStringLiteral("Total # of Newborn|1|0")); // never saved
}

// A count is read whole, as a whole number. The grid's count cells take digits only, typed or
// pasted; a cell holding anything else (a fraction saved in an earlier record, a text another
// step wrote) stops Generate before anything is stored or printed, naming the cell. An empty
// cell is 0.
TEST_P(MandatoryTest, a_count_that_is_no_whole_number_is_refused_naming_its_cell_and_nothing_is_stored)
{
    // Written straight through the procedure, because the grid's count cells would not take a
    // fraction.
    saveRow(QStringLiteral("G"), 1, QStringLiteral("NO ICU BED"), 2.5, 1); // an earlier record's fraction
    frmMandatory &f = openScreen();
    setPeriod(f, QDate(2023, 3, 1), QDate(2023, 3, 31));
    f.cmdSearch_Click();
    ui::GridEntry *referrals = grid(f, "geReferrals");
    // The cases rest on the fraction having reached the cell; if it did not load, going on would
    // prove nothing.
    ASSERT_EQ(rowText(referrals, 1), QStringLiteral("NO ICU BED|2.5|1"));

    // Typed sends keys and Pasted inserts into the cell's editor, so both pass its digit check.
    // Held writes the cell from code and goes round the editor, which is how a bad text can get
    // there.
    enum How { Typed, Pasted, Held };
    // Refused texts leave the stored 2.5 as it was. Of those accepted, " 1,000 " is read without
    // its blanks and comma as 1000, "" is read as 0, and a typed "1O" leaves 1 because the letter
    // is not taken.
    const struct
    {
        How how;
        int row;
        const char *text;
        const char *refused; // the cell named, "" when it is stored
        double nhip;         // stored in the row after Generate
    } cases[] = {
        {Held, 1, nullptr, "7. Referrals, row 1, NHIP", 2.5}, // the fraction as loaded
        {Held, 1, "1O", "7. Referrals, row 1, NHIP", 2.5},
        {Held, 1, "2 WEEKS", "7. Referrals, row 1, NHIP", 2.5},
        {Held, 1, "ZQ TEST", "7. Referrals, row 1, NHIP", 2.5},
        {Held, 1, "1.5", "7. Referrals, row 1, NHIP", 2.5},
        {Held, 1, "12 cases", "7. Referrals, row 1, NHIP", 2.5},
        {Held, 1, "-3", "7. Referrals, row 1, NHIP", 2.5},
        {Held, 1, "9", "", 9},
        {Typed, 1, "1O", "", 1},       // the letter is not taken
        {Pasted, 1, "2 WEEKS", "", 7}, // the paste is not taken: the 7 typed stays
        {Held, 1, " 1,000 ", "", 1000},
        {Held, 1, "", "", 0},
    };
    // The order of the cases matters. The refused ones come first, while the record is still its
    // single row; from the first accepted one on, it has 39 rows. Each case starts from the cell
    // the one before it left.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text ? c.text : "as loaded");
        switch (c.how) {
        case Held:
            // A null text leaves the cell as Search loaded it, which is the 2.5 of the first case.
            if (c.text)
                referrals->setCellText(c.row, 2, QString::fromLatin1(c.text));
            break;
        case Typed:
            referrals->setFocus();
            // Column 2 is NHIP; the grid's current cell is where the typed keys go.
            referrals->setRow(c.row);
            referrals->setCol(2);
            support::type(referrals, QString::fromLatin1(c.text));
            support::pressEnter(referrals);
            break;
        case Pasted:
            referrals->setFocus();
            referrals->setRow(c.row);
            referrals->setCol(2);
            // The 7 is there to be kept: the insert would replace the selected text, and when it
            // is refused the 7 has to remain and be saved.
            support::type(referrals, QStringLiteral("7"));
            referrals->editor()->selectAll();
            referrals->editor()->insert(QString::fromLatin1(c.text)); // as a paste inserts
            support::pressEnter(referrals);
            break;
        }
        script.clear();
        // A new script for each case, so the dialogs counted are those of this click.
        support::ModalScript viewer;
        support::click(support::child<QPushButton>(f, QStringLiteral("cmdFront")));
        if (*c.refused) {
            EXPECT_EQ(script.texts(),
                      QStringList{QStringLiteral("Please enter a valid number in %1.").arg(QLatin1String(c.refused))});
            EXPECT_EQ(viewer.shownCount(), 0);
            // Focus can be checked only while the window is active; the current cell is checked
            // either way.
            EXPECT_TRUE(referrals->hasFocus() || !f.isActiveWindow());
            EXPECT_EQ(referrals->Row(), c.row);
            EXPECT_EQ(referrals->Col(), 2);
        } else {
            // Uses told() and not the raw texts, because the viewer reports that it cannot open
            // its file here and that message is not the screen's.
            EXPECT_EQ(told(), QStringList());
            EXPECT_EQ(viewer.shownNames(), QStringList{QStringLiteral("frmView")});
        }
        // Reads the database and not the grid, to show that a refused text left the stored count
        // untouched.
        EXPECT_DOUBLE_EQ(db::toDouble(db().scalar(QStringLiteral("SELECT NHIP FROM Solvanta.tbMedStatisticsReport "
                                                                 "WHERE StartDate = '03/01/2023' AND TransType = 'G' "
                                                                 "AND RowNumber = ?"),
                                                  {c.row})),
                         c.nhip);
        // A refusal must come before the first row is written, so the count stays at 1 and not at
        // some number between 1 and 39.
        EXPECT_EQ(recordRows(), *c.refused ? 1 : 39);
    }
}

// Dates changed without Search: the sections on the screen are saved under the new dates while
// that period has no record; over a record of it, which the screen never showed, nothing is
// saved or printed, and the screen shows that record.
TEST_P(MandatoryTest, generate_under_new_dates_writes_no_record_the_screen_never_showed)
{
    // Two rows are enough to make a record of the period, and the count of 2 after the click shows
    // that nothing was added to it.
    saveRow(QStringLiteral("G"), 1, QStringLiteral("NO ICU BED"), 0, 1);
    saveRow(QStringLiteral("B"), 1, QStringLiteral("APPENDECTOMY"), 2, 0);
    frmMandatory &f = openScreen(); // today's period
    // Stands for work typed under today's dates. It must not overwrite the March record, and it is
    // gone from the screen once that record is shown.
    grid(f, "geReferrals")->setCellText(1, 1, QStringLiteral("TYPED FOR TODAY"));
    setPeriod(f, QDate(2023, 3, 1), QDate(2023, 3, 31));
    support::ModalScript viewer;
    script.clear();
    support::click(support::child<QPushButton>(f, QStringLiteral("cmdBack")));
    EXPECT_EQ(script.texts(), QStringList{QStringLiteral("A mandatory report of 03/01/2023 - 03/31/2023 is already "
                                                         "saved. Nothing was saved: the screen now shows the saved "
                                                         "report.")});
    EXPECT_EQ(viewer.shownCount(), 0);
    // Still the two rows from the start: neither replaced nor completed to 39.
    EXPECT_EQ(recordRows(), 2);
    EXPECT_EQ(rowText(grid(f, "geReferrals"), 1), QStringLiteral("NO ICU BED||1"));
    EXPECT_EQ(rowText(grid(f, "geSurgical"), 1), QStringLiteral("APPENDECTOMY|2|"));

    // Shown now: the next Generate saves it, and prints.
    grid(f, "geReferrals")->setCellText(1, 2, QStringLiteral("3"));
    script.clear();
    support::click(support::child<QPushButton>(f, QStringLiteral("cmdBack")));
    EXPECT_EQ(told(), QStringList());
    EXPECT_EQ(viewer.shownNames(), QStringList{QStringLiteral("frmView")});
    // The record the screen has now shown is replaced by a full one, 39 rows in place of 2.
    EXPECT_EQ(recordRows(), 39);
    EXPECT_EQ(db::toInt(db().scalar(QStringLiteral("SELECT NHIP FROM Solvanta.tbMedStatisticsReport WHERE "
                                                   "StartDate = '03/01/2023' AND TransType = 'G' AND RowNumber = 1"))),
              3);

    // A period without a record takes the sections as they stand.
    setPeriod(f, QDate(2023, 4, 1), QDate(2023, 4, 30));
    script.clear();
    support::click(support::child<QPushButton>(f, QStringLiteral("cmdBack")));
    EXPECT_EQ(told(), QStringList());
    // The sections are saved under April without a search, since no record of April could be lost.
    EXPECT_EQ(recordRows(QStringLiteral("04/01/2023"), QStringLiteral("04/30/2023")), 39);
}

TEST_P(MandatoryTest, a_save_failing_half_way_keeps_the_earlier_record_and_prints_nothing)
{
    frmMandatory &f = openScreen();
    setPeriod(f, QDate(2023, 3, 1), QDate(2023, 3, 31));
    grid(f, "geSurgical")->setCellText(1, 1, QStringLiteral("FIRST"));
    // Leaves a full record of 39 rows with FIRST in it, which the failing save has to preserve.
    f.SaveStatisticsReport();
    grid(f, "geSurgical")->setCellText(1, 1, QStringLiteral("SECOND"));

    // The twentieth row fails as a row the other workstation has just written would.
    const db::ProcedureRegistry *saved = cn().procedures();
    // A copy, which the replacement below calls for the real work. Looking the procedure up in
    // failing would find the replacement itself and never end.
    const db::ProcedureRegistry original = *saved;
    db::ProcedureRegistry failing = original;
    int calls = 0;
    failing.add(QStringLiteral("Medic_SaveMandatoryData"), [&](db::Connection &c, const db::ProcArgs &a) {
        // Nineteen rows go through before the error, so the save is well under way and its
        // finished rows have to be undone too.
        if (++calls == 20)
            throw db::Error(QStringLiteral("duplicate key value violates unique constraint"));
        return original.find(QStringLiteral("Medic_SaveMandatoryData"))(c, a);
    });
    cn().setProcedures(&failing);
    support::ModalScript modal;
    script.clear();
    support::click(support::child<QPushButton>(f, QStringLiteral("cmdBack")));
    // Put back before the checks, because failing is a local object and the connection must not
    // point to it once the test ends.
    cn().setProcedures(saved);

    EXPECT_EQ(modal.shownCount(), 0);
    // Accepts the error text as a message of its own or as part of a longer one.
    EXPECT_TRUE(script.contains(QStringLiteral("duplicate key value violates unique constraint")) ||
                script.texts().join(QLatin1Char('\n')).contains(QStringLiteral("duplicate key")))
        << script.texts().join(QLatin1Char('\n')).toStdString();
    // The count alone would not tell the old record from a new one, so the description is read as
    // well: it has to be FIRST and not SECOND.
    EXPECT_EQ(recordRows(), 39);
    EXPECT_EQ(db::Recordset::toText(db().scalar(QStringLiteral(
                  "SELECT Description FROM Solvanta.tbMedStatisticsReport WHERE TransType = 'B' AND RowNumber = 1"))),
              QStringLiteral("FIRST"));
}

TEST_P(MandatoryTest, the_generate_buttons_save_then_request_their_part)
{
    // These two settings make up the title expected from the back page, joined as "name - title".
    app::hospital().Administrator = QStringLiteral("DR. ANA REYES");
    app::hospital().AdminTitle = QStringLiteral("MEDICAL DIRECTOR");
    frmMandatory &f = openScreen();
    setPeriod(f, QDate(2023, 3, 1), QDate(2023, 3, 31));
    struct Seen
    {
        int report = 0;
        QString start, end, month, option, title;
    } seen;
    support::ModalScript modal;
    // Reads the viewer's request while the dialog is open. The cast is unchecked, so the dialogs
    // that reach it must be frmView.
    const auto capture = [&seen](QDialog &d) {
        auto &v = static_cast<frmView &>(d);
        seen = {v.WhatReport(), v.StartDate(), v.EndDate(), v.Month(), v.ReportOption(), v.Title()};
    };
    // One capture for each of the three Generate calls below; each overwrites seen, so the checks
    // have to stand between the calls.
    modal.then(capture).then(capture).then(capture);
    f.cmdFront_Click();
    EXPECT_EQ(recordRows(), 39);
    EXPECT_EQ(seen.report, 14);
    // The front page gets its start date year first but its end date month first. The back page
    // gets its start month first as well.
    EXPECT_EQ(seen.start, QStringLiteral("2023/03/01"));
    EXPECT_EQ(seen.end, QStringLiteral("03/31/2023"));
    // The month passed is the end date of the period, not its first day.
    EXPECT_EQ(seen.month, QStringLiteral("03/31/2023"));
    EXPECT_EQ(seen.option, QStringLiteral("1"));
    // The box chooses the option sent for the front page: "1" while it is checked, as on opening,
    // and "2" without it.
    support::child<QCheckBox>(f, QStringLiteral("chkNewFormat"))->setChecked(false);
    f.cmdFront_Click();
    EXPECT_EQ(seen.option, QStringLiteral("2"));
    f.cmdBack_Click();
    EXPECT_EQ(seen.report, 15);
    EXPECT_EQ(seen.start, QStringLiteral("03/01/2023"));
    EXPECT_EQ(seen.title, QStringLiteral("DR. ANA REYES - MEDICAL DIRECTOR"));
}

TEST_P(MandatoryTest, a_refused_validation_saves_nothing_and_prints_nothing)
{
    // Turns on the user check that both Generate buttons must pass before they save.
    app::hospital().isAllowUserVerification = true;
    frmMandatory &f = openScreen();
    setPeriod(f, QDate(2023, 3, 1), QDate(2023, 3, 31));
    support::ModalScript modal; // the validation dialog is closed without a user
    f.cmdFront_Click();
    f.cmdBack_Click();
    // One validation dialog for each button and no frmView after it, so the refusal also stops the
    // printing.
    EXPECT_EQ(modal.shownNames(), (QStringList{QStringLiteral("frmTransaction_UserValidation"),
                                               QStringLiteral("frmTransaction_UserValidation")}));
    EXPECT_EQ(recordRows(), 0);
}

// Runs every test above once per backend, since both the procedures and the screen depend on the
// database.
INSTANTIATE_TEST_SUITE_P(Db, MandatoryTest, support::backends(), support::backendName);

} // namespace
