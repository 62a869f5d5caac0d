#pragma once

#include "computation/core/scheduleRules.h"
#include "computation/outpatient_shared/visitScreen.h"

#include <memory>
#include <optional>

class QFrame;
class QLabel;
namespace moneyRules {
class EarliestRateSource;
}

// "Automatic Computation (Out-Patient)" for visits registered before 5 April 2009: the insurer's and the
// patient's share of the visit's drugs, X-ray/laboratory/others and O.R. under the earliest benefit
// tables, the surgeon's and anaesthetist's fees from the relative value, the slashing hand-off, the save
// and the prints. The main window sets IdNum, shows it and reads SavedEntry.
class frmMedComputationOP final : public outpatient::VisitScreen
{
    Q_OBJECT
public:
    explicit frmMedComputationOP(QWidget *parent = nullptr);
    ~frmMedComputationOP() override;

    void RefreshGrid() override;
    QString GetCase() const override;
    void LoadTempAmounts(bool blnRoomOnly) override;
    void LoadTypeFixedAmount() override;
    void ComputeTotals() override;
    // the grid's totals event
    void geCompute_TotalsRequested() { ComputeTotals(); }
    QString savedCaseType() const { return m_storedCase; }

protected:
    void Form_Load() override;
    QString shownNumber() const override;
    QString patientName() const override;
    QString caseName() const override;
    const std::vector<doctorRoles::RoleEntry> &roleMenu() const override;
    void showAutomaticRuv(const db::Recordset &r) override;
    void placeNotices() override;
    void completeSaveRequest(outpatient::SaveRequest &q) override;
    QString endorsementNumber() const override { return m_idNum; }
    QString tentativeNumber() const override { return m_visitNumber; }
    void optCataract_Click() override;
    computation::RvsScale rvsScale() const override;

private:
    void buildControls();
    void resetControls();
    std::optional<moneyRules::RateSet> caseRates();

    values::Money amountAt(int row, int col) const;

    std::unique_ptr<moneyRules::EarliestRateSource> m_rates;

    // controls
    QGroupBox *Frame1 = nullptr;
    std::array<QLabel *, 4> lblPatInfo{};
    std::array<QGroupBox *, 3> fraCompute{};
    QFrame *Picture2 = nullptr;
    QPushButton *cmdlist = nullptr;
    QPushButton *cmdMedItems = nullptr;
    QPushButton *cmdDx = nullptr;
    QPushButton *cmdOP = nullptr;
};
