#pragma once

#include "computation/core/earliestRates.h"
#include "computation/inpatient_shared/computationScreen.h"

#include <array>
#include <memory>
#include <vector>

// "Automatic Computation (In-Patient)" on the earliest benefit tables: admissions before 5 April 2009.
// The bill per benefit category, the ceilings of the member's benefit type and the case A to D, the
// doctors' fees with the relative value's surgeon and anaesthetist shares, the slashing hand-off, the
// save and the prints. The main window sets IdNum, shows it and reads SavedEntry. Every opening starts
// afresh: nothing of an earlier opening carries over.
class frmMedComputation final : public inpatient::ComputationScreen
{
    Q_OBJECT
public:
    explicit frmMedComputation(QWidget *parent = nullptr);
    ~frmMedComputation() override;

    void RefreshGrid() override; // after a slashing change

    // The screen's rules, public for the tests.
    void ChangeCaseType(bool roomOnly);
    void LoadTempAmounts(bool roomOnly);
    void LoadTypeFixedAmount() override;
    void geCompute_TotalsRequested();
    bool CheckCompensable();
    bool CheckisDistribute();
    bool Save();
    // The Part 3 and 4 report of the settings, the distribution and the package box.
    int part34Report();
    // The stay checks of the first activation of an opening (later calls do nothing).
    void Form_Activate();
    // The notices' layout: 0, 1 or 2 notices shown.
    int noticeCount() const;

protected:
    void Form_Load() override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    void resetControls();
    void noticeLayout();
    moneyRules::CaseBand band() const;
    void setBand(moneyRules::CaseBand band);
    bool memberTypeLoaded();

    // doctors
    void geDoctor_MouseDown(int button);
    void geDoctor_CurrentCellChanged();
    void tagRole(int entry);
    void cmdRUV_Click();
    bool LoadAutomaticRUV(const QString &idNum) override;
    void allocateRvsFees();

    // prints and hand-offs
    void cmdPrint34_Click();
    void cmdTentative_Click();
    void DumpTentativeActual();
    void cmdSlashing_Click();
    void cmdDistribute_Click();
    QVariantMap viewerRequest();

    QString m_admission; // the admission number of the patient panel, trimmed
    std::unique_ptr<moneyRules::EarliestRateSource> m_rates;

    bool blnFirstActivate = true;
    bool blnFirstCaseLoad = true;
    double dblRoomBoardCeiling = 0;
    std::vector<double> dblLoadedActualPF; // grow with the doctors' grid
    std::vector<double> dblFilledActualPF;
    int m_notices = 0;

    // controls
    std::array<QLabel *, 5> lblPatInfo{};
    std::array<QGroupBox *, 3> fraCompute{};
    QFrame *fraDocSpec = nullptr;
    QLabel *lblDocSpec = nullptr;
};
