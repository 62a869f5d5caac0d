#pragma once

#include "computation/core/outpatientRules.h"
#include "computation/outpatient_shared/caseType.h"
#include "computation/outpatient_shared/doctorPanel.h"
#include "computation/shared/doctorRoles.h"
#include "computation/shared/loadedComputation.h"
#include "computation/shared/rvsPicker.h"
#include "computation/shared/slashingOpener.h"
#include "platform/ui/form.h"
#include "platform/ui/screenRequests.h"

#include <array>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QMenu;
class QPushButton;
class QRadioButton;
namespace db {
class Recordset;
}
namespace PatientLib {
class clsOutPatient;
}
namespace ui {
class GridEntry;
}

namespace outpatient {

struct SaveRequest;

// What sets one generation's out-patient screen apart in the steps every one of them takes.
struct ScreenTraits
{
    bool calendarDays = true;            // the bill-closing check compares calendar days, else to the second
    bool verifiesUser = true;            // Save, Part 3 and 4 and Recompute ask the user's verification
    bool checksAfterRequests = true;     // the opening's checks run again when a screen it opened closes
    bool functionKeys = true;            // F1 Part 3 and 4, F2 Save, F3 Close, F4 Slashing
    bool unlockZeroActual = true;        // the doctors' look-up opens Actual for a zero fee
    bool newCircularPatient = true;      // the slashing request's "NewCircularPatient"
    bool specializationCodeOnly = false; // the strip shows the code without its caption
    bool rvsTrailingBlank = false;       // the RVS and RUV labels take their blank after the text, else before
};

// "Automatic Computation (Out-Patient)": what every generation's out-patient screen holds and does alike,
// the controls below the case choice, the opening's checks at the first activation, the doctors' grid,
// slashing, the prints, the save and the keys. A generation's screen builds its controls, opens the
// visit and answers the hooks below where its rules differ. The main window sets IdNum, shows the
// screen and reads SavedEntry.
class VisitScreen : public ui::Form, public SlashingOpener
{
public:
    ~VisitScreen() override;

    QString IdNum() const { return m_idNum; }
    void setIdNum(const QString &idNum) { m_idNum = idNum; }
    bool SavedEntry() const { return m_savedEntry; }

    // What a slashing screen reaches of its opener.
    ui::GridEntry &computeGrid() override { return *geCompute; }
    QString patientTypeLayout() const override { return QStringLiteral("OUTPATIENT"); }
    QPushButton &saveButton() override { return *cmdSave; }
    QPushButton &print34Button() override { return *cmdPrint34; }
    QPushButton &distributeButton() override { return *cmdDistribute; }
    QCheckBox &recomputeBox() override { return *chkRecompute; }

    // The screen's operations that the other screens and the tests call.
    bool ComputeOK();
    bool CheckCompensable();
    bool CheckisDistribute();
    QString GetPTB();
    virtual QString GetCase() const = 0;
    void ChangeCaseType(bool blnRoomOnly);
    void LoadTempActualAmount();
    virtual void LoadTypeFixedAmount() = 0;
    virtual void ComputeTotals() = 0;
    bool LoadAutomaticRUV(const QString &idNum);
    void AllocateRvsFees();
    // Whether a doctor's row other than `row` has the role.
    bool FindDoctorRole(const QString &role, int row) const;
    // The Part 3 and 4 report of the settings and the visit: 61 for a distributed visit where the
    // hospital distributes slashing, else 2.
    int part34Report();
    // The save; false when it was refused (nothing of it is kept, not even the log line), and refused as
    // stale it closes the screen. An error inside it is rolled back and passed on.
    bool Save();

protected:
    VisitScreen(QWidget *parent, const ScreenTraits &traits);

    // ---- what the screens answer ----
    // The visit number the patient frame shows, trimmed.
    virtual QString shownNumber() const = 0;
    // The patient's name as the patient frame shows it.
    virtual QString patientName() const = 0;
    // The case as the question before a fresh computation names it.
    virtual QString caseName() const = 0;
    virtual void LoadTempAmounts(bool blnRoomOnly) = 0;
    // After the change of case type has loaded the amounts and totalled the bill column.
    virtual void afterCaseChange() { ComputeTotals(); }
    // The role pop-up's entries.
    virtual const std::vector<doctorRoles::RoleEntry> &roleMenu() const = 0;
    // The RVS code and RUV of the visit's automatic RUV row.
    virtual void showAutomaticRuv(const db::Recordset &r) = 0;
    // The list the RVS button picks from.
    virtual computation::RvsScale rvsScale() const { return computation::RvsScale::Current; }
    // The notice strips' places, once the screen shows.
    virtual void placeNotices() = 0;
    // The save's parts of the screen's own (packages, credit memo).
    virtual void completeSaveRequest(SaveRequest &q) = 0;
    // The number the save checks for an endorsement.
    virtual QString endorsementNumber() const { return shownNumber(); }
    // The number the tentative computation is stored under.
    virtual QString tentativeNumber() const { return m_idNum; }
    // The viewer request of "&Part 3 and 4" (report part34Report by default).
    virtual QVariantMap part34Request();

