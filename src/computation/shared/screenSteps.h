#pragma once

#include "computation/shared/computationQueries.h"

#include <QString>
#include <QVariantMap>

#include <array>
#include <functional>
#include <vector>

class QCheckBox;
class QPushButton;
class QRadioButton;
class QWidget;

// The steps the in-patient and out-patient computation screens take alike.
namespace computation {

// The saved answers onto the screen: the hospital claim "No" when saved so (else "Yes"), the maximize box,
// and the cataract answer; a cataract opens up save and Part 3 and 4 and closes slashing.
struct SavedAnswerControls
{
    std::array<QRadioButton *, 2> hospitalClaim{}; // No, Yes
    QCheckBox *maximize = nullptr;
    std::array<QRadioButton *, 2> cataract{}; // Yes, No
    QPushButton *save = nullptr, *print34 = nullptr, *slashing = nullptr;
};
void showSavedAnswers(const SavedAnswerControls &c, const QString &ptb, bool maximize, bool cataract);

// What a case rate's choice reaches of the case-rate screens, in-patient and out-patient alike.
struct CaseRateSteps
{
    QString idNum;                // the screen's IdNum
    QWidget *caseFrame = nullptr; // the case-type frame, locked while a case rate is chosen
    QPushButton *slashing = nullptr, *manual = nullptr, *save = nullptr, *print34 = nullptr;
    // the screen's cleared shares, edit boxes placed, case rate spread, saved split shown again, totals
    std::function<void()> clearShares, showBoxes, spread, savedSplit, totals;
};
// The look-up's answer `value` (the list position as text) into a case-rate slot: its id, and from the
// slot's list its name and slashing flag.
void takeLookedUp(computationQueries::CaseRateEntry &slot, const std::vector<computationQueries::CaseRateEntry> &list,
                  const QString &value);

// The manual allocation's request of a case-rate screen: the first case rate, the second where its caption
// is not "NONE", both captions joined by " and ", the amount to allocate, the patient type and the IdNum.
QVariantMap manualAllocationRequest(const std::array<QString, 2> &ids, const std::array<QString, 2> &captions,
                                    double amount, const QString &patientType, const QString &idNum);

// The steps of a case-rate screen by the names both case-rate screens give them (the screen befriends it).
template<class Screen> CaseRateSteps caseRateStepsOf(Screen &s)
{
    return {s.m_idNum,
            s.fraCompute[0],
            s.cmdSlashing,
            s.cmdManual,
            s.cmdSave,
            s.cmdPrint34,
            [&s] { s.ClearPackageShares(); },
            [&s] { s.ShowPackageEditBoxes(); },
            [&s] { s.SpreadPackageAmount(); },
            [&s] { s.LoadSavedPackageSplit(s.m_idNum); },
            [&s] { s.ComputeTotals(); }};
}
// The case rate the look-up set (`chosen`: one other than none). For an admission or visit after the
// benefits' start a case rate locks the case type and spreads its amount over the edit boxes (TWZ clears
// the shares instead); none unlocks the case type and shows the saved split again (TWZ with a CF amount
// clears the shares first); then the totals. Last the buttons: TWZ allocates by hand only; but for ZPOF
// the others save and print without slashing.
void caseRateLookedUp(const CaseRateSteps &s, bool chosen);
// The case rate picked in a combo, the edit boxes already placed: after the benefits' start a case rate
// locks the case type and spreads its amount, none as for the look-up; then the totals.
void caseRatePicked(const CaseRateSteps &s, bool chosen);
// The re-cap at the schedule's ceilings that follows slashing's hand-back on a case-rate screen: a chosen
// case rate (`firstPackageId`, the first slot's package, other than "1", none) pays its own shares whatever
// the bill's actual charges, so only a computation without one is re-capped.
void recapUnlessCaseRate(const QString &firstPackageId, const std::function<void()> &recap);
// The saved split a case-rate screen's opening puts back once its change of case has run. Over shares that
// change showed from the stored computation it writes the same insurer amounts again. Over shares it
// computed afresh (the clerk's Yes to "Do you want to compute under ...") only a chosen case rate's stored
// split comes back, as the schedule does not give a case rate's shares, and the patient's shares then
// follow it (`patientShares`); without a case rate the shares just computed stand, so that the opening
// shows, and a save stores, one computation and not the insurer shares of one beside the patient shares
// of another.
void savedSplitAtOpening(bool caseRateChosen, bool computedAfresh, const std::function<void()> &savedSplit,
                         const std::function<void()> &patientShares);

} // namespace computation
