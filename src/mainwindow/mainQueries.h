#pragma once

#include "platform/db/recordset.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

namespace db {
class Connection;
class LoadedRows;
} // namespace db

// The main window's own queries: the facts it reads about one confinement and the therapy
// flags it writes. Every value is bound.
namespace mainQueries {

// The hospital number of a confinement: an admission (all digits) in tbPatient, anything else
// in tbOutPatient; "" when there is no row.
QString hospNumOfIdNum(db::Connection &cn, const QString &idNum);

// isPTB of the claim's computation: "Y" when it holds no value, "" when there is no row.
QString ptbFlag(db::Connection &cn, const QString &idNum);

// Whether a Form 1 was entered for the confinement.
bool hasForm1(db::Connection &cn, const QString &idNum);

// Whether a check procedure answers any row.
bool procedureHasRows(db::Connection &cn, const QString &procedure);

enum class Therapy { Hemodialysis, Radiotherapy, Chemo };
struct TherapyFlags
{
    bool hemodialysis = false;
    bool radiotherapy = false;
    bool chemo = false;
};
// The three flags of an admission (tbPatient) or a visit (tbOutPatient); nothing when the
// table has no row of that number. A Null flag reads as off.
std::optional<TherapyFlags> therapyFlags(db::Connection &cn, const QString &idNum, bool outPatient);
// Sets one flag of that row; a number the table does not hold changes nothing.
void setTherapyFlag(db::Connection &cn, const QString &idNum, bool outPatient, Therapy therapy, bool on);

// The hospital number and room of a confinement for the Part III and IV request: admissions
// from tbPatient, visits from tbOutPatient with the room "OPD"; empty texts when none.
struct HospNumAndRoom
{
    QString hospNum;
    QString roomId;
};
HospNumAndRoom hospNumAndRoom(db::Connection &cn, const QString &trimmedIdNum);

// The membership types in the order of the type filter (position 1 the first).
QStringList membershipTypes(db::Connection &cn);

} // namespace mainQueries

namespace mainQueries {

// Active case-rate packages with the columns their shares are computed from: PackageID,
// Package, Amount, PF, MedRoomBoard, HCIPercentage, PFPercentage, canMultiple.
enum class PackageSearch { Description, IcdCode, RvsCode };
// Every active case-rate package (those allowed as a second case rate when secondOnly), in
// the order of their numbers, at most `limit`.
db::Recordset caseRatePackages(db::Connection &cn, bool secondOnly, int limit);
// Packages whose description, ICD-10 code or RVS code begins with the text.
db::Recordset searchCaseRatePackages(db::Connection &cn, PackageSearch kind, const QString &text);

} // namespace mainQueries

namespace mainQueries {

// Of the given confinement numbers (a list's rows), those that have a Form 1. The numbers go to
// the database as one value, so the cost follows the list and not the database; when fewer
// Form 1 records are on file than numbers asked, the records are read instead.
QSet<QString> form1Numbers(db::Connection &cn, const QStringList &numbers);

// Transmittal and filing state of those of the given claims that are transmitted or filed (the
// only ones a list colours), by trimmed confinement number.
struct ClaimState
{
    bool transmitted = false; // TransDate set
    bool filed = false;       // isFiled
};
QHash<QString, ClaimState> claimStates(db::Connection &cn, const QStringList &numbers);

} // namespace mainQueries

namespace mainQueries {

// A direct filing as list R shows it, by the positions of its row: the patient's name (0), member
// number (1), admission (2) and discharge (3) dates, transmittal (5) and refiling (6) dates.
struct ListedFiling
{
    QString idNum;
    QString patientName, memberNumber, admitted, discharged, transmitted, refiled;
};
// Records the filing as its row shows it, for the delete to compare with what is stored.
void recordListedFiling(db::LoadedRows &shown, const ListedFiling &row);
// Deletes the direct filing with its claim rows only while its claim still holds what the list
// showed (read again locked, in the delete's transaction); answers false, deleting nothing, when
// it was changed or deleted since.
bool deleteListedFiling(db::Connection &cn, db::LoadedRows &shown, const QString &idNum);
// What the clerk is told when the delete found the filing changed or gone.
QString filingDeleteRefusedText();

} // namespace mainQueries
