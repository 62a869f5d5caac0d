#include "computation/outpatient_dated/frmMedComputationOPNew.h"

#include "app/clsSessionUser.h"
#include "app/hospitalsettings.h"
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

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace outpatient_dated_test {

// The screen's own demo visits: 2009020002B is not computed (patient 220001, May 2010), 2009020001B holds
// a computation with a credit memo, 2009020003B has no X-ray/laboratory line and no RVS code.
const QString Fresh = QStringLiteral("2009020002B");
const QString CreditMemo = QStringLiteral("2009020001B");
const QString NoXray = QStringLiteral("2009020003B");

class DatedOutPatientComputation : public computationtest::DemoScreenTest
{
protected:
    void SetUp() override
    {
        computationtest::DemoScreenTest::SetUp();
        if (IsSkipped())
            return;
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
    frmMedComputationOPNew &openOn(const QString &idNum)
    {
        frmMedComputationOPNew &f = ui::single<frmMedComputationOPNew>();
        f.setIdNum(idNum);
        support::open(f);
        return f;
    }
    static ui::GridEntry &grid(frmMedComputationOPNew &f)
    {
        return *support::child<ui::GridEntry>(f, QStringLiteral("geCompute"));
    }
    QVariant stored(const char *table, const char *column, const QString &idNum)
    {
        return db().scalar(QStringLiteral("SELECT %1 FROM Solvanta.%2 WHERE IDNum = ?")
                               .arg(QString::fromLatin1(column), QString::fromLatin1(table)),
                           {idNum});
    }
    std::vector<QVariantMap> views;
    support::StatusLine statusLine; // the screen writes its progress there
};

TEST_P(DatedOutPatientComputation, opens_on_the_dated_ceilings_and_saves_the_visit)
{
    support::MessageScript boxes;
    frmMedComputationOPNew &f = openOn(Fresh);
    ui::GridEntry &g = grid(f);
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Automatic Computation (Out-Patient)"));
    EXPECT_EQ(boxes.shownCount(), 0) << boxes.texts().join(QStringLiteral(" | ")).toStdString();
    // drugs and others within the 2010 ceilings take the claimable amount; the O.R. ceiling is the rate
    // of the relative value read at the end of the opening (60 units: 3600.00 below the bill of 4542.50,
    // the patient pays 942.50), as on the visit's first computation
    const char *expected[][4] = {{"1625.75", "1625.75", "0.00", "1625.75"},
                                 {"910.00", "910.00", "0.00", "910.00"},
                                 {"4542.50", "3600.00", "942.50", "4542.50"}};
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 4; ++c)
            EXPECT_EQ(g.cellText(r, c).remove(QLatin1Char(',')), QString::fromLatin1(expected[r - 1][c - 1]))
                << "row " << r << " col " << c;
    EXPECT_EQ(g.cellText(4, 2), QStringLiteral("6135.75")); // 1625.75 + 910.00 + 3600.00
    EXPECT_EQ(g.cellText(4, 3), QStringLiteral("942.50"));
    // the relative value comes with a leading blank, and its amount by the PCF
    EXPECT_EQ(support::child<QLabel>(f, QStringLiteral("lblRVS"))->text(), QStringLiteral(" 44950"));
    EXPECT_TRUE(support::child<QLabel>(f, QStringLiteral("lblRUV"))->text().startsWith(QLatin1Char(' ')));

    f.RecapMedAmount(); // the O.R. share is never re-capped
    ASSERT_TRUE(f.Save());
    EXPECT_TRUE(f.SavedEntry());
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(stored("tbMedActual", "MedDrug", Fresh).toDouble(), 1625.75);
    EXPECT_EQ(stored("tbMedActual", "MedOR", Fresh).toDouble(), 3600.0);
    EXPECT_EQ(stored("tbMedActual", "PatientOR", Fresh).toDouble(), 942.5);
    EXPECT_EQ(stored("tbMedActual", "PackageID", Fresh).toString(), QStringLiteral("1"));
    EXPECT_EQ(stored("tbMedActual", "HospNum", Fresh).toString(), QStringLiteral("220001"));
    EXPECT_EQ(stored("tbMedActual", "FilingCode", Fresh).toInt(), 1);
    EXPECT_EQ(stored("tbMedActual", "CaseType", Fresh).toString(), QStringLiteral("O"));
}

TEST_P(DatedOutPatientComputation, a_visit_without_xray_lines_or_rvs_code_leaves_those_shares_empty_and_saves_zero)
{
    support::MessageScript boxes;
    frmMedComputationOPNew &f = openOn(NoXray);
    ui::GridEntry &g = grid(f);
    EXPECT_EQ(g.cellText(2, 4), QString());
    EXPECT_EQ(g.cellText(2, 2), QString());
    EXPECT_EQ(g.cellText(3, 2), QString());
    f.RecapMedAmount();
    EXPECT_EQ(boxes.shownCount(), 0) << boxes.texts().join(QStringLiteral(" | ")).toStdString();
    ASSERT_TRUE(f.Save());
    EXPECT_EQ(stored("tbMedActual", "MedOthers", NoXray).toDouble(), 0.0);
    EXPECT_EQ(stored("tbMedActual", "MedOR", NoXray).toDouble(), 0.0);
    EXPECT_EQ(stored("tbMedActual", "PatientOR", NoXray).toDouble(), 4542.5);
}

TEST_P(DatedOutPatientComputation, a_stored_credit_memo_comes_back_with_its_amounts_and_a_save_keeps_them)
{
    support::MessageScript boxes;
    frmMedComputationOPNew &f = openOn(CreditMemo);
    EXPECT_TRUE(support::child<QCheckBox>(f, QStringLiteral("chkCM"))->isChecked());
    EXPECT_EQ(boxes.shownCount(), 0) << boxes.texts().join(QStringLiteral(" | ")).toStdString();
    ASSERT_TRUE(f.Save());
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT Drug FROM Solvanta.tbMedCM WHERE IdNum = ?"), {CreditMemo}).toDouble(),
              1625.75);
    EXPECT_EQ(
        db().scalar(QStringLiteral("SELECT ORFee FROM Solvanta.tbMedCM WHERE IdNum = ?"), {CreditMemo}).toDouble(),
        1200.0);
    EXPECT_EQ(
        db().scalar(QStringLiteral("SELECT CMNumber FROM Solvanta.tbMedCM WHERE IdNum = ?"), {CreditMemo}).toString(),
        QStringLiteral("CM-10-0112"));
}

