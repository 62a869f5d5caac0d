#pragma once

#include "entry/entryShared.h"
#include "platform/values/money.h"

#include <QDateTime>
#include <QString>

#include <array>
#include <exception>
#include <functional>
#include <optional>

class ClaimInfo;
class DoctorList;
class QComboBox;
class QLabel;
class QGroupBox;
class QLineEdit;
class QRadioButton;
namespace PatientLib {
struct PatientPerson;
}
namespace ui {
class GridEntry;
}

// The steps every claim entry screen takes alike between its boxes and the claim record: the
// patient and member shown from a stored claim or pre-filled for a new one, and moved back into
// the claim record for the save; the doctors of the claim record in and out of the doctors grid.
// Where two generations differ, the difference is a parameter here.
namespace entry {

// The patient frame's boxes and options and the member page's boxes.
struct ClaimBoxes
{
    std::array<QLineEdit *, 10> patient{}; // txtPatInfo(0) to (9)
    QRadioButton *female = nullptr;
    QRadioButton *male = nullptr;
    QRadioButton *ptbYes = nullptr;
    QRadioButton *ptbNo = nullptr;
    std::array<QRadioButton *, 4> caseOptions{};
    std::array<QRadioButton *, 4> relationship{};
    std::array<QRadioButton *, 2> condition{};
    QGroupBox *conditionFrame = nullptr;
    QComboBox *type = nullptr;
    MemberBoxes member;
};

// The computing user's charge work tables of the confinement (the out-patient computation's for a
// number that does not end in a digit).
void prepareChargeTables(const QString &idNum, const QString &computingUser);

// How a failed save or print is told.
enum class FailureShown {
    AsError,   // as an unexpected error
    AsMessage, // the reason alone, in a plain message box
};
// How a save or print of the claim ended.
enum class Written {
    Stored,
    Failed,  // an error, told
    Refused, // what the screen loaded was changed meanwhile: nothing stored, nothing told yet
};
// Runs the writes of one save or print in one transaction, "Saving Entries..." shown in `status`
// with the busy cursor meanwhile. `writes` answers false when it wrote nothing and refuses the save:
// Refused, the status emptied. A failure stores nothing, empties the status and is told: Failed.
Written writeInOneTransaction(QLabel *status, FailureShown shown, const std::function<bool()> &writes);
// A failure after the claim was stored (while printing): the status emptied, the reason told.
void tellFailure(QLabel *status, const std::exception &e);

// Client TWK's steps: a save notes the encoding for the quality objective; a print of a claim
// not printed before asks whether it leaves the unprinted list.
void noteQualityObjective(const QString &idNum, const QString &memberNumber);
void askUnprintedList(const QString &idNum);

// Whether medical records hold a final diagnosis of the confinement.
bool hasMedicalRecordsDiagnosis(const QString &idNum);
// The case type of the confinement's computation ("O" when none); its PTB flag into `isPTB`.
QString computedCaseType(const QString &idNum, QString &isPTB);

// The code letters of the option groups, as the save stores them.
QString sexOf(const ClaimBoxes &boxes);
QString relationshipOf(const ClaimBoxes &boxes);
QString conditionOf(const ClaimBoxes &boxes);
QString caseOf(const ClaimBoxes &boxes);

// A stored claim's patient: names, address and town, membership type, sex, relationship,
// condition (its frame enabled for an out-patient visit), case, PTB and age.
void showStoredPatient(const ClaimBoxes &boxes, ClaimInfo &claim, bool visit);

// A new claim's patient from the hospital's record: no relationship, the condition and case
// given, PTB as `ptb` (none chosen without), the age, the membership type the confinement
// records, and the member on file under the patient's member number (the member's boxes emptied
// when none is found). True when the member was found.
bool showPrefilledPatient(const ClaimBoxes &boxes, const PatientLib::PatientPerson &person, const QString &idNum,
                          int condition, int caseIndex, std::optional<bool> ptb);

// The charges of a stored claim: the amounts stored with it, else the computation's; then the
// totals row.
void showStoredCharges(ui::GridEntry &charges, ClaimInfo &claim, const QString &idNum);
// The end of a new claim's pre-fill: the computation's charges and the totals row, and the
// relationship the confinement records.
void finishPrefill(const ClaimBoxes &boxes, ui::GridEntry &charges, const QString &idNum);

// How a generation stores what the clerk typed into the patient frame.
struct PatientTransfer
{
    bool ptbYes = false;                 // PTB answered "Yes": stored as -1, "No" as 0
    bool ageAsTyped = false;             // else the age as ageToStore reads it
    bool trimAdmittingDiagnosis = false; // the admitting diagnosis trimmed
};
// The patient's names, codes, address, age and admitting diagnosis, the encoder, the member and
// the employer into the claim record. A membership type without a list entry was shown as no
// type: the stored code stays.
void transferPatient(const ClaimBoxes &boxes, QLineEdit *admittingDiagnosis, ClaimInfo &claim,
                     const PatientTransfer &rules);

// The claim record's physicians, surgeons and anaesthetists in and out of the doctors grid.
enum class ClaimRole {
    Physician,
    Surgeon,
    Anesthesiologist,
};
struct DoctorRows
{
    std::function<int(ClaimRole, int k)> row; // the grid row of doctor k of a role
    std::array<int, 3> shown{};               // how many of each role the grid shows
    std::array<int, 3> saved{};               // and how many it writes back
};
// Shows the stored doctors, each in its row (those past the rows stay as stored): code, name,
// the fees above zero, the services and the date as `date` writes it.
void showStoredDoctors(ui::GridEntry &doctors, ClaimInfo &claim, const DoctorRows &rows,
                       const std::function<QString(const QDateTime &)> &date);
// How a generation reads the rows back.
struct DoctorTransfer
{
    std::function<values::Money(const QString &)> fee;
    std::function<QDateTime(const QString &)> date; // a "Date Performed" cell checked before
    QDateTime noDate;                               // a new physician's date when the cell is empty
    QDateTime newDoctorDate;                        // the other roles'
    bool emptyAnesthesiologistDateClears = false;   // an emptied cell sets a stored date to noDate
};
// Every row into the claim record: a doctor new to the record is added, a stored one takes the
// row's code, name, services, fees and texts, and its date where the cell holds one (an existing
// physician's only a date that begins with a digit).
void transferDoctors(const ui::GridEntry &doctors, ClaimInfo &claim, const DoctorRows &rows,
                     const DoctorTransfer &rules);

} // namespace entry
