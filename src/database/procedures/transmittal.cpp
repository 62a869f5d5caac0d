/*
 * Implements the transmittal procedures as functions over a database connection and registers them
 * by name in a procedure registry. A procedure reads its arguments by position, builds SQL with
 * bound values and returns a Recordset, an empty one when it just writes. The tag columns of
 * tbMedPatient are the state they share: updateTransmittal sets them, deleteTransmittal clears
 * them, and the lists, the viewer and the quality objective select by them. A first transmittal
 * and a refiling have separate date, tag, batch and number columns, so a refiled flag picks the
 * set. The SQL fragments for names and groups rely on the table aliases p, c and a.
 */
#include "database/procedures/procedures.h"

#include "platform/db/error.h"
#include "platform/values/dates.h"

#include <QDateTime>

// Procedures of transmittals. Dates arrive as "MM/dd/yyyy" text and are compared as whole days.
namespace database::procs {

namespace transmittal_procs {

// Claims must reach the insurer within this many days of discharge (the main window's
// nearly-elapsed check counts the same period).
constexpr int FilingDays = 60;

// "LAST, FIRST MIDDLE"; a claim with no name at all shows an empty name, not a lone comma.
const char *const PatientName =
    "CASE WHEN TRIM(COALESCE(p.LastName, '') || COALESCE(p.FirstName, '') || COALESCE(p.MiddleName, '')) = '' "
    "THEN '' ELSE TRIM(TRIM(COALESCE(p.LastName, '')) || ', ' || TRIM(COALESCE(p.FirstName, '')) || ' ' "
    "|| TRIM(COALESCE(p.MiddleName, ''))) END";
// The same rule for the member's own columns. The outer TRIM drops the blank left by a missing
// middle name: "DOE", "ANN" and no middle name give "DOE, ANN". COALESCE is needed on each part,
// because one NULL in a || chain would make the whole name NULL.
const char *const MemberName =
    "CASE WHEN TRIM(COALESCE(p.MemberLastName, '') || COALESCE(p.MemberFirstName, '') || "
    "COALESCE(p.MemberMiddleName, '')) = '' THEN '' ELSE TRIM(TRIM(COALESCE(p.MemberLastName, '')) || ', ' || "
    "TRIM(COALESCE(p.MemberFirstName, '')) || ' ' || TRIM(COALESCE(p.MemberMiddleName, ''))) END";
// Operated: an operating-room record, or an operating-room charge.
const char *const Operated = "(EXISTS (SELECT 1 FROM Station.tbORMasterFile o WHERE o.IdNum = p.IDNum) "
                             "OR COALESCE(c.ActualOR, 0) > 0)";

// Turns a date argument into midnight at the start of that day, the lower bound of the day
// comparisons. Text that does not parse raises db::Error with the text in the message, so the
// statement that needs the date does not run.
QDateTime dayStart(const QString &text)
{
    const QDate d = values::parseDate(text);
    if (!d.isValid())
        throw db::Error(QStringLiteral("Invalid date \"%1\".").arg(text));
    return QDateTime(d, QTime(0, 0));
}

// Gives the exclusive upper bound that pairs with dayStart: "07/31/2024" becomes 08/01/2024 00:00.
// Tested with "<", it keeps a row stamped 07/31 at 23:59, which a "<=" against midnight of the
// 31st would lose.
QDateTime dayAfter(const QString &text)
{
    return dayStart(text).addDays(1);
}

// The case-type group of a claim (p tbMedPatient, c tbMedClaim, a tbMedActual): 1 medical
// (not operated), 2 surgical, any other the voluntary members' surgical claims without package.
QString groupCondition(const QString &group)
{
    const QString operated = QString::fromLatin1(Operated);
    // Operated is wrapped in its own parentheses, so NOT turns round both tests together: no
    // operating-room record and no operating-room charge. Without them NOT would bind to the
    // EXISTS alone.
    if (group.trimmed() == QLatin1String("1"))
        return QStringLiteral("NOT ") + operated;
    // A PackageID of NULL or '1' counts as no package. Member type '5' with PackageID '7' passes
    // here through the second test; type '5' with NULL fails both and falls to the last group. The
    // OR stands in parentheses because callers append this text after an AND.
    if (group.trimmed() == QLatin1String("2"))
        return operated +
               QStringLiteral(" AND (COALESCE(p.MemberType, '') <> '5' OR COALESCE(a.PackageID, '1') <> '1')");
    // The exact remainder of group 2 among operated claims, so a claim belongs to one group and no
    // more. Change the two conditions together, or claims will show up twice or drop out of the
    // grouped lists.
    return operated + QStringLiteral(" AND COALESCE(a.PackageID, '1') = '1' AND p.MemberType = '5'");
}

// The shared FROM clause, which supplies the aliases that PatientName, MemberName and
// groupCondition use. The LEFT JOINs keep a claim that has no tbMedClaim or tbMedActual row yet;
// its c and a columns are then NULL, which is why the conditions wrap them in COALESCE. The text
// ends in a blank so that WHERE can follow directly.
QString fromClaims()
{
    return QStringLiteral(" FROM Solvanta.tbMedPatient p LEFT JOIN Solvanta.tbMedClaim c ON c.IDNum = p.IDNum "
                          "LEFT JOIN Solvanta.tbMedActual a ON a.IDNum = p.IDNum ");
}

// ---- the transmitted claims of a day (entry screen)

// date, membership code (case-type group for _New), order flag "0" by name, patient type,
// batch letter[, SSS subtype]
db::Recordset transmittedList(db::Connection &cn, const db::ProcArgs &a, bool refiled, bool byGroup)
{
    // The flag swaps the whole column set at once. Tagging a refiling leaves the first
    // transmittal's date and tag alone, so a refiled claim can still be listed under its first day
    // as well as under its refiling day.
    const QString dateCol = refiled ? QStringLiteral("p.RefiledDate") : QStringLiteral("p.TransDate");
    const QString tagCol = refiled ? QStringLiteral("p.TagRefiled") : QStringLiteral("p.TagTransmittal");
    const QString batchCol = refiled ? QStringLiteral("p.RefiledBatch") : QStringLiteral("p.TransBatch");
    const QString numCol = refiled ? QStringLiteral("p.RefiledNum") : QStringLiteral("p.TransmittalNum");
    QString sql = QStringLiteral("SELECT p.IDNum AS \"Adm. #\", %1 AS \"Patient Name\", %2 AS \"Member Name\", "
                                 "COALESCE(%3, '') AS \"Transmittal #\"")
                      .arg(QLatin1String(PatientName), QLatin1String(MemberName), numCol) +
                  fromClaims() +
                  QStringLiteral("WHERE %1 >= ? AND %1 < ? AND %2 = 1 AND COALESCE(%3, '1') = ? "
                                 "AND COALESCE(p.BatchType, 'O') = ? ")
                      .arg(dateCol, tagCol, batchCol);
    // The values follow the order of the question marks: day start, next day, patient type, batch
    // letter. The type is rounded and sent as text because the batch column is compared with the
    // text '1'; 2.0 becomes "2". A claim with a NULL batch counts as type '1', one with a NULL
    // batch type as 'O'.
    QVariantList v{dayStart(a.text(0)), dayAfter(a.text(0)), QString::number(qRound(a.number(3))), a.trimmed(4)};
    // The group condition has no question mark, so it adds no value; the membership code has one
    // and must append its value in the same step. Text and values have to grow in step, or later
    // values would bind to the wrong marks.
    if (byGroup) {
        sql += QStringLiteral("AND ") + groupCondition(a.text(1)) + QLatin1Char(' ');
    } else {
        sql += QStringLiteral("AND p.MemberType = ? ");
        v << a.trimmed(1);
    }
    // It is the presence of the sixth argument that switches this filter on, not its content.
    // Passed empty, it selects the claims without a subtype; left out, it selects claims of any
    // subtype.
    if (a.size() > 5) {
        sql += QStringLiteral("AND COALESCE(p.TransMemberType, '') = ? ");
        v << a.trimmed(5);
    }
    // ORDER BY 2 means the second selected column, the patient name, so moving a column in the
    // SELECT changes the sort. The admission number settles the order between patients of the same
    // name.
    sql +=
        a.trimmed(2) == QLatin1String("0") ? QStringLiteral("ORDER BY 2, p.IDNum") : QStringLiteral("ORDER BY p.IDNum");
    return cn.Open(sql, v);
}

// ---- the tag and the log

// admission number, user, date, refiled, patient type, batch letter: the tag columns only. A
// tagged claim is no longer held.
db::Recordset updateTransmittal(db::Connection &cn, const db::ProcArgs &a)
{
    const bool refiled = db::toBool(a.value(3));
    const QString sql =
        refiled ? QStringLiteral("UPDATE Solvanta.tbMedPatient SET RefiledDate = ?, RefiledBatch = ?, TagRefiled = 1, "
                                 "BatchType = ?, UpdateUserID = ? WHERE IDNum = ?")
                : QStringLiteral("UPDATE Solvanta.tbMedPatient SET TransDate = ?, TransBatch = ?, TagTransmittal = 1, "
                                 "BatchType = ?, UpdateUserID = ? WHERE IDNum = ?");
    // Tagging and dropping the held row belong together: committed separately, a failure between
    // them could leave a claim both transmitted and held.
    db::Transaction tx(cn);
    // The order of the values follows the SQL, not the arguments: date (2), patient type (4),
    // batch letter (5), user (1), and the admission number (0) last for the WHERE. Both variants
    // of the statement keep this order, so they can share the list.
    cn.Execute(sql, QVariantList{dayStart(a.text(2)), QString::number(qRound(a.number(4))), a.trimmed(5), a.trimmed(1),
                                 a.trimmed(0)});
    // Removes nothing when the claim was not held, which is no error; the return value is not
    // looked at.
    cn.Execute(QStringLiteral("DELETE FROM Solvanta.Medic_DumpTransmittal WHERE IdNum = ?"),
               QVariantList{a.trimmed(0)});
    tx.commit();
    return {};
}

// admission number, refiled (1/0): takes the tag off, its date included, and the claim's held row.
db::Recordset deleteTransmittal(db::Connection &cn, const db::ProcArgs &a)
{
    const bool refiled = db::toBool(a.value(1));
    // The date has to be cleared along with the tag: forTransmittal accepts a claim for a first
    // transmittal when its tag is 0 or NULL and its TransDate is NULL, so a date left behind would
    // keep the claim off the ready list.
    const QString sql =
        refiled ? QStringLiteral("UPDATE Solvanta.tbMedPatient SET RefiledDate = NULL, RefiledBatch = NULL, "
                                 "TagRefiled = 0, BatchType = NULL WHERE IDNum = ?")
                : QStringLiteral("UPDATE Solvanta.tbMedPatient SET TransDate = NULL, TransBatch = NULL, "
                                 "TagTransmittal = 0, BatchType = NULL WHERE IDNum = ?");
    db::Transaction tx(cn);
    cn.Execute(sql, QVariantList{a.trimmed(0)});
    cn.Execute(QStringLiteral("DELETE FROM Solvanta.Medic_DumpTransmittal WHERE IdNum = ?"),
               QVariantList{a.trimmed(0)});
    tx.commit();
    return {};
}

// admission number, user, date, refiled, patient type: one row of the transmittal log.
db::Recordset insertTransmittal(db::Connection &cn, const db::ProcArgs &a)
{
    // Appends without looking for an earlier row of the claim. The transmittal date is the
    // caller's day at midnight, while DateWritten comes from the {NOW} token inside the statement
    // and not from an argument. Refiled is stored as 1 or 0, the form that deleteTransmittalLogs
    // compares with.
    cn.Execute(QStringLiteral("INSERT INTO Solvanta.tbMedTransmittalLog (IDNum, UserID, TransmittalDate, Refiled, "
                              "PatientType, DateWritten) VALUES (?, ?, ?, ?, ?, {NOW})"),
               QVariantList{a.trimmed(0), a.trimmed(1), dayStart(a.text(2)), db::toBool(a.value(3)) ? 1 : 0,
                            QString::number(qRound(a.number(4)))});
    return {};
}

// admission number, user, refiled: the user's log rows of the claim.
db::Recordset deleteTransmittalLogs(db::Connection &cn, const db::ProcArgs &a)
{
    // All three conditions matter: without the user the rows of other users would go too, and
    // without the flag removing a refiling would also erase the log of the first transmittal.
    cn.Execute(
        QStringLiteral("DELETE FROM Solvanta.tbMedTransmittalLog WHERE IDNum = ? AND UserID = ? AND Refiled = ?"),
        QVariantList{a.trimmed(0), a.trimmed(1), db::toBool(a.value(2)) ? 1 : 0});
    return {};
}

// date: "yyyyMMdd-" and the day's next sequence. The day's row is written before it is read,
// so two workstations drawing for one date wait for each other and never get the same number.
db::Recordset getIndexNumber(db::Connection &cn, const db::ProcArgs &a)
{
    // Going through dayStart refuses an unreadable date before a sequence is touched. The key is
    // the fixed form yyyyMMdd, so one day has one row however the date was typed.
    const QDate day = dayStart(a.text(0)).date();
    const QString key = day.toString(QStringLiteral("yyyyMMdd"));
    db::Transaction tx(cn);
    // Makes sure the day has a row, starting at 0. On the day's first draw the update below raises
    // it to 1; on later draws the conflict clause leaves the running number as it is.
    cn.Execute(QStringLiteral("INSERT INTO Solvanta.tbMedIndexNumberDate (IndexDate, Sequence) VALUES (?, 0) "
                              "ON CONFLICT (IndexDate) DO NOTHING"),
               QVariantList{key});
    // The database does the addition itself, so no number read earlier can be written back over a
    // newer one. The row stays locked from here to the commit.
    cn.Execute(QStringLiteral("UPDATE Solvanta.tbMedIndexNumberDate SET Sequence = Sequence + 1 WHERE IndexDate = ?"),
               QVariantList{key});
    const db::Recordset r = cn.Open(
        QStringLiteral("SELECT Sequence FROM Solvanta.tbMedIndexNumberDate WHERE IndexDate = ?"), QVariantList{key});
    // Commit comes after the read: released sooner, the row could be raised by another workstation
    // before the SELECT, and both would get the higher number.
    tx.commit();
    // The sequence is not padded: the twelfth draw for 07/01/2024 gives "20240701-12". As text,
    // "-12" therefore sorts before "-2".
    return db::Recordset({QStringLiteral("IndexNumber")},
                         {{QStringLiteral("%1-%2").arg(key).arg(db::toInt(r.value(0, 0)))}});
}

// ---- the ready list

// Ready: filed, not transmitted (refiled: transmitted, returned to the hospital, not yet
// refiled) and without (kind 1) or with (kind 2) a package.
db::Recordset forTransmittal(db::Connection &cn, const QString &typeOrGroup, const QString &kind, bool refiled,
                             bool byGroup, const QDate &from = {}, const QDate &to = {})
{
    QString sql =
        QStringLiteral("SELECT p.IDNum, %1 AS PatientName, p.AdmDate, p.DcrDate, COALESCE(p.MemberNumber, '')")
            .arg(QLatin1String(PatientName)) +
        fromClaims() + QStringLiteral("WHERE p.isFiled = 1 ");
    QVariantList v;
    // A NULL tag counts as not set. For a first transmittal the date must be NULL as well as the
    // tag; for a refiling the claim must carry the first tag and the returned mark, and no refiled
    // tag.
    sql += refiled ? QStringLiteral("AND p.TagTransmittal = 1 AND p.isTagRTH = 1 AND COALESCE(p.TagRefiled, 0) = 0 ")
                   : QStringLiteral("AND COALESCE(p.TagTransmittal, 0) = 0 AND p.TransDate IS NULL ");
    if (byGroup) {
        sql += QStringLiteral("AND ") + groupCondition(typeOrGroup) + QLatin1Char(' ');
    } else {
        sql += QStringLiteral("AND p.MemberType = ? ");
        v << typeOrGroup.trimmed();
    }
    // Any other kind adds no condition, so claims with and without a package are both listed. The
    // ByPeriod procedures rely on this, having no kind to pass.
    if (kind == QLatin1String("1"))
        sql += QStringLiteral("AND COALESCE(a.PackageID, '1') = '1' ");
    else if (kind == QLatin1String("2"))
        sql += QStringLiteral("AND COALESCE(a.PackageID, '1') <> '1' ");
    // The period is by discharge date and needs both ends: `to` is used without a test of its own.
    // From 07/01/2024 to 07/31/2024 selects discharges from 07/01 up to, but not including, 08/01
    // at midnight.
    if (from.isValid()) {
        sql += QStringLiteral("AND p.DcrDate >= ? AND p.DcrDate < ? ");
        v << QDateTime(from, QTime(0, 0)) << QDateTime(to.addDays(1), QTime(0, 0));
    }
    sql += QStringLiteral("ORDER BY 2, p.IDNum");
    const db::Recordset r = cn.Open(sql, v);
    std::vector<QVariantList> rows;
    rows.reserve(size_t(r.rowCount()));
    // Reshapes the rows for the screen: a blank first cell, then number, name, the two dates
    // joined as "admission - discharge", and member number. The indexes follow the SELECT above
    // and the cell order follows the headings below, so the three must change together.
    for (int i = 0; i < r.rowCount(); ++i) {
        const QString stay = values::dateText(db::toDate(r.value(i, 2))) + QStringLiteral(" - ") +
                             values::dateText(db::toDate(r.value(i, 3)));
        rows.push_back({QString(), r.value(i, 0), r.value(i, 1), stay, r.value(i, 4)});
    }
    return db::Recordset({QString(), QStringLiteral("Adm #"), QStringLiteral("Patient Name"),
                          QStringLiteral("Confinement Date"), QStringLiteral("Member Number")},
                         std::move(rows));
}

// ---- the batch screen

// date, membership code (group for _New), patient type, batch letter, number ("" the claims
// without one), refiled[, SSS subtype]
db::Recordset listByBatch(db::Connection &cn, const db::ProcArgs &a, bool byGroup)
{
    const bool refiled = db::toBool(a.value(5));
    const QString dateCol = refiled ? QStringLiteral("p.RefiledDate") : QStringLiteral("p.TransDate");
    const QString tagCol = refiled ? QStringLiteral("p.TagRefiled") : QStringLiteral("p.TagTransmittal");
    const QString batchCol = refiled ? QStringLiteral("p.RefiledBatch") : QStringLiteral("p.TransBatch");
    const QString numCol = refiled ? QStringLiteral("p.RefiledNum") : QStringLiteral("p.TransmittalNum");
    QString sql =
        QStringLiteral(
            "SELECT '' AS Mark, p.IDNum, %1 AS PatientName, p.AdmDate, p.DcrDate, COALESCE(p.MemberNumber, ''), "
            "%2 AS MemberName, COALESCE(a.PackageID, '1'), COALESCE(p.TrackingNumber, ''), "
            "COALESCE(p.MemberType, '')")
            .arg(QLatin1String(PatientName), QLatin1String(MemberName)) +
        fromClaims() +
        QStringLiteral(
            "WHERE %1 >= ? AND %1 < ? AND %2 = 1 AND COALESCE(%3, '1') = ? AND COALESCE(p.BatchType, 'O') = ? "
            "AND TRIM(COALESCE(%4, '')) = ? ")
            .arg(dateCol, tagCol, batchCol, numCol);
    // The last value is the transmittal number. The column is trimmed and its NULL read as empty
    // text, so an empty argument finds both the claims with NULL and those with blanks, while any
    // other argument must equal the trimmed number exactly.
    QVariantList v{dayStart(a.text(0)), dayAfter(a.text(0)), QString::number(qRound(a.number(2))), a.trimmed(3),
                   a.trimmed(4)};
    if (byGroup) {
        sql += QStringLiteral("AND ") + groupCondition(a.text(1)) + QLatin1Char(' ');
    } else {
        sql += QStringLiteral("AND p.MemberType = ? ");
        v << a.trimmed(1);
    }
    if (a.size() > 6) {
        sql += QStringLiteral("AND COALESCE(p.TransMemberType, '') = ? ");
        v << a.trimmed(6);
    }
    // The name is the third column here, because the empty Mark column comes first.
    sql += QStringLiteral("ORDER BY 3, p.IDNum");
    const db::Recordset r = cn.Open(sql, v);
    std::vector<QVariantList> rows;
    for (int i = 0; i < r.rowCount(); ++i) {
        // Ten selected columns become the nine of the headings: the admission and discharge dates
        // at 3 and 4 merge into one text. The text is built before column 4 is removed, since
        // after that index 4 holds the member number.
        QVariantList row = r.row(i);
        const QString stay =
            values::dateText(db::toDate(row[3])) + QStringLiteral(" - ") + values::dateText(db::toDate(row[4]));
        row.removeAt(4);
        row[3] = stay;
        rows.push_back(row);
    }
    return db::Recordset({QString(), QStringLiteral("Adm. #"), QStringLiteral("Patient Name"),
                          QStringLiteral("Confinement"), QStringLiteral("Member #"), QStringLiteral("Member Name"),
                          QStringLiteral("PackageID"), QStringLiteral("TrackingNumber"), QStringLiteral("MemberType")},
                         std::move(rows));
}

// ---- the viewer

// from, to, list code "1".."5", membership code
db::Recordset claimsTransmitted(db::Connection &cn, const db::ProcArgs &a)
{
    const QString code = a.trimmed(2);
    QString sql = QStringLiteral("SELECT p.IDNum, %1, %2, COALESCE(p.MemberNumber, ''), p.TransDate, "
                                 "COALESCE(t.Name, ''), p.PHICReceived, p.PHICRefiledReceived, p.TagRefiled "
                                 "FROM Solvanta.tbMedPatient p LEFT JOIN Solvanta.tbMedType t "
                                 "ON CAST(t.Code AS TEXT) = p.MemberType ")
                      .arg(QLatin1String(PatientName), QLatin1String(MemberName));
    QVariantList v;
    // The codes combine two choices: 1, 3 and 5 list transmitted claims by transmittal date, the
    // rest list untransmitted ones by discharge date; 3, 4 and 5 also narrow to one membership
    // type. An unknown code therefore behaves like 2.
    if (code == QLatin1String("1") || code == QLatin1String("3") || code == QLatin1String("5")) {
        sql += QStringLiteral("WHERE p.TagTransmittal = 1 AND p.TransDate >= ? AND p.TransDate < ? ");
    } else {
        // Untransmitted: filed claims discharged in the period that carry no tag.
        sql += QStringLiteral("WHERE COALESCE(p.TagTransmittal, 0) = 0 AND p.isFiled = 1 AND p.DcrDate >= ? "
                              "AND p.DcrDate < ? ");
    }
    // Both WHERE texts hold exactly two question marks for the period, so the values can be added
    // once here. The membership code must come after them.
    v << dayStart(a.text(0)) << dayAfter(a.text(1));
    if (code == QLatin1String("3") || code == QLatin1String("4") || code == QLatin1String("5")) {
        sql += QStringLiteral("AND p.MemberType = ? ");
        v << a.trimmed(3);
    }
    sql += QStringLiteral("ORDER BY 2, p.IDNum");
    const db::Recordset r = cn.Open(sql, v);
    std::vector<QVariantList> rows;
    for (int i = 0; i < r.rowCount(); ++i) {
        const QString transmitted = values::dateText(db::toDate(r.value(i, 4)));
        if (code == QLatin1String("5")) {
            // A refiled claim shows the receipt date of its refiling, even when that is still
            // empty and the first transmittal has one. The date cell and the "1" or "0" beside it
            // come from the same value, so they cannot disagree.
            const bool refiled = db::toInt(r.value(i, 8)) == 1;
            const QVariant received = refiled ? r.value(i, 7) : r.value(i, 6);
            const bool has = !db::Recordset::isNullValue(received);
            rows.push_back({QString(), r.value(i, 0), r.value(i, 1), r.value(i, 2), r.value(i, 3), transmitted,
                            r.value(i, 5), has ? values::dateText(db::toDate(received)) : QString(),
                            has ? QStringLiteral("1") : QStringLiteral("0")});
        } else {
            rows.push_back({r.value(i, 0), r.value(i, 1), r.value(i, 2), r.value(i, 3), transmitted, r.value(i, 5)});
        }
    }
    QStringList cols{QStringLiteral("Adm. #"),           QStringLiteral("Patient Name"),
                     QStringLiteral("Member Name"),      QStringLiteral("Member Number"),
                     QStringLiteral("Date Transmitted"), QStringLiteral("Member Type")};
    // Code 5 has nine columns, the six common ones plus a blank one in front and two at the end.
    // This has to mirror the longer row built in the loop, or cells would stand under the wrong
    // headings.
    if (code == QLatin1String("5")) {
        cols.prepend(QString());
        cols << QStringLiteral("PHIC Received") << QStringLiteral("Received");
    }
    return db::Recordset(cols, std::move(rows));
}

// ---- TB-DOTS

// date: the TB-DOTS claims transmitted that day.
db::Recordset tbDotsList(db::Connection &cn, const db::ProcArgs &a)
{
    // Reads tbMedPatient alone, which is enough because the two name expressions use no alias but
    // p. A NULL TB-DOTS flag counts as no.
    return cn.Open(QStringLiteral("SELECT p.IDNum AS \"Adm. #\", %1 AS \"Patient Name\", %2 AS \"Member Name\", "
                                  "COALESCE(p.MemberNumber, '') AS \"Member #\" FROM Solvanta.tbMedPatient p "
                                  "WHERE COALESCE(p.isTBDotsPatient, 0) <> 0 AND p.TagTransmittal = 1 "
                                  "AND p.TransDate >= ? AND p.TransDate < ? ORDER BY 2, p.IDNum")
                       .arg(QLatin1String(PatientName), QLatin1String(MemberName)),
                   QVariantList{dayStart(a.text(0)), dayAfter(a.text(0))});
}

// ---- the quality objective

// "MM/01/yyyy": one row per claim transmitted in that month, with its discharge and
// transmittal dates, the days between and whether they lie within the filing period.
db::Recordset generateQualityObjective(db::Connection &cn, const db::ProcArgs &a)
{
    // The month's length comes from addMonths: 02/01/2024 gives an exclusive end of 03/01/2024, so
    // the 29th is counted. The argument has to be the first of the month, since the end is just
    // one month after whatever day is given.
    const QDateTime from = dayStart(a.text(0));
    const QDateTime to(from.date().addMonths(1), QTime(0, 0));
    const db::Recordset r =
        cn.Open(QStringLiteral("SELECT p.IDNum, %1, p.DcrDate, p.TransDate, p.MemberType FROM Solvanta.tbMedPatient p "
                               "WHERE p.TagTransmittal = 1 AND p.TransDate >= ? AND p.TransDate < ? "
                               "ORDER BY p.TransDate, p.IDNum")
                    .arg(QLatin1String(PatientName)),
                QVariantList{from, to});
    for (int i = 0; i < r.rowCount(); ++i) {
        const QDate discharge = db::toDate(r.value(i, 2));
        const QDate transmitted = db::toDate(r.value(i, 3));
        // Without a discharge date the day count is stored as NULL and the claim counts as outside
        // the period. The limit itself is inside: discharged 01/10/2024 and transmitted 03/10/2024
        // is 60 days, stored with 1; transmitted on 03/11 it is 61 days, stored with 0.
        const QVariant days = discharge.isValid() ? QVariant(discharge.daysTo(transmitted)) : QVariant();
        const int within = discharge.isValid() && discharge.daysTo(transmitted) <= FilingDays ? 1 : 0;
        cn.Execute(QStringLiteral("INSERT INTO Solvanta.tbmedQO (ReportMonth, IDNum, PatientName, MemberType, "
                                  "DischargeDate, TransmittalDate, DaysToTransmit, WithinFilingPeriod) "
                                  "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                   QVariantList{from, r.value(i, 0), r.value(i, 1), r.value(i, 4), r.value(i, 2), r.value(i, 3), days,
                                within});
    }
    return {};
}

// admission number, user name, date: the transmittal stamp of the claim's quality-objective row.
db::Recordset updateQOTransmittal(db::Connection &cn, const db::ProcArgs &a)
{
    // The date may come as a date value or as text; both end up as midnight of the day. Text that
    // is no date raises the error before the transaction opens.
    const QVariant when = a.value(2).metaType().id() == QMetaType::QDate
                              ? QVariant(QDateTime(a.value(2).toDate(), QTime(0, 0)))
                              : QVariant(dayStart(a.text(2)));
    db::Transaction tx(cn);
    // Updates first and inserts when no row was changed, so the claim's existing row keeps its
    // other columns. The admission number is the last value for the UPDATE but the first for the
    // INSERT.
    if (cn.Execute(QStringLiteral("UPDATE Solvanta.tbQualityObjective SET TransmittedBy = ?, TransmittedDate = ? "
                                  "WHERE IDNum = ?"),
                   QVariantList{a.trimmed(1), when, a.trimmed(0)}) == 0)
        cn.Execute(QStringLiteral("INSERT INTO Solvanta.tbQualityObjective (IDNum, TransmittedBy, TransmittedDate) "
                                  "VALUES (?, ?, ?)"),
                   QVariantList{a.trimmed(0), a.trimmed(1), when});
    tx.commit();
    return {};
}

} // namespace transmittal_procs

// Binds the procedure names to the functions above. The names are what callers ask for, so they
// must stay as they are. Where one function serves several names, a small lambda fixes its flags,
// as with the four list names that cover first or refiled, by membership code or by group.
void registerTransmittal(db::ProcedureRegistry &r)
{
    using namespace transmittal_procs;
    r.add(QStringLiteral("MedicTransmittal_List"),
          [](db::Connection &cn, const db::ProcArgs &a) { return transmittedList(cn, a, false, false); });
    r.add(QStringLiteral("MedicTransmittalRefiled_List"),
          [](db::Connection &cn, const db::ProcArgs &a) { return transmittedList(cn, a, true, false); });
    r.add(QStringLiteral("MedicTransmittal_List_New"),
          [](db::Connection &cn, const db::ProcArgs &a) { return transmittedList(cn, a, false, true); });
    r.add(QStringLiteral("MedicTransmittalRefiled_List_New"),
          [](db::Connection &cn, const db::ProcArgs &a) { return transmittedList(cn, a, true, true); });
    r.add(QStringLiteral("Medic_UpdateTransmittal"), updateTransmittal);
    r.add(QStringLiteral("Medic_DeleteTransmittal"), deleteTransmittal);
    r.add(QStringLiteral("Medic_InsertTransmittal"), insertTransmittal);
    r.add(QStringLiteral("Medic_DeleteTransmittalLogs"), deleteTransmittalLogs);
    r.add(QStringLiteral("Medic_GetIndexNumber"), getIndexNumber);
    // The ready list. At TWZ the second argument is the SSS subtype (a letter or empty), not a
    // list kind; the subtype is only set at transmittal, so the list is of the type.
    for (const bool refiled : {false, true})
        for (const bool byGroup : {false, true}) {
            // Two flags and two forms give eight names. The _New suffix comes last, after
            // ByPeriod: for a first transmittal by group they are Medic_GetForTransmittal_New and
            // Medic_GetForTransmittalByPeriod_New.
            const QString base =
                refiled ? QStringLiteral("Medic_GetForRefiledTransmittal") : QStringLiteral("Medic_GetForTransmittal");
            const QString suffix = byGroup ? QStringLiteral("_New") : QString();
            // The flags are captured by value, because the loop variables no longer exist when the
            // procedure is called.
            r.add(base + suffix, [refiled, byGroup](db::Connection &cn, const db::ProcArgs &a) {
                return forTransmittal(cn, a.text(0), a.trimmed(1), refiled, byGroup);
            });
            r.add(base + QStringLiteral("ByPeriod") + suffix,
                  [refiled, byGroup](db::Connection &cn, const db::ProcArgs &a) {
                      // The period form takes type or group, from and to. dayStart raises an error
                      // for an unreadable date, so forTransmittal gets two valid dates and the
                      // period filter cannot be skipped by a typing mistake.
                      return forTransmittal(cn, a.text(0), QString(), refiled, byGroup, dayStart(a.text(1)).date(),
                                            dayStart(a.text(2)).date());
                  });
        }
    r.add(QStringLiteral("Medic_TransmittalListByBatch"),
          [](db::Connection &cn, const db::ProcArgs &a) { return listByBatch(cn, a, false); });
    r.add(QStringLiteral("Medic_TransmittalListByBatch_New"),
          [](db::Connection &cn, const db::ProcArgs &a) { return listByBatch(cn, a, true); });
    r.add(QStringLiteral("Medic_GetClaimsTransmitted"), claimsTransmitted);
    r.add(QStringLiteral("Medic_TBDotsTransmittalList"), tbDotsList);
    r.add(QStringLiteral("MedicRep_GenerateQualityObjective"), generateQualityObjective);
    r.add(QStringLiteral("sp_Medic_UpdateQOTransmittal"), updateQOTransmittal);
}

} // namespace database::procs
