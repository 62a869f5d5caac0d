/*
 * Takes the program through its start, its lock screen and its shutdown, with ModalScript
 * hand-offs answering the dialogs. StartUp puts a FakeMain in app::startupParts() in place of the
 * real main window, and its log shows in which order start-up loaded the window, ran the menu
 * procedures and set the options. Locked begins where a successful start ends and shows the same
 * splash screen again as a lock. The splash, the session and the start-up parts are shared by the
 * whole program, so SetUp and TearDown put them back around each test.
 */
#include "sessionfixture.h"

#include "app/frmSplash.h"
#include "app/startup.h"
#include "database/demodata.h"
#include "platform/components/zelkra.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QWidget>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using support::child;

// A main window that records what start-up asks of it.
class FakeMain final : public app::MainShell
{
public:
    QWidget *window() override { return &widget; }
    void EnableDisableOptions(int tab) override { log << QStringLiteral("EnableDisableOptions(%1)").arg(tab); }
    int currentTab() const override { return tab; }

    // Stands for the window on the screen: isVisible() tells whether start-up showed it, and tests
    // that got that far hide it again.
    QWidget widget;
    QStringList log;
    // The answer of currentTab(). Locked sets it to 3, so that EnableDisableOptions(3) after an
    // unlock cannot be mistaken for the EnableDisableOptions(0) of the start.
    int tab = 0;
};

class StartUp : public apptest::SessionTest
{
protected:
    void SetUp() override
    {
        apptest::SessionTest::SetUp();
        if (IsSkipped())
            return;
        // All three users hold rights A and S and differ in department: 8, 00 and 3. CLERK and
        // HEAD pass an initial and so also get a row in tbPasswordMaster; NURSE passes none, and
        // addUser leaves that row out.
        addUser(QStringLiteral("CLERK"), QStringLiteral("clerk1"), QStringLiteral("8"), QStringLiteral("A"),
                QStringLiteral("S"), QStringLiteral("Santos"), QStringLiteral("CS"));
        addUser(QStringLiteral("HEAD"), QStringLiteral("head1"), QStringLiteral("00"), QStringLiteral("A"),
                QStringLiteral("S"), QStringLiteral("Lim"), QStringLiteral("HL"));
        addUser(QStringLiteral("NURSE"), QStringLiteral("nurse1"), QStringLiteral("3"), QStringLiteral("A"),
                QStringLiteral("S"));
        // SessionTest has already signed EMP1 in. That session is dropped, because these tests
        // need the sign-in to be made by start-up itself.
        app::setSession(nullptr);
        app::StartupParts &parts = app::startupParts();
        parts = app::StartupParts{};
        // The window is made at the first request and the same one is returned later, so "load at
        // progress" is logged once. The fixture keeps the ownership; start-up gets a bare pointer.
        parts.mainWindow = [this]() -> app::MainShell * {
            if (!m_main) {
                m_main = std::make_unique<FakeMain>();
                m_main->log << QStringLiteral("load at progress %1").arg(ui::single<frmSplash>().pb->value());
            }
            return m_main.get();
        };
        // Each procedure takes i by value and logs it from 1, with the user signed in at the
        // moment of the call: i = 0 gives "menu1 by CLERK". They write through m_main, so they may
        // only run after the main window was requested.
        for (int i = 0; i < 4; ++i)
            parts.menuProcedures[size_t(i)] = [this, i] {
                m_main->log << QStringLiteral("menu%1 by %2").arg(i + 1).arg(app::session().EmployeeCode());
            };
    }
    void TearDown() override
    {
        // The form type is cleared first because a splash left in its StandBy form refuses to
        // close. The parts are emptied before m_main goes, since their lambdas use it.
        ui::single<frmSplash>().setFormType(QString());
        ui::releaseScreens();
        app::startupParts() = app::StartupParts{};
        m_main.reset();
        apptest::SessionTest::TearDown();
    }

