/*
 * Declares a visit screen that is also the case-rate look-up's opener. Package lists, chosen rows,
 * captions and combo boxes come in pairs, and the methods that take a slot number work on one of
 * the two. The look-up hands back captions, multipliers and the package through the public
 * overrides, and the spread methods stand apart from those setters. Two base classes meet here, so
 * the same object serves the shared schedule steps and the look-up.
 */
#pragma once

#include "computation/outpatient_shared/scheduleScreen.h"
#include "computation/shared/computationQueries.h"
#include "computation/shared/screenSteps.h"
#include "platform/ui/caseRateOpener.h"

class QLineEdit;

// "Automatic Computation (Out-Patient)": the insurer's and the patient's share of one out-patient
// visit's bill (drugs, X-ray/laboratory/others, O.R.) and the surgeon's and anaesthetist's fees under
// the case-rate scheme, with its save and prints. The main window sets IdNum, shows it and reads
// SavedEntry.
class frmMedComputationOPACR final : public outpatient::ScheduleScreen, public CaseRateOpener
{
    Q_OBJECT
public:
    explicit frmMedComputationOPACR(QWidget *parent = nullptr);
    ~frmMedComputationOPACR() override;

    // The case-rate look-up writes its choice through these.
    QString caseRateCaption(int slot) const override;
    void setCaseRateCaption(int slot, const QString &caption) override;
    // Both multiplier setters only store the number; nothing is recomputed here, so amounts
    // already worked out do not follow until a later computation reads it.
    void setFirstProcMultiplier(int multiplier) override { intFirstProcMultiplier = multiplier; }
    void setSecondProcMultiplier(int multiplier) override { intSecondProcMultiplier = multiplier; }
    void ComputePackage(int slot, const QString &value) override;
    void setLookPackageEnabled(int slot, bool enabled) override;

    void LoadTypeFixedAmount() override;
    void SpreadPackageAmount();
    void SpreadAllocatedAmount();
    void ClearPackageShares() override;

protected:
    void Form_Load() override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    const std::vector<doctorRoles::RoleEntry> &roleMenu() const override;
    const Places *placesFor(const Notices &notices) const override;
    void afterCaseChange() override;
    bool caseRateChosen() const override;
    bool editBoxesShown() const override;
    void ShowPackageEditBoxes() override;
    void completePackages(outpatient::SaveRequest &q) override;
    QVariantMap part34Request() override;

private:
    // The shared template reaches this screen's private members through this friendship, so
    // renaming one of them can stop its instantiation for this class from compiling.
    template<class Screen> friend computation::CaseRateSteps computation::caseRateStepsOf(Screen &s);
    void buildControls();

    // a grid cell's amount
    values::Money amountAt(int row, int col) const;
    void writeInsurerAndActual(const std::vector<values::Money> &shares);

    // case rates
    using PackageRow = computationQueries::CaseRateEntry;
    void LoadPackageList(int slot);
    void LoadPackage(int slot, const QString &packageId);
    double GetCaseRateAmount(int slot);
    moneyRules::CategoryAmounts categoryBills() const;
    void LoadSavedPackageSplit(const QString &idNum);
    void cmbPackage_Click(int slot, int index);
    void cmdLookPackage_Click(int slot);
    void cmdManual_Click();

    int intFirstProcMultiplier = 0;
    int intSecondProcMultiplier = 0;

    // controls
    QComboBox *cmbzbenefit = nullptr;
    // The empty braces matter in these arrays: they make each pointer null until the controls are
    // built, where a plain declaration would leave them indeterminate.
    std::array<QGroupBox *, 6> fraCompute{};
    std::array<QLabel *, 2> lblCaseRates{};
    std::array<QPushButton *, 2> cmdLookPackage{};
    std::array<QComboBox *, 2> cmbPackage{};
    // Two elements, so only 0 and 1 are valid indexes.
    std::array<std::vector<PackageRow>, 2> m_packages;
    // Held by value, so a chosen row stays intact when the lists in m_packages are loaded again.
    std::array<PackageRow, 2> m_slot;
    std::array<QLineEdit *, 3> txtHidePackage{};
    QGroupBox *fraDescription = nullptr;
    QLabel *lblDescription = nullptr;
    QPushButton *cmdHide = nullptr;
    QGroupBox *Frame7 = nullptr;
    QPushButton *cmdManual = nullptr;
};
