#pragma once

#include "platform/values/money.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace ui {
class GridEntry;
}

// Rules the claim entry screens state alike: the option codes of the patient fields, the
// transmittal category, the doctors' rows and fee caps, the splitting of a written diagnosis
// into the diagnosis grid, and how the screens read their amount and day boxes. No SQL, no
// session: the screens hand in what they read.
namespace entry {

// ---- dates ------------------------------------------------------------------------------------

// A "Date Performed" cell as the save reads it: month/day/year, the month and the day of one or
// two digits ("3/5/2012" and "03/05/2012" alike); nothing when the cell holds no such date.
std::optional<QDate> performedDate(const QString &cell);
// The same at midnight, as the claim record keeps it.
std::optional<QDateTime> performedDateTime(const QString &cell);

// ---- option codes -------------------------------------------------------------------------

// Sex: "F" when Female is chosen, else "M".
QString sexCode(bool female);
// Relationship options Self 0, Spouse 1, Child 2, Parent 3; -1 none.
int relationshipIndex(const QString &code); // "" 0, "S" 1, "C" 2, "P" 3, any other -1
QString relationshipCode(int index);        // 0 and -1 "", 1 "S", 2 "C", 3 "P"
// A relationship found for a new claim: "S", "C", "P", and Self for any other value.
int foundRelationshipIndex(const QString &code);
// Condition options Discharged 0, Expired 1. An empty stored condition selects none, so a
// save keeps it empty; "D" Discharged, any other letter Expired.
int conditionIndex(const QString &code);
QString conditionCode(int index); // 0 "D", 1 "E", -1 ""
// Case options A 0, B 1, C 2, D 3 for the stored codes "O", "I", "C", "D"; -1 none.
int caseIndex(const QString &code);
QString caseCode(int index);
// The age as the claim stores it: "0" for ages in days or months ("15 D", "3M").
QString ageToStore(const QString &age);
// A membership-type code as a list position: position = code - 1. Code 0, empty or not a
// number gives position 0; a code past the list gives -1 (no type selected).
int memberTypePosition(const QString &code, int listCount);

// The transmittal category of an SSS or GSIS member: "E" employed, "P" pensioner, else by
// the membership type "S" (SSS) or "I" (GSIS), "" for any other type.
QString transmittalCategory(bool employed, bool pensioner, const QString &memberType);

// ---- amounts and days ----------------------------------------------------------------------

// A charges cell as the grid reads it: formatted "######0.00" and read back, so an empty cell
// is 0 and every operand is rounded to the centavo.
values::Money chargeAmount(const QString &cell);
// An amount box of the confinement details: an empty box reads 0; a text that is not a number
// (grouping commas allowed) gives nothing.
std::optional<values::Money> outsideAmount(const QString &text);
// Calendar days from one date to another (midnights crossed; negative when backwards).
int calendarDays(const QDate &from, const QDate &to);
// The patient days a save stores: the "Days" box's whole text as a whole number of days (an
// empty box 0); nothing when it holds anything else ("1O", "2 WEEKS", "1.5") or more days than
// the stored column holds.
std::optional<int> patientDaysToStore(const QString &text);
// A key typed into the "Days" box: digits, Backspace and Delete pass, a "." only while the
// text holds none; Enter is the caller's.
bool daysKeyAccepted(const QString &text, QChar key);

// ---- doctors -------------------------------------------------------------------------------

enum class DoctorRole { Physician = 1, Surgeon = 2, Cardiologist = 3, Anesthesiologist = 4 };

// The role a doctor type names ("S".."S4", "A".."A4", "C".."C4", any other a physician). A
// visit's list names a role only by exactly "S", "A" or "C".
DoctorRole roleOfDocType(const QString &docType, bool outPatient = false);
// The grid row of the k-th doctor of a role (rows 1 to 16); 0 past the fourth.
int doctorRow(DoctorRole role, int k);
DoctorRole roleOfRow(int row);
int orderOfRow(int row); // 1 to 4
// The rows a list of doctor types fills, in the list's order: each role counts its records
// as they come (also those that find no doctor), 0 for a fifth or later of a role.
std::vector<int> placeDoctors(const QStringList &docTypes, bool outPatient = false);
// The doctors grid's row captions, rows 1 to 16.
QString doctorRowCaption(int row);

// The insurer's share of a doctor's fee: the smaller of the actual fee and days x the daily
// rate of the case type, at most the case type's cap. Case A 500 a day up to 2000, B 600 up
// to 3600, C 700 up to 5600, D or none 800 up to 8000.
values::Money doctorInsurerShare(int caseIndex, double days, double actual);

// ---- the diagnosis grid ------------------------------------------------------------------

// Writes the parts of a text separated by ";" into column 1 of the diagnosis grid from row 1,
// grows or shrinks the grid to the parts (at least 6 rows) and numbers column 0 again (rows 1
// to `numberedRows`). The text is left empty.
void SplitDiagnosisText(ui::GridEntry &grid, QString &text, int numberedRows = 25);
// The same where each part may carry its ICD-10 code in parentheses, which goes to column 2;
// codesFound becomes true when codes were read.
void SplitDiagnosisTextWithCodes(ui::GridEntry &grid, QString &text, bool &codesFound, int numberedRows = 25);
// Column 0 of the diagnosis grid: "1" to `numberedRows` (25 on the single-package screen, 5 on
// the oldest); the rows after it unnumbered.
void numberDiagnosisRows(ui::GridEntry &grid, int numberedRows = 25);
// Column 2 of any entry row holds a code.
bool WithICDCode(const ui::GridEntry &grid);

} // namespace entry
