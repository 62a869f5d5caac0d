#pragma once

#include "platform/db/recordset.h"
#include "platform/ui/form.h"
#include "slashing/handBack.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QStatusBar;
namespace ui {
class FlexGrid;
}

// "SLASHING OF ITEMS": the older slashing screen. The user's own work rows of the admission, tagged
// one at a time with the compensable items recomputed after each tag; the totals go back to the
// computation screen on Close. "IC&D" shows the final diagnosis, "Update Charges" (where the hospital
// allows it) the user's over-medication limits.
class frmSlashing final : public ui::Form
{
    Q_OBJECT
public:
    explicit frmSlashing(QWidget *parent = nullptr);

    QString IdNum() const { return m_idNum; }
    void setIdNum(const QString &v) { m_idNum = v; }
    QString PatientType() const { return m_patientType; }
    void setPatientType(const QString &v) { m_patientType = v; }
    QString CaseType() const { return m_caseType; }
    void setCaseType(const QString &v) { m_caseType = v; }
    QString MedType() const { return m_medType; }
    void setMedType(const QString &v) { m_medType = v; }
    bool NewCircularPatient() const { return m_newCircular; }
    void setNewCircularPatient(bool v) { m_newCircular = v; }
    void setOpener(QObject *opener) { m_opener = slashing::OpenerLink(opener); }
    bool ViewingOnly() const { return m_viewing; }
    QString statusPanel(int panel) const;

    void cmdActivate_Click();
    void tagRow(int row);
    void cmdExit_Click();

protected:
    void Form_Load() override;

private:
    void InitGrid();
    void LoadItems();
    void ReloadItems();
    void showItems(const db::Recordset &rows);
    void MarkItems();
    void ComputeTotals();
    void DumpItems();
    void ComputeCompensable();
    void cmbSearch_Click();
    void cmdDx_Click();
    void cmdUpdate_Click();
    QString workingUser() const;

    ui::FlexGrid *grdCompensable = nullptr;
    QGroupBox *fraCompensable = nullptr;
    QGroupBox *fraActivate = nullptr;
    QLabel *lblTotal1 = nullptr;
    QLabel *lblTOTAL = nullptr;
    QComboBox *cmbSearch = nullptr;
    QStatusBar *sbSlashing = nullptr;
    QLabel *sbPanel[3] = {};
    QProgressBar *pb1 = nullptr;
    QPushButton *cmdActivate = nullptr;
    QPushButton *cmdDx = nullptr;
    QPushButton *cmdUpdate = nullptr;
    QPushButton *cmdExit = nullptr;

    QString m_idNum, m_patientType, m_caseType, m_medType;
    bool m_newCircular = false;
    bool m_viewing = false;
    bool m_itemsFound = false;
    QString m_owner;
    slashing::OpenerLink m_opener;
};
