/*
 * Holds the SQL behind transmittals: the held list, the claims' tags and numbers, the shared
 * counters, the quality-objective rows and the tentative runs. A `refiled` flag chooses between
 * the transmittal and the refiling columns of a claim. ListedClaims records the claims as the
 * screen listed them, and its later saves write only those whose rows still hold the recorded
 * values, so read has to come first. A TentativeRun records what the claims held before it tags
 * them, so that giveBack, or giveBackAbandonedRuns once the owning program has let go of the run,
 * can restore them. The single-statement functions open no transaction and take part in the
 * caller's.
 */
#include "transmittal/transmittalQueries.h"

#include "platform/components/claiminfo.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/db/loadedRows.h"

#include <QDateTime>

#include <algorithm>
#include <array>
#include <functional>
#include <set>

namespace transmittalQueries {

using transmittal::Counters;

namespace transmittalQueries_impl {

// Needs the aliases p and c of fromClaims. The outer brackets hold the OR together, so that
// callers can put NOT before it or AND after it; without them NOT would turn round the EXISTS half
// alone.
const char *const Operated = "(EXISTS (SELECT 1 FROM Station.tbORMasterFile o WHERE o.IdNum = p.IDNum) "
                             "OR COALESCE(c.ActualOR, 0) > 0)";

// The left joins keep a patient who has no claim or actual row. The columns of c and a then read
// NULL, which is why conditions on them go through COALESCE.
QString fromClaims()
{
    return QStringLiteral(" FROM Solvanta.tbMedPatient p LEFT JOIN Solvanta.tbMedClaim c ON c.IDNum = p.IDNum "
                          "LEFT JOIN Solvanta.tbMedActual a ON a.IDNum = p.IDNum ");
}

QVariant dayStart(const QDate &d)
{
    return QDateTime(d, QTime(0, 0));
}

// The upper end of a day, to be compared with "<": for 5 March it is 6 March 00:00, so a time of
// 23:59 on the 5th still falls within the day that dayStart opens.
QVariant dayAfter(const QDate &d)
{
    return QDateTime(d.addDays(1), QTime(0, 0));
}

// Answers one of two fixed column names for pasting into a statement, since a column name cannot
// be a bound value.
QString numberColumn(bool refiled)
{
    return refiled ? QStringLiteral("RefiledNum") : QStringLiteral("TransmittalNum");
}

// A claim's columns of one kind of run: tag, date, patient type and number, and the batch type
// both kinds share.
db::RowShape tagShapeOf(const QString &tag, const QString &date, const QString &batch, const QString &number)
{
    using db::Compare;
    // The order of the columns matters: counted from 0 the number stands at 3, which NumberColumn
    // repeats and saveBatch's check reads by. A column put in before it must move NumberColumn
    // too.
    return {QStringLiteral("Solvanta.tbMedPatient"),
            {QStringLiteral("IDNum")},
            {{tag, Compare::Number},
             {date, Compare::Date},
             {batch, Compare::Text},
             {number, Compare::Text},
             {QStringLiteral("BatchType"), Compare::Text}}};
}

// Both shapes are built once and live as long as the program, so callers may keep a reference or
// take the address, as read and save do.
const db::RowShape &tagShape(bool refiled)
{
    static const db::RowShape transmittal = tagShapeOf(QStringLiteral("TagTransmittal"), QStringLiteral("TransDate"),
                                                       QStringLiteral("TransBatch"), QStringLiteral("TransmittalNum"));
    static const db::RowShape refiling = tagShapeOf(QStringLiteral("TagRefiled"), QStringLiteral("RefiledDate"),
                                                    QStringLiteral("RefiledBatch"), QStringLiteral("RefiledNum"));
    return refiled ? refiling : transmittal;
}

// Claims read per statement: one bound value each.
constexpr size_t ClaimsPerRead =
    size_t(std::min(db::LoadedRows::KeysPerStatement, db::LoadedRows::BoundValuesPerStatement));

// Where a run's number stands among the columns of its shape.
constexpr qsizetype NumberColumn = 3;

} // namespace transmittalQueries_impl
using namespace transmittalQueries_impl;

db::Recordset heldClaims(db::Connection &cn, const HeldFilter &f)
{
    QString sql = QStringLiteral(
        "SELECT IdNum AS \"Adm. #\", PatientName AS \"Patient Name\", MemberName AS \"Member Name\", PackageID, "
        "TrackingNumber, isRefiled, MemberType FROM Solvanta.Medic_DumpTransmittal WHERE ");
    // A claim without a package counts as package '1'. With withoutPackageInBoth set, the list
    // mode no longer matters and either list shows the claims of package '1'.
    if (f.withoutPackageInBoth || f.listMode == transmittal::FeeForService)
        sql += QStringLiteral("COALESCE(PackageID, '1') = '1' ");
    else
        sql += QStringLiteral("COALESCE(PackageID, '1') <> '1' ");
    sql += f.eClaims ? QStringLiteral("AND COALESCE(TrackingNumber, '') <> '' ")
                     : QStringLiteral("AND COALESCE(TrackingNumber, '') = '' ");
    sql += QStringLiteral("AND MemberType = ? AND isRefiled = ? ");
    // Values are bound by position, so these two must match the two marks just added, and the hemo
    // value may only be appended together with its own mark below.
    QVariantList v{f.memberCode, f.refiled ? QStringLiteral("1") : QStringLiteral("0")};
    if (f.zpof) {
        sql += QStringLiteral("AND COALESCE(ishemo, 0) = ? ");
        v << (f.hemo ? 1 : 0);
    }
    if (f.alphabetical)
        sql += QStringLiteral("ORDER BY PatientName ");
    // A cap of 0 or less means no limit. With the alphabetical order a cap of 50 keeps the first
    // 50 names; without it the database decides which 50 rows come back.
    if (f.cap > 0)
        sql += QStringLiteral("LIMIT %1").arg(f.cap);
    return cn.Open(sql, v);
}

// The number is compared as passed in, without trimming, so the caller must give it as it is
// stored.
bool isHeld(db::Connection &cn, const QString &idNum)
{
    return !cn.Open(QStringLiteral("SELECT 1 FROM Solvanta.Medic_DumpTransmittal WHERE IdNum = ?"), QVariantList{idNum})
                .Eof();
}

bool insertHeld(db::Connection &cn, const HeldRow &r)
{
    // The key on IdNum keeps one row per claim; a second workstation's insert changes nothing.
    const QString sql = QStringLiteral(
        "INSERT INTO Solvanta.Medic_DumpTransmittal (IdNum, PatientName, MemberName, PackageID, TrackingNumber, "
        "isRefiled, MemberType, ishemo, isMemberType5) VALUES (?, ?, '', ?, ?, ?, ?, ?, ?) "
        "ON CONFLICT (IdNum) DO NOTHING");
    // True only when this call added the row: a conflict on IdNum changes no row, the count is 0
    // and the answer is false. Outside zpof both flags are stored as 0, whatever the row carries.
    return cn.Execute(sql, QVariantList{r.idNum, r.patientName, r.packageId, r.trackingNumber, r.isRefiled,
                                        r.memberType, r.zpof ? r.isHemo : 0, r.zpof ? r.isMemberType5 : 0}) > 0;
}

// Gathers what decides a claim's place in the held list. A claim without a patient row answers a
// default ClaimFacts, so callers should test `found` before they use the rest.
ClaimFacts claimFacts(db::Connection &cn, const QString &idNum)
{
    const db::Recordset r = cn.Open(QStringLiteral("SELECT a.PackageID, p.TrackingNumber, p.MemberType "
                                                   "FROM Solvanta.tbMedPatient p LEFT JOIN Solvanta.tbMedActual a "
                                                   "ON a.IDNum = p.IDNum WHERE p.IDNum = ?"),
                                    QVariantList{idNum});
    ClaimFacts f;
    if (r.Eof())
        return f;
    f.found = true;
    // PackageID is NULL both when the column is empty and when the left join found no tbMedActual
    // row; either way the claim counts as package "1", as it does in heldClaims.
    f.packageId = r.isNull(QStringLiteral("PackageID")) ? QStringLiteral("1") : r.text(QStringLiteral("PackageID"));
    f.trackingNumber = r.text(QStringLiteral("TrackingNumber"));
    f.memberType = r.isNull(QStringLiteral("MemberType")) ? QStringLiteral("1") : r.text(QStringLiteral("MemberType"));
    return f;
}

QString storedNumber(db::Connection &cn, const QString &idNum, bool refiled)
{
    const db::Recordset r =
        cn.Open(QStringLiteral("SELECT %1 FROM Solvanta.tbMedPatient WHERE IDNum = ?").arg(numberColumn(refiled)),
                QVariantList{idNum.trimmed()});
    return r.Eof() ? QString() : db::Recordset::toText(r.value(0, 0));
}

// Clears the number whatever state the claim is in; clearForRefiling is the one that checks the
// refiled tag and reports whether a row changed.
void clearStoredNumber(db::Connection &cn, const QString &idNum, bool refiled)
{
    cn.Execute(QStringLiteral("UPDATE Solvanta.tbMedPatient SET %1 = NULL WHERE IDNum = ?").arg(numberColumn(refiled)),
               QVariantList{idNum.trimmed()});
}

bool clearForRefiling(db::Connection &cn, const QString &idNum)
{
    // The ready list lists claims not yet re-filed: the number is cleared only while the claim is
    // still so, and no row changed means another workstation re-filed it (or took it away) since.
    return cn.Execute(QStringLiteral("UPDATE Solvanta.tbMedPatient SET RefiledNum = NULL "
                                     "WHERE IDNum = ? AND COALESCE(TagRefiled, 0) = 0"),
                      QVariantList{idNum.trimmed()}) > 0;
}

// A claim without a row is passed over silently: the count of changed rows is not looked at.
void writeNumber(db::Connection &cn, const QString &idNum, bool refiled, const QString &number)
{
    cn.Execute(QStringLiteral("UPDATE Solvanta.tbMedPatient SET %1 = ? WHERE IDNum = ?").arg(numberColumn(refiled)),
               QVariantList{number.trimmed(), idNum.trimmed()});
}

void tagTransmittal(db::Connection &cn, const QString &idNum, const QString &user, const QString &date, bool refiled,
                    int patientType, const QString &batchLetter)
{
    cn.Call(QStringLiteral("Medic_UpdateTransmittal"), {idNum, user, date, refiled, patientType, batchLetter});
}

// Takes the same values as tagTransmittal except the batch letter. Tagging and logging are
// separate calls, so a caller that needs both or neither must put them in one transaction, as
// tagAndLog does.
void logTransmittal(db::Connection &cn, const QString &idNum, const QString &user, const QString &date, bool refiled,
                    int patientType)
{
    cn.Call(QStringLiteral("Medic_InsertTransmittal"), {idNum, user, date, refiled, patientType});
}

void untagTransmittal(db::Connection &cn, const QString &idNum, bool refiled)
{
    cn.Call(QStringLiteral("Medic_DeleteTransmittal"), {idNum, refiled ? 1 : 0});
}

void deleteLogRows(db::Connection &cn, const QString &idNum, const QString &user, bool refiled)
{
    cn.Call(QStringLiteral("Medic_DeleteTransmittalLogs"), {idNum, user, refiled ? 1 : 0});
}

QString newIndexNumber(db::Connection &cn, const QString &date)
{
    const db::Recordset r = cn.Call(QStringLiteral("Medic_GetIndexNumber"), {date});
    // An empty answer means that the procedure returned no row, so no index number was given out.
    return r.Eof() ? QString() : r.text(QStringLiteral("IndexNumber"));
}

void writeIndexNumber(db::Connection &cn, const QString &idNum, const QString &indexNumber)
{
    cn.Execute(QStringLiteral("UPDATE Solvanta.tbMedPatient SET IndexNumber = ? WHERE IDNum = ?"),
               QVariantList{indexNumber.trimmed(), idNum.trimmed()});
}

// `found` tells a missing claim from one that merely has no index number. It is written on every
// call and must not be null.
QString storedIndexNumber(db::Connection &cn, const QString &idNum, bool *found)
{
    const db::Recordset r =
        cn.Open(QStringLiteral("SELECT IndexNumber FROM Solvanta.tbMedPatient WHERE IDNum = ?"), QVariantList{idNum});
    *found = !r.Eof();
    return r.Eof() ? QString() : db::Recordset::toText(r.value(0, 0));
}

// Records what the database holds of each listed claim, for both kinds of run, as the state that
// save, saveBatch and untag later compare with. Blank numbers are dropped and repeated ones read
// once. Records of claims outside `ids` are not cleared here.
void ListedClaims::read(db::Connection &cn, const QStringList &ids)
{
    std::set<QString> unique;
    for (const QString &id : ids)
        if (!id.trimmed().isEmpty())
            unique.insert(id.trimmed());
    // The set leaves the keys sorted, which the binary search over each read's share of them
    // depends on.
    const std::vector<QString> keys(unique.begin(), unique.end());
    // Both shapes from one statement: each column once, and where each shape finds its own.
    const std::array<const db::RowShape *, 2> shapes{&tagShape(false), &tagShape(true)};
    QStringList columns{QStringLiteral("IDNum")};
    // BatchType belongs to both shapes but is selected once. With IDNum at 0, the transmittal
    // shape finds its values at 1, 2, 3, 4, 5 and the refiling shape at 6, 7, 8, 9, 5.
    std::array<std::vector<int>, 2> at;
    for (size_t s = 0; s < shapes.size(); ++s)
        for (const db::Column &c : shapes[s]->columns) {
            if (!columns.contains(c.name))
                columns << c.name;
            at[s].push_back(int(columns.indexOf(c.name)));
        }
    const QString select =
        QStringLiteral("SELECT %1 FROM Solvanta.tbMedPatient WHERE ").arg(columns.join(QStringLiteral(", ")));
    // Takes the keys in shares of at most ClaimsPerRead, so that no statement goes over the limits
    // on keys and bound values. An empty list reads nothing.
    for (size_t from = 0; from < keys.size(); from += ClaimsPerRead) {
        const size_t count = std::min(ClaimsPerRead, keys.size() - from);
        // Padded to a power of two with the last claim again, so that a few statement texts,
        // each prepared once, serve lists of every length.
        size_t marks = 1;
        while (marks < count)
            marks *= 2;
        // The limit need not be a power of two, so doubling could pass it; this brings the count
        // back to what one statement may carry.
        marks = std::min(marks, ClaimsPerRead);
        QVariantList some;
        // With 5 claims there are 8 marks: i = 0 to 4 bind the claims themselves, and 5 to 7 bind
        // the fifth again. A repeated key inside an IN list brings back no extra rows.
        for (size_t i = 0; i < marks; ++i)
            some << keys[from + std::min(i, count - 1)];
        QVariantList values;
        const QString in =
            db::LoadedRows::keysIn(cn, QStringLiteral("Solvanta.tbMedPatient"), QStringLiteral("IDNum"), some, values);
        const db::Recordset r = cn.Open(select + in, values);
        // One slot for each claim of this share and each shape. A slot that no row fills stays
        // empty, and that is how a claim missing from the table is recorded below.
        std::array<std::vector<std::optional<QVariantList>>, 2> now;
        for (auto &n : now)
            n.resize(count);
        const auto first = keys.begin() + qsizetype(from), last = first + qsizetype(count);
        for (int row = 0; row < r.rowCount(); ++row) {
            const QString id = db::Recordset::toText(r.value(row, 0)).trimmed();
            // lower_bound answers the first key not less than the id, which may be a different
            // claim, so equality is checked before its position is used as the slot.
            const auto k = std::lower_bound(first, last, id);
            if (k == last || *k != id)
                continue;
            for (size_t s = 0; s < shapes.size(); ++s) {
                QVariantList held;
                held.reserve(qsizetype(at[s].size()));
                for (const int c : at[s])
                    held << r.value(row, c);
                now[s][size_t(k - first)] = std::move(held);
            }
        }
        // In key order, a claim without a row as absent.
        for (size_t s = 0; s < shapes.size(); ++s) {
            db::LoadedRows::Loaded rows;
            rows.reserve(count);
            for (size_t i = 0; i < count; ++i)
                rows.emplace_back(db::LoadedRows::Key{keys[from + i]}, std::move(now[s][i]));
            m_rows.record(*shapes[s], std::move(rows));
        }
    }
}

namespace transmittalQueries_impl {

// The checked run of a list: writes the claims of `ids` whose recorded rows of `shape` still hold
// what was read (saveHeld), and answers them, keeping their order, and the others: a claim never
// read, or one `alsoChanged` names, among them. A shape `alsoShown` that shares columns with
// `shape` is read again of the claims written before the commit and taken as listed with it.
ListedClaims::Written saveListed(db::Connection &cn, db::LoadedRows &rows, const db::RowShape &shape,
                                 const QStringList &ids, const std::function<bool(const QString &)> &alsoChanged,
                                 const ListedClaims::Write &write, const std::function<void()> &first,
                                 const db::RowShape *alsoShown = nullptr)
{
    // Only claims that were read, that alsoChanged does not name, and that have not come up before
    // are put to the check. A claim left out here never gets into `held`, so it ends among the
    // changed ones.
    std::vector<db::LoadedRows::Key> keys;
    std::set<QString> checked;
    for (const QString &id : ids) {
        const QString key = id.trimmed();
        // The insert stands last in the condition on purpose: it has a side effect, and the second
        // time a number comes up it reports false, which keeps each key in the list once.
        if (rows.isRecorded(shape, {key}) && !(alsoChanged && alsoChanged(key)) && checked.insert(key).second)
            keys.push_back({key});
    }
    std::set<QString> held;
    db::LoadedRows shown;
    // saveHeld calls the writer with the keys whose rows still match what was recorded. `held` is
    // filled in there and outlives the call, because the sorting into changed and unchanged
    // afterwards needs it.
    const db::LoadedRows::Outcome out = rows.saveHeld(
        cn, {shape, keys},
        [&](const std::vector<db::LoadedRows::Key> &heldKeys) {
            for (const db::LoadedRows::Key &key : heldKeys)
                held.insert(key.value(0).toString());
            // Rebuilt from `ids` and not from `heldKeys`, so that the writer gets the claims in
            // the caller's order and spelling, while `held` has the trimmed keys.
            QStringList unchanged;
            for (const QString &id : ids)
                if (held.count(id.trimmed()))
                    unchanged << id;
            write(unchanged);
            // Has to follow the write. Read any earlier, the other shape would keep the old
            // BatchType, and the next save of that kind would take this program's own change for
            // another workstation's.
            if (alsoShown)
                shown.read(cn, *alsoShown, heldKeys);
            return true;
        },
        first);
    // The fresh values replace the recorded ones only once the save is written; otherwise the
    // records stay as they were listed.
    if (alsoShown && out.written())
        for (const QString &key : held) {
            if (const std::optional<QVariantList> row = shown.loaded(*alsoShown, {key}))
                rows.record(*alsoShown, {key}, *row);
            else
                rows.recordAbsent(*alsoShown, {key});
        }
    ListedClaims::Written parted;
    for (const QString &id : ids)
        (held.count(id.trimmed()) ? parted.unchanged : parted.changed) << id;
    return parted;
}

} // namespace transmittalQueries_impl

ListedClaims::Written ListedClaims::save(db::Connection &cn, const QStringList &ids, bool refiled, const Write &write,
                                         const std::function<void()> &first)
{
    // The null pointer means that no batch number is asked for, so only the recorded columns
    // decide whether a claim is unchanged.
    return save(cn, ids, refiled, nullptr, write, first);
}

// Like save, but a claim must also have been listed under `number`. One listed under another
// number counts as changed, even when its row has not moved since.
ListedClaims::Written ListedClaims::saveBatch(db::Connection &cn, const QStringList &ids, bool refiled,
                                              const QString &number, const Write &write,
                                              const std::function<void()> &first)
{
    return save(cn, ids, refiled, &number, write, first);
}

ListedClaims::Written ListedClaims::save(db::Connection &cn, const QStringList &ids, bool refiled,
                                         const QString *number, const Write &write, const std::function<void()> &first)
{
    const db::RowShape &shape = tagShape(refiled);
    // The number as listed, which the locked read finds unchanged or counts as changed.
    const auto notListedUnder = [&](const QString &id) {
        // Without a number the && stops at once and no claim is turned away here. Both sides are
        // trimmed, so "15 " and "15" are the same batch.
        return number && db::Recordset::toText(m_rows.loaded(shape, {id}).value_or(QVariantList()).value(NumberColumn))
                                 .trimmed() != number->trimmed();
    };
    // Both kinds of run share the batch type, which a run writes.
    return saveListed(cn, m_rows, shape, ids, notListedUnder, write, first, &tagShape(!refiled));
}

// Takes a claim out of its run only if its row still holds what was read. False means that the
// claim was never read or that the save did not go through; the records are then kept.
bool ListedClaims::untag(db::Connection &cn, const QString &idNum, bool refiled, const QString &logUser)
{
    const db::RowShape &shape = tagShape(refiled);
    const db::LoadedRows::Key key{idNum.trimmed()};
    if (!m_rows.isRecorded(shape, key))
        return false;
    const bool untagged = m_rows
                              .save(cn, {.parts = {{shape, std::vector<db::LoadedRows::Key>{key}}},
                                         .write =
                                             [&] {
                                                 untagTransmittal(cn, idNum, refiled);
                                                 // An empty logUser leaves the log rows alone;
                                                 // otherwise they go in the same save as the tag, so
                                                 // neither can go without the other.
                                                 if (!logUser.isEmpty())
                                                     deleteLogRows(cn, idNum, logUser, refiled);
                                                 return true;
                                             }})
                              .written();
    // Both kinds are forgotten because they share BatchType. The claim must be read again before
    // it can be written through this list.
    if (untagged)
        for (const bool kind : {false, true})
            m_rows.forget(tagShape(kind), key);
    return untagged;
}

db::Recordset caseTypes(db::Connection &cn)
{
    // Name has to stay the second column: transmittalFrames::fillTypes takes the combo's text from
    // column 1, counted from 0.
    return cn.Open(QStringLiteral("SELECT Code, Name FROM Solvanta.tbCaseType ORDER BY Code"));
}

// Sorts claims into three groups that do not overlap: "1" is not operated, "2" is operated, and
// any other value is operated with member type 5 and package 1. An operated claim of member type 5
// with a NULL package belongs to the last group; give it package '7' and it belongs to "2".
bool isClaimInGroup(db::Connection &cn, const QString &group, const QString &idNum)
{
    QString condition;
    const QString operated = QString::fromLatin1(Operated);
    if (group.trimmed() == QLatin1String("1"))
        condition = QStringLiteral("NOT ") + operated;
    else if (group.trimmed() == QLatin1String("2"))
        condition = operated + QStringLiteral(" AND (COALESCE(p.MemberType, '') <> '5' OR "
                                              "COALESCE(a.PackageID, '1') <> '1')");
    else
        condition = operated + QStringLiteral(" AND COALESCE(a.PackageID, '1') = '1' AND p.MemberType = '5'");
    return !cn.Open(QStringLiteral("SELECT 1") + fromClaims() + QStringLiteral("WHERE p.IDNum = ? AND ") + condition,
                    QVariantList{idNum.trimmed()})
                .Eof();
}

Counters readCounters(db::Connection &cn)
{
    const db::Recordset r = cn.Open(
        QStringLiteral("SELECT Sequence, YearNow, TransNum, RefiledNum, TransNumFFS, RefiledNumFFS, TransNumCaseRate, "
                       "RefiledNumCaseRate FROM Solvanta.tbMedIndexNumber"));
    if (r.Eof())
        throw db::Error(QStringLiteral("The transmittal counters (tbMedIndexNumber) have no row."));
    Counters c;
    // The pointers stand in the order of the SELECT list, and the loop pairs them by position. A
    // counter added to one must be added at the same place in the other, and the 8 raised.
    QString *fields[] = {&c.Sequence,    &c.YearNow,       &c.TransNum,         &c.RefiledNum,
                         &c.TransNumFFS, &c.RefiledNumFFS, &c.TransNumCaseRate, &c.RefiledNumCaseRate};
    for (int i = 0; i < 8; ++i)
        *fields[i] = db::Recordset::toText(r.value(0, i));
    return c;
}

// Gives out the next number under the counters' lock, so that two workstations drawing at once
// wait for each other and do not get the same number. The rule for the number itself is in
// transmittal::drawNumber; here its result is stored and committed before it is answered.
QString drawTransmittalNumber(db::Connection &cn, const QString &client, int listMode, bool refiled)
{
    db::Transaction tx(cn);
    // Writing the row first takes its write lock (SQLite's database lock, PostgreSQL's row lock)
    // before anything is read.
    cn.Execute(QStringLiteral("UPDATE Solvanta.tbMedIndexNumber SET Sequence = Sequence"));
    const Counters before = readCounters(cn);
    // The year comes from the database server, so a workstation with a wrong clock cannot shift
    // the numbering into another year.
    const int year = cn.serverNow().date().year();
    transmittal::Draw d;
    try {
        d = transmittal::drawNumber(before, client, listMode, refiled, year);
    } catch (const transmittal::CounterError &e) {
        // Turned into db::Error so that callers have one kind of exception to handle. The commit
        // is not reached, so the counters keep their values.
        throw db::Error(QString::fromStdString(e.what()));
    }
    // Nothing is written when the draw left the counters as they were. The statement has no WHERE
    // clause, as the table is taken to hold a single row.
    if (!(d.after == before))
        cn.Execute(QStringLiteral("UPDATE Solvanta.tbMedIndexNumber SET Sequence = ?, YearNow = ?, TransNum = ?, "
                                  "RefiledNum = ?, TransNumFFS = ?, RefiledNumFFS = ?, TransNumCaseRate = ?, "
                                  "RefiledNumCaseRate = ?"),
                   QVariantList{d.after.Sequence, d.after.YearNow, d.after.TransNum, d.after.RefiledNum,
                                d.after.TransNumFFS, d.after.RefiledNumFFS, d.after.TransNumCaseRate,
                                d.after.RefiledNumCaseRate});
    tx.commit();
    return d.number;
}

int countTransmittalNumbers(db::Connection &cn, const CountFilter &f)
{
    const QString dateCol = f.refiled ? QStringLiteral("p.RefiledDate") : QStringLiteral("p.TransDate");
    const QString tagCol = f.refiled ? QStringLiteral("p.TagRefiled") : QStringLiteral("p.TagTransmittal");
    const QString batchCol = f.refiled ? QStringLiteral("p.RefiledBatch") : QStringLiteral("p.TransBatch");
    QString sql = QStringLiteral("SELECT COUNT(DISTINCT p.TransmittalNum)") + fromClaims() +
                  QStringLiteral("WHERE COALESCE(p.TransmittalNum, '') <> '' AND %1 >= ? AND %1 < ? AND %2 = 1 "
                                 "AND COALESCE(%3, '1') = ? AND COALESCE(p.BatchType, 'O') = ? ")
                      .arg(dateCol, tagCol, batchCol);
    // Bound in the order of the marks: day start, day end, patient type, batch letter. A claim
    // with no patient type stored counts as '1', and one with no batch type as 'O'.
    QVariantList v{dayStart(f.date), dayAfter(f.date), QString::number(f.patientType), f.batchLetter};
    if (transmittal::usesCaseTypes(f.client)) {
        const QString operated = QString::fromLatin1(Operated);
        // The combo positions are not the group codes of isClaimInGroup: position 1 has the
        // condition of group "2", position 2 that of the last group, and any other position that
        // of group "1".
        if (f.comboPosition == 1)
            sql += QStringLiteral("AND ") + operated +
                   QStringLiteral(" AND (COALESCE(p.MemberType, '') <> '5' OR COALESCE(a.PackageID, '1') <> '1')");
        else if (f.comboPosition == 2)
            sql += QStringLiteral("AND ") + operated +
                   QStringLiteral(" AND COALESCE(a.PackageID, '1') = '1' AND p.MemberType = '5'");
        else
            sql += QStringLiteral("AND NOT ") + operated;
    } else {
        sql += QStringLiteral("AND p.MemberType = ? ");
        v << f.memberCode;
        // TWZ divides a membership type further by subtype. A claim without one matches only an
        // empty subtype.
        if (f.client == transmittal::TWZ) {
            sql += QStringLiteral("AND COALESCE(p.TransMemberType, '') = ? ");
            v << f.subtype;
        }
    }
    return int(db::toInt(cn.Open(sql, v).value(0, 0)));
}

db::Recordset batchNumbers(db::Connection &cn, const BatchFilter &f)
{
    const QString dateCol = f.refiled ? QStringLiteral("p.RefiledDate") : QStringLiteral("p.TransDate");
    QString sql;
    QVariantList v{dayStart(f.date), dayAfter(f.date)};
    const QString package = f.package ? QStringLiteral("a.PackageID <> '1'") : QStringLiteral("a.PackageID = '1'");
    if (transmittal::usesCaseTypes(f.client)) {
        const QString operated = QString::fromLatin1(Operated);
        QString condition;
        if (f.caseType == 0)
            condition = QStringLiteral("NOT ") + operated + QStringLiteral(" AND ") + package;
        else if (f.caseType == 1)
            condition = operated +
                        QStringLiteral(" AND (COALESCE(p.MemberType, '') <> '5' OR "
                                       "(COALESCE(a.PackageID, '1') <> '1' AND p.MemberType = '5')) AND ") +
                        package;
        else
            condition = operated + QStringLiteral(" AND COALESCE(a.PackageID, '1') = '1' AND p.MemberType = '5'");
        sql = QStringLiteral("SELECT DISTINCT '' AS Mark, p.TransmittalNum") + fromClaims() +
              QStringLiteral("WHERE %1 >= ? AND %1 < ? AND COALESCE(p.TransmittalNum, '') <> '' AND ").arg(dateCol) +
              condition;
    } else {
        const QString numCol = f.refiled ? QStringLiteral("p.RefiledNum") : QStringLiteral("p.TransmittalNum");
        sql = QStringLiteral("SELECT DISTINCT '' AS Mark, %2") + fromClaims() +
              QStringLiteral("WHERE %1 >= ? AND %1 < ? AND COALESCE(%2, '') <> '' AND p.MemberType = ? AND ") + package;
        // Both placeholders are filled in one pass over the joined text, and %2 stands there
        // twice: as the selected column and in the test for an empty number.
        sql = sql.arg(dateCol, numCol);
        v << f.memberCode;
        if (f.client == transmittal::TWZ) {
            sql += QStringLiteral(" AND COALESCE(p.TransMemberType, '') = ?");
            v << f.subtype.trimmed();
        }
    }
    // Column 2 is the number in both branches. Mark is the same empty text on every row, so
    // DISTINCT comes down to one row for each number.
    return cn.Open(sql + QStringLiteral(" ORDER BY 2"), v);
}

bool isRefiledTagged(db::Connection &cn, const QString &idNum)
{
    const db::Recordset r = cn.Open(QStringLiteral("SELECT TagRefiled FROM Solvanta.tbMedPatient WHERE IDNum = ?"),
                                    QVariantList{idNum.trimmed()});
    // A claim without a row answers false, the same as one whose tag is not 1.
    return !r.Eof() && db::toInt(r.value(0, 0)) == 1;
}

void setReceived(db::Connection &cn, const QString &idNum, bool refiled, const QDate &received)
{
    // The day is stored as midnight, without a time. The column name comes from two fixed choices
    // and the values are bound.
    cn.Execute(QStringLiteral("UPDATE Solvanta.tbMedPatient SET %1 = ? WHERE IDNum = ?")
                   .arg(refiled ? QStringLiteral("PHICRefiledReceived") : QStringLiteral("PHICReceived")),
               QVariantList{dayStart(received), idNum.trimmed()});
}

void ListedReceived::read(db::Connection &cn, const QStringList &ids)
{
    // Emptied first, so the records are those of the latest list alone; a claim from an earlier
    // list has to be read again before it can be saved.
    m_rows.clear();
    std::vector<db::LoadedRows::Key> keys;
    for (const QString &id : ids)
        if (!id.trimmed().isEmpty())
            keys.push_back({id.trimmed()});
    m_rows.read(cn, ClaimInfo::ReceivedRow(), keys);
}

ListedClaims::Written ListedReceived::save(db::Connection &cn, const QStringList &ids, const ListedClaims::Write &write)
{
    // Only the received columns are compared: the empty arguments mean no further test of a claim
    // and no first step, and no second shape is read again.
    return saveListed(cn, m_rows, ClaimInfo::ReceivedRow(), ids, {}, write, {});
}

db::Recordset membershipTypes(db::Connection &cn)
{
    return cn.Open(QStringLiteral("SELECT Code, Name FROM Solvanta.tbMedType ORDER BY Code"));
}

bool isTBDotsPatient(db::Connection &cn, const QString &idNum)
{
    const db::Recordset r = cn.Open(QStringLiteral("SELECT isTBDotsPatient FROM Solvanta.tbMedPatient WHERE IDNum = ?"),
                                    QVariantList{idNum.trimmed()});
    // A claim without a row answers false.
    return !r.Eof() && db::toInt(r.value(0, 0)) != 0;
}

// Must run inside a transaction: PostgreSQL refuses LOCK TABLE outside one. The EXCLUSIVE mode
// still lets others read the table while it is being rebuilt.
void clearQualityObjective(db::Connection &cn)
{
    // Held until the caller's transaction ends, so a second generation waits for this one.
    if (cn.driver() == db::Driver::PostgreSQL)
        cn.Execute(QStringLiteral("LOCK TABLE Solvanta.tbmedQO IN EXCLUSIVE MODE"));
    cn.Execute(QStringLiteral("DELETE FROM Solvanta.tbmedQO"));
}

// Clears and refills the table in one transaction, so other connections do not see a half-filled
// table, and a month that fails leaves the earlier contents in place.
void generateQualityObjective(db::Connection &cn, const QList<QDate> &months,
                              const std::function<void(int done)> &progress)
{
    db::Transaction tx(cn);
    clearQualityObjective(cn);
    for (int i = 0; i < months.size(); ++i) {
        // The digits in the format are copied as they stand, so any day of a month becomes its
        // first: 17 March 2024 is passed as 03/01/2024.
        cn.Call(QStringLiteral("MedicRep_GenerateQualityObjective"),
                {months[i].toString(QStringLiteral("MM/01/yyyy"))});
        // Called after each month, with the count starting at 1. The last call comes before the
        // commit, so reaching the full count does not yet mean that the rows are stored.
        if (progress)
            progress(i + 1);
    }
    tx.commit();
}

void stampQualityObjective(db::Connection &cn, const QStringList &ids, const QString &userName, const QDate &transDate)
{
    // One transaction for the whole batch: if one claim fails, none is stamped.
    db::Transaction tx(cn);
    for (const QString &id : ids)
        cn.Call(QStringLiteral("sp_Medic_UpdateQOTransmittal"), {id, userName, transDate});
    tx.commit();
}

} // namespace transmittalQueries

