#include "computation/inpatient_case_rate/frmMedComputationACR.h"
#include "computation/inpatient_dated/frmMedComputationNew.h"
#include "computation/outpatient_case_rate/frmMedComputationOPACR.h"
#include "computation/outpatient_dated/frmMedComputationOPNew.h"

#include "app/hospitalsettings.h"
#include "demoScreenTest.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"
#include "platform/ui/screenRequests.h"
#include "screenChecks.h"
#include "support/messages.h"
#include "support/screens.h"

#include <gtest/gtest.h>

#include <QPushButton>

// "&Part 3 and 4" and "&Recompute" of the computation screens with the hospital's user verification
// on: each asks for a supervisor's code and password first and goes on only when they are given.
namespace guarded_buttons_test {

template<class Screen> QWidget &openScreen(const QString &idNum)
{
    Screen &f = ui::single<Screen>();
    f.setIdNum(idNum);
    support::open(f);
    return f;
}

// Each screen on a confinement of its own that nobody has computed yet.
struct Screen
{
    const char *name;
    QWidget &(*open)(const QString &idNum);
    const char *idNum;
    const char *printRemarks, *saveRemarks;
};
const Screen Screens[] = {
    {"frmMedComputationACR", &openScreen<frmMedComputationACR>, "2024001001", "IP Computation - Print Part 3 and 4",
     "IP Computation - Save"},
    {"frmMedComputationNew", &openScreen<frmMedComputationNew>, "2011011001", "IP Computation - Print Part 3 and 4",
     "IP Computation - Save"},
    {"frmMedComputationOPACR", &openScreen<frmMedComputationOPACR>, "2024010001B",
     "OP Computation - Print Part 2 and 3", "OP Computation - Save"},
    {"frmMedComputationOPNew", &openScreen<frmMedComputationOPNew>, "2009020002B",
     "OP Computation - Print Part 2 and 3", "OP Computation - Save"},
};

class GuardedButtons : public computationtest::DemoScreenTest
{
protected:
    void SetUp() override
    {
        DemoScreenTest::SetUp();
        if (IsSkipped())
            return;
        verifyUsers();
        screenRequests::registerScreen(screens::frmView, [this](const screenRequests::Request &) {
            ++prints;
            return screenRequests::Result{true, {}};
        });
    }
    void TearDown() override
    {
        screenRequests::unregisterScreen(screens::frmView);
        DemoScreenTest::TearDown();
    }
    // The hospital's settings of these tests, again after a user signs in afresh.
    static void verifyUsers()
    {
        app::hospital().isAllowSlashing = false; // Save and Part 3 and 4 stand enabled
        app::hospital().isAllowUserVerification = true;
    }
    // The transaction log: who validated what, in the order written.
    QStringList logged()
    {
        const db::Recordset r =
            cn().Open(QStringLiteral("SELECT UserID, Remarks FROM Solvanta.tbMedLogs ORDER BY LogDate, Remarks"));
        QStringList out;
        for (int i = 0; i < r.rowCount(); ++i)
            out << db::Recordset::toText(r.value(i, 0)) + QStringLiteral(": ") + db::Recordset::toText(r.value(i, 1));
        return out;
    }
    int prints = 0;
};

// "&Part 3 and 4" asks for its own validation, then saves as Save does (which asks again) and prints
// whatever the save did; refused, it neither saves nor prints.
TEST_P(GuardedButtons, part_3_and_4_saves_and_prints_only_after_the_users_validation)
{
    struct Answers
    {
        const char *name;
        std::vector<bool> given; // the validations asked, in order: accepted or closed unanswered
        int savedRows, prints;   // the stored computations and the prints after it
        bool saveLogged;
    };
    const Answers answers[] = {
        {"refused", {false}, 0, 0, false},
        {"accepted, its save refused: the stored computation (none) prints", {true, false}, 0, 1, false},
        {"accepted, its save accepted", {true, true}, 1, 2, true},
    };
    computation_checks::DemoPasswordKey key;
    for (const Screen &s : Screens) {
        SCOPED_TRACE(s.name);
        support::MessageScript boxes;
        prints = 0;
        cn().Execute(QStringLiteral("DELETE FROM Solvanta.tbMedLogs"));
        const QString id = QString::fromLatin1(s.idNum);
        QWidget &f = s.open(id);
        auto *print = support::child<QPushButton>(f, QStringLiteral("cmdPrint34"));
        ASSERT_TRUE(print->isEnabled());
        QStringList expectedLog;
        for (const Answers &a : answers) {
            SCOPED_TRACE(a.name);
            {
                support::ModalScript modal;
                for (bool given : a.given)
                    computation_checks::answerValidation(modal, given);
                print->click();
                EXPECT_EQ(modal.shownCount(), int(a.given.size()));
            }
            if (a.given.front())
                expectedLog << QStringLiteral("ADMIN: ") + QLatin1String(s.printRemarks);
            if (a.saveLogged)
                expectedLog << QStringLiteral("ADMIN: ") + QLatin1String(s.saveRemarks);
            EXPECT_EQ(computation_checks::rowsOf(cn(), "Solvanta.tbMedActual", id), a.savedRows);
            EXPECT_EQ(prints, a.prints);
            EXPECT_EQ(logged(), expectedLog);
            EXPECT_TRUE(f.isVisible()); // the print keeps the screen open
        }
    }
}

// "&Recompute" (the menu right ADMIN holds) redoes the confinement's slashing only for a validated
// user: a compensable row without slashing work behind it goes, the clerk is told and the screen
// closes. Refused, nothing changes and nothing is said.
TEST_P(GuardedButtons, recompute_redoes_the_slashing_only_after_the_users_validation)
{
    signIn(QStringLiteral("ADMIN"));
    verifyUsers();
    computation_checks::DemoPasswordKey key;
    const QString done = QStringLiteral("Patient Recompute Slashing Successfully Done..!");
    for (const Screen &s : Screens) {
        SCOPED_TRACE(s.name);
        support::MessageScript boxes;
        cn().Execute(QStringLiteral("DELETE FROM Solvanta.tbMedLogs"));
        const QString id = QString::fromLatin1(s.idNum);
        cn().Execute(QStringLiteral("INSERT INTO Solvanta.Medic_Compensable (IDNum, RevenueID, Code, Amount, "
                                    "isCompensable) VALUES (?, 'PH', 'PH-STRAY', 100, 1)"),
                     {id});
        QWidget &f = s.open(id);
        auto *recompute = support::child<QPushButton>(f, QStringLiteral("cmdRecompute"));
        ASSERT_TRUE(recompute->isEnabled());
        for (bool given : {false, true}) {
            SCOPED_TRACE(given ? "accepted" : "refused");
            support::ModalScript modal;
            computation_checks::answerValidation(modal, given);
            recompute->click();
            EXPECT_EQ(modal.shownCount(), 1);
            EXPECT_EQ(computation_checks::rowsOf(cn(), "Solvanta.Medic_Compensable", id), given ? 0 : 1);
            EXPECT_EQ(boxes.contains(done), given);
            EXPECT_EQ(f.isVisible(), !given);
            EXPECT_EQ(logged(), given ? QStringList{QStringLiteral("ADMIN: Computation - Recompute")} : QStringList{});
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, GuardedButtons, support::backends(), support::backendName);

} // namespace guarded_buttons_test
