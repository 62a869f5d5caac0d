#pragma once

#include "transmittal/transmittalRules.h"

#include "platform/db/loadedRows.h"
#include "platform/db/recordset.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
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
// not re-filed, as the list showed it: its stored re-filing number is cleared by one statement that
// takes the claim only while it is so. False, and nothing cleared, when another workstation re-filed
// it since.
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
    // The claims of a run parted, keeping their order, into those it wrote and the others.
    struct Written
    {
        QStringList unchanged, changed;
    };
    // What a run writes on the claims that still hold what was listed, in the order of `ids`.
    using Write = std::function<void(const QStringList &unchanged)>;
    // A run over the listed claims, in one transaction: `first` (the run's own stamp, taken before
    // anything else), then the claims' rows read again, locked (in key order, so that two runs
    // never wait for each other crosswise), and `write` with those whose columns of a run (refiled
    // or not) still hold what they held when listed. A claim never read counts as changed and is
    // left alone. Once the commit went through, what the claims written hold is what was listed,
    // so a Delete in the same sitting is not refused. Answers which claims were written and which
    // were left as another workstation stored them.
    Written save(db::Connection &cn, const QStringList &ids, bool refiled, const Write &write,
                 const std::function<void()> &first = {});
    // As save(), and a claim that was not listed under the batch `number` (its number of the run,
    // trimmed) counts as changed too.
    Written saveBatch(db::Connection &cn, const QStringList &ids, bool refiled, const QString &number,
                      const Write &write, const std::function<void()> &first = {});
    // Takes a listed claim off its transmittal (its tag, or its refiled tag), with `logUser`'s log
    // rows of it when named, in one transaction and only while its columns of that run still hold
    // what was listed, and forgets it. Answers false, having written nothing, when they do not.
    bool untag(db::Connection &cn, const QString &idNum, bool refiled, const QString &logUser = {});

private:
    Written save(db::Connection &cn, const QStringList &ids, bool refiled, const QString *number, const Write &write,
                 const std::function<void()> &first);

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
    // In one transaction, runs `write` with those of `ids` (in their order) whose rows, read again
    // locked, still hold what was listed, and answers them and the others (a claim never read
    // among them), which keep what another workstation stored.
    ListedClaims::Written save(db::Connection &cn, const QStringList &ids, const ListedClaims::Write &write);

private:
    db::LoadedRows m_rows;
};
db::Recordset membershipTypes(db::Connection &cn);

// ---- TB-DOTS

bool isTBDotsPatient(db::Connection &cn, const QString &idNum);

// ---- quality objective

void clearQualityObjective(db::Connection &cn);
// Rebuilds the quality objective's report table whole, one month after the other (the first of
// each month), in one transaction: a print never meets a half-filled table, a second generation
// waits for this one, and a failure keeps the rows of the last run. `done` is told after each month.
void generateQualityObjective(db::Connection &cn, const QList<QDate> &months,
                              const std::function<void(int done)> &progress = {});
// The quality objective's stamp of the claims of a printed letter (TWK), in one transaction.
void stampQualityObjective(db::Connection &cn, const QStringList &ids, const QString &userName, const QDate &transDate);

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
    // The whole run in one transaction: begin(), `first` (the user's run stamp), then each claim's
    // tags and log row, each recorded as the run's own.
    void tagAndLog(const TentativeTags &tags, const QStringList &ids, const std::function<void()> &first = {});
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
