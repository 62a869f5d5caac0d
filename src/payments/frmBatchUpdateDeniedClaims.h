#pragma once

#include "platform/db/loadedRows.h"
#include "platform/ui/form.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
namespace ui {
class FlexGrid;
}

// Closes out, in one run, old claims the insurer paid only in part or not at all: lists them
// with their totals, and records every marked claim as denied (converted to self-pay).
class frmBatchUpdateDeniedClaims final : public ui::Form
{
    Q_OBJECT
public:
    explicit frmBatchUpdateDeniedClaims(QWidget *parent = nullptr);

    QString strtype() const { return m_type; }
    void setStrtype(const QString &type) { m_type = type; }
    void GetList();
    void LoadInfo();
    void FormatGrid();
    void ClearSelection();

private:
    void Form_Load() override;
    void cmdSearch_Click();
    void cmdBatchUpdate_Click();
    void toggleRow(int row);
    void mark(int row, bool on);
    // Records what the list shows of each listed claim, as it stands now.
    void recordListed();

    QGroupBox *Frame1 = nullptr;
    QRadioButton *optUnderPaid0 = nullptr;
    QRadioButton *optUnderPaid1 = nullptr;
    QComboBox *cmbType = nullptr;
    QPushButton *cmdSearch = nullptr;
    ui::FlexGrid *grdClaims = nullptr;
    QCheckBox *chkSelectAll = nullptr;
    QPushButton *cmdBatchUpdate = nullptr;
    QPushButton *Command1 = nullptr;
    QGroupBox *frmTotal = nullptr;
    QLabel *lblClaim = nullptr;
    QLabel *lblPayment = nullptr;
    QLabel *lblBalance = nullptr;
    QLabel *lblRemaining = nullptr;

    QString m_type;
    // Each listed claim's denial mark, hospital claim and payments as the list showed them: a run
    // denies a claim only while they are so.
    db::LoadedRows m_listed;
};
