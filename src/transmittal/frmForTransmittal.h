/*
 * Declares the dialog in which claims are picked for a transmittal. The caller sets the types,
 * flags and callbacks first, because loading the form uses them to choose the query and mark the
 * rows; picks then travel back through the callbacks.
 */
#pragma once

#include "platform/ui/form.h"
#include "transmittal/transmittalPicks.h"

#include <array>
#include <utility>

class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
namespace ui {
class FlexGrid;
}

// The claims ready for transmittal of the entry screen's type and list kind; each pick is admitted
// by the entry screen's own checks and held when the list is closed with "&Close".
class frmForTransmittal final : public ui::Form
{
    Q_OBJECT
public:
    explicit frmForTransmittal(QWidget *parent = nullptr);

    void setMemberType(const QString &v) { m_memberType = v; }
    void setMemberSubType(const QString &v) { m_memberSubType = v; }
    void setCaseType(const QString &v) { m_caseType = v; }
    void setCaseTypeName(const QString &v) { m_caseTypeName = v; }
    void setPatientType(int v) { m_patientType = v; }
    void setRefiled(bool v) { m_refiled = v; }
    // Needed for picking: without `add` clicks do nothing, while `listed`, `drop` and `hold` are
    // each skipped when unset.
    void setPicks(TransmittalPicks picks) { m_picks = std::move(picks); }

    void grdForTransmittal_Click(int row);

private:
    void Form_Load() override;
    void LoadGrid();
    void LoadGridByPeriod();
    void Grid_Init();
    void CompareGrid();
    void setState(int row, int state);
    void cmdExit_Click();
    void txtSearch_Change();
    void cmbSearch_Change();
    void dtpStartDate_Validate();
    void dtpEndDate_Validate();
    QString procedure(bool byPeriod) const;

    ui::FlexGrid *grdForTransmittal = nullptr;
    QComboBox *cmbSearch = nullptr;
    QLineEdit *txtSearch = nullptr;
    QDateEdit *dtpStartDate = nullptr;
    QDateEdit *dtpEndDate = nullptr;
    QLabel *lblMemberType = nullptr;
    QGroupBox *fraSSS = nullptr;
    std::array<QRadioButton *, 3> optOptions{};
    QPushButton *cmdExit = nullptr;

    // Clients with case types are queried by m_caseType and labelled with m_caseTypeName; the
    // others use m_memberType, a number held as text.
    QString m_memberType, m_memberSubType, m_caseType, m_caseTypeName;
    // Sent by LoadGrid() for clients other than TWZ.
    int m_patientType = 1;
    bool m_refiled = false;
    TransmittalPicks m_picks;
};