namespace transmittalQueries {

namespace tentative_impl {

// Names the kind of lock that guards a run. begin, release and giveBackAbandonedRuns have to use
// the same text, or a run still in use would look abandoned.
const QString LockKind = QStringLiteral("tentative transmittal");

// The prefix goes before each name: "d." gives "d.IdNum, d.PatientName" and so on, for a select
// that needs its table's alias.
QString heldColumnList(const QString &prefix = {})
{
    QStringList cols;
    for (const QString &c : heldColumns())
        cols << prefix + c;
    return cols.join(QStringLiteral(", "));
}

// Puts every recorded column back and holds every claim again, whatever happened since, except
// on a claim that carries a number of the run's kind (numbered meanwhile): how a run recorded
// without what it wrote is given back.
void giveBackRecorded(db::Connection &cn, qint64 id, bool refiled)
{
    const QVariantList run{id};
    // Refers to the patient row as p, so both statements below must use that alias. In the second
    // it follows NOT, which binds more loosely than "=" in SQL and so turns round the whole
    // comparison.
    const QString unnumbered = QStringLiteral("COALESCE(TRIM(p.%1), '') = ''").arg(numberColumn(refiled));
    cn.Execute(
        QStringLiteral("UPDATE Solvanta.tbMedPatient AS p SET TransDate = c.TransDate, TransBatch = c.TransBatch, "
                       "TagTransmittal = c.TagTransmittal, RefiledDate = c.RefiledDate, RefiledBatch = "
                       "c.RefiledBatch, TagRefiled = c.TagRefiled, BatchType = c.BatchType, UpdateUserID = "
                       "c.UpdateUserID FROM Solvanta.tbMedTentativeClaim AS c "
                       "WHERE c.RunID = ? AND c.IDNum = p.IDNum AND %1")
            .arg(unnumbered),
        run);
    // Puts the recorded held rows back. A claim without a patient row passes the NOT EXISTS and is
    // held again, and one that is already held keeps the row it has.
    cn.Execute(QStringLiteral("INSERT INTO Solvanta.Medic_DumpTransmittal (%1) SELECT %1 FROM "
                              "Solvanta.tbMedTentativeHeld h WHERE RunID = ? AND NOT EXISTS (SELECT 1 FROM "
                              "Solvanta.tbMedPatient p WHERE p.IDNum = h.IdNum AND NOT %2) "
                              "ON CONFLICT (IdNum) DO NOTHING")
                   .arg(heldColumnList(), unnumbered),
               run);
}

// Gives back, claim by claim with its row locked, what the run wrote and nothing another
// workstation has written since.
void giveBackWritten(db::Connection &cn, qint64 id, const db::Recordset &run)
{
    const bool refiled = db::toInt(run.value(0, QStringLiteral("Refiled"))) != 0;
    const QDateTime date = db::toDateTime(run.value(0, QStringLiteral("TagDate")));
    const QString patientType = run.text(QStringLiteral("PatientType"));
    const QString batchLetter = run.text(QStringLiteral("BatchType"));
    const QString user = run.text(QStringLiteral("UserID"));
    // These three columns take positions 0 to 2 of the locked read below. After them come
    // BatchType at 3, UpdateUserID at 4, TransmittalNum at 5 and RefiledNum at 6, and the checks
    // read by those positions.
    const QString tagCols = refiled
                                ? QStringLiteral("COALESCE(TagRefiled, 0), RefiledDate, COALESCE(RefiledBatch, '')")
                                : QStringLiteral("COALESCE(TagTransmittal, 0), TransDate, COALESCE(TransBatch, '')");
    // Only the columns of the run's own kind are restored, so what was written to the other kind
    // in the meantime is kept.
    const QString restore = refiled ? QStringLiteral("RefiledDate = c.RefiledDate, RefiledBatch = c.RefiledBatch, "
                                                     "TagRefiled = c.TagRefiled")
                                    : QStringLiteral("TransDate = c.TransDate, TransBatch = c.TransBatch, "
                                                     "TagTransmittal = c.TagTransmittal");
    const db::Recordset claims =
        cn.Open(QStringLiteral("SELECT IDNum, TransmittalNum, RefiledNum, COALESCE(NumbersRead, 0) FROM "
                               "Solvanta.tbMedTentativeClaim WHERE RunID = ? ORDER BY IDNum"),
                QVariantList{id});
    for (int i = 0; i < claims.rowCount(); ++i) {
        const QString idNum = db::Recordset::toText(claims.value(i, 0));
        const QVariantList claim{id, idNum};
        // The row stays locked from this read until the transaction ends, so nobody can change the
        // claim between the comparison and the restore.
        const db::Recordset now =
            cn.Open(QStringLiteral("SELECT %1, COALESCE(BatchType, ''), COALESCE(UpdateUserID, ''), TransmittalNum, "
                                   "RefiledNum FROM Solvanta.tbMedPatient WHERE IDNum = ? {FOR UPDATE}")
                        .arg(tagCols),
                    QVariantList{idNum});
        // A claim numbered since the run found it (or, of a run that did not record its numbers,
        // carrying a number of the run's kind) was transmitted meanwhile, and keeps its tags.
        const auto numbersHold = [&] {
            // Zero means that the run kept no record of the numbers. There is nothing to compare
            // with, so a blank number of the run's own kind has to do.
            if (db::toInt(claims.value(i, 3)) == 0)
                return db::Recordset::toText(now.value(0, refiled ? 6 : 5)).trimmed().isEmpty();
            return db::LoadedRows::same(db::Compare::Text, claims.value(i, 1), now.value(0, 5)) &&
                   db::LoadedRows::same(db::Compare::Text, claims.value(i, 2), now.value(0, 6));
        };
        // A claim without a row carries no tag to give back: it is only held again.
        const bool tagsHold =
            now.Eof() || (db::toInt(now.value(0, 0)) == 1 && db::toDateTime(now.value(0, 1)) == date &&
                          db::Recordset::toText(now.value(0, 2)) == patientType &&
                          db::Recordset::toText(now.value(0, 3)) == batchLetter && numbersHold());
        // All the tag values must still be the run's own. If the run tagged patient type 1 and the
        // row now says 2, somebody tagged the claim afterwards: its tags stay and it is not held
        // again.
        if (tagsHold) {
            cn.Execute(QStringLiteral("UPDATE Solvanta.tbMedPatient AS p SET %1, BatchType = c.BatchType "
                                      "FROM Solvanta.tbMedTentativeClaim AS c "
                                      "WHERE c.RunID = ? AND c.IDNum = ? AND p.IDNum = c.IDNum")
                           .arg(restore),
                       claim);
            cn.Execute(QStringLiteral("INSERT INTO Solvanta.Medic_DumpTransmittal (%1) SELECT %1 FROM "
                                      "Solvanta.tbMedTentativeHeld WHERE RunID = ? AND IdNum = ? "
                                      "ON CONFLICT (IdNum) DO NOTHING")
                           .arg(heldColumnList()),
                       claim);
        }
        // The user is looked at apart from the tags: it goes back whenever the row still names the
        // run's user, even where the tags are kept. A name written by somebody else stays.
        if (!now.Eof() && db::Recordset::toText(now.value(0, 4)) == user)
            cn.Execute(QStringLiteral("UPDATE Solvanta.tbMedPatient AS p SET UpdateUserID = c.UpdateUserID "
                                      "FROM Solvanta.tbMedTentativeClaim AS c "
                                      "WHERE c.RunID = ? AND c.IDNum = ? AND p.IDNum = c.IDNum"),
                       claim);
    }
}

// Puts back what the run changed: its log rows go, the tag columns take their earlier values,
// the claims held before are held again; then the run's record goes. A run already given back
// (no record left) changes nothing.
void giveBackRun(db::Connection &cn, qint64 id)
{
    const QVariantList run{id};
    const db::Recordset recorded =
        cn.Open(QStringLiteral("SELECT UserID, Refiled, TagDate, PatientType, BatchType FROM "
                               "Solvanta.tbMedTentativeRun WHERE RunID = ?"),
                run);
    // The log rows are found through the LogID kept with the run's claims, so they must go before
    // those records are deleted.
    cn.Execute(QStringLiteral("DELETE FROM Solvanta.tbMedTransmittalLog WHERE TransmittalLogID IN "
                              "(SELECT LogID FROM Solvanta.tbMedTentativeClaim WHERE RunID = ?)"),
               run);
    if (!recorded.Eof()) {
        // A run without a TagDate did not record what it wrote, so there is nothing to compare the
        // claims with; it is given back by the numbers alone.
        if (recorded.isNull(QStringLiteral("TagDate")))
            giveBackRecorded(cn, id, db::toInt(recorded.value(0, QStringLiteral("Refiled"))) != 0);
        else
            giveBackWritten(cn, id, recorded);
    }
    // The run's own records go last, because the steps above read from them. All of it needs the
    // caller's transaction, or a failure halfway would leave the run partly given back.
    cn.Execute(QStringLiteral("DELETE FROM Solvanta.tbMedTentativeHeld WHERE RunID = ?"), run);
    cn.Execute(QStringLiteral("DELETE FROM Solvanta.tbMedTentativeClaim WHERE RunID = ?"), run);
    cn.Execute(QStringLiteral("DELETE FROM Solvanta.tbMedTentativeRun WHERE RunID = ?"), run);
}

} // namespace tentative_impl
using namespace tentative_impl;

// The one list of columns copied from the held table into the run's record and back. Both
// directions build their INSERT and SELECT from it, so the order always agrees; a column added
// here must exist in both tables.
const QStringList &heldColumns()
{
    static const QStringList columns{
        QStringLiteral("IdNum"),      QStringLiteral("PatientName"),    QStringLiteral("MemberName"),
        QStringLiteral("PackageID"),  QStringLiteral("TrackingNumber"), QStringLiteral("isRefiled"),
        QStringLiteral("MemberType"), QStringLiteral("ishemo"),         QStringLiteral("isMemberType5")};
    return columns;
}

// Only the lock is given up here. A run that was not given back keeps its record, and
// giveBackAbandonedRuns can then take it.
TentativeRun::~TentativeRun()
{
    release();
}

void TentativeRun::release() noexcept
{
    if (!m_locked)
        return;
    // Cleared before the call, so that a release that throws is not tried again by the destructor.
    m_locked = false;
    try {
        m_cn.releaseRunLock(LockKind, m_id);
    } catch (...) {
        // The lock ends with the connection.
    }
}

// Opens the run's record, takes its lock and notes the claims as they are before any tag. It opens
// no transaction and relies on the one in tagAndLog, so that record and tags are stored together.
void TentativeRun::begin(const TentativeTags &tags, const QStringList &ids)
{
    // What the run writes, as the tag writes it: the day, the patient type and batch letter as
    // text, the user trimmed.
    const db::Recordset r =
        m_cn.Open(QStringLiteral("INSERT INTO Solvanta.tbMedTentativeRun (UserID, Refiled, RunDate, TagDate, "
                                 "PatientType, BatchType) VALUES (?, ?, {NOW}, ?, ?, ?) RETURNING RunID"),
                  QVariantList{tags.user.trimmed(), tags.refiled ? 1 : 0, QDateTime(tags.date, QTime(0, 0)),
                               QString::number(tags.patientType), tags.batchLetter.trimmed()});
    // The lock is named by the run's number, which exists only after this insert; that is why the
    // row comes first and the lock second.
    m_id = db::toInt(r.value(0, 0));
    if (!m_cn.tryRunLock(LockKind, m_id))
        throw db::Error(QStringLiteral("The tentative run %1 is held by another workstation.").arg(m_id));
    m_locked = true;
    // The claims' rows are locked first, in key order (so that two runs never wait for each
    // other crosswise), so that what is recorded of each is what the run's tags replace.
    std::set<QString> keys;
    for (const QString &id : ids)
        keys.insert(id.trimmed());
    for (const QString &key : keys)
        m_cn.Open(QStringLiteral("SELECT IDNum FROM Solvanta.tbMedPatient WHERE IDNum = ? {FOR UPDATE}"),
                  QVariantList{key});
    // The WHERE clause lets SQLite read ON CONFLICT as the insert's, not as a join's.
    for (const QString &id : ids) {
        const QVariantList claim{m_id, id.trimmed()};
        // The one-row subquery k makes a record even for a claim without a patient row, with its
        // columns NULL. NumbersRead is 1 to say that the two numbers were recorded, which
        // giveBackWritten checks before it compares them. A claim listed twice is recorded once.
        m_cn.Execute(QStringLiteral("INSERT INTO Solvanta.tbMedTentativeClaim (RunID, IDNum, TransDate, TransBatch, "
                                    "TagTransmittal, RefiledDate, RefiledBatch, TagRefiled, BatchType, UpdateUserID, "
                                    "TransmittalNum, RefiledNum, NumbersRead) "
                                    "SELECT ?, k.IDNum, p.TransDate, p.TransBatch, p.TagTransmittal, p.RefiledDate, "
                                    "p.RefiledBatch, p.TagRefiled, p.BatchType, p.UpdateUserID, p.TransmittalNum, "
                                    "p.RefiledNum, 1 "
                                    "FROM (SELECT CAST(? AS TEXT) AS IDNum) k "
                                    "LEFT JOIN Solvanta.tbMedPatient p ON p.IDNum = k.IDNum WHERE 1 = 1 "
                                    "ON CONFLICT (RunID, IDNum) DO NOTHING"),
                     claim);
        // The marks want run and claim twice over, hence claim + claim. A claim that was not held
        // leaves no row here, so giving the run back does not make it held.
        m_cn.Execute(QStringLiteral("INSERT INTO Solvanta.tbMedTentativeHeld (RunID, %1) SELECT ?, %2 "
                                    "FROM Solvanta.Medic_DumpTransmittal d WHERE d.IdNum = ? AND NOT EXISTS "
                                    "(SELECT 1 FROM Solvanta.tbMedTentativeHeld h WHERE h.RunID = ? AND h.IdNum = ?)")
                         .arg(heldColumnList(), heldColumnList(QStringLiteral("d."))),
                     claim + claim);
    }
}

// Ties the newest log row of this claim and user to the run, so it must directly follow
// logTransmittal. giveBackRun deletes log rows by this LogID; if none is found it becomes NULL and
// nothing is deleted.
void TentativeRun::logged(const QString &idNum, const QString &user)
{
    m_cn.Execute(QStringLiteral("UPDATE Solvanta.tbMedTentativeClaim SET LogID = (SELECT MAX(TransmittalLogID) FROM "
                                "Solvanta.tbMedTransmittalLog WHERE IDNum = ? AND UserID = ?) "
                                "WHERE RunID = ? AND IDNum = ?"),
                 QVariantList{idNum.trimmed(), user.trimmed(), m_id, idNum.trimmed()});
}

// Records, tags and logs the claims in one transaction, so tags are not stored without the record
// that can undo them. `first` runs once the claims are locked and recorded but before any tag is
// written; an exception from it stops the run before the commit.
void TentativeRun::tagAndLog(const TentativeTags &tags, const QStringList &ids, const std::function<void()> &first)
{
    const QString date = tags.date.toString(QStringLiteral("MM/dd/yyyy"));
    db::Transaction tx(m_cn);
    begin(tags, ids);
    if (first)
        first();
    for (const QString &id : ids) {
        tagTransmittal(m_cn, id, tags.user, date, tags.refiled, tags.patientType, tags.batchLetter);
        logTransmittal(m_cn, id, tags.user, date, tags.refiled, tags.patientType);
        logged(id, tags.user);
    }
    tx.commit();
}

// Undoes the run and then gives up its lock. The inner block ends the transaction first: a lock
// released earlier would let another workstation take the run while it is still being undone. If
// giving back throws, the lock stays until the destructor.
void TentativeRun::giveBack()
{
    {
        db::Transaction tx(m_cn);
        giveBackRun(m_cn, m_id);
        tx.commit();
    }
    release();
}

// Gives back, oldest number first, the runs whose lock can be taken. Each has its own transaction,
// so a failure stops the loop but keeps the runs already given back. A run that another
// workstation gave back after this list was read has no record left and changes nothing.
void giveBackAbandonedRuns(db::Connection &cn)
{
    const db::Recordset runs = cn.Open(QStringLiteral("SELECT RunID FROM Solvanta.tbMedTentativeRun ORDER BY RunID"));
    for (int i = 0; i < runs.rowCount(); ++i) {
        const qint64 id = db::toInt(runs.value(i, 0));
        // Taken only when the run's own program no longer holds it.
        if (!cn.tryRunLock(LockKind, id))
            continue;
        try {
            db::Transaction tx(cn);
            giveBackRun(cn, id);
            tx.commit();
        } catch (...) {
            // By now tx has gone out of scope, so the lock is released only after the failed
            // transaction has ended, and the run can be tried again later.
            cn.releaseRunLock(LockKind, id);
            throw;
        }
        cn.releaseRunLock(LockKind, id);
    }
}

} // namespace transmittalQueries
