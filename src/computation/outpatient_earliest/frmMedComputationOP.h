#pragma once

#include "computation/core/scheduleRules.h"
#include "computation/inpatient_case_rate/slashingOpener.h"
#include "computation/outpatient_shared/caseType.h"
#include "computation/outpatient_shared/doctorPanel.h"
#include "platform/ui/form.h"
#include "platform/ui/screenRequests.h"

#include <array>
#include <memory>
#include <optional>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QRadioButton;
namespace moneyRules {
class EarliestRateSource;
}
namespace ui {
class GridEntry;
}

// "Automatic Computation (Out-Patient)" for visits registered before 5 April 2009: the insurer's and the
// patient's share of the visit's drugs, X-ray/laboratory/others and O.R. under the earliest benefit
// tables, the surgeon's and anaesthetist's fees from the relative value, the slashing hand-off, the save
// and the prints. The main window sets IdNum, shows it and reads SavedEntry.
class frmMedComputationOP final : public ui::Form, public SlashingOpener
{
    Q_OBJECT
public:
    explicit frmMedComputationOP(QWidget *parent = nullptr);
    ~frmMedComputationOP() override;

    QString IdNum() const { return m_idNum; }
    void setIdNum(const QString &idNum) { m_idNum = idNum; }
    bool SavedEntry() const { return blnSaved; }

    // What a slashing screen reaches of its opener.
    ui::GridEntry &computeGrid() override { return *geCompute; }
    QString patientTypeLayout() const override { return QStringLiteral("OUTPATIENT"); }
    QPushButton &saveButton() override { return *cmdSave; }
    QPushButton &print34Button() override { return *cmdPrint34; }
    QPushButton &distributeButton() override { return *cmdDistribute; }
    QCheckBox &recomputeBox() override { return *chkRecompute; }
    void RefreshGrid() override;

    // The screen's operations that the slashing screens and the tests call.
    void ChangeCaseType(bool blnRoomOnly);
    void LoadTempAmounts(bool blnRoomOnly);
    void LoadTempActualAmount();
    void LoadTypeFixedAmount();
    void geCompute_TotalsRequested();
    bool CheckCompensable();
    bool CheckisDistribute();
    QString GetPTB();
    QString GetCase() const;
    bool ComputeOK();
    bool LoadAutomaticRUV(const QString &idNum);
    void AllocateRvsFees();
    bool FindDoctorRole(const QString &role, int row) const;
    // The save; false when it was refused or failed (nothing after the log line is then kept).
    bool Save();
    QString savedCaseType() const { return strSavedCaseType; }

protected:
    void Form_Load() override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void done(int result) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    void layoutGrid();
    void layoutDoctorGrid();
    void resetControls();
    void activate();
    void placeNotice();
    void caseOption_Click();
    std::optional<moneyRules::RateSet> caseRates();
    void optCataract_Click(int index);

    QString cell(int row, int col) const;
    void setCell(int row, int col, const QString &text);
    values::Money amountAt(int row, int col) const;
    QString shownNumber() const;

    void geDoctor_KeyPress(int &key);
    void geDoctor_LookupRequest();
    void geDoctor_MouseDown(int button);
    void geDoctor_CellChanged();
    void clearDoctorRow(int row);
    void fillDoctorRow(int row);
    void tagRole(int entry);
    void cmdAdd_Click();
    void cmdRUV_Click();

    void cmdSave_Click();
    void cmdSlashing_Click();
    void cmdPrint34_Click();
    void cmdTentative_Click();
    void cmdCharges_Click();
    void cmdMedItems_Click();
    void cmdDistribute_Click();
    void DumpTentativeActual();
    screenRequests::Result openModal(screens::Name screen, const QVariantMap &properties);

    QString m_idNum;
    int m_modalDepth = 0;
    bool m_activating = false;

    // the values of one opening; every opening starts them afresh
    bool blnNoExitPrompt = false;
    bool blnSaved = false;
    bool blnShowingSaved = false;
    bool blnRefreshSlashed = false;
    bool blnFirstActivate = true;
    bool blnFirstCaseLoad = true;
    bool blnUnloadAfterSave = true;
    bool blnComputedInBilling = false;
    bool blnMaximize = false;
    bool blnCataract = false;
    QString strHospNum;
    QString strSavedCaseType;
    std::unique_ptr<moneyRules::EarliestRateSource> m_rates;
    QString m_visitNumber, m_visitHospNum;

    // controls
    QWidget *body = nullptr;
    QGroupBox *Frame1 = nullptr;
    std::array<QLabel *, 4> lblPatInfo{};
    std::array<QGroupBox *, 3> fraCompute{};
    outpatient::CaseTypeRadios m_caseType;
    QComboBox *cmbType = nullptr;
    QGroupBox *Frame4 = nullptr;
    std::array<QRadioButton *, 2> optPTB{};
    QGroupBox *Frame5 = nullptr;
    std::array<QRadioButton *, 2> optCataract{};
    QGroupBox *Frame2 = nullptr;
    ui::GridEntry *geCompute = nullptr;
    outpatient::DoctorPanel m_doctors;
    QMenu *mnuDoctors = nullptr;
    QCheckBox *chkLate = nullptr;
    QCheckBox *chkRecompute = nullptr;
    QCheckBox *chkMaximize = nullptr;
    QFrame *Picture2 = nullptr;
    QPushButton *cmdlist = nullptr;
    QPushButton *cmdSave = nullptr;
    QPushButton *cmdCancel = nullptr;
    QPushButton *cmdSlashing = nullptr;
    QPushButton *cmdPrint34 = nullptr;
    QPushButton *cmdTentative = nullptr;
    QPushButton *cmdDistribute = nullptr;
    QPushButton *cmdCharges = nullptr;
    QPushButton *cmdMedItems = nullptr;
    QPushButton *cmdDx = nullptr;
    QPushButton *cmdOP = nullptr;
    QPushButton *cmdCalc = nullptr;
};
