#include "computation/outpatient_case_rate/frmMedComputationOPACR.h"

#include "app/clsSessionUser.h"
#include "app/hospitalsettings.h"
#include "app/modTemp.h"
#include "computation/outpatient_shared/outpatientRules.h"
#include "computation/outpatient_shared/screenSteps.h"
#include "platform/components/claiminfo.h"
#include "platform/components/patientlib.h"
#include "platform/db/connection.h"
#include "platform/ui/gridentry.h"
#include "platform/ui/screenRequests.h"
#include "platform/values/number.h"
#include "platform/values/rounding.h"
#include "support/database.h"
#include "support/messages.h"
#include "support/rows.h"
#include "support/screens.h"

#include "demoScreenTest.h"
#include "screenChecks.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace outpatient_case_rate_test {

// The computation's own demo visits: 2024010001B is not computed, 2024010002B holds a computation of
// case "I" by ADMIN, 2024010005B is endorsed.
const QString Fresh = QStringLiteral("2024010001B");
const QString Stored = QStringLiteral("2024010002B");
const QString Endorsed = QStringLiteral("2024010005B");

class OutPatientComputation : public computationtest::DemoScreenTest
{
protected:
    void SetUp() override
    {
        computationtest::DemoScreenTest::SetUp();
        if (IsSkipped())
            return;
        // the report viewer stands in as a record of what was asked of it
        screenRequests::registerScreen(screens::frmView, [this](const screenRequests::Request &r) {
            views.push_back(r.properties);
            return screenRequests::Result{true, {}};
        });
    }
    void TearDown() override
    {
        screenRequests::unregisterScreen(screens::frmView);
        computationtest::DemoScreenTest::TearDown();
    }
    frmMedComputationOPACR &openOn(const QString &idNum)
    {
        frmMedComputationOPACR &f = ui::single<frmMedComputationOPACR>();
        f.setIdNum(idNum);
        support::open(f);
        return f;
    }
    static ui::GridEntry *grid(frmMedComputationOPACR &f)
    {
        return support::child<ui::GridEntry>(f, QStringLiteral("geCompute"));
    }
    QVariant stored(const char *column, const QString &idNum)
    {
        return db().scalar(
            QStringLiteral("SELECT %1 FROM Solvanta.tbMedActual WHERE IDNum = ?").arg(QString::fromLatin1(column)),
            {idNum});
    }
    QStringList remarks(const QString &idNum)
    {
        const db::Recordset r =
            cn().Open(QStringLiteral("SELECT Remarks FROM Solvanta.tbMedComputedLog WHERE IDNum = ? ORDER BY LogID"),
                      QVariantList{idNum});
        QStringList out;
        for (int i = 0; i < r.rowCount(); ++i)
            out << db::Recordset::toText(r.value(i, 0));
        return out;
    }
    std::vector<QVariantMap> views;
    support::StatusLine statusLine; // the screen writes its progress there
};

