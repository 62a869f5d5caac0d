#pragma once

#include "computation/core/caseRateRules.h"
#include "computation/core/scheduleRules.h"
#include "computation/inpatient_shared/caseButtons.h"
#include "computation/inpatient_shared/creditMemo.h"
#include "computation/shared/computationQueries.h"
#include "computation/shared/slashingOpener.h"
#include "platform/ui/caseRateOpener.h"
#include "platform/ui/form.h"
#include "platform/ui/screenNames.h"

#include <QStringList>

#include <array>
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
class FlexGrid;
class GridEntry;
} // namespace ui

// "Automatic Computation (In-Patient)": the insurer's share of one in-patient confinement under the
// case-rate scheme. The bill per benefit category, the schedule's ceilings, the case rates, the doctors'
// fees, the save and Part 3 and 4. The main window sets IdNum, shows it and reads SavedEntry.
class frmMedComputationACR final : public ui::Form, public CaseRateOpener, public SlashingOpener
{
    Q_OBJECT
public:
    explicit frmMedComputationACR(QWidget *parent = nullptr);
    ~frmMedComputationACR() override;

    QString IdNum() const { return m_idNum; }
    void setIdNum(const QString &idNum) { m_idNum = idNum; }
    bool SavedEntry() const { return blnSavedEntry; }

    // The case-rate picker writes its choice through these.
    QString caseRateCaption(int slot) const override;
    void setCaseRateCaption(int slot, const QString &caption) override;
    void setFirstProcMultiplier(int multiplier) override { intFirstProcMultiplier = qint16(multiplier); }
    void setSecondProcMultiplier(int multiplier) override { intSecondProcMultiplier = qint16(multiplier); }
    void ComputePackage(int slot, const QString &value) override;
    void setLookPackageEnabled(int slot, bool enabled) override;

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
    QString CaseType(const QString &idNum);
    QString GetCase() const;
    bool CheckOtherConfinement();
    qint16 GetDaysDiffer();
    QString GetPTB();
    void LoadTempAmounts(bool roomOnly);
    void LoadTempActualAmount();
    void LoadTypeFixedAmount();
    void LoadMedAmount();
    void ComputeTotals();
    void SpreadPackageAmount();
    void GetCompensableTotal();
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
    void activationChecks();
    void noticeLayout();
    void ChangeCaseType(bool roomOnly);
    std::optional<moneyRules::RateSet> scheduleLookUp(bool emergencyDate);
    moneyRules::CaseBand band() const;
    void setBand(moneyRules::CaseBand band);
    void caseOption_Click();

    // grid cells: rows 1 to 5, columns 1 to 5
    QString cell(int row, int col) const;
    void setCell(int row, int col, const QString &text);
    values::Money amountAt(int row, int col) const;

    // case rates
    using PackageRow = computationQueries::CaseRateEntry;
    void LoadPackageList(int slot);
    void LoadPackage(int slot, const QString &packageId);
    double GetCaseRateAmount(int slot);
    moneyRules::CaseRateAmounts caseRateResult(const QString &first, const QString &second);
    void ClearPackageShares();
    void ShowPackageEditBoxes();
    void LoadSavedPackageSplit(const QString &idNum);
    bool HasSavedComputation(const QString &idNum);
    void noCaseRate();
    void setCataract(bool yes);
    void optFP_Click();
    void cmbPackage_Click(int slot, int index);
    void cmdLookPackage_Click(int slot);
    void cmdManual_Click();
    bool endorsed(bool showMessage);

    // doctors
    void geDoctor_KeyPress(int &key);
    void geDoctor_LookupRequest();
    void geDoctor_MouseDown(int button);
    void fillDoctorRow(int row);
    void cmdAdd_Click();
    void cmdRUV_Click();
    void setRuv(const QString &text);
    void setRvs(const QString &text);
    bool LoadAutomaticRUV(const QString &idNum);
    void AllocateRvsFees();
    void tagRole(int entry);

    // save and the rest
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
    void openView(const QVariantMap &request);
    void part34Request(int report);
    void DumpTentativeActual();
    void openConfinementDialog(screens::Name screen);
    void LoadBenefitsList();
    bool closeAsked();

    QString m_idNum;
    bool m_loading = false;
    bool m_activeOnce = false;
    bool m_inModal = false;
    bool m_erVisit = false;     // ZPOF's emergency-room visit
    bool m_modalClosed = false; // a window the screen opened has closed: the next activation checks again

    // state kept from one opening to the next
    bool blnSavedEntry = false;
    bool blnNoExitPrompt = false;
    bool blnCloseAfterSave = true;
    bool blnSavedLoaded = false;
    bool blnComputedInBilling = false;
    bool blnSavedAmountsShown = false;
    bool blnMaximize = false;
    bool blnCataract = false;
    double dblRoomBoardCeiling = 0;
    QString strHospNum;
    QString strSavedCaseType;
    bool blnRefreshSlashed = false;
    std::vector<double> dblLoadedPF; // grow with the doctors' grid
    std::vector<double> dblFilledPF;
    inpatient::CreditMemo m_memo; // over chkCM and txtCM
    qint16 intFirstProcMultiplier = 0;
    qint16 intSecondProcMultiplier = 0;
    QString m_admIdNumber, m_admHospNum; // the numbers the previous-confinement checks read

    // controls
    std::array<QLabel *, 6> lblPatInfo{};
    QGroupBox *Frame1 = nullptr;
    QGroupBox *Frame2 = nullptr;
    QGroupBox *Frame3 = nullptr;
    QGroupBox *Frame4 = nullptr;
    QGroupBox *fraOperation = nullptr;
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
    std::array<QLabel *, 2> lblCaseRates{};
    // The full name of a case rate, shown over the screen when its label is clicked.
    QFrame *fraDescription = nullptr;
    QLabel *lblDescription = nullptr;
    QPushButton *cmdHide = nullptr;
    std::array<QPushButton *, 2> cmdLookPackage{};
    std::array<QComboBox *, 2> cmbPackage{};
    std::array<std::vector<PackageRow>, 2> m_packages;
    std::array<PackageRow, 2> m_slot;
    std::array<QLineEdit *, 4> txtHidePackage{};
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
    QPushButton *cmdDx = nullptr;
    QPushButton *cmdOP = nullptr;
    QPushButton *cmdlist = nullptr;
    QPushButton *cmdDetails = nullptr;
    QGroupBox *fraBenefitsLeft = nullptr;
    ui::FlexGrid *grdBenefits = nullptr;
    QPushButton *cmdBenefitsExit = nullptr;
    QPushButton *cmdManual = nullptr;
    QCheckBox *chkLate = nullptr;
    QCheckBox *chkRecompute = nullptr;
    QCheckBox *chkMaximize = nullptr;
    QCheckBox *chkPackage = nullptr;
    QCheckBox *chkCM = nullptr;
    QGroupBox *fraCM = nullptr; // around the memo number
    QLineEdit *txtCM = nullptr;
    QGroupBox *Frame5 = nullptr; // "Processing"
    QRadioButton *optFP = nullptr;
    QRadioButton *optMR = nullptr;
    QFrame *Picture1 = nullptr;
    QFrame *Picture2 = nullptr;
};