    // ---- building ----
    // The buttons and boxes under the doctors' frame, in their design places (twips); no recompute
    // button where `recompute` has no place.
    struct ActionPlaces
    {
        struct Place
        {
            int left, top;
        };
        Place recompute, slashing, print34, cancel, save, tentative, distribute, charges, calc;
        QRect late, recomputeBox;
    };
    void buildActions(const ActionPlaces &places);
    // "Hosp Claim" ("Frame4") at `left`, `top` with its "No" and "Yes" radios.
    void buildHospitalClaim(int left, int top);
    // The membership combo "cmbType" in the "Ty&pe" frame `frame` at `place`, `width` wide.
    void buildMemberTypes(QGroupBox *frame, const QRect &place, int width);
    // "Cataract " ("Frame5") at `place` with its "Yes" radio `yesWidth` wide and its "No" radio at `noLeft`,
    // `noWidth` wide.
    void buildCataract(const QRect &place, int yesWidth, int noLeft, int noWidth);
    // The doctors' role pop-up.
    void buildRoleMenu(const QString &title);
    // The signals every screen handles alike; `medItems`, `diagnoses` and `procedures` open their
    // reports and screens, `otherHospitals` the list of confinements elsewhere.
    void connectCommon(QPushButton *medItems, QPushButton *diagnoses, QPushButton *procedures,
                       QPushButton *otherHospitals);

    // ---- opening ----
    // The values of one opening afresh.
    void resetValues();
    // "Loading Automatic Computation...": the visit's bill summary opened for the user and the grid laid
    // out with `columnWidth` (twips) and emptied.
    void openBill(const QString &idNum, int columnWidth, bool noScrollBars);
    // The visit, or null when there is none; its number and hospital number are kept.
    PatientLib::clsOutPatient *openVisit(const QString &idNum);
    // The membership types, the stored one selected (its change runs the case-type load).
    void fillMemberTypes(const QString &shown);
    // The late-submission box as stored; locked when billing computed the claim.
    void loadLateSubmission(const QString &shown);
    // "Computing Actual Charges...": the bill into Actual HB, the claimable amounts and the totals;
    // whether the bill summary could compute the bill.
    bool showBill(const QString &idNum);
    // Save, Part 3 and 4 and Distribute by the slashing setting and the visit's slashed items; whether
    // the hospital slashes.
    bool enableBySlashing();
    // The stored hospital-claim, maximize and cataract answers.
    void showStoredAnswers();
    // Where slashing is distributed "&Distribute" takes the tentative print's place.
    void showDistribute();

    // ---- handling ----
    void caseOption_Click();
    virtual void optCataract_Click();
    void cmdSlashing_Click();
    void cmdRUV_Click();
    // The RVS code and RUV with the screen's blank.
    void showRvs(const QString &code, const QString &units);
    bool validated(const QString &remarks);
    screenRequests::Result openModal(screens::Name screen, const QVariantMap &properties);

    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    // Each opening (Form_Load) starts from an empty record of what was loaded and takes it at its end.
    void showEvent(QShowEvent *event) override;
    void done(int result) override;

    // grid cells by row (1 drugs, 2 others, 3 O.R., 4 TOTAL) and column
    QString cell(int row, int col) const;
    void setCell(int row, int col, const QString &text);

    static int px(int twips);
    static QRect tw(int left, int top, int width, int height);
    static void moveTop(QWidget *w, int top);
    static bool client(const char *code);

    const ScreenTraits m_traits;
    QString m_idNum;
    int m_modalDepth = 0;
    bool m_activating = false;

    // the values of one opening
    bool m_firstActivation = true;
    bool m_loadingCreditMemo = true; // the stored memo's tick asks nothing
    bool m_noExitPrompt = false;
    bool m_savedEntry = false;
    bool m_closeAfterSave = true;
    bool m_recomputeTicked = false;
    bool m_storedFound = false; // the stored computation is shown
    bool m_firstCasePass = true;
    bool m_computedAfresh = false; // the last change of case computed the shares afresh
    bool m_computedInBilling = false;
    bool m_savedMaximize = false;
    bool m_savedCataract = false;
    QString m_storedCase;
    QString m_visitNumber, m_visitHospNum;
    // what the opening loaded of the rows the save writes back (computationQueries::recordLoaded)
    computation::LoadedComputation m_record;

    // controls
    QWidget *body = nullptr;
    CaseTypeRadios m_caseType;
    QComboBox *cmbType = nullptr;
    QGroupBox *Frame4 = nullptr;
    std::array<QRadioButton *, 2> optPTB{};
    QGroupBox *Frame5 = nullptr;
    std::array<QRadioButton *, 4> optCataract{}; // yes, no; the case-rate list's no and yes
    QGroupBox *Frame2 = nullptr;
    ui::GridEntry *geCompute = nullptr;
    DoctorPanel m_doctors;
    QMenu *mnuDoctors = nullptr;
    QCheckBox *chkLate = nullptr;
    QCheckBox *chkRecompute = nullptr;
    QCheckBox *chkMaximize = nullptr;
    QPushButton *cmdRecompute = nullptr;
    QPushButton *cmdSlashing = nullptr;
    QPushButton *cmdPrint34 = nullptr;
    QPushButton *cmdCancel = nullptr;
    QPushButton *cmdSave = nullptr;
    QPushButton *cmdTentative = nullptr;
    QPushButton *cmdDistribute = nullptr;
    QPushButton *cmdCharges = nullptr;
    QPushButton *cmdCalc = nullptr;

private:
    void activate();
    void geDoctor_MouseDown(int button);
    void cmdPrint34_Click();
    void cmdTentative_Click();
    void cmdCharges_Click();
    void cmdMedItems_Click();
    void cmdDistribute_Click();
    void DumpTentativeActual();
};

} // namespace outpatient
