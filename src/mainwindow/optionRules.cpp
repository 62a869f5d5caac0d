/*
 * Works out which commands are enabled from the tab number, the client and the menu rights, as
 * plain functions that keep nothing between calls.
 */
#include "mainwindow/optionRules.h"

namespace optionRules {

OptionStates optionsForTab(int tab, const QString &client, const RightFlags &rights)
{
    // Starts with all off, so a tab outside 0 to 4 answers false throughout, even for
    // transmittalReport, which on a valid tab depends on its right alone.
    OptionStates s;
    if (tab < 0 || tab > 4)
        return s;
    const bool listTab = tab <= 3; // B, F, I and N
    if (tab <= 2)
        s.dataEntry = client == QLatin1String("ZQ") && rights.dataEntry;
    else
        s.dataEntry = rights.dataEntry;
    s.automaticComputation = listTab && rights.automaticComputation;
    s.feeAdjustment = false;
    s.paymentEntry = tab == 4 && rights.paymentEntry;
    s.soaComplete = listTab && rights.soaComplete;
    s.form34 = listTab && rights.form34;
    s.claimButton = tab == 4 && rights.claimForm2;
    s.claimMenu = tab == 4 && rights.claimForm2;
    s.transmittalReport = rights.transmittalReport;
    return s;
}

TabEntries tabEntries(int tab, const RightFlags &rights)
{
    return {tab == 4 && rights.reasonUnderpayment, tab == 4 && rights.receivedTagging, rights.form1Entry};
}

} // namespace optionRules
