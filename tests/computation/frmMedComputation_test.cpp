/*
 * Checks the earliest in-patient computation at two levels. The plain tests call the ceiling and
 * cap steps directly on bare grids, without a database. The parameterized ones open the whole
 * screen on demo admissions for each database backend, then read its grid, its messages and the
 * rows it stored. Their fixture replaces the screens that the computation calls with recorders,
 * and the tests compare those records afterwards. Application settings are process-wide, so a test
 * changes them before opening the screen and the fixture puts the saved ones back. Several tests
 * reopen the same screen in a loop, so state left from one pass matters to the next.
 */
#include "computation/inpatient_earliest/frmMedComputation.h"

#include "app/clsSessionUser.h"
#include "app/hospitalsettings.h"
#include "computation/inpatient_shared/computeGrid.h"
#include "platform/components/benefittypes.h"
#include "platform/components/claiminfo.h"
#include "platform/components/patientlib.h"
#include "platform/db/connection.h"
#include "platform/ui/gridentry.h"
#include "platform/ui/screenRequests.h"
#include "support/database.h"
#include "support/messages.h"
#include "support/rows.h"
#include "support/screens.h"

#include "demoScreenTest.h"
#include "screenChecks.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

namespace inpatient_earliest_test {

namespace mr = moneyRules;

// ---- the grid steps the earliest ceilings take ---------------------------------------------------------

void fill(ui::GridEntry &g, const std::array<const char *, 5> &actual, const std::array<const char *, 5> &insurer)
{
    // Grid rows count from 1 here, so element 0 of both arrays is a placeholder that is not read.
    // Column 2 takes the insurer's amount and column 4 the claimable one; rows 1 to 4 are room and
    // board, drugs, others and O.R.
    g.setCols(5);
    g.setRows(6);
    for (int r = 1; r <= 4; ++r) {
        g.setCellText(r, 2, QString::fromLatin1(insurer[size_t(r)]));
        g.setCellText(r, 4, QString::fromLatin1(actual[size_t(r)]));
    }
}

// Where the claimable amount is below the ceiling, its text is copied with its separators;
// otherwise the ceiling stays in plain form. The separators in the result therefore show which of
// the two won.
TEST(EarliestCeilingSteps, the_cap_copies_the_actual_text_on_every_row_and_an_empty_or_reads_zero)
{
    // member type 2: 100 a day, drugs 1500, others 1000, no O.R. list; case A, 20 days
    mr::RateSet rates;
    // Money counts centavos: 10000 is 100.00 a day.
    rates.roomAndBoardPerDay = values::Money{10000};
    rates.drugs = values::Money{150000};
    rates.others = values::Money{100000};
    ui::GridEntry g;
    fill(g, {"", "1,200.00", "2,000.00", "500.00", "300.00"}, {"", "", "", "", ""});
    inpatient::writeCeilings(g, mr::ceilings(rates, mr::CaseBand::A, 20, false, false, std::nullopt));
    // Row 1 is capped first, then the empty O.R. cell becomes zero, and only then are rows 2 to 4
    // capped. With no O.R. list the last cap thus compares 0.00 with 300.00 and leaves the zero.
    inpatient::capAtClaimable(g, 1, 1, inpatient::ClaimableCap::CopyActualTextEveryRow);
    inpatient::zeroEmptyOperatingRoom(g);
    inpatient::capAtClaimable(g, 2, 4, inpatient::ClaimableCap::CopyActualTextEveryRow);
    // Room and board: 20 x 100 = 2000.00 is above 1,200.00, so the claimable text is copied.
    // Drugs: 1500.00 is below 2,000.00 and stays. Others: 1000.00 is above 500.00, which is
    // copied.
    const char *expected[] = {"1,200.00", "1500.00", "500.00", "0.00"};
    for (int r = 1; r <= 4; ++r)
        EXPECT_EQ(g.cellText(r, 2), QString::fromLatin1(expected[r - 1])) << "row " << r;

    // a negative claimable O.R. amount is copied as it stands, separators and all
    ui::GridEntry h;
    fill(h, {"", "0.00", "0.00", "0.00", "-1,050.00"}, {"", "", "", "", "2400.00"});
    inpatient::capAtClaimable(h, 4, 4, inpatient::ClaimableCap::CopyActualTextEveryRow);
    EXPECT_EQ(h.cellText(4, 2), QStringLiteral("-1,050.00"));
}

// The recap after slashing differs from the first cap: it writes its result without separators,
// and an empty claimable cell gives an empty insurer cell instead of a zero.
TEST(EarliestCeilingSteps, after_slashing_a_tie_keeps_the_claimable_amount_and_an_empty_one_stays_empty)
{
    const struct
    {
        // The ceiling of 149999 is one centavo under the claimable 1,500.00, so the ceiling wins.
        // With a ceiling of 0, an empty claimable cell stays empty while a claimable 0.01 yields
        // 0.00.
        qint64 ceiling;     // centavos
        const char *actual; // drugs row
        const char *expected;
    } cases[] = {
        {150000, "1,500.00", "1500.00"}, // a tie keeps the claimable amount, without separators
        {149999, "1,500.00", "1499.99"},
        {0, "", ""}, // nothing claimable, nothing written
        {100000, "", ""},
        {0, "0.01", "0.00"},
    };
    for (const auto &c : cases) {
        mr::RateSet rates;
        rates.drugs = values::Money{c.ceiling};
        rates.others = values::Money{999999};
        ui::GridEntry g;
        // The insurer cell starts with 777.00, which is not an expected result in these cases, so
        // a recap that left the old amount standing would be noticed, also where the cell has to
        // end up empty.
        fill(g, {"", "", c.actual, "", ""}, {"", "", "777.00", "", ""});
        inpatient::recapAfterSlashing(g, rates, true);
        EXPECT_EQ(g.cellText(2, 2), QString::fromLatin1(c.expected)) << c.ceiling << " " << c.actual;
    }
}

// ---- the screen on the demo admissions ---------------------------------------------------------------

// The earliest demo admissions of 2009: 2008021001 (23 March, type 2, relative value 44950 of 60 units),
// 2008021002 (2 April), 2008021003 (computed by ADMIN under case "C").
const QString March = QStringLiteral("2008021001");
const QString April = QStringLiteral("2008021002");
const QString Stored = QStringLiteral("2008021003");

// Opens the screen with slashing off and recorders in place of the screens it calls. A test that
// needs slashing or another client code sets it before openOn.
class EarliestComputation : public computationtest::DemoScreenTest
{
protected:
    void SetUp() override
    {
        computationtest::DemoScreenTest::SetUp();
        if (IsSkipped())
            return;
        // The benefit types are one shared instance, so they are pointed at this test's database
        // before a screen uses them.
        BenefitTypes::instance().Connect(cn());
        savedSettings = app::hospital();
        savedClient = app::run().ClientCode;
        app::hospital().isAllowSlashing = false;
        for (const screens::Name name :
             {screens::frmRVS, screens::frmView, screens::frmDiagnosis, screens::frmSolvanta_Status})
            screenRequests::registerScreen(name, [this](const screenRequests::Request &r) {
                // Status requests are answered but not recorded, so that progress display does not
                // mix with the screens a test looks for.
                if (r.screen != QLatin1String("frmSolvanta.Status"))
                    requested << r.screen;
                screenRequests::Result result;
                if (r.screen == QLatin1String("frmRVS")) {
                    // The answer of a user who picked a code: 59400 with 45 points, and the flag
                    // that a selection was made.
                    result.values.insert(QStringLiteral("RVSCode"), QStringLiteral("59400"));
                    result.values.insert(QStringLiteral("RVSPoints"), 45.0);
                    result.values.insert(QStringLiteral("TheresSelection"), true);
                }
                if (r.screen == QLatin1String("frmView"))
                    reports << r.properties.value(QStringLiteral("WhatReport")).toInt();
                return result;
            });
    }
    void TearDown() override
    {
        // The handlers capture this fixture, so they have to be unregistered before it is
        // destroyed; a later request would otherwise reach a dead object.
        for (const screens::Name name :
             {screens::frmRVS, screens::frmView, screens::frmDiagnosis, screens::frmSolvanta_Status})
            screenRequests::unregisterScreen(name);
        // The screens go while the database is still open, and before the settings they work with
        // are put back.
        ui::releaseScreens();
        app::hospital() = savedSettings;
        app::run().ClientCode = savedClient;
        app::setSession(nullptr);
        app::resetRun();
        support::DatabaseTest::TearDown();
    }
    // The admission number has to be set before the screen opens, because the opening loads and
    // computes that admission; the tests read the grid straight after this call.
    frmMedComputation &openOn(const QString &idNum)
    {
        frmMedComputation &f = ui::single<frmMedComputation>();
        f.setIdNum(idNum);
        support::open(f);
        return f;
    }
    // In this grid column 1 holds the billed amount, 2 the insurer's share, 3 the patient's share
    // and 4 the claimable amount. Row 5 is the total of rows 1 to 4.
    ui::GridEntry *grid(frmMedComputation &f) { return support::child<ui::GridEntry>(f, QStringLiteral("geCompute")); }
    // The column name is formatted into the statement because a bound parameter can stand only for
    // a value; callers pass literal names. The admission number is bound.
    QVariant stored(const char *column, const QString &idNum)
    {
        return db().scalar(
            QStringLiteral("SELECT %1 FROM Solvanta.tbMedActual WHERE IDNum = ?").arg(QString::fromLatin1(column)),
            {idNum});
    }
    // Counts only the questions about changing the case, since other messages may appear too. The
    // count runs from the creation of the message script, so successive checks in one test compare
    // a running total.
    static int questions(const support::MessageScript &boxes)
    {
        int n = 0;
        for (const ui::Message &m : boxes.shown())
            if (m.text.startsWith(QLatin1String("Do you want to compute under")))
                ++n;
        return n;
    }

