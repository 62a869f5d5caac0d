#pragma once

#include "computation/core/earliestRates.h"
#include "computation/inpatient_shared/caseButtons.h"
#include "computation/shared/slashingOpener.h"
#include "platform/ui/form.h"
#include "platform/ui/screenNames.h"

#include <array>
#include <memory>
#include <vector>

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
} // namespace ui

// "Automatic Computation (In-Patient)" on the earliest benefit tables: admissions before 5 April 2009.
// The bill per benefit category, the ceilings of the member's benefit type and the case A to D, the
// doctors' fees with the relative value's surgeon and anaesthetist shares, the slashing hand-off, the
// save and the prints. The main window sets IdNum, shows it and reads SavedEntry. Every opening starts
// afresh: nothing of an earlier opening carries over.
class frmMedComputation final : public ui::Form, public SlashingOpener
{
    Q_OBJECT
public:
    explicit frmMedComputation(QWidget *parent = nullptr);
    ~frmMedComputation() override;

    QString IdNum() const { return m_idNum; }
    void setIdNum(const QString &idNum) { m_idNum = idNum; }
    bool SavedEntry() const { return blnSaved; }

    // What a slashing screen reaches of its opener.
    ui::GridEntry &computeGrid() override { return *geCompute; }
    QString patientTypeLayout() const override { return QStringLiteral("INPATIENT"); }
    QPushButton &saveButton() override { return *cmdSave; }
    QPushButton &print34Button() override { return *cmdPrint34; }
    QPushButton &distributeButton() override { return *cmdDistribute; }
    QCheckBox &recomputeBox() override { return *chkRecompute; }
    void RefreshGrid() override;

    // The screen's rules, public for the tests.
    QString GetCase() const;
    void ChangeCaseType(bool roomOnly);
    void LoadTempAmounts(bool roomOnly);
    void LoadTempActualAmount();
    void LoadTypeFixedAmount();
    void geCompute_TotalsRequested();
    bool CheckCompensable();
    bool CheckisDistribute();
    bool ComputeOK();
    bool Save();
    // The Part 3 and 4 report of the settings, the distribution and the package box.
    int part34Report();
    // The stay checks of the first activation of an opening (later calls do nothing).
    void Form_Activate();
    // The notices' layout: 0, 1 or 2 notices shown.
    int noticeCount() const;

protected:
    void Form_Load() override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void done(int result) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    void resetControls();
    void noticeLayout();
    moneyRules::CaseBand band() const;
    void setBand(moneyRules::CaseBand band);
    void caseOption_Click();
    bool memberTypeLoaded();
    values::Money amountAt(int row, int col) const;

    // doctors
    void geDoctor_MouseDown(int button);
    void geDoctor_CurrentCellChanged();
    void tagRole(int entry);
    void cmdRUV_Click();
    void setRuv(const QString &text);
    bool LoadAutomaticRUV(const QString &idNum);
    void allocateRvsFees();

    // prints and hand-offs
    void cmdPrint34_Click();
    void cmdTentative_Click();
    void DumpTentativeActual();
    void cmdSlashing_Click();
    void cmdDistribute_Click();
    QVariantMap viewerRequest();
    void openView(int report, bool tentative, const QVariantMap &extra = {});
    void openByName(screens::Name name, const QVariantMap &properties);

    QString m_idNum;
    QString m_admission; // the admission number of the patient panel, trimmed
    bool m_loading = false;
    bool m_inModal = false;
    std::unique_ptr<moneyRules::EarliestRateSource> m_rates;

    bool blnNoExitPrompt = false;
    bool blnSaved = false;
    bool blnShowingSaved = false;
    bool blnFirstActivate = true;
    bool blnFirstCaseLoad = true;
    bool blnComputedInBilling = false;
    bool blnMaximize = false;
    bool blnUnloadAfterSave = true;
    bool blnRefreshSlashed = false;
    QString strHospNum;
    QString strSavedCaseType;
    double dblRoomBoardCeiling = 0;
    std::vector<double> dblLoadedActualPF; // grow with the doctors' grid
    std::vector<double> dblFilledActualPF;
    int m_notices = 0;

    // controls
    std::array<QLabel *, 5> lblPatInfo{};
    QGroupBox *Frame1 = nullptr;
    QGroupBox *Frame2 = nullptr;
    QGroupBox *Frame3 = nullptr;
    QGroupBox *Frame4 = nullptr;
    std::array<QGroupBox *, 3> fraCompute{};
    std::array<QRadioButton *, 2> optPTB{};
    QLineEdit *txtDays = nullptr;
    QToolButton *cmdDaysUp = nullptr;
    QToolButton *cmdDaysDown = nullptr;
    QComboBox *cmbType = nullptr;
    QRadioButton *optOrdinary = nullptr;
    QRadioButton *optIntensive = nullptr;
    QRadioButton *optCatastrophic = nullptr;
    QRadioButton *optD = nullptr;
    inpatient::CaseButtons m_cases; // the four case boxes above
    ui::GridEntry *geCompute = nullptr;
    ui::GridEntry *geDoctor = nullptr;
    QFrame *fraDocSpec = nullptr;
    QLabel *lblDocSpec = nullptr;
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
