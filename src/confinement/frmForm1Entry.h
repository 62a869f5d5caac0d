/*
 * Declares the entry screen for one confinement's Form 1: boxes and grids for the clerk, methods
 * that fill them from stored rows, and SaveForm1 as the public way to write them back. Nearly all
 * state sits in the widgets themselves, and the load, look-up and save methods share it through
 * the pointers below. One further member remembers the rows that were loaded, so a save can be
 * held against what the screen showed. The private methods named after a widget and an event are
 * its handlers.
 */
#pragma once

#include "platform/components/admittingtype.h"
#include "platform/db/loadedRows.h"
#include "platform/ui/form.h"

#include <array>
#include <map>
#include <vector>

// Forward declarations are enough here because the class holds these widgets by pointer; a source
// file that calls into one needs its full header.
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
namespace ui {
class FlexGrid;
}

// "PHIC Form 1": the insurer's Form 1 of one confinement: member, employer, relationship,
// membership type, the patient's confinements here; shown beside the main window.
class frmForm1Entry final : public ui::Form
{
    Q_OBJECT
public:
    explicit frmForm1Entry(QWidget *parent = nullptr);

    bool SaveForm1();
    // Replaces within the text every occurrence of what (any letter case) by the replacement.
    static void ReplaceString(QString &text, const QString &what, const QString &replacement);

protected:
    void Form_Load() override;
    // Qt calls this only for objects on which this form was installed as event filter; returning
    // true keeps the event from the watched widget.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void LoadMemberInfo();
    void LoadPatientInfo(const QString &idNum);
    void loadMemberInformation(const QString &idNum, const QString &hospNum);
    void recordForm1(const QString &idNum);
    void showStored();
    void LoadRelationship();
    void ClearMemberFields();
    void LoadConfinementList();
    void FormatConfinementList();
    void LoadPatientAsMember();
    void fillMember();
    bool lookUpMember(const QString &number);
    bool lookUpEmployer(const QString &number, bool emptiedUnlessFound);
    void optRelative_Click(int index);
    void cmdSearch_Click();
    void txtMemNumber_Enter();
    void cmdMemberList_Click();
    void txtEmplrNumber_Enter();
    void cmdEmployerList_Click();
    void cmdZipList_Click();
    void zipChanged();
    void LoadSolvantaType(const QString &code);
    bool UpdateSolvantaType(const QString &idNum, const QString &code);
    void LoadAdmSolvantaType();
    void txtMedCode_Change();
    void cmdHelp_Click();
    void cmdUpdateSolvanta_Click();
    void cmdCheckMDR_Click();
    void CheckMember();
    void btnRefresh_Click();
    void cmdCalculator_Click();
    QString relationshipCode() const;
    void SearchMemberAccount(const QString &memberNumber);
    void LoadOtherHospital();
    void formatOtherHospital();
    bool CheckFormatDate(int row) const;
    void MoveToNextCell();
    bool CompleteRow(int row) const;
    bool CheckConfinementOtherHospital();
    void cmdDelete_Click();
    // Only named here: the vector declarations below accept the incomplete type, but the struct
    // must be complete before either function is defined or called.
    struct UnsavedLine;
    std::vector<UnsavedLine> unsavedLines(int deletedRow) const;
    void showUnsaved(const std::vector<UnsavedLine> &lines, const std::map<int, int> &renumbered);
    std::vector<QVariantList> SaveOtherInfo() const;
    void geList_EnterCell();
    bool otherHospitalKey(QObject *editor, int key);
    void initGridMember();
    void txtMemNumber_Change();
    void cmdMemberNumber_Click();

    // The widget pointers start as null, so nothing may use one before the widget has been created
    // and assigned.
    QLineEdit *TextSearch = nullptr;
    QPushButton *cmdSearch = nullptr;
    std::array<QLineEdit *, 3> txtPatInfo{};
    // The array keeps the numbering of the boxes, so places 0, 1, 2 and 4 stay null; a loop over
    // the whole array must skip them.
    std::array<QLineEdit *, 16> txtMember{}; // 3 and 5 to 15
    QLineEdit *txtBirthdate = nullptr;
    QLineEdit *txtAge = nullptr;
    QComboBox *cmbType = nullptr;
    std::array<QRadioButton *, 4> optRelative{};
    QTabWidget *tabForm1 = nullptr;
    QGroupBox *fraMember = nullptr;
    QGroupBox *fraEmployer = nullptr;
    QLineEdit *txtMemNumber = nullptr;
    QDateEdit *dtpBday = nullptr;
    QLineEdit *txtEmplrNumber = nullptr;
    QDateEdit *dtpReceived = nullptr;
    QPushButton *cmdMemberList = nullptr;
    QPushButton *cmdZipList = nullptr;
    QPushButton *cmdEmployerList = nullptr;
    QLineEdit *txtMedCode = nullptr;
    QLineEdit *txtMedDescription = nullptr;
    QPushButton *cmdHelp = nullptr;
    QPushButton *cmdUpdateSolvanta = nullptr;
    ui::FlexGrid *grdListConsultation = nullptr;
    ui::FlexGrid *geList = nullptr;
    QLineEdit *txtEntry = nullptr;
    QLineEdit *txtMBCondate = nullptr;
    QPushButton *cmdDelete = nullptr;
    QLineEdit *txtMemberNumber = nullptr;
    QPushButton *cmdMemberNumber = nullptr;
    ui::FlexGrid *grdMemberAccountList = nullptr;
    QGroupBox *fraWait = nullptr;
    QPushButton *btnRefresh = nullptr;
    QPushButton *cmdCalculator = nullptr;
    QPushButton *cmdCheckMDR = nullptr;
    QPushButton *cmdClose = nullptr;

    // What the boxes show of the rows the save and "&Refresh" write: the confinement's Form 1 and
    // relationship, the member and employer as the last fill showed them from their files, and the
    // member's confinements in other hospitals as the grid was filled.
    db::LoadedRows m_loaded;
    // Held by value, unlike the widgets, so this header needs the full type from admittingtype.h,
    // and the object lives and dies with the form.
    AdmittingTypeBox m_admittingType;
};