TEST_P(DatedOutPatientComputation, a_failing_doctor_write_rolls_the_save_back_and_keeps_the_screen_open)
{
    support::MessageScript boxes;
    frmMedComputationOPNew &f = openOn(Fresh);
    cn().Execute(QStringLiteral("DROP TABLE Solvanta.tbMedActualDoctor"));
    EXPECT_ANY_THROW(f.Save());
    EXPECT_EQ(db().count(QStringLiteral("Solvanta.tbMedActual"), QStringLiteral("IDNum = ?"), {Fresh}), 0);
    EXPECT_EQ(db().count(QStringLiteral("Solvanta.tbMedComputedLog"), QStringLiteral("IDNum = ?"), {Fresh}), 0);
    EXPECT_FALSE(f.SavedEntry());
    EXPECT_TRUE(f.isVisible());
}

TEST_P(DatedOutPatientComputation, part_3_and_4_asks_61_only_for_a_distributed_visit_where_slashing_is_distributed)
{
    support::MessageScript boxes;
    frmMedComputationOPNew &f = openOn(Fresh);
    cn().Execute(QStringLiteral("INSERT INTO Solvanta.Medic_Compensable (IDNum, RevenueID, Code, Amount, "
                                "isCompensable, Position, isDistribute) VALUES (?, 'PH', 'PH-CEFAL', 100, 0, '2', 1)"),
                 {Fresh});
    const struct
    {
        bool setting;
        int report;
    } cases[] = {{true, 61}, {false, 2}};
    for (const auto &c : cases) {
        app::hospital().isAllowDistributeSlashing = c.setting;
        EXPECT_EQ(f.part34Report(), c.report) << c.setting;
    }
    app::hospital().isAllowDistributeSlashing = true;
    cn().Execute(QStringLiteral("UPDATE Solvanta.Medic_Compensable SET isDistribute = 0 WHERE IDNum = ?"), {Fresh});
    EXPECT_EQ(f.part34Report(), 2);

    support::click(support::child<QPushButton>(f, QStringLiteral("cmdPrint34")));
    ASSERT_EQ(views.size(), 1u);
    EXPECT_EQ(views.back().value(QStringLiteral("WhatReport")).toInt(), 2);
    EXPECT_EQ(views.back().value(QStringLiteral("RoomID")).toString(), QStringLiteral("OPD"));
    EXPECT_EQ(stored("tbMedActual", "MedDrug", Fresh).toDouble(), 1625.75); // saved before the print
    EXPECT_TRUE(f.isVisible());
}

