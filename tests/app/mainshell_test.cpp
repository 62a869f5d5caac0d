/*
 * Drives the real main window through start, lock, unlock and close, once per database backend.
 * Answers to message boxes and steps for modal dialogs are lined up beforehand, because the calls
 * that open them return only when they are finished. Some tests use the session that the fixture
 * prepares; those that call startOnDemo go through the program's own start-up and sign-in. The
 * window, splash, session and start-up parts are shared by the whole process, so tests put back
 * what they change.
 */
#include "sessionfixture.h"

#include "app/frmSplash.h"
#include "app/startup.h"
#include "database/demodata.h"
#include "mainwindow/frmSolvanta.h"
#include "mainwindow/mainLists.h"
#include "platform/components/benefittypes.h"
#include "platform/components/buildfile.h"
#include "platform/components/claiminfo.h"
#include "platform/components/lookups.h"
#include "platform/components/patientlib.h"
#include "platform/components/pickers.h"
#include "platform/ui/flexgrid.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

class MainShell : public apptest::SessionTest
{
protected:
    void TearDown() override
    {
        if (mainWindowExists())
            releaseMainWindow();
        // A splash left in lock mode would stay in the way of the next test; without a form type
        // it can close.
        ui::single<frmSplash>().setFormType(QString());
        ui::releaseScreens();
        // The base class goes last, after the windows that work with its session are released.
        apptest::SessionTest::TearDown();
    }
};

TEST_P(MainShell, has_five_tabs_six_status_panels_and_the_lock_entry)
{
    frmSolvanta &w = mainWindow();
    EXPECT_EQ(w.findChild<QTabWidget *>(QStringLiteral("ssTabMed"))->count(), 5);
    EXPECT_EQ(w.statusBar()->findChildren<QLabel *>().size(), 6);
    EXPECT_EQ(w.mnuLock->text(), QStringLiteral("&Lock"));
    EXPECT_TRUE(w.windowTitle().startsWith(QStringLiteral("ZELKRA PhilHealth v.")));
    w.setIdNum(QStringLiteral("1001"));
    // Choosing a claim in the window also sets the number that the rest of the program reads from
    // app::run().
    EXPECT_EQ(app::run().CurrentIdNum, QStringLiteral("1001"));
}

TEST_P(MainShell, answering_no_to_the_close_question_keeps_the_program_running)
{
    frmSolvanta &w = mainWindow();
    w.show();
    // The answer must be waiting before close(), which asks its question and acts on the reply
    // before it returns.
    messages.answer(ui::Answer::No);
    w.close();
    ASSERT_EQ(messages.shownCount(), 1);
    EXPECT_EQ(messages.last().text, QStringLiteral("Are you sure to close the Solvanta program?"));
    EXPECT_EQ(messages.last().title, QStringLiteral("MESSAGE"));
    EXPECT_EQ(messages.last().style, ui::Question | ui::YesNo);
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(app::sessionConnected());
    // Hides the window and does not close it, since closing would ask the question again.
    w.hide();
}

TEST_P(MainShell, answering_yes_shuts_down_and_releases_the_session)
{
    frmSolvanta &w = mainWindow();
    w.show();
    messages.answer(ui::Answer::Yes);
    w.close();
    EXPECT_FALSE(w.isVisible());
    // Closing with Yes drops the session altogether; after No it stays connected.
    EXPECT_FALSE(app::hasSession());
}

TEST_P(MainShell, lock_shows_the_splash_as_the_lock_screen)
{
    frmSolvanta &w = mainWindow();
    support::ModalScript modal;
    QString type;
    modal.then([&](QDialog &d) {
        // Reads the form type before clearing it, because the dialog must be free to close for
        // trigger() to return.
        type = static_cast<frmSplash &>(d).FormType();
        static_cast<frmSplash &>(d).setFormType(QString()); // let the test close it
    });
    w.mnuLock->trigger();
    EXPECT_EQ(modal.shownNames(), QStringList{QStringLiteral("frmSplash")});
    EXPECT_EQ(type, QStringLiteral("StandBy"));
}

TEST_P(MainShell, returned_claims_timer_asks_nothing_while_the_session_is_not_signed_in)
{
    frmSolvanta &w = mainWindow();
    // A session object exists but nobody has signed in to it, so the handler has to check more
    // than whether there is a session.
    app::setSession(std::make_unique<UserSession::clsSessionUser>()); // as after a failed UNLOCK
    // Calls the handler directly, so the test does not wait for the timer.
    EXPECT_NO_THROW(w.TimerRTH_Timer());
    EXPECT_EQ(messages.shownCount(), 0);
}

TEST_P(MainShell, the_program_starts_on_the_demonstration_database_with_the_real_window)
{
    apptest::startOnDemo(cn(), QStringLiteral("CLERK"), QStringLiteral("clerk123"));
    ASSERT_TRUE(mainWindowExists());
    frmSolvanta &w = mainWindow();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.sbPanels[1]->text(), QStringLiteral("MR"));
    EXPECT_EQ(app::clientCode(), QStringLiteral("DEMO"));
    EXPECT_EQ(app::run().Company, QStringLiteral("MERCY VALLEY GENERAL HOSPITAL"));
    EXPECT_FALSE(ui::single<frmSplash>().isVisible());
    messages.answer(ui::Answer::Yes);
    w.close();
    EXPECT_FALSE(app::hasSession());
    // Start-up filled these process-wide parts; default ones keep them from reaching later tests.
    app::startupParts() = app::StartupParts{};
}

