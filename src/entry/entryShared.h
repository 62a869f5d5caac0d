#pragma once

#include "platform/components/admittingtype.h"
#include "platform/values/money.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <vector>

class ClaimActual;
class ClaimAmounts;
class ClaimMember;
class ClaimEmployer;
class DiagnosisList;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTabWidget;
class QTimeEdit;
class QWidget;

namespace db {
class Connection;
}
namespace PatientLib {
struct PatientPerson;
}
namespace ui {
class GridEntry;
}

// What the claim entry screens keep beside the claim record, one value per confinement (the
// footer remarks of the claim form, the admitting membership type), and the small pieces of
// screen work that the entry screens of every generation do alike. The screens keep their own
// rules; where two generations differ, the difference is a parameter here.
namespace entry {

// ---- values kept beside the claim record ----------------------------------------------------

// The stored footer remarks; "" when none.
QString footerRemarks(db::Connection &cn, const QString &idNum);
// Stores the remarks (both trimmed); throws db::Error on failure.
void saveFooterRemarks(db::Connection &cn, const QString &idNum, const QString &remarks);
// Stores the remarks in a savepoint of their own inside the caller's save: on a failure the save
// goes on, and the answer is what the clerk is told once the save's transaction is over
// ("Error occured while saving Footer remarks. " and the reason); empty when they were stored.
QString saveFooterRemarksOrFailure(db::Connection &cn, const QString &idNum, const QString &remarks);

using AdmittingType = AdmittingTypeBox::Type;
// "Update" of the box's code for the confinement (AdmittingTypeBox::update), then tells the clerk
// "Membership updated." or, when the stored type moved since the box was filled, that nothing was
// written; the caller fills the box again either way.
void updateAdmittingType(db::Connection &cn, AdmittingTypeBox &box, const QString &idNum, const QString &code);
// The admitting type list: the chosen code and description, both "" when none was chosen.
AdmittingType pickAdmittingType();

// ---- controls ---------------------------------------------------------------------------------

// A date picker showing "MM/dd/yyyy" (none shown as 01/01/1900), a time picker "HH:mm:ss", and a
// text box that turns typed letters to capitals.
QDateEdit *dateBox(QWidget *parent, const QString &name);
QTimeEdit *timeBox(QWidget *parent, const QString &name);
QLineEdit *upperCaseBox(QWidget *parent, const QString &name);

// ---- member, employer and patient boxes -----------------------------------------------------

// The member page's boxes: the member number, txtMember(0) to (8), the employer number and the
// member's birth date.
struct MemberBoxes
{
    QLineEdit *number = nullptr;
    std::array<QLineEdit *, 9> member{};
    QLineEdit *employerNumber = nullptr;
    QDateEdit *birthDate = nullptr;
};

// Shows a member found by the claim record with its employer; the zip code before its town.
void showMember(const MemberBoxes &boxes, ClaimMember &member);
void showEmployer(const MemberBoxes &boxes, const ClaimEmployer &employer);
// Empties the member's names, address and employer boxes (txtMember(0) to (6)); with
// `numbers` also the member and employer numbers.
void clearMember(const MemberBoxes &boxes, bool numbers);
// The member step of a stored claim's load: the boxes show what the claim stored (number, names,
// address, birth date and employer), not the member file; a patient who is the member keeps what
// the relationship copied from the patient where the claim holds no name or address. A claim that
// stored no member name and no address shows the member on file under its number instead.
void showStoredMember(const MemberBoxes &boxes, ClaimMember &member, bool patientIsMember);
// The member page's look-ups of the twin screens: the member number and list, the member's and
// the patient's zip codes and lists, the employer number and list. The screen keeps its flags
// (pointed to here) and says how the focus moves on to the next field.
struct MemberLookups
{
    MemberBoxes boxes;
    std::array<QLineEdit *, 10> patient{}; // txtPatInfo(0) to (9)
    QComboBox *type = nullptr;             // the membership type the member list searches
    QRadioButton *self = nullptr;          // relationship "Self"
    QWidget *memberList = nullptr;
    QWidget *employerList = nullptr;
    QTabWidget *tabs = nullptr;
    bool *memberFound = nullptr;   // set by a member found by number or by Enter in its zip code
    bool *employerEntry = nullptr; // set by Enter in the employer number
    std::function<void()> moveOn;
    // The oldest screen looks a blank number up as typed (and finds nothing), and moves on once
    // more before it looks a patient's zip code up.
    bool blankNumbersMoveOn = true;
    bool patientZipMovesFirst = false;

