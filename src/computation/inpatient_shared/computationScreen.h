#pragma once

#include "computation/core/scheduleRules.h"
#include "computation/inpatient_shared/caseButtons.h"
#include "computation/shared/loadedComputation.h"
#include "computation/shared/rvsPicker.h"
#include "computation/shared/slashingOpener.h"
#include "platform/ui/form.h"
#include "platform/ui/screenNames.h"
#include "platform/ui/screenRequests.h"
#include "platform/values/money.h"

#include <QRect>
#include <QVariantMap>

#include <array>
#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QToolButton;
namespace ui {
class GridEntry;
}

namespace inpatient {

struct ComputationRecord;
struct FreshOptions;
struct SlashingRequest;

// A screen's way of placing a control: left, top, width and height in the designed twips.
using Twips = QRect (*)(int left, int top, int width, int height);

// What the in-patient computation screens of every generation have alike: the IdNum the main window sets
// and the saved flag it reads, the controls each generation shows under the same names, what a slashing
// screen reaches of its opener, the exit question, the function keys, the windows the screen opens and
// the steps built the same way on each. A generation's screen adds only where it differs.
class ComputationScreen : public ui::Form, public SlashingOpener
{
    Q_OBJECT
public:
    explicit ComputationScreen(QWidget *parent = nullptr);
    ~ComputationScreen() override;

    QString IdNum() const { return m_idNum; }
    void setIdNum(const QString &idNum) { m_idNum = idNum; }
    bool SavedEntry() const { return blnSavedEntry; }

    // What a slashing screen reaches of its opener.
    ui::GridEntry &computeGrid() override { return *geCompute; }
    QString patientTypeLayout() const override { return QStringLiteral("INPATIENT"); }
    QPushButton &saveButton() override { return *cmdSave; }
    QPushButton &print34Button() override { return *cmdPrint34; }
    QPushButton &distributeButton() override { return *cmdDistribute; }
    QCheckBox &recomputeBox() override { return *chkRecompute; }

    bool ComputeOK();
    QString GetCase() const;
    // After a slashing change: drugs and others take the claimable amount the case's ceiling covers.
    virtual void LoadTypeFixedAmount();
    // On leaving the grid: drugs and others above the claimable amount come down to the case's ceiling.
    void LoadMedAmount();

protected:
    // Escape closes; F1 to F4 press `m_functionKeys` (Part 3 and 4, save, close, slashing) when enabled, and
    // with `m_keysWhenVisible` only when shown too.
    void keyPressEvent(QKeyEvent *event) override;
    // The window's close box asks as Close does.
    void closeEvent(QCloseEvent *event) override;
    // Each opening (Form_Load) starts from an empty record of what was loaded and takes it at its end.
    void showEvent(QShowEvent *event) override;
    // "Are you sure to exit this window?" unless a save or a refused check closes the screen.
    void done(int result) override;

    // What every opening starts from: no save, no exit question answered, nothing saved shown or computed
    // afresh, no refresh, no stored case or hospital number; one day, no case, the hospital claim "Yes", the
    // boxes unticked, no relative value, and save, Part 3 and 4, slashing and distribution off (the last
    // hidden). The caller holds the days box's and the refresh box's signals.
    void resetCommon();
    // The case-rate and dated screens' options afresh (`inpatient::resetOptions`), the Package box with them.
    void resetOptions(inpatient::FreshOptions options);

    // The computation grid's cells, rows 1 to 5 and columns 1 to 5; a cell read as an amount.
    QString cell(int row, int col) const;
    void setCell(int row, int col, const QString &text);
    values::Money amountAt(int row, int col) const;

    // A window the screen opens: the screen's activation runs no checks while it is open, `afterModal`
    // runs once it is closed.
    screenRequests::Result openModal(screens::Name screen, const QVariantMap &properties);
    virtual void afterModal() {}

