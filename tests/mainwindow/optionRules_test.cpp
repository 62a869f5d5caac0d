/*
 * Pins down how a tab index, a short text and a set of rights turn into the enabled state of the
 * main window's commands and tab entries. optionsForTab and tabEntries are called as plain
 * functions on values, so no window, session or database takes part. The cases go from a full set
 * of rights, where the tab decides, to an empty one, where nothing is on, and then to single
 * rights that must not leak into other commands.
 */
#include "mainwindow/optionRules.h"

#include <gtest/gtest.h>

namespace {

using namespace optionRules;

// Turns on the ten rights the cases below rely on; one left out here would read as missing where a
// test expects the tab alone to decide.
RightFlags allRights()
{
    RightFlags r;
    r.dataEntry = r.automaticComputation = r.form1Entry = r.receivedTagging = r.paymentEntry = true;
    r.reasonUnderpayment = r.soaComplete = r.form34 = r.claimForm2 = r.transmittalReport = true;
    return r;
}

TEST(EnableDisableOptions, with_every_right_follows_the_tab)
{
    const RightFlags all = allRights();
    for (int tab = 0; tab <= 3; ++tab) {
        const OptionStates s = optionsForTab(tab, QStringLiteral("KWV"), all);
        // With KWV, data entry waits for tab 3; with ZQ it is already on at tabs 0 to 2, as a
        // later case shows.
        EXPECT_EQ(s.dataEntry, tab == 3) << tab;
        EXPECT_TRUE(s.automaticComputation) << tab;
        EXPECT_FALSE(s.paymentEntry) << tab;
        EXPECT_TRUE(s.soaComplete) << tab;
        EXPECT_TRUE(s.form34) << tab;
        EXPECT_FALSE(s.claimButton) << tab;
        EXPECT_FALSE(s.claimMenu) << tab;
        EXPECT_TRUE(s.transmittalReport) << tab;
    }
    const OptionStates r = optionsForTab(4, QStringLiteral("KWV"), all);
    EXPECT_TRUE(r.dataEntry);
    EXPECT_FALSE(r.automaticComputation);
    EXPECT_TRUE(r.paymentEntry);
    EXPECT_FALSE(r.soaComplete);
    EXPECT_FALSE(r.form34);
    EXPECT_TRUE(r.claimButton);
    EXPECT_TRUE(r.claimMenu);
    EXPECT_TRUE(r.transmittalReport);
}

TEST(EnableDisableOptions, without_rights_leaves_every_command_off)
{
    // Whole structs are compared, so one command left on by mistake fails the case without being
    // named here.
    for (int tab = 0; tab <= 4; ++tab)
        EXPECT_EQ(optionsForTab(tab, QStringLiteral("ZQ"), RightFlags{}), OptionStates{}) << tab;
}

TEST(EnableDisableOptions, fee_adjustment_is_off_everywhere)
{
    for (int tab = 0; tab <= 4; ++tab)
        EXPECT_FALSE(optionsForTab(tab, QStringLiteral("ZQ"), allRights()).feeAdjustment);
}

TEST(EnableDisableOptions, claim_form_ii_button_follows_the_claim_form_ii_right)
{
    RightFlags r = allRights();
    r.claimForm2 = false;
    const OptionStates s = optionsForTab(4, QString(), r);
    EXPECT_FALSE(s.claimButton);
    EXPECT_FALSE(s.claimMenu);
}

TEST(EnableDisableOptions, zq_data_entry_on_the_first_tabs_needs_the_data_entry_right)
{
    RightFlags withRight;
    withRight.dataEntry = true;
    for (int tab = 0; tab <= 2; ++tab) {
        EXPECT_TRUE(optionsForTab(tab, QStringLiteral("ZQ"), withRight).dataEntry) << tab;
        EXPECT_FALSE(optionsForTab(tab, QStringLiteral("ZQ"), RightFlags{}).dataEntry) << tab;
        EXPECT_FALSE(optionsForTab(tab, QStringLiteral("KWV"), withRight).dataEntry) << tab;
    }
}

TEST(EnableDisableOptions, each_right_switches_only_its_own_row)
{
    RightFlags r;
    r.transmittalReport = true;
    OptionStates expected;
    expected.transmittalReport = true;
    EXPECT_EQ(optionsForTab(2, QString(), r), expected);
    r = {};
    r.paymentEntry = true;
    expected = {};
    expected.paymentEntry = true;
    EXPECT_EQ(optionsForTab(4, QString(), r), expected);
    // The payment right that counted on tab 4 gives nothing on tab 3: the tab and the right must
    // both agree.
    EXPECT_EQ(optionsForTab(3, QString(), r), OptionStates{});
}

TEST(TabEntries, reason_and_received_tagging_only_on_list_r_form1_everywhere)
{
    const RightFlags all = allRights();
    for (int tab = 0; tab <= 3; ++tab) {
        const TabEntries e = tabEntries(tab, all);
        EXPECT_FALSE(e.reason);
        EXPECT_FALSE(e.phicReceived);
        EXPECT_TRUE(e.form1);
    }
    const TabEntries r = tabEntries(4, all);
    EXPECT_TRUE(r.reason);
    EXPECT_TRUE(r.phicReceived);
    EXPECT_FALSE(tabEntries(4, RightFlags{}).reason);
}

} // namespace