TEST_P(OutPatientComputation, opens_on_the_visits_bill_with_the_ceilings_and_saves_it)
{
    support::MessageScript boxes;
    app::hospital().isAllowPatientAutomaticCompute = true;
    frmMedComputationOPACR &f = openOn(Fresh);
    ui::GridEntry *g = grid(f);
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Automatic Computation (Out-Patient)"));
    EXPECT_EQ(boxes.shownCount(), 0) << boxes.texts().join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(support::child<QRadioButton>(f, QStringLiteral("optOrdinary"))->isChecked());
    // drugs and others within their ceilings take the claimable amount; the O.R. rate goes by the
    // relative value, which the opening reads after its case-type passes and then writes into the O.R.
    // row of this first computation: 60 units give 3600.00, the patient pays 5165.25 - 3600.00
    const char *expected[][4] = {{"2270.50", "2270.50", "0.00", "2,270.50"},
                                 {"1130.00", "1130.00", "0.00", "1,130.00"},
                                 {"5165.25", "3600.00", "1565.25", "5,165.25"}};
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 4; ++c)
            EXPECT_EQ(g->cellText(r, c), QString::fromLatin1(expected[r - 1][c - 1])) << "row " << r << " col " << c;
    EXPECT_EQ(g->cellText(4, 2), QStringLiteral("7000.50")); // 2270.50 + 1130.00 + 3600.00
    EXPECT_EQ(g->cellText(4, 3), QStringLiteral("1565.25"));
    EXPECT_EQ(support::child<QLabel>(f, QStringLiteral("lblRUV"))->text().trimmed(), QStringLiteral("60"));

    // the user's edit: a drugs share above the claimable amount is re-capped
    g->setCellText(1, 2, QStringLiteral("2500.00"));
    f.RecapMedAmount();
    f.ComputeTotals();
    EXPECT_EQ(g->cellText(1, 2), QStringLiteral("2270.50"));
    EXPECT_EQ(g->cellText(3, 3), QStringLiteral("1565.25"));
    EXPECT_EQ(g->cellText(4, 2), QStringLiteral("7000.50"));

    ASSERT_TRUE(f.Save());
    EXPECT_TRUE(f.SavedEntry());
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(stored("MedOR", Fresh).toDouble(), 3600.0);
    EXPECT_EQ(stored("PatientOR", Fresh).toDouble(), 1565.25);
    EXPECT_EQ(stored("ActualDrug", Fresh).toDouble(), 2270.5);
    EXPECT_EQ(stored("HospNum", Fresh).toString(), QStringLiteral("210001"));
    EXPECT_EQ(stored("UserID", Fresh).toString(), QStringLiteral("CLERK"));
    EXPECT_EQ(stored("CaseType", Fresh).toString(), QStringLiteral("O"));
    EXPECT_EQ(remarks(Fresh), QStringList{QStringLiteral("Computed!")});
    // the surgeon takes the relative value amount, the anaesthetist its 30%, each below the actual fee
    const double amount = 60 * app::hospital().PCF;
    EXPECT_EQ(
        db().scalar(QStringLiteral("SELECT SolvantaPF FROM Solvanta.tbMedDoctors WHERE IDNum = ? AND DocType = 'S'"),
                    {Fresh})
            .toDouble(),
        std::min(amount, 6000.0));
    EXPECT_EQ(
        db().scalar(QStringLiteral("SELECT SolvantaPF FROM Solvanta.tbMedDoctors WHERE IDNum = ? AND DocType = 'A'"),
                    {Fresh})
            .toDouble(),
        std::min(values::roundTo(amount * 0.3, 2, values::Rounding::HalfAwayFromZero), 1500.0));
    EXPECT_EQ(db().count(QStringLiteral("Solvanta.tbMedActualDoctor"), QStringLiteral("IDNum = ?"), {Fresh}), 2);
}

TEST_P(OutPatientComputation, reloads_a_stored_computation_under_its_own_case_without_asking)
{
    support::MessageScript boxes;
    frmMedComputationOPACR &f = openOn(Stored);
    ui::GridEntry *g = grid(f);
    EXPECT_TRUE(support::child<QRadioButton>(f, QStringLiteral("optIntensive"))->isChecked());
    EXPECT_EQ(g->cellText(3, 2), QStringLiteral("3600.00"));
    EXPECT_EQ(g->cellText(3, 3), QStringLiteral("1565.25"));
    EXPECT_EQ(boxes.shownCount(), 0) << boxes.texts().join(QStringLiteral(" | ")).toStdString();
    // a change of case asks before the stored amounts are replaced
    boxes.answer(ui::Answer::No);
    support::child<QRadioButton>(f, QStringLiteral("optOrdinary"))->setChecked(true);
    EXPECT_EQ(boxes.lastText(), QStringLiteral("Do you want to compute under Ordinary Case"));
    EXPECT_EQ(g->cellText(1, 2), QStringLiteral("2270.50"));
    EXPECT_EQ(g->cellText(3, 2), QStringLiteral("3600.00"));
    // computed afresh: the O.R. rate of the relative value's band (60 units), whatever the case
    boxes.answer(ui::Answer::Yes);
    support::child<QRadioButton>(f, QStringLiteral("optCatastrophic"))->setChecked(true);
    EXPECT_EQ(g->cellText(3, 2), QStringLiteral("3600.00"));
    EXPECT_EQ(g->cellText(3, 3), QStringLiteral("1565.25"));
}

