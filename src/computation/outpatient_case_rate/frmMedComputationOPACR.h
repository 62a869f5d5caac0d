#pragma once

#include "computation/core/outpatientRules.h"
#include "computation/inpatient_case_rate/computationQueries.h"
#include "computation/inpatient_case_rate/slashingOpener.h"
#include "computation/outpatient_shared/caseType.h"
#include "computation/outpatient_shared/doctorPanel.h"
#include "computation/outpatient_shared/visitHeader.h"
#include "computation/outpatient_shared/visitNotices.h"
#include "platform/ui/caseRateOpener.h"
#include "platform/ui/form.h"
#include "platform/ui/screenRequests.h"

#include <array>
#include <optional>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class QRadioButton;
namespace ui {
class FlexGrid;
class GridEntry;
} // namespace ui

// "Automatic Computation (Out-Patient)": the insurer's and the patient's share of one out-patient
// visit's bill (drugs, X-ray/laboratory/others, O.R.) and the surgeon's and anaesthetist's fees under
// the case-rate scheme, with its save and prints. The main window sets IdNum, shows it and reads
// SavedEntry.
class frmMedComputationOPACR final : public ui::Form, public CaseRateOpener, public SlashingOpener
{
    Q_OBJECT
public:
    explicit frmMedComputationOPACR(QWidget *parent = nullptr);
    ~frmMedComputationOPACR() override;

    QString IdNum() const { return m_idNum; }
    void setIdNum(const QString &idNum) { m_idNum = idNum; }
    bool SavedEntry() const { return blnSavedEntry; }

    // The case-rate look-up writes its choice through these.
    QString caseRateCaption(int slot) const override;
    void setCaseRateCaption(int slot, const QString &caption) override;
    void setFirstProcMultiplier(int multiplier) override { intFirstProcMultiplier = multiplier; }
    void setSecondProcMultiplier(int multiplier) override { intSecondProcMultiplier = multiplier; }
    void ComputePackage(int slot, const QString &value) override;
    void setLookPackageEnabled(int slot, bool enabled) override;

    // What a slashing screen reaches of its opener.
    ui::GridEntry &computeGrid() override { return *geCompute; }
    QString patientTypeLayout() const override { return QStringLiteral("OUTPATIENT"); }
    QPushButton &saveButton() override { return *cmdSave; }
    QPushButton &print34Button() override { return *cmdPrint34; }
    QPushButton &distributeButton() override { return *cmdDistribute; }
    QCheckBox &recomputeBox() override { return *chkRecompute; }
    void RefreshGrid() override;

    // The screen's operations that the other screens and the tests call.
    bool ComputeOK();
    bool CheckOtherConfinement();
    int GetDaysDiffer();
    QString GetCase() const;
    bool CheckCompensable();
    bool CheckisDistribute();
    QString GetPTB();
    void LoadTempAmounts(bool blnRoomOnly);
    void LoadTempActualAmount();
    void LoadTypeFixedAmount();
    void RecapMedAmount();
    void ComputeTotals();
    bool LoadAutomaticRUV(const QString &idNum);
    void AllocateRvsFees();
    bool FindDoctorRole(const QString &role, int row) const;
    void SpreadPackageAmount();
    void SpreadAllocatedAmount();
    void ClearPackageShares();
    // The save; false when it was refused or failed (nothing of steps 5 on is then kept).
    bool Save();

protected:
    void Form_Load() override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void done(int result) override;
    void resizeEvent(QResizeEvent *event) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    void layoutGrid();
    void InitGridDoctor();
    void activate();
    void placeStrips();
    void LoadBenefitsList();
    void ChangeCaseType(bool blnRoomOnly);
    std::optional<moneyRules::RateSet> loadCeilings();
    void caseOption_Click();

    // grid cells by row (1 drugs, 2 others, 3 O.R., 4 TOTAL) and column
    QString cell(int row, int col) const;
    void setCell(int row, int col, const QString &text);
    values::Money amountAt(int row, int col) const;
    moneyRules::OutPatientRows gridRows() const;
    void writeInsurerAndActual(const std::vector<values::Money> &shares);

