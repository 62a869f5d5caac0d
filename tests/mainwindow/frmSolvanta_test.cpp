/*
 * Drives a real main window against a temporary database and checks what its menus, toolbar, lists
 * and timers do under given client codes, rights and rows. Settings that loading depends on are
 * made before open(), which builds the window and runs load(). The tests then act on it through
 * entry names, button numbers or its timer and click handlers. Screens the window would open can
 * be replaced by recorders that keep the request, while scripts stand in for message boxes and
 * modal screens. Run settings, rights and the session live outside the window, so the fixture
 * clears them on both sides of a test.
 */
#include "support/database.h"
#include "support/messages.h"
#include "support/screens.h"

#include "admin/UserSetting.h"
#include "admin/screens.h"
#include "app/clsSessionUser.h"
#include "app/hospitalsettings.h"
#include "mainwindow/frmSolvanta.h"
#include "mainwindow/mainLists.h"
#include "mainwindow/screenRequests.h"
#include "platform/components/claiminfo.h"
#include "platform/db/connection.h"
#include "platform/ui/flexgrid.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Members are destroyed in reverse order, so the database is declared first and outlives the
// window and the scripts. TearDown still drops the window by hand, because that has to happen
// before the session is taken away.
class MainWindow : public testing::Test
{
protected:
    void SetUp() override
    {
        // The run state is cleared before the session is set, so that the reset cannot undo the
        // sign-in. The session and the claim information both work on the temporary database's
        // connection.
        app::resetRun();
        admin::rightFlags().clear();
        app::setSession(UserSession::clsSessionUser::signedIn(db.cn(), QStringLiteral("EMP1")));
        ClaimInfo::instance().Connect(db.cn());
        // These two rows, together with the ALL entry, are the three items the type filter shows
        // after loading.
        db.cn().Execute(QStringLiteral("INSERT INTO Solvanta.tbMedType (Code, Name) VALUES (1, 'SSS'), (2, 'GSIS')"));
    }
    void TearDown() override
    {
        // The recorders registered by record() capture this fixture, so their names must be freed
        // before it is destroyed.
        for (const screens::Name name : registered)
            screenRequests::unregisterScreen(name);
        // The window goes while the session and the connection still exist; the session is set to
        // null only afterwards.
        window.reset();
        ui::releaseScreens();
        admin::rightFlags().clear();
        app::setSession(nullptr);
        app::resetRun();
    }
    frmSolvanta &open()
    {
        // The new window is built before the assignment destroys the old one, so two would exist
        // for a moment. A test that opens a second window resets this pointer first.
        window = std::make_unique<frmSolvanta>();
        window->load();
        return *window;
    }
    // The window as a clerk sees it on a wide screen (the test screen is smaller than the
    // window's opening size, which would maximise it and fold the toolbar's end away).
    frmSolvanta &shown()
    {
        frmSolvanta &w = open();
        w.setWindowState(Qt::WindowNoState);
        w.resize(1800, 900);
        w.show();
        QCoreApplication::processEvents();
        return w;
    }
    // Replaces a screen with a recorder: the request goes into opened and the caller is answered
    // with true, so no real screen is built. The name is also noted in registered, from which
    // TearDown frees it.
    void record(screens::Name screen)
    {
        registered.push_back(screen);
        screenRequests::registerScreen(screen, [this](const screenRequests::Request &r) {
            opened.push_back(r);
            return screenRequests::Result{true, {}};
        });
    }
    // Rights are flags outside the window. A test that grants one after opening then changes the
    // tab or calls EnableDisableOptions, so that the window works out its states again.
    void grant(admin::RightFlag flag) { admin::rightFlags().set(flag, true); }

    support::TempDatabase db;
    support::MessageScript messages;
    support::ModalScript modals; // a real modal screen would wait for a user
    std::unique_ptr<frmSolvanta> window;
    std::vector<screenRequests::Request> opened;
    std::vector<screens::Name> registered;
};

TEST_F(MainWindow, has_every_entry_of_the_menu_table)
{
    open();
    EXPECT_EQ(admin::missingMenuEntries(admin::MenuWindow::Main), QStringList{});
}