    app::HospitalSettings savedSettings;
    QString savedClient;
    QStringList requested;
    // Report numbers in the order asked for. They pile up during a test, so a loop clears them at
    // the start of each pass.
    QList<int> reports;
};

TEST_P(EarliestComputation, opens_an_admission_of_march_2009_computes_and_saves_it)
{
    support::MessageScript boxes;
    frmMedComputation &f = openOn(March);
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Automatic Computation (In-Patient)"));
    ui::GridEntry *g = grid(f);
    EXPECT_EQ(g->Cols(), 5);
    EXPECT_TRUE(support::child<QRadioButton>(f, QStringLiteral("optOrdinary"))->isChecked());
    EXPECT_EQ(g->cellText(1, 1), QStringLiteral("1600.00"));
    EXPECT_EQ(g->cellText(4, 1), QStringLiteral("4750.50"));
    // type 2, case A, 5 days: room and board 5 x 300, drugs 2700, others as claimed, the O.R. at the band
    // of the confinement's 60 units for case 1
    const char *insurer[] = {"1500.00", "2700.00", "980.00", "2400.00"};
    for (int r = 1; r <= 4; ++r)
        EXPECT_EQ(g->cellText(r, 2), QString::fromLatin1(insurer[r - 1])) << "row " << r;
    // The bill of 10671.25 less the insurer's 1500.00 + 2700.00 + 980.00 + 2400.00 = 7580.00
    // leaves 3091.25 for the patient. By rows that is 100.00 + 640.75 + 0.00 + 2350.50.
    EXPECT_EQ(g->cellText(5, 3), QStringLiteral("3091.25"));
    EXPECT_EQ(questions(boxes), 0);

    ASSERT_TRUE(f.Save());
    EXPECT_TRUE(f.SavedEntry());
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(stored("MedOR", March).toDouble(), 2400.0);
    EXPECT_EQ(stored("PatientDrug", March).toDouble(), 640.75);
    EXPECT_EQ(stored("CaseType", March).toString(), QStringLiteral("O"));
    EXPECT_EQ(stored("isPTB", March).toString(), QStringLiteral("Y"));
    EXPECT_EQ(stored("RVS", March).toString(), QStringLiteral("44950"));
    EXPECT_EQ(db().count(QStringLiteral("Solvanta.tbMedComputedLog"), QStringLiteral("IDNum = ?"), {March}), 1);
}

// For a hospital claim, code 2 needs both the setting and the tick; if either is missing, code 1
// is stored. The 2 in the last case is the patient claim's code and does not mean late, so the
// same number has two reasons.
TEST_P(EarliestComputation, stores_the_late_kind_only_for_a_hospital_claim_the_setting_allows)
{
    const struct
    {
        bool hospitalClaim, allowLate, ticked;
        int filingCode;
    } cases[] = {
        {true, true, true, 2},
        {true, false, true, 1},
        {true, true, false, 1},
        {false, true, true, 2},
    };
    for (const auto &c : cases) {
        support::MessageScript boxes;
        app::hospital().isAllowLateSubmission = c.allowLate;
        frmMedComputation &f = openOn(March);
        // Every pass saves the same admission, so from the second on the screen opens on a stored
        // computation. The claim kind and the late box are therefore both set explicitly rather
        // than taken from the opening.
        support::child<QRadioButton>(f, c.hospitalClaim ? QStringLiteral("optPTB(1)") : QStringLiteral("optPTB(0)"))
            ->setChecked(true);
        support::child<QCheckBox>(f, QStringLiteral("chkLate"))->setChecked(c.ticked);
        ASSERT_TRUE(f.Save());
        // the patient claim's store carries no late kind: it files under its own code
        EXPECT_EQ(stored("FilingCode", March).toInt(), c.filingCode) << c.hospitalClaim << c.allowLate << c.ticked;
        EXPECT_EQ(stored("isPTB", March).toString(), c.hospitalClaim ? QStringLiteral("Y") : QStringLiteral("N"));
    }
}

TEST_P(EarliestComputation, a_stored_computation_comes_back_silently_once_and_then_asks)
{
    support::MessageScript boxes;
    frmMedComputation &f = openOn(Stored);
    // option A first, then the stored C: the stored amounts, no question
    EXPECT_TRUE(support::child<QRadioButton>(f, QStringLiteral("optCatastrophic"))->isChecked());
    EXPECT_EQ(questions(boxes), 0);
    // Stored amounts come back without separators, while a recomputed row that takes the claimable
    // amount has them. The later checks use this: 3340.75 is the stored text, 3,340.75 a fresh
    // computation. The patient's O.R. share is 4750.50 - 3600.00 = 1150.50.
    EXPECT_EQ(grid(f)->cellText(4, 2), QStringLiteral("3600.00"));
    EXPECT_EQ(grid(f)->cellText(4, 3), QStringLiteral("1150.50"));

    // the opening used up the one silent disagreement: every later one asks
    boxes.answer(ui::Answer::No);
    support::child<QRadioButton>(f, QStringLiteral("optD"))->setChecked(true);
    ASSERT_EQ(questions(boxes), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("Do you want to compute under Super Catastrophic Case"));
    // Answering No leaves the stored amounts in the grid, although the option has moved to another
    // case.
    EXPECT_EQ(grid(f)->cellText(2, 2), QStringLiteral("3340.75"));
    boxes.answer(ui::Answer::Yes);
    support::child<QRadioButton>(f, QStringLiteral("optIntensive"))->setChecked(true);
    EXPECT_EQ(questions(boxes), 2);
    // case B of type 1: drugs 4000 covers the claim, others 3200 too, room and board 5 x 400
    EXPECT_EQ(grid(f)->cellText(1, 2), QStringLiteral("1,600.00"));
    EXPECT_EQ(grid(f)->cellText(2, 2), QStringLiteral("3,340.75"));
    // back to the stored case: stored amounts without a question
    support::child<QRadioButton>(f, QStringLiteral("optCatastrophic"))->setChecked(true);
    EXPECT_EQ(questions(boxes), 2);
    EXPECT_EQ(grid(f)->cellText(2, 2), QStringLiteral("3340.75"));
}

// Type 7 gets a case "D" row of its own so that the test can tell which row the screen reads: the
// shared one of type 1 or the member type's own.
TEST_P(EarliestComputation, case_d_takes_the_one_case_d_row_and_a_type_without_or_ceilings_pays_no_or)
{
    // membership type 7: rates of its own, its own case "D" row and no O.R. ceilings
    cn().Execute(QStringLiteral("INSERT INTO Solvanta.tbMedType (Code, Name) VALUES (7, 'Sponsored')"));
    const struct
    {
        const char *category;
        const char *roomBoard, *drugs, *others;
    } sponsored[] = {{"O", "200.00", "1800.00", "1000.00"},
                     {"I", "300.00", "3000.00", "2000.00"},
                     {"C", "400.00", "10000.00", "7000.00"},
                     {"D", "450.00", "1200.00", "900.00"}};
    for (const auto &r : sponsored)
        cn().Execute(QStringLiteral("INSERT INTO Solvanta.tbMedRates (Category, Type, RoomAndBoard, Drugs, Others) "
                                    "VALUES (?, '7', ?, ?, ?)"),
                     QVariantList{QString::fromLatin1(r.category), QString::fromLatin1(r.roomBoard),
                                  QString::fromLatin1(r.drugs), QString::fromLatin1(r.others)});
    cn().Execute(QStringLiteral("UPDATE Solvanta.tbMedPatient SET MemberType = '7' WHERE IDNum = ?"),
                 QVariantList{April});
    // SetUp connected the benefit types before type 7 was inserted, so they are connected again
    // once its rows are in place.
    BenefitTypes::instance().Connect(cn());
    support::MessageScript boxes;
    frmMedComputation &f = openOn(April);
    ui::GridEntry *g = grid(f);
    // type 7 has no O.R. ceilings: the insurer pays nothing for the O.R.
    EXPECT_EQ(g->cellText(4, 2), QStringLiteral("0.00"));
    EXPECT_EQ(g->cellText(4, 3), QStringLiteral("4750.50"));
    support::child<QRadioButton>(f, QStringLiteral("optD"))->setChecked(true);
    // not type 7's own "D" row (12000 drugs): the 'D'/'1' row, 4 days of 500
    EXPECT_EQ(g->cellText(1, 2), QStringLiteral("1,600.00"));
    // The drugs row is the one that decides. Type 7's own "D" row would cap drugs at 1200.00,
    // whereas the full 3,340.75 is paid. Room and board could not tell the rows apart: 4 x 450 =
    // 1800 covers the 1,600.00 just as 4 x 500 does.
    EXPECT_EQ(g->cellText(2, 2), QStringLiteral("3,340.75"));
    support::child<QRadioButton>(f, QStringLiteral("optOrdinary"))->setChecked(true);
    EXPECT_EQ(g->cellText(1, 2), QStringLiteral("800.00")); // 4 days of type 7's 200
    EXPECT_EQ(g->cellText(2, 2), QStringLiteral("1800.00"));
}

TEST_P(EarliestComputation, the_rvs_button_picks_from_the_old_scale_before_april_2009)
{
    const struct
    {
        const QString &idNum;
        const char *picker;
    } cases[] = {{March, "RvsLookup"}, {April, "frmRVS"}};
    for (const auto &c : cases) {
        support::MessageScript boxes;
        support::ModalScript modals;
        requested.clear();
        frmMedComputation &f = openOn(c.idNum);
        support::click(support::child<QPushButton>(f, QStringLiteral("cmdRUV")));
        // The old picker is a modal dialog and the new one a screen request, so they are recorded
        // in different places. Joining both lists lets one check serve both admissions.
        QStringList shown = modals.shownNames() + requested;
        EXPECT_TRUE(shown.contains(QString::fromLatin1(c.picker)))
            << c.idNum.toStdString() << ": " << shown.join(',').toStdString();
        f.reject();
    }
}

TEST_P(EarliestComputation, forty_five_days_in_the_year_asks_and_no_closes_without_the_exit_question)
{
    // the patient already spent 45 days of this year in the hospital
    const QDate jan1(QDate::currentDate().year(), 1, 1);
    // The stay is dated in the current year and not in 2009, because the days are counted for the
    // year in which the screen is used. Admission on 1 January and discharge 45 days later reach
    // the limit exactly.
    cn().Execute(QStringLiteral("INSERT INTO Patient_Data.tbPatient (IDNum, HospNum, AdmDate, DcrDate) "
                                "VALUES ('2008021090', '221001', ?, ?)"),
                 QVariantList{QDateTime(jan1, QTime(8, 0)), QDateTime(jan1.addDays(45), QTime(8, 0))});
    support::MessageScript boxes;
    // The answer is given before the opening, so it is ready whenever the question about the 45
    // days comes up.
    boxes.answer(ui::Answer::No);
    frmMedComputation &f = openOn(March);
    f.Form_Activate();
    ASSERT_FALSE(boxes.shown().isEmpty());
    EXPECT_TRUE(boxes.shown().front().text.contains(QStringLiteral("maximum of 45 days")));
    EXPECT_FALSE(f.isVisible());
    // Refusing to go on closes the screen directly; the usual question on leaving must not follow,
    // and nothing counts as saved.
    EXPECT_FALSE(boxes.contains(QStringLiteral("Are you sure to exit this window?")));
    EXPECT_FALSE(f.SavedEntry());
}

TEST_P(EarliestComputation, the_activation_checks_run_once_per_opening)
{
    const QDate jan1(QDate::currentDate().year(), 1, 1);
    cn().Execute(QStringLiteral("INSERT INTO Patient_Data.tbPatient (IDNum, HospNum, AdmDate, DcrDate) "
                                "VALUES ('2008021091', '221001', ?, ?)"),
                 QVariantList{QDateTime(jan1, QTime(8, 0)), QDateTime(jan1.addDays(50), QTime(8, 0))});
    support::MessageScript boxes;
    frmMedComputation &f = openOn(March);
    f.Form_Activate();
    // The number of messages after the first activation is the baseline; a further activation must
    // not add to it.
    const int asked = boxes.shownCount();
    EXPECT_GE(asked, 1);
    auto *late = support::child<QCheckBox>(f, QStringLiteral("chkLate"));
    // The box is cleared by hand before the diagnosis screen is called and the form activated
    // again. If the activation checks ran a second time they could undo the user's choice, which
    // the last checks rule out.
    late->setChecked(false);
    support::click(support::child<QPushButton>(f, QStringLiteral("cmdDx")));
    f.Form_Activate();
    EXPECT_EQ(boxes.shownCount(), asked);
    EXPECT_FALSE(late->isChecked());
    EXPECT_TRUE(f.isVisible());
}

TEST_P(EarliestComputation, a_failing_doctor_write_rolls_the_save_back_and_keeps_the_screen_open)
{
    support::MessageScript boxes;
    frmMedComputation &f = openOn(Stored);
    // The table is dropped only after the opening, so the screen loads normally and the failure
    // falls within the save.
    cn().Execute(QStringLiteral("DROP TABLE Solvanta.tbMedActualDoctor"));
    support::child<QRadioButton>(f, QStringLiteral("optPTB(1)"))->setChecked(true);
    // The typed 3000.00 differs from the stored 3340.75, so a write that survived the failure
    // would show in the stored row.
    grid(f)->setCellText(2, 2, QStringLiteral("3000.00"));
    EXPECT_ANY_THROW(f.Save());
    EXPECT_EQ(stored("MedDrug", Stored).toDouble(), 3340.75);
    EXPECT_FALSE(f.SavedEntry());
    EXPECT_TRUE(f.isVisible());
}

TEST_P(EarliestComputation, part_3_and_4_saves_first_stays_open_and_picks_its_report)
{
    // Without the distribution setting the report is 2, even with the package ticked. With it, a
    // distributed line selects 61 ahead of the package, the package alone selects 72, and neither
    // gives 2 again.
    const struct
    {
        bool distributeSetting, distributed, package;
        int report;
    } cases[] = {{false, false, true, 2}, {true, true, true, 61}, {true, false, true, 72}, {true, false, false, 2}};
    for (const auto &c : cases) {
        support::MessageScript boxes;
        reports.clear();
        app::hospital().isAllowDistributeSlashing = c.distributeSetting;
        app::run().ClientCode = QStringLiteral("QWFT"); // the package box shows
        // Removes the distributed line that an earlier pass may have inserted; it would otherwise
        // turn the expected 72 of the third case into 61.
        cn().Execute(QStringLiteral("DELETE FROM Solvanta.Medic_Compensable WHERE IDNum = ?"), QVariantList{March});
        if (c.distributed)
            cn().Execute(QStringLiteral("INSERT INTO Solvanta.Medic_Compensable (IDNum, isCompensable, Position, "
                                        "isDistribute) VALUES (?, 0, '2', 1)"),
                         QVariantList{March});
        frmMedComputation &f = openOn(March);
        support::child<QCheckBox>(f, QStringLiteral("chkPackage"))->setChecked(c.package);
        support::click(support::child<QPushButton>(f, QStringLiteral("cmdPrint34")));
        // The whole list is compared, so a second report from the same click would fail as well as
        // a wrong one.
        EXPECT_EQ(reports, QList<int>{c.report}) << c.distributeSetting << c.distributed << c.package;
        EXPECT_TRUE(f.isVisible());
        EXPECT_TRUE(f.SavedEntry());
        f.reject();
    }
}

TEST_P(EarliestComputation, each_opening_lays_the_notices_out_from_the_designed_places)
{
    support::MessageScript boxes;
    // 2008021004 is the same patient's second admission of 2009, 30 days after the first
    const QString readmission = QStringLiteral("2008021004");
    int frameTop = -1;
    // The order matters. The first readmission records where the frame sits below one notice,
    // March must then put it higher, and the two readmissions in a row must return it to the same
    // place. A shift added to the previous position instead of the designed one would show there.
    for (const QString &id : {readmission, March, readmission, readmission}) {
        frmMedComputation &f = openOn(id);
        const int top = support::child<QWidget>(f, QStringLiteral("Frame2"))->y();
        if (id == March) {
            EXPECT_EQ(f.noticeCount(), 0);
            EXPECT_LT(top, frameTop);
        } else {
            EXPECT_EQ(f.noticeCount(), 1);
            EXPECT_TRUE(support::child<QWidget>(f, QStringLiteral("Picture1"))->isVisible());
            if (frameTop >= 0) {
                EXPECT_EQ(top, frameTop) << "the computation frame moved twice";
            }
            frameTop = top;
        }
        f.reject();
    }
}

TEST_P(EarliestComputation, the_tentative_print_stores_the_grid_for_the_user_and_keeps_the_next_save_open)
{
    support::MessageScript boxes;
    frmMedComputation &f = openOn(March);
    // 2500.00 replaces the computed 2700.00, so the amount found in the tentative table can only
    // come from the grid as edited.
    grid(f)->setCellText(2, 2, QStringLiteral("2500.00"));
    support::click(support::child<QPushButton>(f, QStringLiteral("cmdTentative")));
    EXPECT_EQ(reports, QList<int>{44});
    EXPECT_EQ(
        db().scalar(QStringLiteral("SELECT MedDrug FROM Solvanta.Medic_DumpActual WHERE IDNum = ? AND UserID = ?"),
                    {March, app::session().EmployeeCode()})
            .toDouble(),
        2500.0);
    EXPECT_EQ(db().count(QStringLiteral("Solvanta.tbMedActual"), QStringLiteral("IDNum = ?"), {March}), 0);
    // The tentative print affects just one save: the first stores and leaves the screen open, the
    // second stores and closes it.
    ASSERT_TRUE(f.Save());
    EXPECT_TRUE(f.isVisible()) << "the save after a tentative print leaves the screen open";
    ASSERT_TRUE(f.Save());
    EXPECT_FALSE(f.isVisible());
}

// The earliest computation's save asks for no validation whatever the hospital's setting: it saves
// at once.
TEST_P(EarliestComputation, the_save_asks_no_validation)
{
    support::MessageScript boxes;
    app::hospital().isAllowUserVerification = true;
    frmMedComputation &f = openOn(March);
    // Created after the opening, so that it counts only the dialogs that the save itself would
    // show.
    support::ModalScript modal;
    ASSERT_TRUE(f.Save());
    EXPECT_EQ(modal.shownCount(), 0);
    EXPECT_EQ(db().count(QStringLiteral("Solvanta.tbMedActual"), QStringLiteral("IDNum = ?"), {March}), 1);
}

// After a slashing change every TOTAL adds up its rows. The IV fluids (890.00) slashed, the Actual
// total is the bill less them, 10671.25 - 890.00 = 9781.25, and the insurer's and the patient's totals
// share the whole bill of 10671.25 between them.
TEST_P(EarliestComputation, totals_add_up_their_rows_after_a_slashing_change)
{
    support::MessageScript boxes;
    // SetUp switched slashing off; it is switched on before the opening.
    app::hospital().isAllowSlashing = true;
    app::hospital().SlashingForm = QStringLiteral("1");
    frmMedComputation &f = openOn(March);
    computation_checks::SlashingStandIn slashing(cn(), March, QStringLiteral("2"), 2450.75); // 3340.75 - 890.00
    // The 5 is the total row of this grid, below the four benefit rows.
    computation_checks::expectTotalsAfterSlashing(f, 5, 9781.25, 10671.25);
}

// Runs each parameterized test once for every backend that support::backends() gives; the grid
// step tests above need no database and run once.
INSTANTIATE_TEST_SUITE_P(Backends, EarliestComputation, support::backends(), support::backendName);

} // namespace inpatient_earliest_test
