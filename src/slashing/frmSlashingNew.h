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

// "Slashing of Items": the bill items of a confinement, copied into the user's slashing work rows at
// ACTIVATE and tagged compensable or not by double-click or the space bar. The billing department
// opens it from a computation screen, which receives the insurer and patient shares of the tagged
// item's category at once and the totals row on Close; the pharmacy opens it for its own lines and
// hands nothing back.
class frmSlashingNew final : public ui::Form
{
    Q_OBJECT
public:
    explicit frmSlashingNew(QWidget *parent = nullptr);

    // Request properties; they keep their values from one opening to the next.
    QString IdNum() const { return m_idNum; }
    void setIdNum(const QString &v) { m_idNum = v; }
    QString PatientType() const { return m_patientType; }
    void setPatientType(const QString &v) { m_patientType = v; }
    QString CaseType() const { return m_caseType; }
    void setCaseType(const QString &v) { m_caseType = v; }
    QString MedType() const { return m_medType; }
    void setMedType(const QString &v) { m_medType = v; }
    QString Department() const { return m_department; }
    void setDepartment(const QString &v) { m_department = v; }
    bool Refreshed() const { return m_refreshed; }
    void setRefreshed(bool v) { m_refreshed = v; }
    bool NewCircularPatient() const { return m_newCircular; }
    void setNewCircularPatient(bool v) { m_newCircular = v; }
    // The computation screen that opened this one; none for the pharmacy.
    void setOpener(QObject *opener) { m_opener = slashing::OpenerLink(opener); }

    bool ViewingOnly() const { return m_viewing; }
    QString statusPanel(int panel) const;

    // Steps the tests and the benchmark drive.
    void cmdActivate_Click();
    void tagRow(int row);
    void LoadPositionAmount(const QString &position);
    void cmdExit_Click();

protected:
    void Form_Load() override;

private:
    void InitGrid();
    void LoadItems();
    void ReloadItems();
    void showItems(const db::Recordset &rows);
    void MarkItems();
    void HideItems();
    void ComputeTotals();
    void DumpItems();
    void ShowPrint();
    bool CheckCompensable();
    bool CheckMedActual();
    void ComputeCompensable();
    void AutoComputation();
    void cmbSearch_Click();
    void grdCompensable_DblClick();
    void cmdUpdate_Click();
    void cmdPrint_Click();
    void markRow(int row, bool slashed);
    QString workingUser() const;
    bool inPatientLayout() const { return m_patientType == QLatin1String("INPATIENT"); }
    void setStatus(int panel, const QString &text);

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
    QPushButton *cmdUpdate = nullptr;
    QPushButton *cmdPrint = nullptr;
    QPushButton *cmdExit = nullptr;

    QString m_idNum, m_patientType, m_caseType, m_medType, m_department;
    bool m_refreshed = false;
    bool m_newCircular = false;
    bool m_viewing = false;
    QString m_owner;
    slashing::OpenerLink m_opener;
};