    // A hand-off that signs in at the login dialog.
    static std::function<void(QDialog &)> signIn(const QString &user, const QString &password)
    {
        return [user, password](QDialog &d) {
            child<QLineEdit>(d, QStringLiteral("txtUserID"))->setText(user);
            child<QLineEdit>(d, QStringLiteral("txtPassword"))->setText(password);
            child<QPushButton>(d, QStringLiteral("cmdOK"))->click();
        };
    }
    void components(std::vector<app::ComponentConnect> calls) { app::startupParts().components = std::move(calls); }
    // Eleven components that connect, with one replaced.
    static std::vector<app::ComponentConnect> allConnectBut(int index, app::ComponentConnect replacement)
    {
        std::vector<app::ComponentConnect> calls(11, [](db::Connection &) { return true; });
        // The index counts from 0 and must lie between 0 and 10; the element is reached without a
        // bounds check.
        calls[size_t(index)] = std::move(replacement);
        return calls;
    }

    frmSplash &splash() { return ui::single<frmSplash>(); }
    // Stays null until start-up asks for the main window, so a null after modTemp::Main() means
    // that the start ended before that point.
    std::unique_ptr<FakeMain> m_main;
};

TEST_P(StartUp, cancelling_the_login_ends_with_nothing_shown)
{
    support::ModalScript modal; // no hand-off: the login dialog is closed as Cancel
    modTemp::Main();
    EXPECT_EQ(modal.shownCount(), 1);
    EXPECT_FALSE(app::sessionConnected());
    EXPECT_EQ(m_main, nullptr);
    // Looks at every top-level widget of the application, so a splash left open would fail here as
    // well.
    for (QWidget *w : QApplication::topLevelWidgets())
        EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
    EXPECT_EQ(messages.shownCount(), 0);
}

TEST_P(StartUp, a_database_that_cannot_be_reached_is_named_with_its_setting_and_no_login_shows)
{
    // Nothing normally listens on port 1 of the local machine, so the connection fails. The
    // password is a recognisable word, which lets the test check that the error text does not
    // repeat it.
    platform::InstallationSettings unreachable = apptest::testSettings(db::Config::postgresFromKeywords(
        QStringLiteral("host=127.0.0.1 port=1 dbname=none user=nobody password=not-shown")));
    app::setInstallation(unreachable);
    support::ModalScript modal;
    try {
        modTemp::Main();
        FAIL() << "start-up went on without a database";
    } catch (const db::Error &e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("Database/Host"))) << e.message().toStdString();
        EXPECT_FALSE(e.message().contains(QStringLiteral("not-shown")));
    }
    // No dialog was opened, so the connection is tried before the user is asked for anything.
    EXPECT_EQ(modal.shownCount(), 0);
    EXPECT_FALSE(app::sessionConnected());
}

TEST_P(StartUp, a_user_of_another_department_is_refused_and_may_try_again)
{
    support::ModalScript modal;
    // One hand-off makes all three tries, because a refused sign-in leaves the same dialog open.
    // The third try closes it.
    modal.then([](QDialog &d) {
        signIn(QStringLiteral("NURSE"), QStringLiteral("nurse1"))(d);
        EXPECT_TRUE(d.isVisible());
        signIn(QStringLiteral("CLERK"), QStringLiteral("wrong"))(d);
        EXPECT_TRUE(d.isVisible());
        signIn(QStringLiteral("CLERK"), QStringLiteral("clerk1"))(d);
    });
    modTemp::Main();
    // Two refusals give two messages, and CLERK's wrong password brings the same department text
    // as NURSE's wrong department.
    EXPECT_EQ(messages.texts(), QStringList(2, QStringLiteral("Invalid User! Please verify your department!")));
    ASSERT_TRUE(app::sessionConnected());
    EXPECT_EQ(app::session().EmployeeCode(), QStringLiteral("CLERK"));
    EXPECT_EQ(app::session().Initial(), QStringLiteral("CS"));
    EXPECT_EQ(app::session().ServerPassword(), QString());
}