TEST_P(OutPatientComputation, stores_the_claim_code_late_mark_and_remarks_as_the_settings_say)
{
    support::MessageScript boxes;
    app::hospital().isAllowLateSubmission = true;
    frmMedComputationOPACR &f = openOn(Fresh);
    support::child<QCheckBox>(f, QStringLiteral("chkLate"))->setChecked(true);
    ASSERT_TRUE(f.Save());
    EXPECT_EQ(stored("FilingCode", Fresh).toInt(), 2);
    EXPECT_EQ(stored("isPTB", Fresh).toString(), QStringLiteral("Y"));
    EXPECT_EQ(
        db().scalar(QStringLiteral("SELECT LateSubmission FROM Solvanta.tbMedLateSubmission WHERE IDNum = ?"), {Fresh})
            .toInt(),
        1);
    // the same user again, then another user
    ASSERT_TRUE(openOn(Fresh).Save());
    signIn(QStringLiteral("ADMIN"));
    ASSERT_TRUE(openOn(Fresh).Save());
    const QString clerk = modTemp::GetUserName(QStringLiteral("CLERK"));
    EXPECT_EQ(
        remarks(Fresh),
        (QStringList{QStringLiteral("Computed!"), QStringLiteral("Recompute without refreshing the Slashed Items!"),
                     QStringLiteral("Recompute from the last computation of ") + clerk + QStringLiteral("!")}));
}

TEST_P(OutPatientComputation, refuses_an_endorsed_visit_and_writes_no_log_line)
{
    support::MessageScript boxes;
    frmMedComputationOPACR &f = openOn(Endorsed);
    EXPECT_FALSE(f.Save());
    EXPECT_TRUE(boxes.contains(QStringLiteral(
        "You cannot make any adjustments in this account because its already been endorsed. Kindly asked permission "
        "from TUGL to Adjust the Account.")));
    EXPECT_EQ(remarks(Endorsed), QStringList{});
    EXPECT_EQ(db().count(QStringLiteral("Solvanta.tbMedActual"), QStringLiteral("IDNum = ?"), {Endorsed}), 0);
    EXPECT_FALSE(f.SavedEntry());
    EXPECT_TRUE(f.isVisible());
}

TEST_P(OutPatientComputation, a_failing_doctor_write_rolls_the_whole_save_back)
{
    support::MessageScript boxes;
    frmMedComputationOPACR &f = openOn(Fresh);
    cn().Execute(QStringLiteral("DROP TABLE Solvanta.tbMedActualDoctor"));
    EXPECT_ANY_THROW(f.Save());
    EXPECT_EQ(db().count(QStringLiteral("Solvanta.tbMedActual"), QStringLiteral("IDNum = ?"), {Fresh}), 0);
    EXPECT_EQ(db().count(QStringLiteral("Solvanta.tbMedCM"), QStringLiteral("IdNum = ?"), {Fresh}), 0);
    EXPECT_EQ(remarks(Fresh), QStringList{}); // the log line goes back with the rest
    EXPECT_FALSE(f.SavedEntry());
    EXPECT_TRUE(f.isVisible());
}