    // case rates
    using PackageRow = computationQueries::CaseRateEntry;
    void LoadPackageList(int slot);
    void LoadPackage(int slot, const QString &packageId);
    double GetCaseRateAmount(int slot);
    moneyRules::CategoryAmounts categoryBills() const;
    void ShowPackageEditBoxes();
    void LoadSavedPackageSplit(const QString &idNum);
    bool HasSavedComputation(const QString &idNum);
    void noCaseRate();
    bool visitAfterBenefits();
    void optCataract_Click(int index);
    void cmbPackage_Click(int slot, int index);
    void cmdLookPackage_Click(int slot);
    void cmdManual_Click();

    // doctors
    void geDoctor_KeyPress(int &key);
    void geDoctor_LookupRequest();
    void geDoctor_MouseDown(int button);
    void geDoctor_CellChanged();
    void cmdAdd_Click();
    void cmdRUV_Click();
    void tagRole(int entry);

    // the rest
    void cmdSave_Click();
    void cmdCancel_Click();
    void cmdPrint34_Click();
    void cmdTentative_Click();
    void cmdCharges_Click();
    void cmdMedItems_Click();
    void cmdSlashing_Click();
    void cmdDistribute_Click();
    void cmdRecompute_Click();
    void cmdCalc_Click();
    void chkCM_Click();
    void optFP_Click();
    bool validated(const QString &remarks);
    screenRequests::Result openModal(screens::Name screen, const QVariantMap &properties);
    void openView(const QVariantMap &properties);
    void DumpTentativeActual();

    QString m_idNum;
    bool m_activating = false;
    int m_modalDepth = 0;

    // the screen's values of one opening
    bool blnNoExitPrompt = false;
    bool blnSavedEntry = false;
    bool blnLoading = true;
    bool blnFirstCasePass = true;
    QString strCurrentCaseType;
    bool blnComputedInBilling = false;
    bool blnStoredFound = false;
    QString strHospNum;
    bool blnCloseAfterSave = true;
    bool blnRecomputeTicked = false;
    bool blnMaximize = false;
    bool blnCataract = false;
    int intFirstProcMultiplier = 0;
    int intSecondProcMultiplier = 0;
    std::array<double, 4> dblCM{}; // room and board, drugs, others, O.R.
    QString m_visitNumber, m_visitHospNum;

    // controls
    outpatient::VisitHeader m_header;
    QWidget *body = nullptr;
    QComboBox *cmbzbenefit = nullptr;
    std::array<QGroupBox *, 6> fraCompute{};
    outpatient::CaseTypeRadios m_caseType;
    QComboBox *cmbType = nullptr;
    std::array<QLabel *, 2> lblCaseRates{};
    std::array<QPushButton *, 2> cmdLookPackage{};
    std::array<QComboBox *, 2> cmbPackage{};
    std::array<std::vector<PackageRow>, 2> m_packages;
    std::array<PackageRow, 2> m_slot;
    std::array<QLineEdit *, 3> txtHidePackage{};
    QGroupBox *fraDescription = nullptr;
    QLabel *lblDescription = nullptr;
    QPushButton *cmdHide = nullptr;
    QGroupBox *Frame4 = nullptr;
    std::array<QRadioButton *, 2> optPTB{};
    QGroupBox *Frame5 = nullptr;
    std::array<QRadioButton *, 4> optCataract{};
    QCheckBox *chkLate = nullptr;
    QCheckBox *chkMaximize = nullptr;
    QCheckBox *chkRecompute = nullptr;
    QPushButton *cmdRecompute = nullptr;
    outpatient::VisitNotices m_notices;
    QGroupBox *Frame2 = nullptr;
    ui::GridEntry *geCompute = nullptr;
    outpatient::DoctorPanel m_doctors;
    QMenu *mnuDoctors = nullptr;
    QGroupBox *Frame7 = nullptr;
    QPushButton *cmdManual = nullptr;
    QPushButton *cmdSlashing = nullptr;
    QPushButton *cmdTentative = nullptr;
    QPushButton *cmdDistribute = nullptr;
    QPushButton *cmdPrint34 = nullptr;
    QPushButton *cmdCharges = nullptr;
    QPushButton *cmdSave = nullptr;
    QPushButton *cmdCancel = nullptr;
    QPushButton *cmdCalc = nullptr;
};