TEST_F(MainWindow, loading_fills_the_type_filter_and_applies_the_client_rules)
{
    frmSolvanta &w = open();
    QComboBox *type = support::child<QComboBox>(w, QStringLiteral("cmbType"));
    ASSERT_EQ(type->count(), 3);
    EXPECT_EQ(type->itemText(0), QStringLiteral("ALL"));
    EXPECT_EQ(type->itemText(2), QStringLiteral("GSIS"));
    EXPECT_EQ(type->currentIndex(), 0);
    EXPECT_TRUE(w.windowTitle().startsWith(QStringLiteral("ZELKRA PhilHealth v.")));
    // The window is never shown here, so isVisible() would be false for every child widget
    // whatever the client rules did; isHidden() tells whether this button itself is hidden. Menu
    // entries are actions with a visible flag of their own, so isVisible() serves for them.
    EXPECT_TRUE(support::child<QPushButton>(w, QStringLiteral("cmdPrintCM"))->isHidden());
    EXPECT_FALSE(w.entry(QStringLiteral("mnuSlashing"))->isVisible());
    EXPECT_FALSE(w.entry(QStringLiteral("mnuReason"))->isEnabled());
    EXPECT_FALSE(w.TimerRTH->isActive());
    EXPECT_FALSE(w.btnRTHAction->isVisible());
    EXPECT_EQ(w.lists->list(0)->Rows(), 2) << "loading loads no list";
}

TEST_F(MainWindow, zpof_sees_print_cm_and_tqrw_the_pharmacy_slashing)
{
    app::run().ClientCode = QStringLiteral("ZPOF");
    EXPECT_FALSE(support::child<QPushButton>(open(), QStringLiteral("cmdPrintCM"))->isHidden());
    // The client rules are applied while loading, so a new client code needs a new window, and the
    // old one is dropped first.
    window.reset();
    app::run().ClientCode = QStringLiteral("TQRW");
    frmSolvanta &w = open();
    EXPECT_TRUE(support::child<QPushButton>(w, QStringLiteral("cmdPrintCM"))->isHidden());
    EXPECT_TRUE(w.entry(QStringLiteral("mnuSlashing"))->isVisible());
}

TEST_F(MainWindow, toolbar_and_menus_follow_the_tab_and_the_rights)
{
    grant(admin::RightFlag::UnderpaymentReason);
    grant(admin::RightFlag::PaymentEntry);
    grant(admin::RightFlag::TransmittalReport);
    frmSolvanta &w = open();
    w.ssTabMed->setCurrentIndex(4);
    EXPECT_TRUE(w.button(7)->isEnabled());
    EXPECT_TRUE(w.entry(QStringLiteral("mnuPaymentEntry"))->isEnabled());
    EXPECT_FALSE(w.button(11)->isEnabled()) << "button 11 follows the Claim Form II right";
    EXPECT_FALSE(w.entry(QStringLiteral("mnuSolvantaClaim"))->isEnabled());
    EXPECT_TRUE(w.entry(QStringLiteral("mnuReason"))->isEnabled());
    EXPECT_TRUE(w.button(12)->isEnabled());
    EXPECT_FALSE(w.button(5)->isEnabled());
    EXPECT_FALSE(w.button(1)->isEnabled()) << "Manual Posting has nothing behind it";
    // The rights are unchanged here, only the tab differs: button 7 and mnuReason go off while
    // button 12 stays on. This separates what depends on the list from what depends on the right
    // alone.
    w.ssTabMed->setCurrentIndex(1);
    EXPECT_FALSE(w.entry(QStringLiteral("mnuReason"))->isEnabled());
    EXPECT_FALSE(w.button(7)->isEnabled());
    EXPECT_TRUE(w.button(12)->isEnabled());
    EXPECT_TRUE(w.ssTabMed->widget(1)->isEnabled());
    EXPECT_FALSE(w.ssTabMed->widget(4)->isEnabled());

    // Granted while tab 1 is current, so that going to tab 4 is a real change. Setting a tab
    // widget to the index it already has emits no change signal.
    grant(admin::RightFlag::ClaimFormII);
    w.ssTabMed->setCurrentIndex(4);
    EXPECT_TRUE(w.button(11)->isEnabled());
    EXPECT_TRUE(w.entry(QStringLiteral("mnuSolvantaClaim"))->isEnabled());
}

