#pragma once

#include "computation/outpatient_shared/scheduleScreen.h"
#include "computation/packages/packageBlock.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

// "Automatic Computation (Out-Patient)" on the dated benefit schedule: out-patient visits registered from
// 5 April 2009 until the case rates. The insurer's and the patient's share of the visit's drugs,
// X-ray/laboratory/others and O.R. bill under the dated ceilings, one package, the surgeon's and
// anaesthetist's fees, the save and the prints. The main window sets IdNum, shows it and reads SavedEntry.
class frmMedComputationOPNew final : public outpatient::ScheduleScreen
{
    Q_OBJECT
public:
    explicit frmMedComputationOPNew(QWidget *parent = nullptr);
    ~frmMedComputationOPNew() override;

    void SpreadPackageAmount();
    void SpreadCompensableTotal();
    void ClearPackageShares() override;

protected:
    void Form_Load() override;
    const std::vector<doctorRoles::RoleEntry> &roleMenu() const override;
    const Places *placesFor(const Notices &notices) const override;
    void place(const Places &p) override;
    bool caseRateChosen() const override;
    bool editBoxesShown() const override;
    void ShowPackageEditBoxes() override;
    void completePackages(outpatient::SaveRequest &q) override;

private:
    void buildControls();
    void connectControls();

    // packages
    void LoadPackageList();
    void LoadPackage(const QString &packageId);
    void cmbpackage_Click(int index);
    void LoadSavedPackageSplit(const QString &idNum);
    void cmdManual_Click();

    // the package block over the three category rows (drugs to O.R.)
    packages::PackageBlock m_packages{{1, 3, 2}};

    // controls
    QComboBox *cmbzbenefit = nullptr;
    std::array<QGroupBox *, 4> fraCompute{};
    QComboBox *cmbPackage = nullptr;
    QLabel *lblCaseRates = nullptr;
    QLabel *lblZBenefits = nullptr;
    QPushButton *cmdManual = nullptr;
    QCheckBox *chkPTB = nullptr;
};
