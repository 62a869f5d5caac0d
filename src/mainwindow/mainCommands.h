#pragma once

#include "platform/ui/screenNames.h"

#include <QString>
#include <QVariantMap>

#include <functional>

class MainLists;

// The commands of the main window's menus and toolbar: each reads the selected row of the
// lists, applies its rule and opens its screen or requests its report (screenRequests).
class MainCommands
{
public:
    struct Hooks
    {
        std::function<void(const QString &)> status;                 // status panel 1
        std::function<void(bool mcp, bool enabled)> claimForm3Entry; // mnuCF3MCP / mnuCF3NonMCP
        std::function<void()> lock;                                  // Options > Lock
    };

    MainCommands(MainLists &lists, Hooks hooks) : m_lists(lists), m_hooks(std::move(hooks)) {}

    // Data entry (each opens its screen; nothing is read back).
    void mnuSolvantaDataEntry_Click();
    void mnuDirect_Click();
    void mnuForm1_Click();
    void mnuF1Cancellation_Click();
    void mnuMaternityEntry_Click();
    void mnuSlashing_Click();
    void mnuPaymentEntry_Click();
    void mnuAutomaticComputation_Click();

    // Screens of the menus.
    void mnuPHICReceived_Click();
    void mnuRTHClaims_Click();
    void mnuReason_Click();
    void mnuViewResults_Click();
    void mnuHemoLedger_Click();
    void mnuChemoLedger_Click();
    void mnuRadioLedger_Click();
    void mnuUserSetting_Click();
    void mnuBuildFilesClassification_Click();
    // The screens opened with fixed properties or none.
    void openPlain(screens::Name screen, const QVariantMap &properties = {});

    // Claim Form 2 (kind as the entry passes it).
    void printForm2(int kind);
    void mnuSFNew_Click();

    // Parts III and IV: 0 old, 1 new, 2 case rates.
    void partsThreeAndFour(int format);
    void mnuPart4and5_Click();
    void mnuPartVStandard_Click();
    void mnuPartVBlank_Click();
    void claimForm3(bool maternity);
    void mnuSOAComplete_Click();
    void mnuPHIC_Click();
    void mnuSOAMaternity_Click();
    void ShowChargesReport();
    void clearStatus() const; // status panel 1 emptied

private:
    void status(const QString &text) const;
    void openFor(screens::Name screen, const QString &idNum, bool modal = true);

    MainLists &m_lists;
    Hooks m_hooks;
};
