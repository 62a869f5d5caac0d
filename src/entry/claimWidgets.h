#pragma once

#include "entry/claimSteps.h"
#include "entry/entryScreen.h"
#include "entry/entryShared.h"

#include <QString>

#include <array>
#include <functional>
#include <initializer_list>

class QCheckBox;
class QComboBox;
class QHBoxLayout;
class QVBoxLayout;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTimeEdit;
class QToolButton;
class QWidget;
namespace ui {
class GridEntry;
}

namespace entry {

// The controls every claim entry screen has under the same names: the patient frame, the tabs,
// the member page, the grids and the command buttons. Each screen makes and lays them out.
struct ClaimWidgets
{
    // The boxes as the shared steps take them.
    MemberBoxes memberBoxes() const;
    ClaimBoxes claimBoxes() const;

    // Patient frame.
    std::array<QLineEdit *, 10> txtPatInfo{};
    QPushButton *cmdFindZip = nullptr;
    QWidget *UpDownAge = nullptr;
    QToolButton *UpDownAgeUp = nullptr;
    QToolButton *UpDownAgeDown = nullptr;
    QComboBox *cmbType = nullptr;
    QDateEdit *dtpAdm = nullptr;
    QTimeEdit *dpAdmTime = nullptr;
    QDateEdit *dtpDcr = nullptr;
    QTimeEdit *dpDcrTime = nullptr;
    QLineEdit *txtDays = nullptr;
    QRadioButton *optPatFemale = nullptr;
    QRadioButton *optPatMale = nullptr;
    std::array<QRadioButton *, 4> optRel{};
    QGroupBox *fraCondition = nullptr;
    std::array<QRadioButton *, 2> optCondition{};
    QGroupBox *fraCase = nullptr;
    std::array<QRadioButton *, 4> optCase{};
    QGroupBox *fraPTB = nullptr;
    QRadioButton *optPTBYes = nullptr;
    QRadioButton *optPTBNo = nullptr;

    // Tabs.
    QTabWidget *stMed = nullptr;
    std::array<QGroupBox *, 4> frmMain{};

    // Member page.
    QLineEdit *txtMemNumber = nullptr;
    QPushButton *cmdMemberList = nullptr;
    std::array<QLineEdit *, 9> txtMember{};
    QDateEdit *dtpBday = nullptr;
    QPushButton *cmdMemFindZip = nullptr;
    QLineEdit *txtEmplrNumber = nullptr;
    QPushButton *cmdEmployerList = nullptr;
    QGroupBox *fraTrans = nullptr;
    std::array<QRadioButton *, 3> optOptions{};
    QLineEdit *txtMedCode = nullptr;
    QLineEdit *txtMedDescription = nullptr;
    QPushButton *cmdHelp = nullptr;
    QPushButton *cmdUpdateSolvanta = nullptr;
    // The stored admitting type the box was filled with, which "Update" writes over only as loaded.
    AdmittingTypeBox admittingTypeShown;

    // Diagnosis, charges and doctors pages.
    QLineEdit *txtAdmDx = nullptr;
    ui::GridEntry *geDx = nullptr;
    QPushButton *cmdMedDiag = nullptr;
    ui::GridEntry *geCharges = nullptr;
    ui::GridEntry *geDoctors = nullptr;
    QPushButton *Command1 = nullptr;

