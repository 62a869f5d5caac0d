#pragma once

#include "platform/ui/form.h"
#include "slashing/slashingWork.h"

#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
namespace ui {
class FlexGrid;
}

// The over-medication limits of a confinement's work rows: the allowed quantity and amount of each
// item, typed into an entry box laid over the cell. Two screens on one class:
//   frmOverMedication ("Updates Over Medication"), opened by the slashing screen with a department:
//     the department's rows of every user, with an HMO flag;
//   frmOverMedicationNew ("Update Over Medication"), opened by the other slashing screens with a user:
//     that user's rows, one benefit category at a time, and a save that keeps the screen open.
class OverMedicationForm : public ui::Form
{
    Q_OBJECT
public:
    enum class Variant { ByDepartment, ByUser };
    explicit OverMedicationForm(Variant variant, QWidget *parent = nullptr);

    QString IdNum() const { return m_idNum; }
    void setIdNum(const QString &v) { m_idNum = v; }
    QString Department() const { return m_department; }
    void setDepartment(const QString &v) { m_department = v; }
    QString UserID() const { return m_userId; }
    void setUserID(const QString &v) { m_userId = v; }

    // Driven by the keys and buttons; public for the tests.
    void enterValue(int row, int col, const QString &text); // types into the cell and presses Enter
    void ComputeAllowedAmount(int row);
    void MoveToNextCell();
    void cmdUpdate_Click();
    void cmdSave_Click();

protected:
    void Form_Load() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void LoadInfo();
    void Load_Grid();
    void Grid_Init();
    void HideItems();
    void grdMedication_EnterCell();
    void toggleHmo();
    bool txtEntry_KeyDown(int key);
    void storeEntry();
    // Records each line as loaded: the work rows its save writes, with their values.
    void recordLoaded();
    void reload();
    // The allowance the line shows.
    slashing::work::AllowanceLines::Allowance shownAllowance(int row) const;
    // Whether the line's numbers (not their texts) differ from what was loaded.
    bool lineChanged(int row) const;
    // Writes the lines the clerk changed, in one transaction, while their work rows hold what was
    // loaded. Answers false when validation refused or the rows had changed.
    bool writeRows();
    bool byUser() const { return m_variant == Variant::ByUser; }
    bool locked(int col) const { return col < 0 || col >= int(m_locked.size()) || m_locked[size_t(col)]; }
    QString category() const;

    Variant m_variant;
    QLabel *lblName = nullptr;
    QLabel *lblIDNum = nullptr;
    QLabel *lblAdmDate = nullptr;
    QLabel *lblDcrDate = nullptr;
    ui::FlexGrid *grdMedication = nullptr;
    QLineEdit *txtEntry = nullptr;
    QCheckBox *chkAutoUpdate = nullptr;
    QRadioButton *optSearch[5] = {};
    QPushButton *cmdSave = nullptr;
    QPushButton *cmdUpdate = nullptr;
    QPushButton *cmdCancel = nullptr;

    QString m_idNum, m_department, m_userId;
    std::vector<bool> m_locked;
    // The work rows each line's save writes, as the grid loaded them.
    slashing::work::AllowanceLines m_loaded;
};

class frmOverMedication final : public OverMedicationForm
{
    Q_OBJECT
public:
    explicit frmOverMedication(QWidget *parent = nullptr) : OverMedicationForm(Variant::ByDepartment, parent) {}
};

class frmOverMedicationNew final : public OverMedicationForm
{
    Q_OBJECT
public:
    explicit frmOverMedicationNew(QWidget *parent = nullptr) : OverMedicationForm(Variant::ByUser, parent) {}
};
