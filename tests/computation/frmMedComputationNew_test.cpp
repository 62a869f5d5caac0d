#include "computation/inpatient_dated/frmMedComputationNew.h"

#include "app/clsSessionUser.h"
#include "app/hospitalsettings.h"
#include "app/modTemp.h"
#include "platform/components/claiminfo.h"
#include "platform/components/patientlib.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/ui/gridentry.h"
#include "platform/values/number.h"
#include "support/database.h"
#include "support/messages.h"
#include "support/rows.h"
#include "support/screens.h"

#include "demoScreenTest.h"
#include "screenChecks.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

namespace inpatient_dated_test {

// The dated computation's own demo admissions of 2010: 2011011001 is uncomputed, 2011011002 was
// computed by ADMIN under case "I" with a credit memo.
const QString Fresh = QStringLiteral("2011011001");
const QString Stored = QStringLiteral("2011011002");

class DatedComputation : public computationtest::DemoScreenTest
{
protected:
    frmMedComputationNew &openOn(const QString &idNum)
    {
        frmMedComputationNew &f = ui::single<frmMedComputationNew>();
        f.setIdNum(idNum);
        support::open(f);
        return f;
    }
    ui::GridEntry *grid(frmMedComputationNew &f)
    {
        return support::child<ui::GridEntry>(f, QStringLiteral("geCompute"));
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
    static int questions(const support::MessageScript &boxes)
    {
        int n = 0;
        for (const ui::Message &m : boxes.shown())
            if (m.text.startsWith(QLatin1String("Do you want to compute under")))
                ++n;
        return n;
    }
};

TEST_P(DatedComputation, opens_a_2010_admission_computes_and_saves_it)
{
    support::MessageScript boxes;
    frmMedComputationNew &f = openOn(Fresh);
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Automatic Computation (In-Patient)"));
    ui::GridEntry *g = grid(f);
    EXPECT_EQ(g->cellText(1, 1), QStringLiteral("2000.00"));
    EXPECT_EQ(g->cellText(2, 1), QStringLiteral("4000.25"));
    EXPECT_EQ(g->cellText(3, 1), QStringLiteral("1000.00"));
    EXPECT_EQ(g->cellText(4, 1), QStringLiteral("5775.50"));
    EXPECT_TRUE(support::child<QRadioButton>(f, QStringLiteral("optOrdinary"))->isChecked());
    EXPECT_EQ(f.currentPackageId(), QStringLiteral("1"));
    for (int r = 1; r <= 4; ++r)
        EXPECT_EQ(values::Money::fromDouble(values::leadingAmount(g->cellText(r, 3))),
                  values::Money::fromDouble(values::leadingAmount(g->cellText(r, 1)) -
                                            values::leadingAmount(g->cellText(r, 2))))
            << "row " << r;

    g->setCellText(2, 2, QStringLiteral("1500.00"));
    f.ComputeTotals();
    ASSERT_TRUE(f.Save());
    EXPECT_TRUE(f.SavedEntry());
    const auto value = [&](const char *column) {
        return db().scalar(
            QStringLiteral("SELECT %1 FROM Solvanta.tbMedActual WHERE IDNum = ?").arg(QString::fromLatin1(column)),
            {Fresh});
    };
    EXPECT_EQ(value("MedDrug").toDouble(), 1500.0);
    EXPECT_EQ(value("ActualOR").toDouble(), 5775.5);
    EXPECT_EQ(value("CaseType").toString(), QStringLiteral("O"));
    EXPECT_EQ(value("PackageID").toString(), QStringLiteral("1"));
    EXPECT_EQ(remarks(Fresh), QStringList{QStringLiteral("Computed!")});
}

TEST_P(DatedComputation, asks_about_another_case_only_after_one_silent_reload)
{
    support::MessageScript boxes;
    frmMedComputationNew &f = openOn(Stored);
    EXPECT_EQ(questions(boxes), 0);
    EXPECT_TRUE(support::child<QRadioButton>(f, QStringLiteral("optIntensive"))->isChecked());
    EXPECT_EQ(grid(f)->cellText(2, 2), QStringLiteral("4000.00"));

    support::child<QRadioButton>(f, QStringLiteral("optCatastrophic"))->setChecked(true);
    EXPECT_EQ(questions(boxes), 0);
    boxes.answer(ui::Answer::No);
    support::child<QRadioButton>(f, QStringLiteral("optD"))->setChecked(true);
    ASSERT_EQ(questions(boxes), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("Do you want to compute under Super Catastrophic Case"));
    EXPECT_EQ(boxes.last().title, QStringLiteral("REMARKS"));
    EXPECT_EQ(grid(f)->cellText(2, 2), QStringLiteral("4000.00"));
    support::child<QRadioButton>(f, QStringLiteral("optOrdinary"))->setChecked(true);
    EXPECT_EQ(questions(boxes), 1);
    support::child<QRadioButton>(f, QStringLiteral("optIntensive"))->setChecked(true);
    EXPECT_EQ(questions(boxes), 1); // the saved case again
    support::child<QRadioButton>(f, QStringLiteral("optCatastrophic"))->setChecked(true);
    support::child<QRadioButton>(f, QStringLiteral("optD"))->setChecked(true);
    EXPECT_EQ(questions(boxes), 2);
}

TEST_P(DatedComputation, logs_each_save_and_refuses_an_unpaid_bill_without_a_log_line)
{
    support::MessageScript boxes;
    ASSERT_TRUE(openOn(Fresh).Save());
    frmMedComputationNew &f = openOn(Fresh);
    support::child<QCheckBox>(f, QStringLiteral("chkRecompute"))->setChecked(true);
    ASSERT_TRUE(f.Save());
    EXPECT_EQ(remarks(Fresh), (QStringList{QStringLiteral("Computed!"),
                                           QStringLiteral("Recompute with refreshing the Slashed Items!")}));

    // Hosp Claim "No" on an all-digit account that still owes: nothing is written, not even the log line
    const QString other = QStringLiteral("2011011003");
    cn().Execute(QStringLiteral("UPDATE Patient_Data.tbPatient SET AccountNum = '12345' WHERE IDNum = ?"), {other});
    frmMedComputationNew &g = openOn(other);
    support::child<QRadioButton>(g, QStringLiteral("optPTB(0)"))->setChecked(true);
    EXPECT_FALSE(g.Save());
    EXPECT_EQ(boxes.lastText(), QStringLiteral("This patient has an unpaid bill! "));
    EXPECT_EQ(remarks(other), QStringList{});
    EXPECT_EQ(db().count(QStringLiteral("Solvanta.tbMedActual"), QStringLiteral("IDNum = ?"), {other}), 0);
    EXPECT_FALSE(g.SavedEntry());
}

// While the clerk reads that the bill is unpaid, nothing of the claim is held: another workstation
// writes the claim's row within a second, and the refused save still writes nothing.
TEST_P(DatedComputation, the_unpaid_bill_is_told_with_nothing_of_the_claim_held)
{
    if (db().backend() != support::Backend::PostgreSQL)
        GTEST_SKIP() << "a lock timeout of the server's";
    const QString claim = QStringLiteral("2011011003");
    app::hospital().isAllowSlashing = false;
    cn().Execute(QStringLiteral("UPDATE Patient_Data.tbPatient SET AccountNum = '12345' WHERE IDNum = ?"), {claim});
    db::Connection other(cn().procedures());
    other.open(db().config());
    other.Execute(QStringLiteral("SET lock_timeout = '1s'"));

    support::MessageScript boxes; // restores no handler when it goes
    QStringList shown;
    bool written = false;
    ui::setMessageHandler([&](const ui::Message &m) {
        shown << m.text;
        if (m.text.startsWith(QLatin1String("This patient has an unpaid bill!"))) {
            try {
                written = other.Execute(QStringLiteral("UPDATE Solvanta.tbMedPatient SET Street = 'ELSEWHERE' "
                                                       "WHERE IDNum = ?"),
                                        {claim}) == 1;
            } catch (const db::Error &) {
                written = false;
            }
        }
        return m.buttons() == ui::YesNo ? ui::Answer::No : ui::Answer::OK;
    });
    frmMedComputationNew &f = openOn(claim);
    support::child<QRadioButton>(f, QStringLiteral("optPTB(0)"))->setChecked(true);
    EXPECT_FALSE(f.Save());
    EXPECT_TRUE(shown.contains(QStringLiteral("This patient has an unpaid bill! ")))
        << shown.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(written) << "the other workstation waited for the clerk";
    EXPECT_EQ(remarks(claim), QStringList{});
    EXPECT_EQ(db().count(QStringLiteral("Solvanta.tbMedActual"), QStringLiteral("IDNum = ?"), {claim}), 0);
    EXPECT_EQ(
        db().scalar(QStringLiteral("SELECT Street FROM Solvanta.tbMedPatient WHERE IDNum = ?"), {claim}).toString(),
        QStringLiteral("ELSEWHERE"));
}

TEST_P(DatedComputation, a_failing_doctor_write_rolls_the_save_back_and_keeps_the_screen_open)
{
    support::MessageScript boxes;
    const double before =
        db().scalar(QStringLiteral("SELECT MedDrug FROM Solvanta.tbMedActual WHERE IDNum = ?"), {Stored}).toDouble();
    frmMedComputationNew &f = openOn(Stored);
    ASSERT_GE(support::child<ui::GridEntry>(f, QStringLiteral("geDoctor"))->Rows(), 2);
    grid(f)->setCellText(2, 2, QStringLiteral("1.00"));
    cn().Execute(QStringLiteral("DROP TABLE Solvanta.tbMedActualDoctor"));
    EXPECT_ANY_THROW(f.Save());
    EXPECT_EQ(
        db().scalar(QStringLiteral("SELECT MedDrug FROM Solvanta.tbMedActual WHERE IDNum = ?"), {Stored}).toDouble(),
        before);
    EXPECT_EQ(db().count(QStringLiteral("Solvanta.tbMedCM"), QStringLiteral("IdNum = ?"), {Stored}), 1);
    EXPECT_FALSE(f.SavedEntry());
    EXPECT_TRUE(f.isVisible());
}

TEST_P(DatedComputation, lists_the_active_packages_that_are_no_case_rate_and_spreads_the_chosen_one)
{
    support::MessageScript boxes;
    app::hospital().BenefitsImplementationDate = QDateTime(QDate(2009, 6, 1), QTime(0, 0));
    frmMedComputationNew &f = openOn(Fresh);
    auto *list = support::child<QComboBox>(f, QStringLiteral("cmbPackage"));
    QStringList names;
    for (int i = 0; i < list->count(); ++i)
        names << list->itemText(i);
    // inactive, case-rate and unflagged packages stay off the list; the cataract package is the seventh
    EXPECT_FALSE(names.contains(QStringLiteral("PNEUMONIA PACKAGE (2009)")));
    EXPECT_FALSE(names.contains(QStringLiteral("TYPHOID FEVER PACKAGE")));
    EXPECT_FALSE(names.contains(QStringLiteral("CESAREAN SECTION")));
    ASSERT_GT(names.size(), 6);
    EXPECT_EQ(names.at(6), QStringLiteral("CATARACT EXTRACTION PACKAGE"));

    // the appendectomy package's hospital part, 14000.00, is above the bill: each category gets its bill
    const int appendectomy = int(names.indexOf(QStringLiteral("APPENDECTOMY PACKAGE")));
    ASSERT_GE(appendectomy, 0);
    emit list->activated(appendectomy);
    ui::GridEntry *g = grid(f);
    EXPECT_EQ(f.currentPackageId(), QStringLiteral("1901"));
    const char *expected[] = {"2000.00", "4000.25", "1000.00", "5775.50"};
    for (int r = 1; r <= 4; ++r) {
        EXPECT_EQ(g->cellText(r, 2), QString::fromLatin1(expected[r - 1])) << r;
        EXPECT_EQ(g->cellText(r, 4), QString::fromLatin1(expected[r - 1])) << r;
    }
    EXPECT_EQ(g->cellText(5, 2), QStringLiteral("12775.75"));
    EXPECT_FALSE(support::child<QGroupBox>(f, QStringLiteral("fraCompute(0)"))->isEnabled());

    // the cataract package ticks "Yes"; "1" brings the case type back
    emit list->activated(6);
    EXPECT_TRUE(support::child<QRadioButton>(f, QStringLiteral("optCataract(0)"))->isChecked());
    emit list->activated(0); // package "1" comes first
    EXPECT_TRUE(support::child<QGroupBox>(f, QStringLiteral("fraCompute(0)"))->isEnabled());
    ASSERT_TRUE(f.Save());
}

TEST_P(DatedComputation, chooses_the_part_3_and_4_report_by_setting_client_and_package)
{
    support::MessageScript boxes;
    frmMedComputationNew &f = openOn(Fresh);
    app::hospital().isAllowDistributeSlashing = false;
    EXPECT_EQ(f.part34Report(), (std::pair{2, 0}));
    app::hospital().isAllowDistributeSlashing = true;
    EXPECT_EQ(f.part34Report(), (std::pair{2, 0}));
    support::child<QCheckBox>(f, QStringLiteral("chkPackage"))->setChecked(true);
    EXPECT_EQ(f.part34Report(), (std::pair{72, 0}));
}

// With the hospital's user verification on, Save goes on only for a validated user: the dialog closed
// unanswered writes nothing, not even the log line; a supervisor's code and password save.
TEST_P(DatedComputation, saves_only_after_the_users_validation)
{
    support::MessageScript boxes;
    app::hospital().isAllowSlashing = false; // Save stands enabled
    app::hospital().isAllowUserVerification = true;
    computation_checks::expectSaveWaitsForValidation(openOn(Fresh), cn(), Fresh);
}

// After a slashing change every TOTAL adds up its rows. The IV fluids (1,130.00) slashed, the Actual
// total is the bill less them, 12775.75 - 1130.00 = 11645.75, and the insurer's and the patient's
// totals share the whole bill of 12775.75 between them.
TEST_P(DatedComputation, totals_add_up_their_rows_after_a_slashing_change)
{
    support::MessageScript boxes;
    app::hospital().isAllowSlashing = true;
    app::hospital().SlashingForm = QStringLiteral("1");
    app::hospital().isAllowPatientAutomaticCompute = true;
    frmMedComputationNew &f = openOn(Fresh);
    computation_checks::SlashingStandIn slashing(cn(), Fresh, QStringLiteral("2"), 2870.25); // 4000.25 - 1130.00
    computation_checks::expectTotalsAfterSlashing(f, 5, 11645.75, 12775.75);
}

// The screen lives for the whole run: each opening lays the notices out from the designed places, so
// after four openings of 2011011004 (a previous confinement of the year) Save still lies inside the
// window, where the first opening put it.
TEST_P(DatedComputation, each_opening_lays_the_notices_out_from_the_designed_places)
{
    support::MessageScript boxes;
    const QString noticed = QStringLiteral("2011011004");
    int saveTop = -1;
    for (int opening = 1; opening <= 4; ++opening) {
        frmMedComputationNew &f = openOn(noticed);
        auto *save = support::child<QPushButton>(f, QStringLiteral("cmdSave"));
        EXPECT_LE(save->y() + save->height(), f.height()) << "opening " << opening;
        if (saveTop >= 0) {
            EXPECT_EQ(save->y(), saveTop) << "opening " << opening;
        }
        saveTop = save->y();
        f.reject();
    }
}

// At TWZ the opening shows the stored package split again. 2011011002 stored without its case asks "Do you
// want to compute under Ordinary Case"; on Yes, with no package chosen, the computation made afresh stands
// with its own insurer shares beside its patient shares: 4 days of room and board at 330.00 (the schedule
// of 1 January 2010, membership type 1) = 1,320.00 of 2,000.00, drugs at their ceiling of 2,970.00 out of
// 4,000.25, others' 1,000.00 under their ceiling of 1,650.00; each patient share is its bill less the
// insurer's.
TEST_P(DatedComputation, at_twz_a_computation_made_afresh_at_the_opening_keeps_its_own_shares)
{
    support::MessageScript boxes;
    boxes.answerQuestionsBeginning(QStringLiteral("Do you want to compute under "), ui::Answer::Yes);
    app::run().ClientCode = QStringLiteral("TWZ");
    cn().Execute(QStringLiteral("UPDATE Solvanta.tbMedActual SET CaseType = NULL WHERE IDNum = ?"), {Stored});
    frmMedComputationNew &f = openOn(Stored);
    ASSERT_TRUE(boxes.contains(QStringLiteral("Do you want to compute under Ordinary Case")))
        << boxes.texts().join(QLatin1Char('/')).toStdString();
    ui::GridEntry *g = grid(f);
    const auto amount = [g](int row, int col) {
        return values::Money::fromDouble(values::leadingAmount(g->cellText(row, col).remove(QLatin1Char(','))));
    };
    const double insurer[] = {1320.00, 2970.00, 1000.00};
    for (int r = 1; r <= 3; ++r)
        EXPECT_EQ(amount(r, 2), values::Money::fromDouble(insurer[r - 1])) << "row " << r;
    for (int r = 1; r <= 4; ++r)
        EXPECT_EQ(amount(r, 3), amount(r, 1) - amount(r, 2)) << "row " << r;
    f.reject();
}

INSTANTIATE_TEST_SUITE_P(Backends, DatedComputation, support::backends(), support::backendName);

} // namespace inpatient_dated_test