    // The patient frame of the case-rate and dated screens, `frameWidth` wide: six captions and their values
    // lblPatInfo(0) to (5), three a column, the second column `columnStep` to the right; the values
    // `firstWidth` wide in the first column, 1500 in the second.
    void buildPatientFrame(Twips tw, std::array<QLabel *, 6> &values, const std::array<const char *, 6> &captions,
                           int frameWidth, int columnStep, int firstWidth);
    // The diagnoses' "IC&D", the procedures' "IC&P" and "&Solvanta Items" buttons above the patient frame,
    // each at its designed place.
    void buildDialogButtons(Twips tw, QRect dx, QRect op, QRect items);
    // ZPOF's credit memo (its box and the frame of its number) and the "Processing" frame with "&FP" and
    // "&MR", all hidden; each place in designed twips.
    struct MemoLayout
    {
        QRect frame, number, box, processing;
        int optionsLeft, optionsTop, optionsWidth, optionsHeight, optionsStep;
    };
    void buildMemoAndProcessing(Twips tw, const MemoLayout &at, QCheckBox *&box, QGroupBox *&frame, QLineEdit *&number,
                                QGroupBox *&processing, QRadioButton *&fp, QRadioButton *&mr);
    // The hospital-claim frame, the confinement's days, the membership type and the case type's frame of
    // the case-rate and dated screens, at the same designed places.
    void buildClaimAndDays(Twips tw, std::array<QGroupBox *, 6> &frames);
    // The four case boxes A to D in their frame.
    void buildCaseBoxes(Twips tw, QGroupBox *frame);
    // The doctors' frame: the grid `gridWidth` wide, the RVS, RUV and amount labels (a double-click on the
    // RVS label empties them, `offerRvsClearing`), and the R&VS and A&dd buttons from `buttonsLeft`.
    void buildDoctorFrame(Twips tw, QRect frame, int gridWidth, int buttonsLeft);
    // The RVS, RUV and amount labels, once built.
    computation::RvsLabels rvsLabels() const { return {lblRVS, lblRUV, lblAmt}; }
    // A double-click on the RVS label asks to empty the three (the earliest screen builds its own labels
    // and calls it itself).
    void offerRvsClearing();
    // The late-submission, refresh, package and maximize boxes from `top`, `width` wide (maximize `maximizeWidth`).
    void buildOptionBoxes(Twips tw, int top, int width, int maximizeWidth);
    // The case boxes, the days box and the membership type run the screen's `changeCase` (true for the days
    // box: room and board only); a case box ticked opens up slashing too. `quietCases` and `mostDays` as
    // CaseButtons and connectDaysBox take them. The hospital-claim answer "No" opens up the package box, and
    // "&Refresh" ticked marks the slashed items refreshed for the save's log.
    void connectCaseControls(std::function<void(bool roomOnly)> changeCase, bool quietCases = false, int mostDays = 0);

    // The dated schedule's rates of the chosen case for the admission (none on a screen without them).
    virtual std::optional<moneyRules::RateSet> scheduleLookUp(bool emergencyDate);
    // The TOTAL row; with the hospital-claim answer's setting the patient's shares are worked again.
    void totals(bool packageCurrent);

    // "Computing Actual Charges...": the user's bill summary of `billId` (an emergency-room visit's as one)
    // into "Actual HB", then the claimable amounts of `claimableId` and `totals`; a visit takes its claimable
    // amounts even without a bill.
    void loadBill(const QString &billId, const QString &claimableId, bool erVisit, const std::function<void()> &totals);

    // The saved computation's shares, its RUV and RVS code as they are stored.
    void showSavedComputation();
    // The case type's or the days' change on the case-rate and dated screens. With a saved computation its
    // shares come back for the saved case, and once more after they came back; another case asks "Do you
    // want to compute under ..." and computes afresh on Yes. Without one the screen computes afresh (a
    // cataract opens up save and Part 3 and 4 instead of slashing). Then the patient's shares of a fresh
    // computation, the bill's total and `totals`.
    void changeCaseType(bool roomOnly, moneyRules::CaseBand band, QRadioButton *cataractYes,
                        const std::function<void(bool roomOnly)> &computeAfresh, const std::function<void()> &totals);
    // The checks of an activation: the 45-day questions (a No closes the screen without the exit question
    // and answers false), late submission as the bill's date says unless saved shares show or billing
    // computed the claim, and the automatic relative value again when one shows.
    bool stayChecks();
    virtual bool LoadAutomaticRUV(const QString &idNum) = 0;

    // The viewer on a report of the confinement (see inpatient::openView), as a window the screen opens.
    void openView(int report, bool tentative, const QVariantMap &extra = {});
    // "Print &Charges" (an emergency-room visit of `erVisit` prints its out-patient charges), "&Solvanta
    // Items" with the name of `name`, the diagnoses, procedures and other hospitals' confinements (`list`).
    void connectReportButtons(QLabel *name, QPushButton *list, std::function<bool()> erVisit = {});