    // Command buttons.
    QPushButton *cmdSave = nullptr;
    QPushButton *cmdPrintClaim = nullptr;
    QPushButton *cmdCancel = nullptr;
    QLabel *lblStatus = nullptr;
};

// What the hospital's entry screens (all but the direct filing) have beside.
struct EntryWidgets
{
    QGroupBox *fraPatInfo = nullptr;
    QCheckBox *chkCashMeds = nullptr;
    QCheckBox *chkFiled = nullptr;
    QCheckBox *chkMaternity = nullptr;
    QPushButton *cmdICDSearch = nullptr;
    QLineEdit *txtIllnessCode = nullptr;
    QLineEdit *txtRVS = nullptr;
    QLineEdit *txtFooter = nullptr;
    QPushButton *cmdServicesEntry = nullptr;
    QPushButton *cmdOrder = nullptr;
    QPushButton *cmdCharges = nullptr;
};

// ---- builders of the shared controls ----------------------------------------------------------

// The member page's boxes and buttons as makeMemberBoxes made them.
void keepMemberPage(ClaimWidgets &w, const MemberPage &page);
// The patient frame laid out: the patient's boxes as layOutPatientBoxes places them, the days
// frame over rows 2 and 3 from column 6 (`daysColumns` wide), `filed` (when given) in column 7
// of row 2, and the option frames side by side in row 4 (stretched at the end when `stretch`).
PatientGrid layOutPatientFrame(QGroupBox *frame, ClaimWidgets &w, PatientCaptions captions, AgeRow ageRow,
                               QWidget *days, int daysColumns, QWidget *filed, std::initializer_list<QWidget *> options,
                               bool stretch);
// The "Update Admitting Solvanta Type" frame: the code (in capitals), its list button, the
// description and "Update".
QGroupBox *admittingTypeFrame(QWidget *parent, ClaimWidgets &w, const QString &frameName);
// The hidden "SSS -Transmittal Category" frame; "Employed" chosen when `employedChosen`.
QGroupBox *transmittalFrame(QWidget *parent, ClaimWidgets &w, bool employedChosen);
// The "&PTB" frame, with "Cash Meds." on the hospital's screens.
void ptbFrame(QWidget *parent, ClaimWidgets &w, QCheckBox **cashMeds);
// The "Cas&e" frame (options A to D).
void caseFrame(QWidget *parent, ClaimWidgets &w);
// A page of the screen's tabs: the flat frame "frmMain(index)" at the top of a column, with `stretch`.
// The column takes what a page adds below the frame.
struct FramedPage
{
    QWidget *page;
    QVBoxLayout *column;
};
FramedPage framedPage(QWidget *parent, QGroupBox *&frame, int index, int stretch = 0);
// The diagnosis page of the screens with one diagnosis grid: the admission diagnosis, the grid,
// and a row of the illness code, the relative value scale and the two diagnosis buttons.
QWidget *diagnosisPage(QWidget *parent, ClaimWidgets &w, EntryWidgets &x, const QString &codesFrame,
                       bool codesInCapitals);
// The charges page: the charges grid in "fraCharges" and the footer remarks below.
QWidget *chargesPage(QWidget *parent, ClaimWidgets &w, EntryWidgets &x);
// The doctors page's buttons: the procedures on the left, services and "Update Order" on the right.
QHBoxLayout *doctorButtons(QWidget *page, ClaimWidgets &w, EntryWidgets &x);

// The doctors grid of the hospital's entry screens: code, name, the three fees, services and the
// date performed (shown only where the hospital allows), `rows` - 1 rows captioned by `caption`;
// the columns share the grid's width in tenths (rounded where `roundTenths`).
void setUpDoctorsGrid(ui::GridEntry &doctors, int rows, const std::function<QString(int)> &caption, bool roundTenths);

// ---- handlers the hospital's entry screens share ------------------------------------------------

// Connects the member page's look-ups (through `lookups`, which outlives the screen's signals),
// the zip codes' towns, the age spinner, the patient who is the member ("Self" copies the
// patient's name and address into the member's empty boxes), the doctors' and diagnoses' grids,
// "ICD10 Search", the doctors' services, and the admitting type's list and "Update" for the
// confinement `idNum()`.
void connectEntryHandlers(QWidget *screen, ClaimWidgets &w, EntryWidgets &x, const MemberLookups &lookups,
                          const std::function<QString()> &idNum);
// The confinement's relative value scale and illness code: those stored with the claim, or for a
// new claim the computation's scale.
void showRvsCodes(EntryWidgets &x, const QString &idNum, bool stored);
// The transmittal category frame at opening (client TWZ): shown for the membership type with the
// confinement's stored category chosen; and the category chosen, stored for the confinement.
void showTransmittal(ClaimWidgets &w, const QString &idNum);
void saveTransmittal(ClaimWidgets &w, const QString &idNum);
// The stored admitting type of the confinement into its boxes.
void showAdmittingType(ClaimWidgets &w, const QString &idNum);
// Enter in the admitting type's code: a known code is stored, another opens the list.
void admittingTypeEntered(ClaimWidgets &w, const QString &idNum);

} // namespace entry