TEST_P(StartUp, a_successful_start_loads_settings_then_the_main_window_then_the_rights)
{
    exec(QStringLiteral("INSERT INTO Patient_Data.tbHospitalInfo (Company, ClientName) VALUES ('General', 'ZQ')"));
    support::ModalScript modal;
    modal.then(signIn(QStringLiteral("CLERK"), QStringLiteral("clerk1")));
    modTemp::Main();
    ASSERT_NE(m_main, nullptr);
    // The order is the point: the window is loaded with the bar at 12, then come the four menu
    // procedures, then the options. CLERK in the menu entries shows that the session already
    // stands when the rights are applied.
    EXPECT_EQ(m_main->log, (QStringList{QStringLiteral("load at progress 12"), QStringLiteral("menu1 by CLERK"),
                                        QStringLiteral("menu2 by CLERK"), QStringLiteral("menu3 by CLERK"),
                                        QStringLiteral("menu4 by CLERK"), QStringLiteral("EnableDisableOptions(0)")}));
    EXPECT_EQ(app::clientCode(), QStringLiteral("ZQ"));
    EXPECT_FALSE(splash().isVisible());
    EXPECT_TRUE(m_main->widget.isVisible());
    EXPECT_EQ(app::session().SQLConnection().CommandTimeout(), 120);
    // The signed-in user must also reach this shared component object, which is held apart from
    // app::session().
    EXPECT_EQ(ZelkraClasses::clsZelkra::instance().ZelkraUser.EmployeeCode, QStringLiteral("CLERK"));
    m_main->widget.hide();
}

TEST_P(StartUp, a_component_answering_no_leaves_the_progress_and_shows_exit)
{
    components(allConnectBut(4, [](db::Connection &) { return false; })); // ZipPicker
    support::ModalScript modal;
    modal.then(signIn(QStringLiteral("CLERK"), QStringLiteral("clerk1")));
    modTemp::Main();
    EXPECT_EQ(m_main, nullptr);
    EXPECT_TRUE(splash().isVisible());
    // Four components connected before the one at index 4 answered no, and the bar stands one
    // further, at 5.
    EXPECT_EQ(splash().pb->value(), 5);
    EXPECT_FALSE(splash().pb->isHidden());
    EXPECT_EQ(splash().lblLoad->text(), QStringLiteral("               Loading..."));
    EXPECT_TRUE(splash().cmdExit->isVisible());
    EXPECT_EQ(splash().cmdExit->text(), QStringLiteral("EXIT"));
    // A component's no is reported by the splash alone, which stays open with its EXIT button; no
    // message box appears.
    EXPECT_EQ(messages.shownCount(), 0);
    splash().cmdExit->click();
    EXPECT_FALSE(splash().isVisible());
}

TEST_P(StartUp, a_component_raising_an_error_is_named_on_the_splash)
{
    struct Case
    {
        int index;
        const char *label;
    };
    // The components in the list carry no names, so the label follows from the position: a throw
    // at index 0 must name ClassSolvanta.dll, one at index 10 RVSZelkra.dll. The cases cover the
    // first and last of the eleven places and one between.
    for (const Case &c : {Case{4, "PostalCodeList.dll was not able to connect to server."},
                          Case{0, "ClassSolvanta.dll was not able to connect to server."},
                          Case{10, "RVSZelkra.dll was not able to connect to server."}}) {
        components(allConnectBut(c.index, [](db::Connection &) -> bool { throw std::runtime_error("refused"); }));
        // ConnectLibraries is called directly, without the login of modTemp::Main(), so the test
        // has to supply the signed-in session.
        app::setSession(UserSession::clsSessionUser::signedIn(cn(), QStringLiteral("EMP1")));
        frmSplash &s = splash();
        s.setFormType(QString());
        s.show();
        // The answer has three states: true when the components connected, false for instance
        // without a signed-in session, and empty when a component threw. A caller must not treat
        // empty like false, as the splash then shows the label instead of the bar.
        const std::optional<bool> answer = modTemp::ConnectLibraries(s);
        EXPECT_FALSE(answer.has_value()) << c.label;
        EXPECT_EQ(s.lblLoad->text().toStdString(), c.label);
        EXPECT_TRUE(s.pb->isHidden());
        s.close();
        // The error hid the bar, and the next case uses the same splash, so the bar is shown again
        // by hand.
        s.pb->setVisible(true);
    }
}