    // Enter in the member number: a member on file fills the page and the focus goes to the
    // employer number; one not on file empties the name and address unless "Self" is chosen.
    void memberNumberEntered() const;
    void memberListClicked() const;
    // Enter in the member's zip code (3) or employer address (6).
    void memberBoxEntered(int index) const;
    void memberZipClicked() const;
    void employerNumberEntered() const;
    void employerListClicked() const;
    void patientZipEntered() const;
    void patientZipClicked() const;
};
// The patient is the member: each member box that is still empty takes the patient's value
// (last name, street, barangay, zip code, town, first name, middle name, in this order).
void copyPatientToMember(const std::array<QLineEdit *, 10> &patient, const MemberBoxes &boxes);
// The hospital's record of the patient into the patient boxes: names, street, barangay, zip
// code and province (as the town), and the sex option.
void showPatientPerson(const std::array<QLineEdit *, 10> &patient, QRadioButton *female, QRadioButton *male,
                       const PatientLib::PatientPerson &person);
// A zip code box's change: the town follows a zip code that is found, is emptied with the
// zip code, and stays for one that is not found.
void followZip(QLineEdit *zip, QLineEdit *town);
// The zip pick list searching for `search`; a chosen zip code goes into the box and its town
// beside it. False when nothing was chosen or the chosen code has no town.
bool pickZip(QLineEdit *zip, QLineEdit *town, const QString &search);
// The age spinner: the number the age begins with, one down (never below 0) or one up.
void stepAge(QLineEdit *age, int step);

// The SSS/GSIS transmittal category frame follows the membership type: shown with the type's
// caption for "SSS" (third option "Self Employed") and "GSIS" ("Indigent"), hidden otherwise.
void followTransmittalType(QGroupBox *frame, const std::array<QRadioButton *, 3> &options, const QString &caption);
// The frame at opening: as above, then the stored category of the confinement chosen.
void showTransmittalCategory(db::Connection &cn, const QString &idNum, QGroupBox *frame,
                             const std::array<QRadioButton *, 3> &options, const QString &caption,
                             const QString &memberType);

// ---- diagnoses --------------------------------------------------------------------------------

// Description of an ICD-10 code; "" when the code is unknown.
QString icdDescription(db::Connection &cn, const QString &code);
// "&ICD10 Search": the code picked goes with its stored description into the current row,
// and the current row becomes row 5.
void searchICDIntoGrid(db::Connection &cn, ui::GridEntry &dx);
// The code check of a row without text: a valid code in column 2 brings its description into
// column 1; on Enter the code is also written back in capitals. Rows with a text are left.
void checkDiagnosisCode(db::Connection &cn, ui::GridEntry &dx, bool enterKey);
// Every data row of the grid into the claim's final diagnoses, empty rows included; the list
// is never shortened.
void transferDiagnoses(const ui::GridEntry &dx, DiagnosisList &list);
// A hemodialysis out-patient's claim opens with "ESRD ON HD" (code N-18.0) as the first
// diagnosis row and as the admitting diagnosis.
void showHemodialysisDiagnosis(const QString &idNum, ui::GridEntry &dx, QLineEdit *admittingDiagnosis);
// Rows 6 to 20 of the grid (empty past its last row) to Medic_SaveDiagnosis (31 texts) and
// to Claim Form 2's diagnosis lines of this confinement; then no line that holds nothing stays
// stored.
void saveDiagnosisLines(db::Connection &cn, const QString &admissionNumber, const ui::GridEntry &dx);

// ---- charges ----------------------------------------------------------------------------------

// The entry screen's 15 amounts (rows 1 to 5, columns 1 to 3) and the stored computation's 12
// (rows 1 to 4), each written with `mask`.
void showClaimAmounts(ui::GridEntry &charges, const ClaimAmounts &amounts, const QString &mask);
void showComputedAmounts(ui::GridEntry &charges, const ClaimActual &actual, const QString &mask);
// The charges grid's layout: four columns of categories and amounts, rows 1 to 5 and the
// locked total row 6; room and board is locked for a confinement number that is not all digits.
void setUpChargesGrid(ui::GridEntry &charges, const QString &trimmedIdNum);
// The totals of columns 1 to 3 into row 6, without grouping ("######0.00").
void writeChargeTotals(ui::GridEntry &charges);
// "Print &Charges": the user's charges work table filled for the confinement (the
// out-patient fill for a number that is not all digits), the statement of account shown and
// the work table cleared again.
void printChargesStatement(db::Connection &cn, const QString &idNum, const QString &employeeCode, QLabel *status);
// Rows 1 to 5 of the grid into the claim's amounts, each cell read by `read`.
void transferCharges(const ui::GridEntry &charges, ClaimAmounts &amounts,
                     const std::function<double(const QString &)> &read);

// ---- doctors ----------------------------------------------------------------------------------

// Finds a doctor by code (with the pick list searching for the code when it is unknown and
// `pickWhenUnknown`) and writes code and name into the row. False when none was found.
bool lookUpDoctor(ui::GridEntry &doctors, int row, const QString &code, bool pickWhenUnknown);
// A computed doctor that the doctor master found, in its row: code and name, the actual fee,
// the insurer's share unless the row holds one (read by `read`), and the patient's share as
// their difference, each "########0.00".
void showListedDoctor(ui::GridEntry &doctors, int row, const QString &idNum,
                      const std::function<double(const QString &)> &read);
// The doctors the computation listed for the confinement (Medic_ListActualDoctor), each in the
// row its role and order give for a new admission, a new visit or "Update Order" (a physician
// without services gets the stay, "DAILY VISIT " before it on row 1, except on a new visit).
// A new admission with none listed shows its attending physician on row 1 with his fee, and as
// services the stay for client TWK, "Daily Visit" for the others.
struct ListedDoctorsFill
{
    QString idNum;
    QDate admitted, discharged;
    QString attendingCode, attendingName; // a new admission's
    QDateTime admissionDischarge;         // a new admission's discharge as the admission holds it
};
enum class ListedDoctors {
    NewAdmission,
    NewVisit,
    Reload,
};
// `place` gives the rows of the listed role codes, in the list's order (0: no row).
using DoctorPlacement = std::function<std::vector<int>(const QStringList &roleCodes, ListedDoctors kind)>;
void fillListedDoctors(db::Connection &cn, ui::GridEntry &doctors, ListedDoctors kind, const ListedDoctorsFill &fill,
                       const DoctorPlacement &place);
// Columns 1 to 7 of the row emptied, the current column back to 1.
void clearDoctorRow(ui::GridEntry &doctors, int row);
// The grid's look-up request: a row with a code and nothing typed is cleared; otherwise the
// pick list's doctor comes in.
void doctorLookupRequest(ui::GridEntry &doctors);
// Leaving a code cell: a typed code is looked up; when nothing is found the cell stays current.
void doctorCodeLeft(ui::GridEntry &doctors);

} // namespace entry