// The program's own start: the start-up opens the run's connection (the test lends none),
// CLERK signs in, locks, and ADMIN unlocks. Every component that took the connection at start
// must still work: the lists, the claim record, the look-ups and the hospital account search.
TEST_P(MainShell, after_unlock_as_another_user_every_list_and_the_claim_record_load)
{
    apptest::startOnDemo(cn(), QStringLiteral("CLERK"), QStringLiteral("clerk123"));
    ASSERT_TRUE(mainWindowExists());
    db::Connection *run = app::runConnection();
    ASSERT_NE(run, nullptr);
    // Makes sure that the program opened its own connection. If it had borrowed the test's, the
    // checks after the unlock would prove little.
    EXPECT_NE(run, &cn());
    {
        support::ModalScript modal;
        // The steps run in the order the dialogs appear: first the lock screen, where cmdExit is
        // clicked, then the sign-in as the other user.
        modal.then([](QDialog &d) { support::child<QPushButton>(d, QStringLiteral("cmdExit"))->click(); });
        modal.then(apptest::signIn(QStringLiteral("ADMIN"), QStringLiteral("admin123")));
        mainWindow().mnuLock_Click();
    }
    ASSERT_TRUE(app::sessionConnected());
    EXPECT_EQ(app::session().EmployeeCode(), QStringLiteral("ADMIN"));
    // Unlocking must keep the same connection object. Components that took its address at start
    // would otherwise be left with one that is no longer in use.
    EXPECT_EQ(&app::session().SQLConnection(), run);
    ASSERT_TRUE(run->isOpen());

    frmSolvanta &w = mainWindow();
    for (int tab = 0; tab < 5; ++tab)
        EXPECT_NO_THROW(w.lists->LoadLists(tab)) << tab;
    EXPECT_GT(w.lists->list(0)->Rows(), 1);
    w.lists->LoadSubReceivableList(QStringLiteral("100001"));
    // An error may be shown in a message box without being thrown, so the absence of messages is
    // checked as well.
    EXPECT_EQ(messages.shownCount(), 0) << messages.last().text.toStdString();

    ClaimInfo &claim = ClaimInfo::instance();
    EXPECT_FALSE(claim.PatientConfinementList(QStringLiteral("100001")).Eof());
    EXPECT_FALSE(claim.ConfinedPatientList(QString()).Eof());
    // An ASSERT, because the diagnosis list on the next line is that of the claim loaded here.
    ASSERT_TRUE(claim.Load(QStringLiteral("2008000101")));
    EXPECT_EQ(claim.Diagnosis().FinalList().Count(), 1);
    EXPECT_TRUE(DoctorLookup::instance().Find(QStringLiteral("D001")));
    EXPECT_TRUE(BenefitTypes::instance().Load(QStringLiteral("1")));
    EXPECT_TRUE(PatientLib::clsPatient::instance().Admission().OpenAdmission(QStringLiteral("2008000101")));
    EXPECT_TRUE(CodeFinder::clsCodeSearch::instance().SearchListing(3, QStringLiteral("C001")));

    messages.answer(ui::Answer::Yes);
    w.close();
    EXPECT_FALSE(app::hasSession());
    app::startupParts() = app::StartupParts{};
}

// Lock, then UNLOCK as another user: the status bar names whoever is signed in now, whose rights
// the main window applied.
TEST_P(MainShell, the_status_bar_shows_the_initials_of_the_user_who_unlocked)
{
    apptest::startOnDemo(cn(), QStringLiteral("CLERK"), QStringLiteral("clerk123"));
    ASSERT_TRUE(mainWindowExists());
    frmSolvanta &w = mainWindow();
    EXPECT_EQ(w.sbPanels[1]->text(), QStringLiteral("MR")); // the demo clerk, MARIA REYES
    // Shared ownership, because the function below stays in the process-wide start-up parts and
    // could outlive this test's local variables if an ASSERT returned early.
    auto rightsFor = std::make_shared<QStringList>();
    // Put in place after CLERK has signed in, so the list records only what the unlock does. A
    // single ADMIN in it shows that the rights were applied once and with the new session already
    // set.
    app::startupParts().menuProcedures[0] = [rightsFor] { *rightsFor << app::session().EmployeeCode(); };
    {
        support::ModalScript modal;
        modal.then([](QDialog &d) { support::child<QPushButton>(d, QStringLiteral("cmdExit"))->click(); });
        modal.then(apptest::signIn(QStringLiteral("ADMIN"), QStringLiteral("admin123")));
        w.mnuLock_Click();
    }
    ASSERT_EQ(app::session().EmployeeCode(), QStringLiteral("ADMIN"));
    EXPECT_EQ(w.sbPanels[1]->text(), QStringLiteral("SA"));      // the demo administrator's initials
    EXPECT_EQ(*rightsFor, QStringList{QStringLiteral("ADMIN")}); // the rights were applied once, for ADMIN

    messages.answer(ui::Answer::Yes);
    w.close();
    // Also removes the recording function installed above.
    app::startupParts() = app::StartupParts{};
}

INSTANTIATE_TEST_SUITE_P(Db, MainShell, support::backends(), support::backendName);

} // namespace
