#pragma once

#include "platform/db/recordset.h"
#include "platform/ui/form.h"

#include <array>

class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
namespace ui {
class FlexGrid;
}

// What the case-rate look-up writes into the computation screen that opened it. The two
// case-rate computation screens implement it and register themselves under their patient type.
class CaseRateOpener
{
public:
    virtual ~CaseRateOpener() = default;
    virtual QString caseRateCaption(int slot) const = 0; // lblCaseRates(slot)
    virtual void setCaseRateCaption(int slot, const QString &caption) = 0;
    virtual void setFirstProcMultiplier(int multiplier) = 0;
    virtual void setSecondProcMultiplier(int multiplier) = 0;
    virtual void ComputePackage(int slot, const QString &value) = 0;
    virtual void setLookPackageEnabled(int slot, bool enabled) = 0; // cmdLookPackage(slot)
};
// patType "INPATIENT" or "OUTPATIENT"; nullptr removes the registration.
void registerCaseRateOpener(const QString &patType, CaseRateOpener *opener);

// The case-rate package look-up ("Search"): picks the first or the second case rate of a claim.
class frmLookUp final : public ui::Form
{
    Q_OBJECT
public:
    explicit frmLookUp(QWidget *parent = nullptr);

    QString strCase;    // "1" the first case rate, anything else the second
    QString strPatType; // "INPATIENT", "OUTPATIENT"

    void LoadPackageLookup();
    void SearchPackageLookup();

protected:
    void Form_Load() override;

private:
    void optSearchType_Click();
    void flxPackage_Click();
    void cmdSelect_Click();
    bool firstCaseRate() const { return strCase == QLatin1String("1"); }
    db::Recordset withShares(const db::Recordset &packages) const;

    QLineEdit *txtSearch = nullptr;
    std::array<QRadioButton *, 3> optSearchType{};
    QGroupBox *fraRepitition = nullptr;
    QLineEdit *txtRepitition = nullptr;
    ui::FlexGrid *flxPackage = nullptr;
    std::array<QPushButton *, 2> cmdOptions{}; // 0 Cancel, 1 Select
};