TEST_P(StartUp, the_chain_answers_false_without_a_signed_in_session)
{
    int calls = 0;
    // The first component would connect if asked, since ++calls > 0 is true. A count of 0
    // therefore means that the chain stopped before it.
    components(allConnectBut(0, [&](db::Connection &) { return ++calls > 0; }));
    // A session object exists here but nobody has signed in on it, which is a different state from
    // having no session.
    app::setSession(std::make_unique<UserSession::clsSessionUser>());
    splash().load();
    EXPECT_EQ(modTemp::ConnectLibraries(splash()), std::optional<bool>(false));
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(splash().pb->value(), 0);
}

TEST_P(StartUp, the_standard_components_connect_to_the_demonstration_database)
{
    // Removes the users added by SetUp, so that the demonstration users are the only ones in these
    // two tables.
    exec(QStringLiteral("DELETE FROM Password.tbPasswordMain"));
    exec(QStringLiteral("DELETE FROM Password.tbPasswordMaster"));
    database::fillDemoData(cn(), [](const QString &password) {
        return modEncryption::PasswordCipher(QStringLiteral("E"), apptest::TestKey, password, apptest::TestStart);
    });
    components(app::standardComponents());
    app::setSession(UserSession::clsSessionUser::signedIn(cn(), QStringLiteral("EMP1")));
    splash().load();
    EXPECT_EQ(modTemp::ConnectLibraries(splash()), std::optional<bool>(true));
    EXPECT_EQ(splash().pb->value(), 12);
    // SetUp puts no closePatientConnection into the parts, so the test closes the patient
    // connection itself.
    app::closeStandardPatientConnection();
}

TEST_P(StartUp, a_new_database_starts_once_its_membership_types_are_filled)
{
    // A new server: the schemas and the users, no demonstration rows, no settings, no menu rows.
    exec(QStringLiteral("DELETE FROM Solvanta.tbMedType"));
    components(app::standardComponents());
    {
        // The block ends this script before the second start creates its own.
        support::ModalScript modal;
        modal.then(signIn(QStringLiteral("CLERK"), QStringLiteral("clerk1")));
        modTemp::Main();
    }
    EXPECT_EQ(m_main, nullptr);
    EXPECT_TRUE(splash().isVisible());
    EXPECT_EQ(splash().pb->value(), 6); // the membership types' component answered false
    EXPECT_TRUE(splash().cmdExit->isVisible());
    app::closeStandardPatientConnection();
    splash().close();

    EXPECT_TRUE(database::holdsPatientsOrUsers(cn())); // the fill tool would refuse this database
    database::fillReferenceRows(cn());
    database::fillReferenceRows(cn()); // a second fill adds nothing
    // The table was emptied above, so the six rows come from the fill; a second fill that added
    // its rows again would give 12.
    EXPECT_EQ(db::toInt(cn().Open(QStringLiteral("SELECT COUNT(*) FROM Solvanta.tbMedType")).value(0, 0)), 6);
    {
        support::ModalScript modal;
        modal.then(signIn(QStringLiteral("CLERK"), QStringLiteral("clerk1")));
        modTemp::Main();
    }
    ASSERT_NE(m_main, nullptr);
    EXPECT_TRUE(m_main->widget.isVisible());
    EXPECT_EQ(messages.shownCount(), 0);
    m_main->widget.hide();
    app::closeStandardPatientConnection();
}

// Starts each test with CLERK signed in, the main window made and its log emptied, so that later
// entries come from the lock or the unlock.
class Locked : public StartUp
{
protected:
    void SetUp() override
    {
        StartUp::SetUp();
        if (IsSkipped())
            return;
        support::ModalScript modal;
        modal.then(signIn(QStringLiteral("CLERK"), QStringLiteral("clerk1")));
        modTemp::Main();
        // A fatal failure in SetUp keeps the test body from running, so the tests may use m_main
        // without checking it.
        ASSERT_NE(m_main, nullptr);
        m_main->log.clear();
        m_main->tab = 3;
    }
    // Shows the splash as a lock screen. The first hand-off acts on the lock itself, the second
    // answers the login that unlocking opens; without a second one that login is cancelled. The
    // lock can still be on the screen when this returns, as after a failed unlock.
    void lock(std::function<void(QDialog &)> onLockScreen, std::function<void(QDialog &)> atLogin = {})
    {
        support::ModalScript modal;
        modal.then(std::move(onLockScreen));
        if (atLogin)
            modal.then(std::move(atLogin));
        frmSplash &s = splash();
        s.setFormType(QStringLiteral("StandBy"));
        // As the main window does when it locks: the new user's rights on the tab in front.
        const QMetaObject::Connection rights =
            QObject::connect(&s, &frmSplash::unlocked, [this] { app::applyMenuRights(m_main->currentTab()); });
        ui::showModal(s);
        // The splash outlives this call. A connection left behind would apply the rights twice at
        // the next unlock and would keep a pointer to a finished test.
        QObject::disconnect(rights);
    }
};