TEST_P(DatedOutPatientComputation, a_chosen_package_spreads_over_the_three_rows_and_the_seventh_entry_means_cataract)
{
    support::MessageScript boxes;
    // visits registered after this date take the package's spread
    app::hospital().BenefitsImplementationDate = QDateTime(QDate(2009, 4, 5), QTime(0, 0));
    frmMedComputationOPNew &f = openOn(Fresh);
    ui::GridEntry &g = grid(f);
    QComboBox *packages = support::child<QComboBox>(f, QStringLiteral("cmbPackage"));
    EXPECT_GE(packages->findText(QStringLiteral("CATARACT SURGERY")), 0); // case rates are listed too
    const int appendectomy = packages->findText(QStringLiteral("APPENDECTOMY PACKAGE"));
    ASSERT_GE(appendectomy, 0);
    packages->setCurrentIndex(appendectomy);
    emit packages->activated(appendectomy);
    // 14,000.00 (the package less its professional fee) is worth more than the bill: each row takes its bill
    const char *bills[] = {"1625.75", "910.00", "4542.50"};
    for (int r = 1; r <= 3; ++r) {
        EXPECT_EQ(g.cellText(r, 2), QString::fromLatin1(bills[r - 1])) << "row " << r;
        EXPECT_EQ(g.cellText(r, 4), QString::fromLatin1(bills[r - 1])) << "row " << r;
    }
    EXPECT_EQ(g.cellText(4, 2), QStringLiteral("7078.25"));
    EXPECT_FALSE(support::child<QGroupBox>(f, QStringLiteral("fraCompute(0)"))->isEnabled());
    EXPECT_TRUE(support::child<QPushButton>(f, QStringLiteral("cmdSave"))->isEnabled());
    EXPECT_FALSE(support::child<QRadioButton>(f, QStringLiteral("optCataract(0)"))->isChecked());

    packages->setCurrentIndex(6);
    emit packages->activated(6);
    EXPECT_TRUE(support::child<QRadioButton>(f, QStringLiteral("optCataract(0)"))->isChecked());
    ASSERT_TRUE(f.Save());
    EXPECT_EQ(stored("tbMedActual", "isCataract", Fresh).toInt(), 1);
}

// The compensable total spread after a manual allocation counts every user's rows of every revenue
// code, room and board ("RA") included: 600.00 and 400.00 over Actual HB 1200.00, 800.00 and 500.00
// give 480.00, 320.00 and 200.00.
TEST_P(DatedOutPatientComputation, the_compensable_total_spreads_every_revenue_code)
{
    support::MessageScript boxes;
    frmMedComputationOPNew &f = openOn(Fresh);
    ui::GridEntry &g = grid(f);
    const char *bills[] = {"1200.00", "800.00", "500.00"};
    for (int r = 1; r <= 3; ++r)
        g.setCellText(r, 1, QString::fromLatin1(bills[r - 1]));
    cn().Execute(QStringLiteral("INSERT INTO Solvanta.Medic_DumpCompensable (IDNum, UserID, Code, RevenueID, Amount, "
                                "isCompensable) VALUES (?, 'CLERK', 'PH-LIDO', 'PH', 600, 0), "
                                "(?, 'ADMIN', 'RB-WARD', 'RA', 400, 0)"),
                 {Fresh, Fresh});
    f.SpreadCompensableTotal();
    const char *shares[] = {"480.00", "320.00", "200.00"};
    for (int r = 1; r <= 3; ++r)
        EXPECT_EQ(g.cellText(r, 2), QString::fromLatin1(shares[r - 1])) << "row " << r;
    EXPECT_EQ(g.cellText(4, 2), QStringLiteral("1000.00"));
}