    // The relative value's points: the RUV label and the amount beside it in `m_ruvAmountMask` (nothing
    // for no points).
    void setRuv(const QString &text);

    // The slashing button: Part 3 and 4 and the distribution open up (saving too, but on the second
    // slashing form), the membership type takes its first entry when none is chosen, then the slashing
    // screen. True when the computation should read the claimable amounts again.
    bool openSlashingScreen(const QString &admission, bool newCircularPatient);

    // The record's fields every generation reads alike off the screen.
    void readRecord(ComputationRecord &r, const QString &admission) const;
    // The grid as it stands, unsaved, into the user's tentative row under the admission's and hospital
    // numbers; TWZ marks the row with the membership type and the maximize box.
    void dumpTentative(const QString &idNumber, const QString &hospNum);
    // After a save: a stored one asks no exit question and closes the screen unless it was asked to stay
    // open once; one refused as stale closes the screen, without the question. Answers whether it stored.
    bool afterSave(computation::SaveOutcome outcome);
    // The last save was refused as stale and closed the screen: the print or distribution that started it
    // goes no further.
    bool refusedAsStale() const { return m_record.refusedAsStale(); }

    // What the opening loaded of the rows the save writes back (computationQueries::recordLoaded).
    computation::LoadedComputation m_record;

    QString m_idNum;
    bool m_loading = false;
    bool m_inModal = false;
    bool m_keysWhenVisible = true;
    QString m_ruvAmountMask = QStringLiteral("###,##0.00");
    std::array<QPushButton *, 4> m_functionKeys{};

    bool blnSavedEntry = false;
    bool blnNoExitPrompt = false;
    bool blnCloseAfterSave = true;
    bool blnRefreshSlashed = false;
    bool blnComputedInBilling = false;
    bool blnMaximize = false;
    bool m_savedShown = false;     // a saved computation's shares show
    bool m_savedReloaded = false;  // they came back once on a case that is not the saved one
    bool m_computedAfresh = false; // the last change of case computed the shares afresh
    QString strHospNum;
    QString strSavedCaseType;
    CaseButtons m_cases; // the four case boxes

    // controls
    QGroupBox *Frame1 = nullptr;
    QGroupBox *Frame2 = nullptr;
    QGroupBox *Frame3 = nullptr;
    QGroupBox *Frame4 = nullptr;
    std::array<QRadioButton *, 2> optPTB{};
    QLineEdit *txtDays = nullptr;
    QToolButton *cmdDaysUp = nullptr;
    QToolButton *cmdDaysDown = nullptr;
    QComboBox *cmbType = nullptr;
    QRadioButton *optOrdinary = nullptr;
    QRadioButton *optIntensive = nullptr;
    QRadioButton *optCatastrophic = nullptr;
    QRadioButton *optD = nullptr;
    ui::GridEntry *geCompute = nullptr;
    ui::GridEntry *geDoctor = nullptr;
    QLabel *lblRVS = nullptr;
    QLabel *lblRUV = nullptr;
    QLabel *lblAmt = nullptr;
    QPushButton *cmdRUV = nullptr;
    QPushButton *cmdAdd = nullptr;
    QMenu *mnuDoctors = nullptr;
    QPushButton *cmdSlashing = nullptr;
    QPushButton *cmdSave = nullptr;
    QPushButton *cmdCancel = nullptr;
    QPushButton *cmdCalc = nullptr;
    QPushButton *cmdTentative = nullptr;
    QPushButton *cmdPrint34 = nullptr;
    QPushButton *cmdCharges = nullptr;
    QPushButton *cmdDistribute = nullptr;
    QPushButton *cmdMedItems = nullptr;
    QPushButton *cmdDx = nullptr;
    QPushButton *cmdOP = nullptr;
    QCheckBox *chkLate = nullptr;
    QCheckBox *chkRecompute = nullptr;
    QCheckBox *chkMaximize = nullptr;
    QCheckBox *chkPackage = nullptr;
    QFrame *Picture1 = nullptr;
    QFrame *Picture2 = nullptr;
};

} // namespace inpatient