TEST_F(MainWindow, zq_data_entry_on_list_b_needs_the_data_entry_right)
{
    app::run().ClientCode = QStringLiteral("ZQ");
    frmSolvanta &w = open();
    // Called directly with the list's index, before and after the grant, so the right is the only
    // difference between the two results.
    w.EnableDisableOptions(0);
    EXPECT_FALSE(w.button(3)->isEnabled());
    grant(admin::RightFlag::DataEntry);
    w.EnableDisableOptions(0);
    EXPECT_TRUE(w.button(3)->isEnabled());
    EXPECT_TRUE(w.entry(QStringLiteral("mnuSolvantaDataEntry"))->isEnabled());
}

TEST_F(MainWindow, the_therapy_boxes_show_on_the_toolbar_and_nothing_else_without_claims)
{
    frmSolvanta &w = shown();
    for (QCheckBox *box : {w.lists->chkHemo, w.lists->chkRT, w.lists->chkChemo})
        EXPECT_TRUE(box->isVisible()) << box->objectName().toStdString();
    EXPECT_FALSE(w.btnRTH->isVisible());
    EXPECT_FALSE(w.btnNotification->isVisible());
}

// The window opens wide enough for both blinking indicators: one that shows after opening stays
// on the toolbar instead of falling behind its extension button.
TEST_F(MainWindow, both_indicators_fit_on_the_toolbar_at_the_opening_width)
{
    frmSolvanta &w = open();
    w.setWindowState(Qt::WindowNoState);
    w.resize(w.openingWidth(), 700);
    w.show();
    // A widget placed on a toolbar is shown and hidden through its action, so the actions are
    // switched here and the buttons are checked after the toolbar has laid itself out.
    w.btnRTHAction->setVisible(true);
    w.btnNotificationAction->setVisible(true);
    QCoreApplication::processEvents();
    EXPECT_TRUE(w.btnRTH->isVisible());
    EXPECT_TRUE(w.btnNotification->isVisible());
    // The name is the one Qt gives the toolbar's own overflow button. The lookup yields null if no
    // such button is found, hence the ASSERT before it is used.
    auto *extension = w.tbSolvanta->findChild<QToolButton *>(QStringLiteral("qt_toolbar_ext_button"));
    ASSERT_NE(extension, nullptr);
    EXPECT_FALSE(extension->isVisible()) << "nothing behind the extension button";
}

TEST_F(MainWindow, a_tab_change_unticks_the_therapy_boxes_without_writing)
{
    frmSolvanta &w = open();
    w.lists->chkHemo->setChecked(true);
    w.ssTabMed->setCurrentIndex(2);
    EXPECT_FALSE(w.lists->chkHemo->isChecked());
}

TEST_F(MainWindow, auto_search_twice_leaves_the_search_buttons_enabled)
{
    frmSolvanta &w = open();
    QAction *autoSearch = w.entry(QStringLiteral("mnuAutoSearch"));
    autoSearch->trigger();
    EXPECT_TRUE(autoSearch->isChecked());
    EXPECT_FALSE(w.lists->cmdSearch[0]->isEnabled());
    autoSearch->trigger();
    EXPECT_FALSE(autoSearch->isChecked());
    // The other tabs' frames are disabled; the buttons' own state is what the entry set.
    for (QPushButton *b : w.lists->cmdSearch)
        EXPECT_FALSE(b->testAttribute(Qt::WA_ForceDisabled)) << b->objectName().toStdString();
}

TEST_F(MainWindow, returned_claims_show_a_blinking_button)
{
    // The setting and the tagged row must exist before the window opens, because loading decides
    // whether TimerRTH starts.
    app::hospital().isAllowShowRTHClaims = true;
    db.cn().Execute(QStringLiteral("INSERT INTO Solvanta.tbMedPatient (IDNum, isTagRTH) VALUES ('1001', 1)"));
    frmSolvanta &w = shown();
    EXPECT_TRUE(w.TimerRTH->isActive());
    EXPECT_EQ(w.TimerRTH->interval(), 55000);
    EXPECT_FALSE(w.btnRTH->isVisible());
    // The interval is 55 seconds, so the test calls the timer's handler itself instead of waiting.
    // That first call finds the tagged claim, shows the button and starts the blinking timer.
    w.TimerRTH_Timer();
    QCoreApplication::processEvents(); // the toolbar lays itself out
    EXPECT_TRUE(w.btnRTH->isVisible()) << "shown on the toolbar, not only set visible";
    EXPECT_TRUE(w.TimerImg2->isActive());
    QList<int> pictures;
    // Four ticks cover two full rounds, so the step from picture 2 back to 1 is checked as well as
    // the start.
    for (int i = 0; i < 4; ++i) {
        w.TimerImg2_Timer();
        pictures << w.btnRTH->property("picture").toInt();
    }
    EXPECT_EQ(pictures, (QList<int>{1, 2, 1, 2})) << "the last of the three pictures is never shown";
    // With no tagged row left, the next check has to hide the button and stop the blinking timer
    // too, or the timer would go on changing a hidden picture.
    db.cn().Execute(QStringLiteral("UPDATE Solvanta.tbMedPatient SET isTagRTH = 0"));
    w.TimerRTH_Timer();
    QCoreApplication::processEvents();
    EXPECT_FALSE(w.btnRTH->isVisible());
    EXPECT_FALSE(w.TimerImg2->isActive());
}

