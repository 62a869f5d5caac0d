#pragma once

#include "computation/outpatient_shared/visitHeader.h"
#include "computation/outpatient_shared/visitNotices.h"
#include "computation/outpatient_shared/visitScreen.h"

#include <initializer_list>
#include <optional>

namespace outpatient {

// The out-patient screens of the dated schedule, the case-rate screen and the dated one: on the
// out-patient screen's steps they add the visit header with its credit memo and processing radios, the
// notice strips with the benefits list, the schedule's ceilings and re-caps, "&Recompute" and the manual
// allocation's endorsement check. What differs between the two comes in as the constructor's values and
// the hooks below.
class ScheduleScreen : public VisitScreen
{
public:
    bool CheckOtherConfinement();
    int GetDaysDiffer();
    QString GetCase() const override;
    void LoadTempAmounts(bool blnRoomOnly) override;
    void LoadTypeFixedAmount() override;
    void RecapMedAmount();
    void ComputeTotals() override;
    void RefreshGrid() override;
    // The package's or case rate's shares cleared: the patient takes the bill.
    virtual void ClearPackageShares() = 0;

protected:
    // The notices of the visit: an earlier computed visit (within 90 days, whose benefits list is loaded,
    // or before) and a confinement in another hospital.
    struct Notices
    {
        bool earlier = false, within90Days = false, otherHospital = false;
    };
    Notices findNotices();
    // The places (twips) of the notice strips and the controls below them, and the screen's height.
    struct Places
    {
        int height, within90Days, otherHospital, frame2, frame3, row1, cancel, row2, charges, boxes;
    };
    // The two screens' layouts without notices, with the other hospital's notice alone (or with an
    // earlier visit beyond 90 days) and with both notices.
    static const Places Compact, OtherHospital, BothNotices;
    // The layout of the notices found; null keeps the design's.
    virtual const Places *placesFor(const Notices &notices) const = 0;
    virtual void place(const Places &p);
    void placeNotices() override;

    // `emptyActualEmptiesInsurer`: a fresh ceiling leaves the insurer share empty where the Actual cell
    // is; `memoKeepsRoom`: the credit memo keeps the stored room-and-board amount.
    ScheduleScreen(QWidget *parent, const ScreenTraits &traits, bool emptyActualEmptiesInsurer, bool memoKeepsRoom);

    // whether a package or case rate is chosen (the totals copy the current row's insurer share then)
    virtual bool caseRateChosen() const = 0;
    // the package amounts' edit boxes: shown, and placed again over the grid
    virtual bool editBoxesShown() const = 0;
    virtual void ShowPackageEditBoxes() = 0;
    // the save's package columns
    virtual void completePackages(SaveRequest &q) = 0;

    QString shownNumber() const override;
    QString patientName() const override;
    QString caseName() const override;
    void showAutomaticRuv(const db::Recordset &r) override;
    void completeSaveRequest(SaveRequest &q) override;
    void resizeEvent(QResizeEvent *event) override;

    // The buttons and boxes under the doctors' frame in the two screens' places.
    void buildScheduleActions();
    // The signals of the header, the grid's re-cap, "&Recompute" and the cataract radios.
    void connectSchedule();

    // The controls as designed, without running their handling: the patient labels, case, processing,
    // hospital-claim and cataract radios and the boxes (`alsoQuiet` and `alsoUnticked` the screen's own).
    void resetScheduleControls(std::initializer_list<QObject *> alsoQuiet,
                               std::initializer_list<QCheckBox *> alsoUnticked);
    // The stored case and credit memo (option A first, but for TWK), "&Recompute" by the user's right,
    // then the case-type change.
    void loadStoredCase(const QString &idNum);
    // The doctors' grid laid out and the stored fees.
    void loadDoctors(const QString &idNum, bool scrollBars);
    // The automatic RUV, and for a first computation the O.R. ceiling that follows it.
    void loadRuvAndOperatingRoom(const QString &idNum);
    // The opening's last steps: a first computation of a visit with a case-rate amount clears the
    // package's shares, and only ZPOF keeps the credit memo and processing frames.
    void finishOpening(const QString &idNum);

    // "Manual &Allocation" of an endorsed account: the refusal's message, and true.
    bool refusedAsEndorsedForManual();

    VisitHeader m_header;
    VisitNotices m_notices;
    std::array<double, 4> dblCM{}; // room and board, drugs, others, O.R.

private:
    std::optional<moneyRules::RateSet> loadCeilings();
    void chkCM_Click();
    void cmdRecompute_Click();
    void optFP_Click();

    const bool m_emptyActualEmptiesInsurer;
    const bool m_memoKeepsRoom;
};

} // namespace outpatient
