#pragma once

#include "platform/db/recordset.h"
#include "platform/ui/form.h"
#include "slashing/handBack.h"
#include "slashing/slashingWork.h"

class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QStatusBar;
class QWidget;
namespace ui {
class FlexGrid;
}

// "SLASHING OF ITEMS" with late charges: the user's copy of the bill, tagged in the grid and written by
// Save (a question guards tags not saved yet), searched by benefit position, with the charges billed
// after the slashing listed below and Recompute to start the slashing again from the bill.
class frmNewSlashing final : public ui::Form
{
    Q_OBJECT
public:
    explicit frmNewSlashing(QWidget *parent = nullptr);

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
    bool saved() const { return m_saved; }
    QString statusPanel(int panel) const;

    void cmdActivate_Click();
    void tagRow(int row);
    void cmdSave_Click();
    void cmdRecompute_Click();
    void OptSearch_Click(int index);
    void cmdExit_Click();

protected:
    void Form_Load() override;
    void Form_Unload() override;

private:
    void InitGrid();
    void LoadItems();
    void ReloadItems();
    void showItems(const db::Recordset &rows);
    void MarkItems();
    void ComputeTotals();
    void DumpItems();
    bool CheckCompensable();
    bool HasWorkRows();
    void SearchItems(int index, const QString &user);
    void InitLateGrid();
    void LoadLateCharges();
    void resetProgress();
    void cmdUpdate_Click();
    void cmdDx_Click();
    void handBack();
    QString workingUser() const;
    // Records the grid's lines as loaded: the work rows Save writes, with their values. Run after every
    // load of the grid and after ACTIVATE, which makes the work rows.
    void recordLoaded();
    // Loads again what the grid shows: the items of the chosen search option.
    void reloadShown();

    ui::FlexGrid *grdCompensable = nullptr;
    ui::FlexGrid *grdLateCharges = nullptr;
    QGroupBox *fraCompensable = nullptr;
    QGroupBox *fraLateCharges = nullptr;
    QWidget *picButton = nullptr;
    QLabel *lblTotal1 = nullptr;
    QLabel *lblTOTAL = nullptr;
    QRadioButton *OptSearch[5] = {};
    QStatusBar *sbSlashing = nullptr;
    QLabel *sbPanel[3] = {};
    QProgressBar *pb1 = nullptr;
    QPushButton *cmdActivate = nullptr;
    QPushButton *cmdDx = nullptr;
    QPushButton *cmdUpdate = nullptr;
    QPushButton *cmdRecompute = nullptr;
    QPushButton *cmdSave = nullptr;
    QPushButton *cmdExit = nullptr;

    QString m_idNum, m_patientType, m_caseType, m_medType;
    bool m_newCircular = false;
    bool m_viewing = false;
    bool m_saved = true;
    bool m_searchBlocked = false;
    bool m_closed = false; // the Close ran for this opening
    QString m_slashedDate;
    QString m_owner;
    slashing::OpenerLink m_opener;
    // The work rows Save writes, by grid line, as the grid loaded them.
    slashing::work::SlashedLines m_loaded;
};