TEST_F(MainWindow, nearly_elapsed_claims_are_checked_at_load_and_after_their_list)
{
    app::hospital().isAllowShowElapsedClaims = true;
    // Counted back from the database server's date, not from the test machine's clock, so the
    // claim's age is 50 days by the server's reckoning.
    const QDateTime discharged(db.cn().serverNow().date().addDays(-50), QTime(9, 0));
    db.cn().Execute(QStringLiteral("INSERT INTO Solvanta.tbMedPatient (IDNum, DcrDate) VALUES ('1001', ?)"),
                    {discharged});
    record(screens::frmNearlyElapsedClaims);
    frmSolvanta &w = shown();
    EXPECT_TRUE(w.btnNotification->isVisible());
    EXPECT_TRUE(w.timerImg->isActive());
    // A TransDate takes the claim out of the nearly elapsed ones. The button is still showing from
    // the check at load, so its disappearance after the click proves that the check ran again once
    // the list had been opened.
    db.cn().Execute(QStringLiteral("UPDATE Solvanta.tbMedPatient SET TransDate = ?"), {discharged});
    w.btnNotification_Click();
    QCoreApplication::processEvents();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_FALSE(w.btnNotification->isVisible());
    EXPECT_FALSE(w.timerImg->isActive());
}

TEST_F(MainWindow, escape_asks_before_closing_and_no_keeps_it_open)
{
    frmSolvanta &w = open();
    w.show();
    // The answer is queued before the key press, because the question is asked while the key is
    // being handled.
    messages.answer(ui::Answer::No);
    QTest::keyClick(&w, Qt::Key_Escape);
    ASSERT_EQ(messages.shownCount(), 1);
    EXPECT_EQ(messages.last().text, QStringLiteral("Are you sure to close the Solvanta program?"));
    EXPECT_TRUE(w.isVisible());
    // hide() takes the window off the screen without a close event, so closing is not tried a
    // second time.
    w.hide();
}

TEST_F(MainWindow, print_cm_requests_the_credit_memo_of_a_flagged_row)
{
    app::run().ClientCode = QStringLiteral("ZPOF");
    db.cn().Execute(QStringLiteral("INSERT INTO Solvanta.tbMedPatient (IDNum, LastName, isCashMeds) VALUES "
                                   "('1001', 'ABAD', 1), ('1002', 'BONA', 0)"));
    db.cn().Execute(
        QStringLiteral("INSERT INTO Solvanta.tbMedActual (IDNum, DateComputed) VALUES ('1001', ?), ('1002', ?)"),
        {db.cn().serverNow(), db.cn().serverNow()});
    frmSolvanta &w = open();
    record(screens::frmView3);
    w.ssTabMed->setCurrentIndex(3);
    w.lists->LoadLists(3);
    // Row 1 is the first record, so row 2 is BONA, whose isCashMeds is 0. The unflagged row is
    // tried first, while opened is still empty; the flagged row then adds exactly one request.
    w.lists->list(3)->setRow(2);
    w.cmdPrintCM_Click();
    EXPECT_TRUE(opened.empty()) << "a row whose last column is not True prints nothing";
    w.lists->list(3)->setRow(1);
    // The handler was called directly above; clicking the button here also checks that it is
    // connected to it.
    support::child<QPushButton>(w, QStringLiteral("cmdPrintCM"))->click();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].properties.value(QStringLiteral("WhatReport")).toInt(), 18);
    EXPECT_EQ(opened[0].properties.value(QStringLiteral("IdNum")), QStringLiteral("1001"));
}

