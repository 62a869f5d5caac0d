#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>
#include <vector>

namespace db {
class Connection;
class LoadedRows;
} // namespace db

// The rows the follow-up screens of a claim write back (its denial, its underpayment letter, its
// received dates, its return to the hospital, the batch denial of old claims), recorded as each
// screen loads them, and their saves, each written only while what the screen loaded still stands.
// A save that finds it changed writes nothing and answers so; the screen tells the clerk.
namespace followUpQueries {

// ---- The claim's denial (frmDenied)

struct Denial
{
    QDate denied;     // by the regional office
    QString reason;   // of that denial
    QDate appealed;   // to the main office
    QDate approved;   // by the main office
    QDate deniedMain; // by the main office
    QString reasonMain;
};
// Reads the claim's denial details (Medic_DeniedInfo) and records them in place of what was
// recorded; nullopt, recorded as none, when the claim has none.
std::optional<Denial> recordDenial(db::LoadedRows &loaded, db::Connection &cn, const QString &idNum);
// Whether the details a screen shows, in the order of Denial (a date as a QDate, none as an invalid
// value), are the details as recorded, each under its column's comparison.
bool showsDenial(const db::LoadedRows &loaded, const QString &idNum, const QVariantList &shown);
// Stores the details (Medic_UpdateINFODenied: the dates as MM/dd/yyyy text, empty for none, in the
// order of Denial) while the stored details are as recorded; false, writing nothing, when
// they changed. What is stored then is the record.
bool saveDenial(db::Connection &cn, db::LoadedRows &loaded, const QString &idNum, const QStringList &details,
                const QString &employeeCode);

// ---- The underpayment letter (frmReason)

// Reads and records the claim's saved letter, in place of what was recorded; nullopt when it has none.
std::optional<QString> recordLetter(db::LoadedRows &loaded, db::Connection &cn, const QString &idNum);
// Saves the claim's letter (Medic_SaveLetterUnderPayment) while its saved letter is as recorded;
// false, saving nothing, when it changed.
bool saveLetter(db::Connection &cn, db::LoadedRows &loaded, const QString &idNum, const QString &document,
                const QString &employeeCode);
// Reads and records the template of the letter format with that code, in place of what was recorded;
// nullopt when no format has that code.
std::optional<QString> recordLetterFormat(db::LoadedRows &loaded, db::Connection &cn, const QString &code);
// Replaces the template of the recorded format while it is as recorded: the rows changed (0: no such
// format, none is added); nullopt, writing nothing, when it changed.
std::optional<int> saveLetterFormat(db::Connection &cn, db::LoadedRows &loaded, const QString &code,
                                    const QString &document);

// ---- The insurer's received date (frmPHICReceived)

struct ReceivedDates
{
    bool refiled = false; // tagged re-filed: a save writes the re-filed claim's received date
    QDate received, refiledReceived;
};
// Reads and records the claim's re-filed tag and both received dates, in place of what was recorded;
// nullopt, recorded as absent, when there is no claim row.
std::optional<ReceivedDates> recordReceivedDates(db::LoadedRows &loaded, db::Connection &cn, const QString &idNum);
// The recorded tag: whether the claim was loaded as re-filed; nullopt when it had no row.
std::optional<bool> recordedRefiled(const db::LoadedRows &loaded, const QString &idNum);
// Stores the day in the received date the recorded tag chooses, while the tag and both dates are as
// recorded; false, writing nothing, when they changed. A claim recorded without a row writes nothing.
bool saveReceivedDate(db::Connection &cn, db::LoadedRows &loaded, const QString &idNum, const QDate &day);

// ---- The return to the hospital (frmDeferredClaims)

struct ReturnedTag
{
    bool tagged = false;
    QDate returned;
    QString remarks;
};
// Reads and records the claim's returned-to-hospital tag, day and remarks, in place of what was
// recorded; nullopt, recorded as absent, when there is no claim row.
std::optional<ReturnedTag> recordReturnedTag(db::LoadedRows &loaded, db::Connection &cn, const QString &idNum);
// Tags the claim returned on that day with the remarks while its tag is as recorded: the rows changed
// (0: no claim row); nullopt, writing nothing, when it changed.
std::optional<int> saveReturnedTag(db::Connection &cn, db::LoadedRows &loaded, const QString &idNum,
                                   const QDate &returned, const QString &remarks);

// ---- The batch denial of old claims (frmBatchUpdateDeniedClaims)

// Records, as they stand now, what the list shows of each listed claim: its denial mark, its
// hospital claim and every payment of it, so that one posted later counts as a change of its claim.
// Replaces what was recorded.
void recordListedDenials(db::LoadedRows &listed, db::Connection &cn, const std::vector<QString> &claims);
// Denies the marked claims in one transaction (`procedure` of each: the claim, 1, the period, the
// clerk), each only while its denial mark, hospital claim and payments are as the list showed them.
// Answers the marked claims that were not, which it left alone; the list is read again after.
std::vector<QString> denyListed(db::Connection &cn, db::LoadedRows &listed, const QString &procedure,
                                const std::vector<QString> &marked, const QString &period, const QString &employeeCode);

} // namespace followUpQueries
