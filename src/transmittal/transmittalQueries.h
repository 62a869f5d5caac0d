#pragma once

#include "transmittal/transmittalRules.h"

#include "platform/db/loadedRows.h"
#include "platform/db/recordset.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <map>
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
// A claim picked from the ready list of re-filings is taken into a new run only while it is still
// not re-filed, as the list showed it: read locked with the clearing of its stored re-filing number,
// in one transaction. False, and nothing cleared, when another workstation re-filed it since.
bool clearForRefiling(db::Connection &cn, const QString &idNum);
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

// ---- what a screen listed

// What the tag columns of the claims held when a screen listed or admitted them, so that a run
// tags, and a Delete takes off, only the claims that no other workstation has transmitted,
// numbered or taken back since. The columns of a run are its tag, date, patient type and batch
// type, and its number: those of the transmittal, or of the refiling for a refiled run.
class ListedClaims
{
public:
    void clear() { m_rows.clear(); }
    // Reads the claims' columns as they stand now, in place of what was read of them before: both
    // kinds of run from one statement per 500 claims.
    void read(db::Connection &cn, const QStringList &ids);
    // Inside the run's transaction: locks the claims' rows (in key order, so that two runs
    // never wait for each other crosswise) and parts `ids`, keeping their order, into those
    // whose columns of a run (refiled or not) still hold what they held when listed and the
    // others. A claim never read counts as changed.
    struct Locked
    {
        QStringList unchanged, changed;
    };
    Locked lock(db::Connection &cn, const QStringList &ids, bool refiled) const;
    // As lock(), and a claim that was not listed under the batch `number` (its number of the
    // run, trimmed) counts as changed too.
    Locked lockBatch(db::Connection &cn, const QStringList &ids, bool refiled, const QString &number) const;
    // Takes a listed claim off its transmittal (its tag, or its refiled tag), with `logUser`'s log
    // rows of it when named, in one transaction and only while its columns of that run still hold
    // what was listed, and forgets it. Answers false, having written nothing, when they do not.
    bool untag(db::Connection &cn, const QString &idNum, bool refiled, const QString &logUser = {});

private:
    Locked lock(db::Connection &cn, const QStringList &ids, bool refiled, const QString *number) const;

    // The transmittal's columns, and the refiling's.
    db::LoadedRows m_rows;
};

// ---- case types

db::Recordset caseTypes(db::Connection &cn);
bool isClaimInGroup(db::Connection &cn, const QString &group, const QString &idNum);

// ---- numbering

transmittal::Counters readCounters(db::Connection &cn);
// Draws one number in one step: the counter row is written before it is read, so a second
// workstation waits until the first has committed. Inside a run's transaction the draw is part of
// the run: the counter stays locked until the run ends, and a run that fails uses up no number.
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

// What the received list showed of each claim (its received dates and refiled tag), so that its
// Save dates a claim only while no other workstation has dated it, taken its date away or
// refiled it since.
class ListedReceived
{
public:
    void clear() { m_rows.clear(); }
    // Reads the claims' columns as they stand now, in place of what was read before.
    void read(db::Connection &cn, const QStringList &ids);
    // Inside the save's transaction: locks the claims' rows and parts `ids`, keeping their order,
    // into those that still hold what was listed and the others (a claim never read among them).
    ListedClaims::Locked lock(db::Connection &cn, const QStringList &ids) const;

private:
    db::LoadedRows m_rows;
};
db::Recordset membershipTypes(db::Connection &cn);

// ---- TB-DOTS

bool isTBDotsPatient(db::Connection &cn, const QString &idNum);

// ---- quality objective

void clearQualityObjective(db::Connection &cn);

} // namespace transmittalQueries

namespace transmittalQueries {

// ---- tentative runs

// The held list's columns (Medic_DumpTransmittal), which a tentative run keeps of the claims it
// takes off the list and puts back when it gives them back.
const QStringList &heldColumns();

// What a tentative run writes on each claim: its tags, by its user.
struct TentativeTags
{
    QString user;
    bool refiled = false;
    QDate date;
    int patientType = 1;
    QString batchLetter;
};

// A tentative run: what it writes (its tags and user), what it changes of each claim (the tag
// columns, the held row, the log row it writes) is recorded in the database beside its tags,
// and the run holds a lock that tells the other workstations it is still going while its letter
// is open. Leaving scope gives up the lock, so that a run not given back (its letter failed) is
// given back by the next workstation that finds it; a run whose program ends with its letter
// open is found the same way.
class TentativeRun
{
public:
    explicit TentativeRun(db::Connection &cn) : m_cn(cn) {}
    ~TentativeRun();
    TentativeRun(const TentativeRun &) = delete;
    TentativeRun &operator=(const TentativeRun &) = delete;

    // Inside the transaction that tags the claims, before the tags: records the run, takes its
    // lock and records each claim as it is.
    void begin(const TentativeTags &tags, const QStringList &ids);
    // After a claim's log row is written: records it as the run's own.
    void logged(const QString &idNum, const QString &user);
    // Gives back what the run changed and forgets the run, in one transaction.
    void giveBack();

private:
    void release() noexcept;

    db::Connection &m_cn;
    qint64 m_id = -1;
    bool m_locked = false;
};

// Gives back, each in a transaction of its own, the tentative runs that no workstation holds
// any more (their program ended with the letter open). A run still going is left alone. Of a
// claim, the tag columns the run wrote are given back together, and only while they all still
// hold what the run wrote; its user stamp only while it still names the run's user; and the
// claim is held again only when its tags were given back. A run recorded without what it wrote
// (by an earlier version of the program) gives back every column it recorded.
void giveBackAbandonedRuns(db::Connection &cn);

} // namespace transmittalQueries
