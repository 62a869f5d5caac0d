#pragma once

#include "platform/db/loadedRows.h"
#include "platform/ui/form.h"
#include "platform/values/money.h"

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
namespace ui {
class FlexGrid;
}

// "Manual Computation": spreads a case rate's hospital amount by hand over the bill's items, one
// revenue centre at a time; each item's share is a row of Medic_DumpCompensable, which the opening
// computation screen reads back when this one closes.
class frmManualComputation final : public ui::Form
{
    Q_OBJECT
public:
    explicit frmManualComputation(QWidget *parent = nullptr);

    QString IdNum() const { return m_idNum; }
    void setIdNum(const QString &v) { m_idNum = v; }
    QString PatientType() const { return m_patientType; }
    void setPatientType(const QString &v) { m_patientType = v; }
    QString PackageID() const { return m_packageId; }
    void setPackageID(const QString &v) { m_packageId = v; }
    QString PackageIDSecondary() const { return m_packageIdSecondary; }
    void setPackageIDSecondary(const QString &v) { m_packageIdSecondary = v; }
    QString Package() const { return m_package; }
    void setPackage(const QString &v) { m_package = v; }
    double PackageAmount() const { return m_packageAmount; }
    void setPackageAmount(double v) { m_packageAmount = v; }

    void InitGrids();
    void CheckPackageChange();
    void LoadItems(const QString &revenueId);
    double GetGridTotal() const;
    double GetAllocatedAmount(const QString &kind) const;
    void ShowAllocatableAmount();
    void ShowAmountBox();
    // Stores the current row; false when nothing was stored and the clerk is to look again (the
    // cell holds no amount, or the centre's allocations changed on another workstation).
    bool SaveCurrentItem();

protected:
    void Form_Load() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void grdRevenueCenters_Click();
    void grdManualAllocation_Click();
    void grdManualAllocation_LeaveCell();
    void grdManualAllocation_DblClick();
    void txtPHICAmount_Change();
    void txtPHICAmount_Enter();
    void moveRow(int step);
    void cmdSave_Click();
    void cmdAutoAllocate_Click();
    void cmdRecompute_Click();
    void cmdExit_Click();
    void tmrSave_Timer();
    void alert(const QString &text);
    void refreshTotal();
    void hideBox();
    void markRow(int row, bool senior);
    QString currentCentre() const;
    bool hasItemRow(int row) const;
    values::Money packageLabelAmount() const;
    void recordAllocations(const QString &revenueId);
    void fitToItem(int row);
    std::optional<values::Money> cellAmount(int row) const;
    bool refuseCell(int row);
    bool rowChanged(int row) const;
    // The amount Save stores of the row: the cell's, lowered to the item's amount.
    values::Money fittedAmount(int row) const;
    void showStored();
    QString allocationName() const;

    ui::FlexGrid *grdRevenueCenters = nullptr;
    ui::FlexGrid *grdManualAllocation = nullptr;
    QLineEdit *txtPHICAmount = nullptr;
    QLabel *lblPackageName = nullptr;
    QLabel *lblPackageAmount = nullptr;
    QLabel *lblAllocatableAmount = nullptr;
    QLabel *lblSenior = nullptr;
    QLabel *lblTotalAmount = nullptr;
    QLabel *lblAlert = nullptr;
    QTimer *tmrSave = nullptr;
    QPushButton *cmdSave = nullptr;
    QPushButton *cmdAutoAllocate = nullptr;
    QPushButton *cmdRecompute = nullptr;
    QPushButton *cmdExit = nullptr;
    QString m_idNum;
    QString m_patientType;
    QString m_packageId;
    QString m_packageIdSecondary;
    QString m_package;
    double m_packageAmount = 0;
    // The allocation rows of the centre shown, which Save and the single-item store replace.
    db::LoadedRows m_loaded;
};