TEST_P(OutPatientComputation, spreads_the_manual_allocation_over_the_bill)
{
    support::MessageScript boxes;
    frmMedComputationOPACR &f = openOn(Fresh);
    for (double amount : {600.0, 400.0})
        cn().Execute(QStringLiteral("INSERT INTO Solvanta.Medic_DumpCompensable (IDNum, UserID, Code, RevenueID, "
                                    "Amount, isCompensable) VALUES (?, 'CLERK', 'X', 'PH', ?, 0)"),
                     {Fresh, amount});
    f.SpreadAllocatedAmount();
    ui::GridEntry *g = grid(f);
    // 1,000.00 over 2,270.50, 1,130.00 and 5,165.25: ratios 0.27, 0.13 and 0.60 at two decimals
    EXPECT_EQ(g->cellText(1, 2), QStringLiteral("270.00"));
    EXPECT_EQ(g->cellText(2, 2), QStringLiteral("130.00"));
    EXPECT_EQ(g->cellText(3, 2), QStringLiteral("600.00"));
    EXPECT_EQ(g->cellText(3, 4), QStringLiteral("600.00"));
    EXPECT_EQ(g->cellText(4, 2), QStringLiteral("1000.00"));
}

TEST_P(OutPatientComputation, prints_a_tentative_part_3_and_4_of_the_visit_for_the_user)
{
    support::MessageScript boxes;
    frmMedComputationOPACR &f = openOn(Fresh);
    for (int i = 0; i < 2; ++i)
        support::click(support::child<QPushButton>(f, QStringLiteral("cmdTentative")));
    EXPECT_EQ(db().count(QStringLiteral("Solvanta.Medic_DumpActual"), QStringLiteral("IDNum = ? AND UserID = 'CLERK'"),
                         {Fresh}),
              1);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT HospNum FROM Solvanta.Medic_DumpActual WHERE IDNum = ?"), {Fresh})
                  .toString(),
              QStringLiteral("210001"));
    // the O.R. bill less the first computation's O.R. share: 5165.25 - 3600.00
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT PatientOR FROM Solvanta.Medic_DumpActual WHERE IDNum = ?"), {Fresh})
                  .toDouble(),
              1565.25);
    ASSERT_EQ(views.size(), 2u);
    EXPECT_EQ(views.back().value(QStringLiteral("WhatReport")).toInt(), 44);
    EXPECT_EQ(views.back().value(QStringLiteral("RoomID")).toString(), QStringLiteral("OPD"));
    EXPECT_EQ(views.back().value(QStringLiteral("TotalDeduction")).toString(), QString()); // nothing stored yet
}

// The slashing screen writes its result back into the screen that opened it, which it finds
// in the request as a Qt object.
TEST_P(OutPatientComputation, hands_itself_to_the_slashing_screen_as_its_opener)
{
    support::MessageScript boxes;
    frmMedComputationOPACR &f = openOn(Fresh);
    const outpatient::SlashingRequest r = outpatient::slashingRequest(Fresh, Fresh, QStringLiteral("O"), false, 0, &f);
    EXPECT_EQ(r.properties.value(QStringLiteral("Opener")).value<QObject *>(), static_cast<QObject *>(&f));
}

