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
