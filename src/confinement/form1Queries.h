#pragma once

#include "platform/db/recordset.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

#include <map>
#include <optional>
#include <vector>

namespace db {
class Connection;
class LoadedRows;
} // namespace db
class ClaimEmployer;
class ClaimMember;

// What Form 1 records of the rows it writes, and its checked writes: the save of a confinement's
// Form 1 with its member, employer, confinements in other hospitals and relationship, "&Refresh", and
// the Delete of a confinement in another hospital. Each writes only while what the screen recorded of
// the rows it writes still holds.
namespace form1Queries {

// Records, before the screen fills from them, the confinement's Form 1 (its member and cancellation)
// and relationship, the member its Form 1 names and that member's employer, in place of what was
// recorded of them.
void recordForm1(db::LoadedRows &loaded, db::Connection &cn, const QString &idNum);

// Looks the member up in the file into `member` (found: with its employer) and records the rows read,
// or the member's absence, in place of the member and employer recorded before (the employer only when
// the member was found). Answers whether it was found.
bool lookUpMember(db::LoadedRows &loaded, ClaimMember &member, const QString &number);
// The same of an employer; not found, its absence is recorded only where `recordAbsence`.
bool lookUpEmployer(db::LoadedRows &loaded, ClaimEmployer &employer, const QString &number, bool recordAbsence);

// The member's confinements in other hospitals, by order number, recorded (every row the save's
// condition takes, the member number trimmed) before they are read for the grid, in place of those
// recorded before.
db::Recordset recordOtherHospitals(db::LoadedRows &loaded, db::Connection &cn, const QString &member);
// Whether the record holds a stored line of the member under that order number.
bool isStoredLine(const db::LoadedRows &loaded, const QString &member, int order);
// A stored line as loaded (nullopt when none was), and whether one shows `values` in the grid's
// columns 1 to 9 (period, hospital, the seven amounts), compared as the save compares them: how the
// screen tells a line the clerk changed.
std::optional<QVariantList> loadedLine(const db::LoadedRows &loaded, const QString &member, int order);
bool lineShows(const db::LoadedRows &loaded, const QString &member, int order, const QVariantList &values);

// Everything one save of Form 1 writes, in the order of its statements.
struct Form1Save
{
    QString idNum;                            // as shown
    QString member;                           // trimmed
    QString employer;                         // trimmed
    bool employerWritten{};                   // a name or an address goes with the employer number
    QVariantList memberInfo;                  // Medic_SaveMemberInfo's 13 values
    std::vector<QVariantList> otherHospitals; // sp_PHIC_OtherHospital's 11 values, a line each
    QString relationship;
    QString employee;           // the signed-in user's code
    QString qualityObjectiveBy; // client TWK: the user's name, stamped on the quality objective first
    bool qualityObjective{};
};

struct Form1Saved
{
    bool written = false;
    bool form1Moved = false; // the Form 1's member or the relationship
    QStringList moved;       // "employer E001", "member 0345678901", "the confinements in other hospitals"
    // A number typed without its look-up, on file under a name and address the screen never showed:
    // "employer" or "member" (the employer's told first); the save wrote nothing.
    QString notShown;
    QString notShownNumber;
};

// Saves the Form 1 in one transaction, only while the Form 1's member, the relationship, the member
// and employer written (the employer only with a name or an address) and the member's confinements in
// other hospitals hold what was recorded, and while a member or employer number never shown is not on
// file. Once it went through, what it stored is the record.
Form1Saved saveForm1(db::Connection &cn, db::LoadedRows &loaded, const Form1Save &save);

// "&Refresh": deletes the confinement's Form 1 and relationship, only while they hold what was
// recorded; false, deleting nothing, otherwise.
bool deleteForm1(db::Connection &cn, db::LoadedRows &loaded, const QString &idNum);

// Deletes the member's stored line of that order number, only while it holds what was recorded of it,
// and gives every stored line of the member below it the order number one up, in their order, so that
// the member's lines keep 1 to n without gaps; nothing else of them changes. Answers false, deleting
// nothing, when the line moved or is gone; else the new order number of each line moved up, by its old
// one.
struct LineDeleted
{
    bool deleted = false;
    std::map<int, int> renumbered;
};
LineDeleted deleteOtherHospital(db::Connection &cn, db::LoadedRows &loaded, const QString &member, int order);

} // namespace form1Queries
