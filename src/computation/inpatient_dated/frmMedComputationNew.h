#pragma once

#include "computation/core/scheduleRules.h"
#include "computation/inpatient_shared/caseButtons.h"
#include "computation/inpatient_shared/creditMemo.h"
#include "computation/packages/packageBlock.h"
#include "computation/shared/slashingOpener.h"
#include "platform/ui/form.h"
#include "platform/ui/screenNames.h"

#include <array>
#include <optional>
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
class FlexGrid;
class GridEntry;
} // namespace ui

// "Automatic Computation (In-Patient)" on the dated benefit schedule: admissions from 5 April 2009 until
// the case rates. The bill per benefit category, the dated ceilings of the case and membership type, one
// package, the doctors' fees, the save and Part 3 and 4. The main window sets IdNum, shows it and reads
// SavedEntry. For ZPOF's emergency-room visits the caption reads "(ER-Patient)".
class frmMedComputationNew final : public ui::Form, public SlashingOpener
{
    Q_OBJECT
public:
    explicit frmMedComputationNew(QWidget *parent = nullptr);
    ~frmMedComputationNew() override;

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
    void RefreshGrid() override;

    // The screen's own rules, public for the main window's flow and the tests.
    bool ComputeOK();
    QString GetCase() const;
    void LoadTempAmounts(bool roomOnly);
    void LoadTypeFixedAmount();
    void LoadMedAmount();
    void ComputeTotals();
    void SpreadPackageAmount();
    void GetCompensableTotal();
    bool Save();
    // The Part 3 and 4 report of the settings, client and package: the report number and ReportType
    // (0 when not set).
    std::pair<int, int> part34Report();
    QString currentPackageId() const { return m_packages.current().id; }

protected:
    void Form_Load() override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void done(int result) override;
    void resizeEvent(QResizeEvent *event) override;
    bool event(QEvent *event) override;

private:
    void buildControls();
    void activationChecks();
    void noticeLayout();
    void LoadBenefitsList();
    void ChangeCaseType(bool roomOnly);
    std::optional<moneyRules::RateSet> scheduleLookUp(bool emergencyDate);
    moneyRules::CaseBand band() const;
    void setBand(moneyRules::CaseBand band);
    void caseOption_Click();
    bool emergencyVisit() const { return m_erVisit; }

    QString cell(int row, int col) const;
    void setCell(int row, int col, const QString &text);
    values::Money amountAt(int row, int col) const;

    // packages
    void LoadPackageList();
    void LoadPackage(const QString &packageId);
    void cmbpackage_Click(int index);
    void ClearPackageShares();
    void ShowPackageEditBoxes();
    void LoadSavedPackageSplit(const QString &idNum);
    bool HasSavedComputation(const QString &idNum);
    void setCataract(bool yes);
    void cmdManual_Click();

    // doctors
    void geDoctor_MouseDown(int button);
    void cmdRUV_Click();
    void setRuv(const QString &text);
    bool LoadAutomaticRUV(const QString &idNum);
    void tagRole(int entry);

    // save and the rest
    void cmdPrint34_Click();
    void cmdTentative_Click();
    void DumpTentativeActual();
    void cmdSlashing_Click();
    void cmdDistribute_Click();
    QVariantMap viewerRequest();
    void openView(int report, bool tentative, const QVariantMap &extra = {});
    void openByName(screens::Name name, const QVariantMap &properties);

    QString m_idNum;
    QString m_admission; // the admission or visit number the patient frame shows, trimmed
    bool m_erVisit = false;
    bool m_loading = false;
    bool m_activeOnce = false;
    bool m_inModal = false;
    int m_barHeight = 0; // the Edit menu's bar above the designed layout

    bool blnSavedEntry = false;
    bool blnNoExitPrompt = false;
    bool blnCloseAfterSave = true;
    bool blnSavedShown = false;
    bool blnComputedInBilling = false;
    bool blnSavedReloaded = false;
    bool blnMaximize = false;
    bool blnCataract = false;
    bool blnRefreshSlashed = false;
    QString strHospNum;
    QString strSavedCaseType;
    std::vector<double> dblDoctorActual; // grow with the doctors' grid
    std::vector<double> dblLastActualPF;
    inpatient::CreditMemo m_memo; // over chkCM and txtCM, in fraCM

    // the package block over the four category rows (room and board to O.R.)
    packages::PackageBlock m_packages{{1, 4, 1}};

    // controls
    std::array<QLabel *, 6> lblPatInfo{};
    QGroupBox *Frame1 = nullptr;
    QGroupBox *Frame2 = nullptr;
    QGroupBox *Frame3 = nullptr;
    QGroupBox *Frame4 = nullptr;
    QGroupBox *fraOperation = nullptr;
    QGroupBox *fraCM = nullptr;
    std::array<QGroupBox *, 6> fraCompute{};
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
    QRadioButton *optMinor = nullptr;
    QRadioButton *optMedium = nullptr;
    QRadioButton *optMajor = nullptr;
    std::array<QRadioButton *, 2> optCataract{};
    QComboBox *cmbPackage = nullptr;
    QLabel *lblCaseRates = nullptr;
    QLabel *lblZBenefits = nullptr;
    ui::GridEntry *geCompute = nullptr;
    ui::GridEntry *geDoctor = nullptr;
    QLabel *lblRVS = nullptr;
    QLabel *lblRUV = nullptr;
    QLabel *lblAmt = nullptr;
    QPushButton *cmdRUV = nullptr;
    QPushButton *cmdAdd = nullptr;
    QMenu *mnuDoctors = nullptr;
    QPushButton *cmdRecompute = nullptr;
    QPushButton *cmdSlashing = nullptr;
    QPushButton *cmdSave = nullptr;
    QPushButton *cmdCancel = nullptr;
    QPushButton *cmdCalc = nullptr;
    QPushButton *cmdTentative = nullptr;
    QPushButton *cmdPrint34 = nullptr;
    QPushButton *cmdCharges = nullptr;
    QPushButton *cmdDistribute = nullptr;
    QPushButton *cmdMedItems = nullptr;
    QPushButton *cmdICD = nullptr;
    QPushButton *cmdICP = nullptr;
    QPushButton *cmdManual = nullptr;
    QCheckBox *chkLate = nullptr;
    QCheckBox *chkRecompute = nullptr;
    QCheckBox *chkMaximize = nullptr;
    QCheckBox *chkPackage = nullptr;
    QCheckBox *chkCM = nullptr;
    QLineEdit *txtCM = nullptr;
    QGroupBox *Frame5 = nullptr; // "Processing"
    QRadioButton *optFP = nullptr;
    QRadioButton *optMR = nullptr;
    QFrame *Picture1 = nullptr;
    QFrame *Picture2 = nullptr;
    ui::FlexGrid *fgBenefits = nullptr;
};