// With the hospital's user verification on, Save goes on only for a validated user: the dialog closed
// unanswered writes nothing, not even the log line; a supervisor's code and password save.
TEST_P(DatedOutPatientComputation, saves_only_after_the_users_validation)
{
    support::MessageScript boxes;
    app::hospital().isAllowSlashing = false; // Save stands enabled
    app::hospital().isAllowUserVerification = true;
    computation_checks::expectSaveWaitsForValidation(openOn(Fresh), cn(), Fresh);
}

// After a slashing change every TOTAL adds up its rows. The lidocaine (385.00) slashed, the Actual
// total is the bill less it, 7078.25 - 385.00 = 6693.25, and the insurer's and the patient's totals
// share the whole bill of 7078.25 between them.
TEST_P(DatedOutPatientComputation, totals_add_up_their_rows_after_a_slashing_change)
{
    support::MessageScript boxes;
    app::hospital().isAllowSlashing = true;
    app::hospital().SlashingForm = QStringLiteral("1");
    app::hospital().isAllowPatientAutomaticCompute = true;
    frmMedComputationOPNew &f = openOn(Fresh);
    computation_checks::SlashingStandIn slashing(cn(), Fresh, QStringLiteral("2"), 1240.75); // 1625.75 - 385.00
    computation_checks::expectTotalsAfterSlashing(f, 4, 6693.25, 7078.25);
}

// At TWZ the opening shows the stored package split again. 2009020006B stored without its case, its split
// set to 500.00 / 300.00 / 1,000.00, asks "Do you want to compute under ..."; on Yes, with no package
// chosen, the computation made afresh stands with its own insurer shares beside its patient shares of
// 0.00 / 0.00 / 942.50: drugs and X-ray/laboratory/others take their bills of 1,625.75 and 910.00, the
// O.R. the 3,600.00 of its 60 units, so that every line adds up to its bill of 1,625.75 / 910.00 /
// 4,542.50 (6,135.75 and 942.50 in all).
TEST_P(DatedOutPatientComputation, at_twz_a_computation_made_afresh_at_the_opening_keeps_its_own_shares)
{
    const QString stored = QStringLiteral("2009020006B");
    support::MessageScript boxes;
    boxes.answerQuestionsBeginning(QStringLiteral("Do you want to compute under "), ui::Answer::Yes);
    app::run().ClientCode = QStringLiteral("TWZ");
    cn().Execute(QStringLiteral("UPDATE Solvanta.tbMedActual SET CaseType = NULL, MedDrug = 500, MedOthers = 300, "
                                "MedOR = 1000 WHERE IDNum = ?"),
                 {stored});
    frmMedComputationOPNew &f = openOn(stored);
    const QStringList asked = boxes.texts();
    ASSERT_TRUE(std::any_of(asked.begin(), asked.end(), [](const QString &t) {
        return t.startsWith(QLatin1String("Do you want to compute under"));
    })) << asked.join(QLatin1Char('/')).toStdString();
    ui::GridEntry &g = grid(f);
    const char *expected[][3] = {{"1625.75", "1625.75", "0.00"},
                                 {"910.00", "910.00", "0.00"},
                                 {"4542.50", "3600.00", "942.50"},
                                 {"7078.25", "6135.75", "942.50"}};
    for (int r = 1; r <= 4; ++r)
        for (int c = 1; c <= 3; ++c)
            EXPECT_EQ(g.cellText(r, c).remove(QLatin1Char(',')), QString::fromLatin1(expected[r - 1][c - 1]))
                << "row " << r << " col " << c;
    f.reject();
}

INSTANTIATE_TEST_SUITE_P(Backends, DatedOutPatientComputation, support::backends(), support::backendName);

} // namespace outpatient_dated_test