TEST_F(MainWindow, toolbar_button_3_runs_data_entry_like_its_menu)
{
    grant(admin::RightFlag::DataEntry);
    record(screens::frmDirect);
    db.cn().Execute(QStringLiteral("INSERT INTO Solvanta.tbMedPatient (IDNum, LastName) VALUES ('7D', 'ABAD')"));
    frmSolvanta &w = open();
    w.ssTabMed->setCurrentIndex(4);
    // The option is ticked before the list is loaded, so that the load takes it into account. No
    // row is picked afterwards: the number sent is that of the row the grid stands on after
    // loading.
    w.lists->optPT[2]->setChecked(true);
    w.lists->LoadLists(4);
    w.button(3)->trigger();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].screen, screens::frmDirect);
    EXPECT_EQ(opened[0].properties.value(QStringLiteral("IdNum")), QStringLiteral("7D"));
}

TEST_F(MainWindow, a_click_on_list_n_enables_both_claim_form_3_entries_again)
{
    db.cn().Execute(QStringLiteral("INSERT INTO Solvanta.tbMedPatient (IDNum, LastName) VALUES ('1001', 'ABAD')"));
    db.cn().Execute(QStringLiteral("INSERT INTO Solvanta.tbMedActual (IDNum, DateComputed) VALUES ('1001', ?)"),
                    {db.cn().serverNow()});
    // The server date lies before the forms date, the condition under which this entry opens the
    // recorded dialog. Both are set before the window loads.
    app::hospital().FormsImplementationDate = QDateTime(QDate(2010, 3, 1), QTime(0, 0));
    app::run().ServerDate = QDateTime(QDate(2009, 1, 1), QTime(0, 0));
    frmSolvanta &w = open();
    record(screens::frmClaimForm3);
    QAction *mcp = w.entry(QStringLiteral("mnuCF3MCP"));
    QAction *other = w.entry(QStringLiteral("mnuCF3NonMCP"));
    w.ssTabMed->setCurrentIndex(3);
    w.lists->LoadLists(3);
    mcp->trigger();
    EXPECT_FALSE(mcp->isEnabled());
    EXPECT_TRUE(other->isEnabled());
    ASSERT_EQ(opened.size(), 1u) << "before the forms date the Claim Form 3 dialog opens";
    EXPECT_EQ(opened[0].properties.value(QStringLiteral("IdNum")), QStringLiteral("1001"));
    // Emitting the grid's signal stands in for a mouse click on the list; it brings back the entry
    // that its own trigger had disabled.
    emit w.lists->list(3)->Click();
    EXPECT_TRUE(mcp->isEnabled());
}

} // namespace

namespace {

// The options of the rights subsystem open their screens from the main window.
TEST_F(MainWindow, hospital_information_and_signatories_open_from_options)
{
    admin::registerScreens(); // as the program's start-up does
    // These names were not registered through record(), so they are added by hand for TearDown to
    // free.
    registered.insert(registered.end(), {screens::frmHospInfo, screens::frmSignatory, screens::frmUserSetting});
    frmSolvanta &w = open();
    w.entry(QStringLiteral("mnuHospitalInfo"))->trigger();
    w.entry(QStringLiteral("mnuSignatories"))->trigger();
    EXPECT_EQ(modals.shownNames(), (QStringList{QStringLiteral("frmHospInfo"), QStringLiteral("frmSignatory")}));
}

} // namespace

namespace {

// A computation screen writes its progress into the window's first panel by name, and the name
// is free again once the window is gone.
TEST_F(MainWindow, other_screens_write_the_status_panel_by_name)
{
    frmSolvanta &w = open();
    screenRequests::open(
        {screens::frmSolvanta_Status, {{QStringLiteral("Text"), QStringLiteral("Saving ...")}}, false});
    // The panel is found by its object name, brackets included, so renaming it in the window
    // breaks this lookup.
    auto *panel = w.findChild<QLabel *>(QStringLiteral("sbPanel(1)"));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->text(), QStringLiteral("Saving ..."));
    // The name is not in registered, so the window's own end must free it; the next check would
    // otherwise still find it available.
    window.reset();
    EXPECT_FALSE(screenRequests::available(screens::frmSolvanta_Status));
}

} // namespace
