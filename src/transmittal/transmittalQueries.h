#pragma once

#include "transmittal/transmittalRules.h"

#include "platform/db/recordset.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <vector>

namespace db {
class Connection;
}

// Every statement the transmittal screens send themselves (the rest are stored procedures).
namespace transmittalQueries {

// ---- held claims

struct HeldFilter
{
    int listMode = transmittal::FeeForService;
    bool withoutPackageInBoth = false; // ZPOF's third case type: both held lists show claims without package
    bool eClaims = false;
    QString memberCode;
    bool refiled = false;
    bool zpof = false; // adds the hemodialysis condition
    bool hemo = false;
    bool alphabetical = false;
    int cap = 0; // 0: no cap
};
db::Recordset heldClaims(db::Connection &cn, const HeldFilter &f);
bool isHeld(db::Connection &cn, const QString &idNum);

struct HeldRow
{
    QString idNum, patientName, packageId, trackingNumber, isRefiled, memberType;
    bool zpof = false; // writes ishemo and isMemberType5
    int isHemo = 0, isMemberType5 = 0;
};
// Answers false when another workstation holds the claim already (the one row per claim).
bool insertHeld(db::Connection &cn, const HeldRow &row);

struct ClaimFacts
{
    bool found = false;
    QString packageId, trackingNumber, memberType;
};
ClaimFacts claimFacts(db::Connection &cn, const QString &idNum);

// ---- numbers stored on a claim

// TransmittalNum, or RefiledNum; empty when Null or no row.
QString storedNumber(db::Connection &cn, const QString &idNum, bool refiled);
void clearStoredNumber(db::Connection &cn, const QString &idNum, bool refiled);
void writeNumber(db::Connection &cn, const QString &idNum, bool refiled, const QString &number);
// Tags a claim transmitted by `user` on `date` (MM/dd/yyyy) with its patient type and batch letter.
void tagTransmittal(db::Connection &cn, const QString &idNum, const QString &user, const QString &date, bool refiled,
                    int patientType, const QString &batchLetter);
// Writes the transmittal's log row of a claim.
void logTransmittal(db::Connection &cn, const QString &idNum, const QString &user, const QString &date, bool refiled,
                    int patientType);
// Takes a claim out of the transmittal (its tag, or its refiled tag).
void untagTransmittal(db::Connection &cn, const QString &idNum, bool refiled);
// Removes `user`'s log rows of a claim's transmittal.
void deleteLogRows(db::Connection &cn, const QString &idNum, const QString &user, bool refiled);
void writeIndexNumber(db::Connection &cn, const QString &idNum, const QString &indexNumber);
// The next index number of a transmittal date (MM/dd/yyyy).
QString newIndexNumber(db::Connection &cn, const QString &date);
// The claim's IndexNumber; nullopt-like: found false when the claim has no row.
QString storedIndexNumber(db::Connection &cn, const QString &idNum, bool *found);

// The tag columns of a claim, to give them back after a tentative run.
struct TagColumns
{
    QVariant transDate, transBatch, tagTransmittal, refiledDate, refiledBatch, tagRefiled, batchType;
};
TagColumns tagColumns(db::Connection &cn, const QString &idNum);
void restoreTagColumns(db::Connection &cn, const QString &idNum, const TagColumns &t);

// ---- case types

db::Recordset caseTypes(db::Connection &cn);
bool isClaimInGroup(db::Connection &cn, const QString &group, const QString &idNum);

// ---- numbering

transmittal::Counters readCounters(db::Connection &cn);
// Draws one number in one step: the counter row is written before it is read, so a second
// workstation waits until the first has committed. Commits on its own.
QString drawTransmittalNumber(db::Connection &cn, const QString &client, int listMode, bool refiled);

// The distinct transmittal numbers given on the date for the choices.
struct CountFilter
{
    QDate date;
    bool refiled = false;
    int patientType = 1;
    QString batchLetter;
    QString client;
    QString memberCode;    // the membership code
    int comboPosition = 0; // the case-type group's 0-based position (ZPOF, KQJ)
    QString subtype;       // TWZ
};
int countTransmittalNumbers(db::Connection &cn, const CountFilter &f);

// ---- batch screen

struct BatchFilter
{
    QDate date;
    bool refiled = false;
    bool package = false; // "&Package" chosen
    QString client;
    QString memberCode;
    int caseType = 0; // 0 medical, 1 surgical, 2 other
    QString subtype;
};
db::Recordset batchNumbers(db::Connection &cn, const BatchFilter &f);

// ---- viewer

bool isRefiledTagged(db::Connection &cn, const QString &idNum);
void setReceived(db::Connection &cn, const QString &idNum, bool refiled, const QDate &received);
db::Recordset membershipTypes(db::Connection &cn);

// ---- TB-DOTS

bool isTBDotsPatient(db::Connection &cn, const QString &idNum);

// ---- quality objective

void clearQualityObjective(db::Connection &cn);

} // namespace transmittalQueries

namespace transmittalQueries {

// The claim's held row (none when not held), and putting it back.
db::Recordset heldRow(db::Connection &cn, const QString &idNum);
void restoreHeldRow(db::Connection &cn, const db::Recordset &row);
// The user's log rows of the claim written since that moment.
void deleteLogRowsSince(db::Connection &cn, const QString &idNum, const QString &user, const QDateTime &since);

// What a tentative run changes of one claim, so that the run can give it all back.
struct BeforeRun
{
    QString idNum;
    TagColumns tags;
    bool tagged = false; // tagged already (transmitted, or refiled on a refiled run)
    db::Recordset held;
};
std::vector<BeforeRun> beforeRun(db::Connection &cn, const QStringList &ids, bool refiled);
// Gives back what `user`'s run since `since` changed: its log rows, the tags as they were (or
// no tag), the held rows.
void giveBack(db::Connection &cn, const std::vector<BeforeRun> &before, const QString &user, const QDateTime &since,
              bool refiled);

} // namespace transmittalQueries
