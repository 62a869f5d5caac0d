#pragma once

#include "computation/core/outpatientRules.h"
#include "computation/inpatient_case_rate/slashingOpener.h"
#include "computation/outpatient_shared/caseType.h"
#include "computation/outpatient_shared/doctorPanel.h"
#include "computation/outpatient_shared/visitHeader.h"
#include "computation/outpatient_shared/visitNotices.h"
#include "computation/packages/packageBlock.h"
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

// "Automatic Computation (Out-Patient)" on the dated benefit schedule: out-patient visits registered from
// 5 April 2009 until the case rates. The insurer's and the patient's share of the visit's drugs,
// X-ray/laboratory/others and O.R. bill under the dated ceilings, one package, the surgeon's and
// anaesthetist's fees, the save and the prints. The main window sets IdNum, shows it and reads SavedEntry.
class frmMedComputationOPNew final : public ui::Form, public SlashingOpener
{
    Q_OBJECT
public:
    explicit frmMedComputationOPNew(QWidget *parent = nullptr);
    ~frmMedComputationOPNew() override;

    QString IdNum() const { return m_idNum; }
    void setIdNum(const QString &idNum) { m_idNum = idNum; }
    bool SavedEntry() const { return blnSavedEntry; }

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
    void SpreadPackageAmount();
    void SpreadCompensableTotal();
    void ClearPackageShares();
    // The Part 3 and 4 report of the settings and the visit: 61 for a distributed visit where the
    // hospital distributes slashing, else 2.
    int part34Report();
    // The save; false when it was refused (nothing of it is kept but the log line). An error inside it
    // is rolled back and passed on.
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
    void connectControls();
    void activate();
    void placeStrips();
    void LoadBenefitsList();
    void ChangeCaseType(bool blnRoomOnly);
    std::optional<moneyRules::RateSet> loadCeilings();
    void caseOption_Click();
    QString cell(int row, int col) const;
    void setCell(int row, int col, const QString &text);

    // packages
    void LoadPackageList();
    void LoadPackage(const QString &packageId);
    void cmbpackage_Click(int index);
    void ShowPackageEditBoxes();
    void LoadSavedPackageSplit(const QString &idNum);
    bool HasSavedComputation(const QString &idNum);
    void cmdManual_Click();

    // doctors
    void geDoctor_MouseDown(int button);
    void cmdRUV_Click();
    void tagRole(int entry);

    // the rest
    void cmdSave_Click();
    void cmdPrint34_Click();
    void cmdTentative_Click();
    void cmdCharges_Click();
    void cmdMedItems_Click();
    void cmdSlashing_Click();
    void cmdDistribute_Click();
    void cmdRecompute_Click();
    void chkCM_Click();
    void optFP_Click();
    void optCataract_Click();
    bool validated(const QString &remarks);
    screenRequests::Result openModal(screens::Name screen, const QVariantMap &properties);
    void DumpTentativeActual();

    QString m_idNum;
    bool m_activating = false;
    bool m_activatedOnce = false;
    int m_modalDepth = 0;

    // the screen's values of one opening
    bool blnExitWithoutAsking = false;
    bool blnSavedEntry = false;
    bool blnFirstCaseTypeChange = true;
    bool blnSavedComputationFound = false;
    bool blnComputedInBilling = false;
    bool blnLoadingCreditMemo = true;
    bool blnCloseAfterSave = true;
    bool blnRefreshSlashedItems = false;
    bool blnSavedMaximize = false;
    bool blnSavedCataract = false;
    QString strSavedCaseType;
    QString strVisitHospNum;
    QString m_visitNumber;
    std::array<double, 4> dblCM{}; // room and board, drugs, others, O.R.

    // the package block over the three category rows (drugs to O.R.)
    packages::PackageBlock m_packages{{1, 3, 2}};

    // controls
    outpatient::VisitHeader m_header;
    QWidget *body = nullptr;
    QComboBox *cmbzbenefit = nullptr;
    std::array<QGroupBox *, 4> fraCompute{};
    outpatient::CaseTypeRadios m_caseType;
    QComboBox *cmbType = nullptr;
    QComboBox *cmbPackage = nullptr;
    QLabel *lblCaseRates = nullptr;
    QLabel *lblZBenefits = nullptr;
    QPushButton *cmdManual = nullptr;
    QGroupBox *Frame4 = nullptr;
    std::array<QRadioButton *, 2> optPTB{};
    QGroupBox *Frame5 = nullptr;
    std::array<QRadioButton *, 2> optCataract{};
    QCheckBox *chkLate = nullptr;
    QCheckBox *chkMaximize = nullptr;
    QCheckBox *chkRecompute = nullptr;
    QCheckBox *chkPTB = nullptr;
    outpatient::VisitNotices m_notices;
    QGroupBox *Frame2 = nullptr;
    ui::GridEntry *geCompute = nullptr;
    outpatient::DoctorPanel m_doctors;
    QMenu *mnuDoctors = nullptr;
    QPushButton *cmdSlashing = nullptr;
    QPushButton *cmdTentative = nullptr;
    QPushButton *cmdDistribute = nullptr;
    QPushButton *cmdRecompute = nullptr;
    QPushButton *cmdPrint34 = nullptr;
    QPushButton *cmdCharges = nullptr;
    QPushButton *cmdSave = nullptr;
    QPushButton *cmdCancel = nullptr;
    QPushButton *cmdCalc = nullptr;
};
