#pragma once

#include <QString>

// Which toolbar buttons and menu entries of the main window are enabled on a tab, for the
// signed-in user's menu rights and the client.
namespace optionRules {

// The main window's right flags, by the menu numbers they come from.
struct RightFlags
{
    bool dataEntry = false;            // 1
    bool automaticComputation = false; // 4
    bool form1Entry = false;           // 6
    bool receivedTagging = false;      // 9
    bool paymentEntry = false;         // 13
    bool reasonUnderpayment = false;   // 19
    bool soaComplete = false;          // 22
    bool form34 = false;               // 25
    bool claimForm2 = false;           // 28
    bool transmittalReport = false;    // 37
};

// The states EnableDisableOptions sets. A button and the menu entry of its row share a value.
struct OptionStates
{
    bool dataEntry = false;            // button 3, mnuSolvantaDataEntry
    bool automaticComputation = false; // button 4, mnuAutomaticComputation
    bool feeAdjustment = false;        // button 5, mnuFeeAdjustment
    bool paymentEntry = false;         // button 7, mnuPaymentEntry
    bool soaComplete = false;          // button 9, mnuSOAComplete
    bool form34 = false;               // button 10, mnuForm3
    bool claimButton = false;          // button 11
    bool claimMenu = false;            // mnuSolvantaClaim
    bool transmittalReport = false;    // button 12, mnuTransmittalReport
    friend bool operator==(const OptionStates &, const OptionStates &) = default;
};

// Button 11 follows the Claim Form II right as its menu does, and client ZQ's data entry on
// tabs 0 to 2 needs the Data Entry right too: a toolbar button never opens what the menu
// right withholds.
OptionStates optionsForTab(int tab, const QString &client, const RightFlags &rights);

// The entries that the tab change sets: mnuReason and mnuPHICReceived on tab 4 only, mnuForm1 always.
struct TabEntries
{
    bool reason = false;
    bool phicReceived = false;
    bool form1 = false;
};
TabEntries tabEntries(int tab, const RightFlags &rights);

} // namespace optionRules
