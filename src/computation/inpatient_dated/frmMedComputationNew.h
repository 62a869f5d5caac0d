#pragma once

#include "computation/core/scheduleRules.h"
#include "computation/inpatient_shared/computationScreen.h"
#include "computation/inpatient_shared/creditMemo.h"
#include "computation/packages/packageBlock.h"

#include <array>
#include <optional>
#include <vector>

namespace ui {
class FlexGrid;
}

// "Automatic Computation (In-Patient)" on the dated benefit schedule: admissions from 5 April 2009 until
// the case rates. The bill per benefit category, the dated ceilings of the case and membership type, one
// package, the doctors' fees, the save and Part 3 and 4. The main window sets IdNum, shows it and reads
// SavedEntry. For ZPOF's emergency-room visits the caption reads "(ER-Patient)".
class frmMedComputationNew final : public inpatient::ComputationScreen
{
    Q_OBJECT
public:
    explicit frmMedComputationNew(QWidget *parent = nullptr);
    ~frmMedComputationNew() override;

    void RefreshGrid() override; // after a slashing change

    // The screen's own rules, public for the main window's flow and the tests.
    void LoadTempAmounts(bool roomOnly);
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
    void resizeEvent(QResizeEvent *event) override;
    bool event(QEvent *event) override;
    void afterModal() override { activationChecks(); }

private:
    void buildControls();
    void activationChecks();
    void noticeLayout();
    void LoadBenefitsList();
    void ChangeCaseType(bool roomOnly);
    std::optional<moneyRules::RateSet> scheduleLookUp(bool emergencyDate) override;
    moneyRules::CaseBand band() const;
    void setBand(moneyRules::CaseBand band);

    // packages
    void cmbpackage_Click(int index);
    void ClearPackageShares();
    void setCataract(bool yes);
    void cmdManual_Click();

    // doctors
    void geDoctor_MouseDown(int button);
    void cmdRUV_Click();
    bool LoadAutomaticRUV(const QString &idNum) override;
    void tagRole(int entry);

    // save and the rest
    void cmdPrint34_Click();
    void cmdTentative_Click();
    void DumpTentativeActual();
    void cmdSlashing_Click();
    void cmdDistribute_Click();
    QVariantMap viewerRequest();

    QString m_admission; // the admission or visit number the patient frame shows, trimmed
    bool m_erVisit = false;
    bool m_activeOnce = false;
    int m_barHeight = 0; // the Edit menu's bar above the designed layout

    bool blnCataract = false;
    std::vector<double> dblDoctorActual; // grow with the doctors' grid
    std::vector<double> dblLastActualPF;
    inpatient::CreditMemo m_memo; // over chkCM and txtCM, in fraCM

    // the package block over the four category rows (room and board to O.R.)
    packages::PackageBlock m_packages{{1, 4, 1}};

    // controls
    std::array<QLabel *, 6> lblPatInfo{};
    QGroupBox *fraOperation = nullptr;
    QGroupBox *fraCM = nullptr;
    std::array<QGroupBox *, 6> fraCompute{};
    QRadioButton *optMinor = nullptr;
    QRadioButton *optMedium = nullptr;
    QRadioButton *optMajor = nullptr;
    std::array<QRadioButton *, 2> optCataract{};
    QComboBox *cmbPackage = nullptr;
    QLabel *lblCaseRates = nullptr;
    QLabel *lblZBenefits = nullptr;
    QPushButton *cmdRecompute = nullptr;
    QPushButton *cmdManual = nullptr;
    QCheckBox *chkCM = nullptr;
    QLineEdit *txtCM = nullptr;
    QGroupBox *Frame5 = nullptr; // "Processing"
    QRadioButton *optFP = nullptr;
    QRadioButton *optMR = nullptr;
    ui::FlexGrid *fgBenefits = nullptr;
};
