#pragma once

#include "computation/core/caseRateRules.h"
#include "computation/core/scheduleRules.h"
#include "computation/inpatient_shared/computationScreen.h"
#include "computation/inpatient_shared/creditMemo.h"
#include "computation/shared/computationQueries.h"
#include "computation/shared/screenSteps.h"
#include "platform/ui/caseRateOpener.h"

#include <QLabel>
#include <QPushButton>
#include <QStringList>

#include <array>
#include <optional>

namespace ui {
class FlexGrid;
}

// "Automatic Computation (In-Patient)": the insurer's share of one in-patient confinement under the
// case-rate scheme. The bill per benefit category, the schedule's ceilings, the case rates, the doctors'
// fees, the save and Part 3 and 4. The main window sets IdNum, shows it and reads SavedEntry.
class frmMedComputationACR final : public inpatient::ComputationScreen, public CaseRateOpener
{
    Q_OBJECT
public:
    explicit frmMedComputationACR(QWidget *parent = nullptr);
    ~frmMedComputationACR() override;

    // The case-rate picker writes its choice through these.
    QString caseRateCaption(int slot) const override { return lblCaseRates[slot ? 1 : 0]->text(); }
    void setCaseRateCaption(int slot, const QString &caption) override { lblCaseRates[slot ? 1 : 0]->setText(caption); }
    void setFirstProcMultiplier(int multiplier) override { intFirstProcMultiplier = qint16(multiplier); }
    void setSecondProcMultiplier(int multiplier) override { intSecondProcMultiplier = qint16(multiplier); }
    void ComputePackage(int slot, const QString &value) override;
    void setLookPackageEnabled(int slot, bool enabled) override { cmdLookPackage[slot ? 1 : 0]->setEnabled(enabled); }

    void RefreshGrid() override; // after a slashing change

    // The screen's own rules, public for the main window's flow and the tests.
    QString CaseType(const QString &idNum);
    bool CheckOtherConfinement();
    qint16 GetDaysDiffer();
    QString GetPTB();
    void LoadTempAmounts(bool roomOnly);
    void LoadTypeFixedAmount() override;
    void ComputeTotals();
    void SpreadPackageAmount();
    void GetCompensableTotal();
    bool Save();

protected:
    void Form_Load() override;
    void resizeEvent(QResizeEvent *event) override;
    bool event(QEvent *event) override;
    void afterModal() override { m_modalClosed = true; }
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    template<class Screen> friend computation::CaseRateSteps computation::caseRateStepsOf(Screen &s);
    void buildControls();
    void layoutGrid();
    void InitGridDoctor();
    void activationChecks();
    void noticeLayout();
    void ChangeCaseType(bool roomOnly);
    std::optional<moneyRules::RateSet> scheduleLookUp(bool emergencyDate) override;
    moneyRules::CaseBand band() const;
    void setBand(moneyRules::CaseBand band);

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
    void setRvs(const QString &text);
    bool LoadAutomaticRUV(const QString &idNum) override;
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
    void part34Request(int report);
    void DumpTentativeActual();
    void LoadBenefitsList();

    bool m_activeOnce = false;
    bool m_erVisit = false;     // ZPOF's emergency-room visit
    bool m_modalClosed = false; // a window the screen opened has closed: the next activation checks again

    // state kept from one opening to the next
    bool blnCataract = false;
    double dblRoomBoardCeiling = 0;
    std::vector<double> dblLoadedPF; // grow with the doctors' grid
    std::vector<double> dblFilledPF;
    inpatient::CreditMemo m_memo; // over chkCM and txtCM
    qint16 intFirstProcMultiplier = 0;
    qint16 intSecondProcMultiplier = 0;
    QString m_admIdNumber, m_admHospNum; // the numbers the previous-confinement checks read

    // controls
    std::array<QLabel *, 6> lblPatInfo{};
    QGroupBox *fraOperation = nullptr;
    std::array<QGroupBox *, 6> fraCompute{};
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
    QPushButton *cmdRecompute = nullptr;
    QPushButton *cmdlist = nullptr;
    QPushButton *cmdDetails = nullptr;
    QGroupBox *fraBenefitsLeft = nullptr;
    ui::FlexGrid *grdBenefits = nullptr;
    QPushButton *cmdBenefitsExit = nullptr;
    QPushButton *cmdManual = nullptr;
    QCheckBox *chkCM = nullptr;
    QGroupBox *fraCM = nullptr; // around the memo number
    QLineEdit *txtCM = nullptr;
    QGroupBox *Frame5 = nullptr; // "Processing"
    QRadioButton *optFP = nullptr;
    QRadioButton *optMR = nullptr;
};