// The manual allocation's total counts every user's rows of every revenue code, room and board ("RA")
// included: 600.00 and 400.00 over Actual HB 1200.00, 800.00 and 500.00 (2500.00) give the ratios
// 0.48, 0.32 and 0.20 of 1000.00, that is 480.00, 320.00 and 200.00.
TEST_P(OutPatientComputation, the_manual_allocation_spreads_every_revenue_code)
{
    support::MessageScript boxes;
    app::run().ClientCode = QStringLiteral("TWZ"); // the hospital that allocates by hand
    frmMedComputationOPACR &f = openOn(Fresh);
    ui::GridEntry *g = grid(f);
    const char *bills[] = {"1200.00", "800.00", "500.00"};
    for (int r = 1; r <= 3; ++r)
        g->setCellText(r, 1, QString::fromLatin1(bills[r - 1]));
    g->setCellText(4, 1, QStringLiteral("2500.00"));
    // in the allocation screen CLERK gives the drugs 600.00 and ADMIN the room 400.00
    screenRequests::registerScreen(screens::frmManualComputation, [this](const screenRequests::Request &) {
        cn().Execute(QStringLiteral("INSERT INTO Solvanta.Medic_DumpCompensable (IDNum, UserID, Code, RevenueID, "
                                    "Amount, isCompensable) VALUES (?, 'CLERK', 'PH-IVF', 'PH', 600, 0), "
                                    "(?, 'ADMIN', 'RB-WARD', 'RA', 400, 0)"),
                     {Fresh, Fresh});
        return screenRequests::Result{true, {}};
    });
    support::child<QPushButton>(f, QStringLiteral("cmdManual"))->click();
    screenRequests::unregisterScreen(screens::frmManualComputation);
    const char *shares[] = {"480.00", "320.00", "200.00"};
    for (int r = 1; r <= 3; ++r)
        EXPECT_EQ(g->cellText(r, 2), QString::fromLatin1(shares[r - 1])) << "row " << r;
    EXPECT_EQ(g->cellText(4, 2), QStringLiteral("1000.00"));
}

// With the hospital's user verification on, Save goes on only for a validated user: the dialog closed
// unanswered writes nothing, not even the log line; a supervisor's code and password save.
TEST_P(OutPatientComputation, saves_only_after_the_users_validation)
{
    support::MessageScript boxes;
    app::hospital().isAllowSlashing = false; // Save stands enabled
    app::hospital().isAllowUserVerification = true;
    computation_checks::expectSaveWaitsForValidation(openOn(Fresh), cn(), Fresh);
}

// After a slashing change every TOTAL adds up its rows. The IV fluids (420.00) slashed, the Actual
// total is the bill less them, 8565.75 - 420.00 = 8145.75, and the insurer's and the patient's totals
// share the whole bill of 8565.75 between them.
TEST_P(OutPatientComputation, totals_add_up_their_rows_after_a_slashing_change)
{
    support::MessageScript boxes;
    app::hospital().isAllowSlashing = true;
    app::hospital().SlashingForm = QStringLiteral("1");
    app::hospital().isAllowPatientAutomaticCompute = true;
    frmMedComputationOPACR &f = openOn(Fresh);
    computation_checks::SlashingStandIn slashing(cn(), Fresh, QStringLiteral("2"), 1850.50); // 2270.50 - 420.00
    computation_checks::expectTotalsAfterSlashing(f, 4, 8145.75, 8565.75);
}

INSTANTIATE_TEST_SUITE_P(Backends, OutPatientComputation, support::backends(), support::backendName);

// The Part 3 and 4 report and the claim code of a save, by the settings.
TEST(OutPatientSaveRules, choose_the_claim_code_and_the_report)
{
    using outpatientRules::hospitalClaimCode;
    EXPECT_EQ(hospitalClaimCode(true, true, true), 2);
    EXPECT_EQ(hospitalClaimCode(false, true, true), 1);
    EXPECT_EQ(hospitalClaimCode(false, false, false), 2);
    using outpatientRules::ReportChoice;
    const QString other = QStringLiteral("ZPOF"), tqrw = QStringLiteral("TQRW"), four = QStringLiteral("4");
    EXPECT_EQ(outpatientRules::part34Report(false, tqrw, true, four), (ReportChoice{73, std::nullopt}));
    EXPECT_EQ(outpatientRules::part34Report(true, tqrw, true, four), (ReportChoice{2, 1}));
    EXPECT_EQ(outpatientRules::part34Report(true, tqrw, true, QStringLiteral("7")), (ReportChoice{61, std::nullopt}));
    EXPECT_EQ(outpatientRules::part34Report(true, tqrw, false, four), (ReportChoice{2, std::nullopt}));
    EXPECT_EQ(outpatientRules::part34Report(true, other, true, four), (ReportChoice{2, std::nullopt}));
}

} // namespace outpatient_case_rate_test