TEST_P(Locked, unlocking_as_another_user_applies_that_users_rights)
{
    bool lockShown = false;
    lock(
        [&](QDialog &d) {
            EXPECT_TRUE(child<QLabel>(d, QStringLiteral("lblLoad"))->isHidden());
            EXPECT_TRUE(child<QProgressBar>(d, QStringLiteral("pb"))->isHidden());
            auto *unlock = child<QPushButton>(d, QStringLiteral("cmdExit"));
            EXPECT_EQ(unlock->text(), QStringLiteral("UNLOCK"));
            // Proves that the hand-off ran; otherwise its checks could be passed over unnoticed.
            lockShown = true;
            unlock->click();
        },
        signIn(QStringLiteral("HEAD"), QStringLiteral("head1")));
    EXPECT_TRUE(lockShown);
    EXPECT_FALSE(splash().isVisible());
    EXPECT_EQ(app::session().EmployeeCode(), QStringLiteral("HEAD"));
    // There is no new "load at progress" entry: unlocking keeps the existing window and only
    // applies the rights again, now for HEAD and on tab 3.
    EXPECT_EQ(m_main->log, (QStringList{QStringLiteral("menu1 by HEAD"), QStringLiteral("menu2 by HEAD"),
                                        QStringLiteral("menu3 by HEAD"), QStringLiteral("menu4 by HEAD"),
                                        QStringLiteral("EnableDisableOptions(3)")}));
    m_main->widget.hide();
}

TEST_P(Locked, a_failed_unlock_keeps_the_lock_screen_which_cannot_be_closed_otherwise)
{
    lock([](QDialog &d) {
        child<QPushButton>(d, QStringLiteral("cmdExit"))->click(); // login cancelled
        EXPECT_TRUE(d.isVisible());
        EXPECT_FALSE(app::sessionConnected()); // timers skip their queries now
        // Closing the window, pressing Escape and rejecting the dialog are three separate ways
        // out, and none may lift the lock.
        d.close();
        support::pressEscape(&d);
        d.reject();
        EXPECT_TRUE(d.isVisible());
    });
    EXPECT_TRUE(splash().isVisible());
    // An empty log means that unlocked was not emitted, so no rights were applied for a failed
    // login.
    EXPECT_TRUE(m_main->log.isEmpty());
    // The form type must be cleared before close(), which has no effect while the splash is a
    // lock.
    splash().setFormType(QString());
    splash().close();
    m_main->widget.hide();
}

TEST_P(Locked, shut_down_closes_the_sessions_connection_and_releases_it)
{
    bool closedPatient = false;
    bool released = false;
    app::startupParts().closePatientConnection = [&] { closedPatient = true; };
    // Checks two things in one flag: it becomes true only if the components are released at all
    // and the session is already gone by then.
    app::startupParts().releaseComponents = [&] { released = !app::hasSession(); };
    app::shutDown();
    EXPECT_TRUE(closedPatient);
    EXPECT_TRUE(released);
    EXPECT_FALSE(app::hasSession());
    m_main->widget.hide();
}

INSTANTIATE_TEST_SUITE_P(Db, StartUp, support::backends(), support::backendName);
// Locked inherits the fixture code of StartUp but not its tests, so it needs its own
// instantiation.
INSTANTIATE_TEST_SUITE_P(Db, Locked, support::backends(), support::backendName);

} // namespace
