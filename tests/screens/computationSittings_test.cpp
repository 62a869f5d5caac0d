#include "claimSteps.h"

#include "app/hospitalsettings.h"
#include "computation/inpatient_case_rate/frmMedComputationACR.h"
#include "computation/outpatient_case_rate/frmMedComputationOPACR.h"
#include "database/procedures.h"
#include "platform/db/connection.h"
#include "platform/ui/gridentry.h"
#include "support/messages.h"
#include "support/screens.h"

#include <gtest/gtest.h>

#include <QPushButton>

// A computation screen's own saves in one sitting, and the sub-screens it opens, never refuse its save as
// changed on another workstation: only another workstation's change does. The demo's stored computations:
// the admission 2024001002 (D002 and D006 on the case-rate screen) and the visit 2024010002B.
namespace {

const QString Admission = QStringLiteral("2024001002");
const QString Uncomputed = QStringLiteral("2024001001");
const QString Visit = QStringLiteral("2024010002B");
const QString UncomputedVisit = QStringLiteral("2024010001B");

class ComputationSittings : public screenstest::ClaimDesk
{
protected:
    template<class Screen> Screen &openOn(const QString &idNum)
    {
        Screen &f = ui::single<Screen>();
        f.setIdNum(idNum);
        support::open(f);
        return f;
    }
    static void typeInsurerFee(QWidget &screen, const char *doctor, const QString &fee)
    {
        auto *g = support::child<ui::GridEntry>(screen, QStringLiteral("geDoctor"));
        for (int row = 1; row < g->Rows(); ++row)
            if (g->cellText(row, 0).trimmed() == QLatin1String(doctor))
                g->setCellText(row, 3, fee);
    }
    static void press(QWidget &screen, const char *button)
    {
        auto *b = support::child<QPushButton>(screen, QString::fromLatin1(button));
        ASSERT_TRUE(b->isEnabled()) << button;
        support::click(b);
    }
    double insurerFee(const QString &claim, const char *doctor)
    {
        return db()
            .scalar(QStringLiteral("SELECT SolvantaPF FROM Solvanta.tbMedDoctors WHERE IDNum = ? AND DocCode = ?"),
                    {claim, QString::fromLatin1(doctor)})
            .toDouble();
    }
    static bool toldStale(const support::MessageScript &messages)
    {
        for (const QString &text : messages.texts())
            if (text.contains(QLatin1String("was changed on another workstation")))
                return true;
        return false;
    }
};

// Part 3 and 4 saves (the screen stays open) and prints; Save then saves again in the same sitting. The
// first save replaced the claim's actual-fee rows, and at KWV its doctors' rows no line takes: the
// second is not refused, and stores the fee typed last.
TEST_P(ComputationSittings, a_save_after_the_save_before_a_print_is_not_refused)
{
    app::hospital().isAllowSlashing = false; // Save and Part 3 and 4 stand enabled
    const auto sitting = [this](QWidget &screen, const QString &claim, const char *client) {
        SCOPED_TRACE(claim.toStdString() + " at " + client);
        support::MessageScript messages;
        messages.answerQuestionsBeginning(QStringLiteral("Do you want to compute under "), ui::Answer::No);
        typeInsurerFee(screen, "D006", QStringLiteral("1234.00"));
        {
            screenstest::ScreenScript viewer;
            press(screen, "cmdPrint34");
            EXPECT_EQ(viewer.shown, QStringList{QStringLiteral("frmView")})
                << messages.texts().join(QLatin1Char('\n')).toStdString();
        }
        EXPECT_DOUBLE_EQ(insurerFee(claim, "D006"), 1234.0);
        EXPECT_TRUE(screen.isVisible());
        typeInsurerFee(screen, "D006", QStringLiteral("1300.00"));
        press(screen, "cmdSave");
        EXPECT_FALSE(toldStale(messages)) << messages.texts().join(QLatin1Char('\n')).toStdString();
        EXPECT_DOUBLE_EQ(insurerFee(claim, "D006"), 1300.0);
        EXPECT_FALSE(screen.isVisible());
    };
    for (const char *client : {"", "KWV"}) {
        app::run().ClientCode = QString::fromLatin1(client);
        auto &inpatient = openOn<frmMedComputationACR>(Admission);
        sitting(inpatient, Admission, client);
        EXPECT_TRUE(inpatient.SavedEntry());
        auto &outpatient = openOn<frmMedComputationOPACR>(Visit);
        sitting(outpatient, Visit, client);
        EXPECT_TRUE(outpatient.SavedEntry());
    }
}

// The slashing screen opened from the computation writes the clerk's slashing rows, none the save
// checks: the save after it closed is not refused.
TEST_P(ComputationSittings, a_save_after_a_slashing_screen_closed_is_not_refused)
{
    app::hospital().isAllowSlashing = true;
    app::hospital().SlashingForm = QStringLiteral("1");
    support::MessageScript messages;
    messages.answerQuestionsBeginning(QStringLiteral("Do you want to compute under "), ui::Answer::No);
    auto &f = openOn<frmMedComputationACR>(Admission);
    {
        screenstest::ScreenScript slashing;
        press(f, "cmdSlashing");
        EXPECT_EQ(slashing.shown, QStringList{QStringLiteral("frmSlashing")})
            << messages.texts().join(QLatin1Char('\n')).toStdString();
    }
    typeInsurerFee(f, "D006", QStringLiteral("1300.00"));
    press(f, "cmdSave");
    EXPECT_FALSE(toldStale(messages)) << messages.texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(f.SavedEntry());
    EXPECT_DOUBLE_EQ(insurerFee(Admission, "D006"), 1300.0);
}

// The screen opened on a stored computation and closed unsaved; another workstation then changes that
// claim's membership type. The same screen opened on an uncomputed claim saves: what the first opening
// loaded is no longer checked.
TEST_P(ComputationSittings, a_closed_opening_leaves_nothing_for_the_next_claims_save_to_check)
{
    app::hospital().isAllowSlashing = false;
    db::Connection other(&database::procedures());
    other.open(db().config());
    support::MessageScript messages; // "Are you sure to exit this window?" Yes
    messages.answerQuestionsBeginning(QStringLiteral("Do you want to compute under "), ui::Answer::No);
    const auto changeMemberType = [&](const QString &claim) {
        other.Execute(QStringLiteral("UPDATE Solvanta.tbMedPatient SET MemberType = '2' WHERE IDNum = ?"), {claim});
    };

    auto &inpatient = openOn<frmMedComputationACR>(Admission);
    press(inpatient, "cmdCancel");
    EXPECT_FALSE(inpatient.isVisible());
    changeMemberType(Admission);
    openOn<frmMedComputationACR>(Uncomputed);
    press(inpatient, "cmdSave");
    EXPECT_TRUE(inpatient.SavedEntry());

    auto &outpatient = openOn<frmMedComputationOPACR>(Visit);
    press(outpatient, "cmdCancel");
    EXPECT_FALSE(outpatient.isVisible());
    changeMemberType(Visit);
    openOn<frmMedComputationOPACR>(UncomputedVisit);
    press(outpatient, "cmdSave");
    EXPECT_TRUE(outpatient.SavedEntry());

    EXPECT_FALSE(toldStale(messages)) << messages.texts().join(QLatin1Char('\n')).toStdString();
}

// A save whose commit the server refuses stores nothing, and what the screen checks at its next save
// is still what was stored before it: the save after it in the same sitting is not refused as a change
// made elsewhere, and stores the fee typed.
TEST_P(ComputationSittings, a_save_after_a_commit_that_failed_is_not_refused)
{
    if (db().backend() != support::Backend::PostgreSQL)
        GTEST_SKIP() << "a commit refused by a deferred trigger";
    app::hospital().isAllowSlashing = false;
    support::RefusedCommits computedLog(db(), QStringLiteral("solvanta.tbMedComputedLog"));
    support::MessageScript messages;
    messages.answerQuestionsBeginning(QStringLiteral("Do you want to compute under "), ui::Answer::No);
    const auto sitting = [&](QWidget &screen, const QString &claim) {
        SCOPED_TRACE(claim.toStdString());
        const double before = insurerFee(claim, "D006");
        computedLog.refuse(true);
        typeInsurerFee(screen, "D006", QStringLiteral("1234.00"));
        press(screen, "cmdSave");
        EXPECT_DOUBLE_EQ(insurerFee(claim, "D006"), before);
        EXPECT_TRUE(screen.isVisible());
        computedLog.refuse(false);
        messages.clear();
        press(screen, "cmdSave");
        EXPECT_FALSE(toldStale(messages)) << messages.texts().join(QLatin1Char('\n')).toStdString();
        EXPECT_DOUBLE_EQ(insurerFee(claim, "D006"), 1234.0);
        EXPECT_FALSE(screen.isVisible());
    };
    sitting(openOn<frmMedComputationACR>(Admission), Admission);
    sitting(openOn<frmMedComputationOPACR>(Visit), Visit);
}

INSTANTIATE_TEST_SUITE_P(Db, ComputationSittings, support::backends(), support::backendName);

} // namespace
