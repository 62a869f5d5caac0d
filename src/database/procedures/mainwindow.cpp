#include "database/procedures/procedures.h"

#include "platform/db/dialect.h"
#include "platform/db/error.h"
#include "platform/values/dates.h"

#include <QDate>
#include <QLocale>
#include <QStringList>

#include <algorithm>

// The main window's lists and notifications and the pickers' searches. Rows are read with
// bound values and shaped here: names joined, dates as "MM/dd/yyyy", so both databases give the
// same texts.
namespace database::procs {

namespace mainwindow_procs {

// "Last, First Middle"; the parts that hold nothing are left out.
QString joinName(const QVariant &last, const QVariant &first, const QVariant &middle)
{
    const QString l = db::Recordset::toText(last).trimmed();
    const QString f = db::Recordset::toText(first).trimmed();
    const QString m = db::Recordset::toText(middle).trimmed();
    QString name = l;
    if (!f.isEmpty() || !m.isEmpty())
        name += QStringLiteral(", ") + QStringList{f, m}.join(QLatin1Char(' ')).trimmed();
    return name;
}

QString fullName(const db::Recordset &r, int row, const char *last, const char *first, const char *middle)
{
    return joinName(r.value(row, QLatin1String(last)), r.value(row, QLatin1String(first)),
                    r.value(row, QLatin1String(middle)));
}

// "MM/dd/yyyy" of a stored date. SQLite gives ISO text, read as text: a long list must not pay a
// local-time conversion per cell.
QString dateCell(const QVariant &v)
{
    if (db::Recordset::isNullValue(v))
        return {};
    if (v.metaType().id() == QMetaType::QString) {
        const QString text = v.toString();
        const QDate d = QDate::fromString(text.left(10), Qt::ISODate);
        if (d.isValid())
            return values::dateText(d);
    }
    if (v.metaType().id() == QMetaType::QDateTime)
        return values::dateText(v.toDateTime().date());
    if (v.metaType().id() == QMetaType::QDate)
        return values::dateText(v.toDate());
    return values::dateText(db::toDate(v));
}

QString text(const db::Recordset &r, int row, const char *field)
{
    return db::Recordset::toText(r.value(row, QLatin1String(field)));
}

// The start of the server's day, and of the next one.
std::pair<QDateTime, QDateTime> today(db::Connection &cn)
{
    const QDate d = cn.serverNow().date();
    return {QDateTime(d, QTime(0, 0)), QDateTime(d.addDays(1), QTime(0, 0))};
}

// Confinement kinds by the number's last character: digits admissions, "B" visits, "D" direct filings.
enum class Kind { Any, InPatient, OutPatient, Direct };

void kindFilter(Kind kind, QString &sql, QVariantList &args, const QString &column)
{
    switch (kind) {
    case Kind::Any:
        return;
    case Kind::InPatient:
        sql += QStringLiteral(" AND %1 NOT LIKE ? AND %1 NOT LIKE ?").arg(column);
        args << QStringLiteral("%B") << QStringLiteral("%D");
        return;
    case Kind::OutPatient:
        sql += QStringLiteral(" AND %1 LIKE ?").arg(column);
        args << QStringLiteral("%B");
        return;
    case Kind::Direct:
        sql += QStringLiteral(" AND %1 LIKE ?").arg(column);
        args << QStringLiteral("%D");
        return;
    }
}

void sexFilter(int code, QString &sql, QVariantList &args)
{
    if (code == 2 || code == 3) {
        sql += QStringLiteral(" AND UPPER(p.Sex) LIKE ?");
        args << (code == 2 ? QStringLiteral("M%") : QStringLiteral("F%"));
    }
}

// The text search of a list: a number searches confinement numbers, anything else last names.
void searchFilter(db::Connection &cn, const QString &search, bool byNumber, QString &sql, QVariantList &args)
{
    const QString t = search.trimmed();
    if (t.isEmpty())
        return;
    sql += QStringLiteral(" AND %1 %2 ?")
               .arg(byNumber ? QStringLiteral("p.IDNum") : QStringLiteral("p.LastName"),
                    db::dialect::likeCaseInsensitive(cn.driver()));
    args << t + QLatin1Char('%');
}

// List N: computed claims. Columns: name, number, account, date computed, computed by, hospital
// number, and the cash-medicine flag ("True"/"False") that the credit memo print reads. A claim
// computed and not yet entered has no claim record: its name and sex come from the admission's
// or visit's patient in the patient database.
db::Recordset computedList(db::Connection &cn, const db::ProcArgs &a, bool byNumber)
{
    QString sql = QStringLiteral(R"(
        SELECT p.LastName, p.FirstName, p.MiddleName, p.IDNum, p.ActualHospNum, p.HospNum, p.AccountNum,
               p.DateComputed, p.UserID, p.isCashMeds
          FROM (SELECT CASE WHEN c.IDNum IS NULL THEN m.LastName ELSE c.LastName END AS LastName,
                       CASE WHEN c.IDNum IS NULL THEN m.FirstName ELSE c.FirstName END AS FirstName,
                       CASE WHEN c.IDNum IS NULL THEN m.MiddleName ELSE c.MiddleName END AS MiddleName,
                       CASE WHEN c.IDNum IS NULL THEN m.Sex ELSE c.Sex END AS Sex,
                       a.IDNum, a.HospNum AS ActualHospNum, c.HospNum,
                       COALESCE(ip.AccountNum, op.AccountNum) AS AccountNum, a.DateComputed, a.UserID, c.isCashMeds
                  FROM Solvanta.tbMedActual a
                  LEFT JOIN Solvanta.tbMedPatient c ON c.IDNum = a.IDNum
                  LEFT JOIN Patient_Data.tbPatient ip ON ip.IDNum = a.IDNum
                  LEFT JOIN Patient_Data.tbOutPatient op ON op.IDNum = a.IDNum
                  LEFT JOIN Patient_Data.tbMaster m ON m.HospNum = COALESCE(ip.HospNum, op.HospNum)) p
         WHERE 1 = 1)");
    QVariantList args;
    searchFilter(cn, a.text(0), byNumber, sql, args);
    sexFilter(a.trimmed(1).toInt(), sql, args);
    const int type = a.trimmed(2).toInt();
    kindFilter(type == 1   ? Kind::InPatient
               : type == 2 ? Kind::OutPatient
                           : Kind::Any,
               sql, args, QStringLiteral("p.IDNum"));
    if (a.trimmed(3) == QLatin1String("1")) {
        const auto [from, to] = today(cn);
        sql += QStringLiteral(" AND p.DateComputed >= ? AND p.DateComputed < ?");
        args << from << to;
    }
    sql += QStringLiteral(" ORDER BY p.LastName, p.FirstName, p.IDNum");
    const db::Recordset r = cn.Open(sql, args);
    // Columns by position, as selected above: a long list is shaped without name look-ups.
    enum { Last, First, Middle, IdNum, ActualHospNum, HospNum, Account, Computed, User, CashMeds };
    std::vector<QVariantList> rows;
    rows.reserve(size_t(r.rowCount()));
    for (const QVariantList &v : r.rows()) {
        QString hospNum = db::Recordset::toText(v.at(HospNum));
        if (hospNum.isEmpty())
            hospNum = db::Recordset::toText(v.at(ActualHospNum));
        rows.push_back({joinName(v.at(Last), v.at(First), v.at(Middle)), db::Recordset::toText(v.at(IdNum)),
                        db::Recordset::toText(v.at(Account)), dateCell(v.at(Computed)),
                        db::Recordset::toText(v.at(User)), hospNum,
                        db::toBool(v.at(CashMeds)) ? QStringLiteral("True") : QStringLiteral("False")});
    }
    return db::Recordset({QStringLiteral("Patient Name"), QStringLiteral("Admission #"), QStringLiteral("Account #"),
                          QStringLiteral("Date Computed"), QStringLiteral("Computed by"), QStringLiteral("HospNum"),
                          QStringLiteral("Flag")},
                         std::move(rows));
}

// The last character of a claim number as LIKE '%D' compares it on each database: SQLite ignores
// the case of ASCII letters, PostgreSQL does not. The schema indexes exactly this expression
// (step 400 of the Solvanta database), so the list finds the direct filings without reading every
// claim.
QString numberSuffix(db::Connection &cn, const QString &column)
{
    return cn.driver() == db::Driver::SQLite ? QStringLiteral("UPPER(SUBSTR(%1, LENGTH(%1), 1))").arg(column)
                                             : QStringLiteral("SUBSTR(%1, LENGTH(%1), 1)").arg(column);
}

// List R: computed claims and direct filings. Arguments: search, type mode (1 all, 2 one type),
// type position (the membership type's code), patient type (1 I.P., 2 O.P., 3 direct), with payments.
// The claims are found by number (the direct filings through the indexed last character, the
// computed ones from the computations), then read by key: the cost follows the list, not the
// number of claims on file. With payments, the paid claims are the fewer: they are found through
// the payments and kept when they are direct filings or computed.
db::Recordset postedList(db::Connection &cn, const db::ProcArgs &a, bool byNumber)
{
    const bool paid = db::toInt(a.value(4)) == 1;
    QString sql = QStringLiteral(R"(
        SELECT p.LastName, p.FirstName, p.MiddleName, p.MemberNumber, p.AdmDate, p.DcrDate, p.IDNum,
               p.TransDate, p.RefiledDate
          FROM Solvanta.tbMedPatient p
         WHERE )");
    sql += paid ? QStringLiteral("p.IDNum IN (SELECT y.IDNum FROM Solvanta.tbMedPayment y) AND (%1 = 'D' OR EXISTS "
                                 "(SELECT 1 FROM Solvanta.tbMedActual a WHERE a.IDNum = p.IDNum))")
                      .arg(numberSuffix(cn, QStringLiteral("p.IDNum")))
                : QStringLiteral("p.IDNum IN (SELECT d.IDNum FROM Solvanta.tbMedPatient d WHERE %1 = 'D' UNION SELECT "
                                 "a.IDNum FROM Solvanta.tbMedActual a) AND NOT EXISTS (SELECT 1 FROM "
                                 "Solvanta.tbMedPayment y WHERE y.IDNum = p.IDNum)")
                      .arg(numberSuffix(cn, QStringLiteral("d.IDNum")));
    QVariantList args;
    searchFilter(cn, a.text(0), byNumber, sql, args);
    if (db::toInt(a.value(1)) == 2) {
        sql += QStringLiteral(" AND p.MemberType = ?");
        args << a.trimmed(2);
    }
    const int type = a.trimmed(3).toInt();
    kindFilter(type == 1   ? Kind::InPatient
               : type == 2 ? Kind::OutPatient
               : type == 3 ? Kind::Direct
                           : Kind::Any,
               sql, args, QStringLiteral("p.IDNum"));
    sql += QStringLiteral(" ORDER BY p.LastName, p.FirstName, p.IDNum");
    const db::Recordset r = cn.Open(sql, args);
    enum { Last, First, Middle, Member, Admitted, Discharged, IdNum, Transmitted, Refiled };
    std::vector<QVariantList> rows;
    rows.reserve(size_t(r.rowCount()));
    for (const QVariantList &v : r.rows())
        rows.push_back({joinName(v.at(Last), v.at(First), v.at(Middle)), db::Recordset::toText(v.at(Member)),
                        dateCell(v.at(Admitted)), dateCell(v.at(Discharged)), db::Recordset::toText(v.at(IdNum)),
                        dateCell(v.at(Transmitted)), dateCell(v.at(Refiled))});
    return db::Recordset({QStringLiteral("Patient Name"), QStringLiteral("Member Number"), QStringLiteral("Admitted"),
                          QStringLiteral("Discharged"), QStringLiteral("Admission #"), QStringLiteral("Transmittal"),
                          QStringLiteral("Refiled")},
                         std::move(rows));
}

// Claims must reach the insurer within 60 days of discharge; a claim is nearly elapsed in its last
// 15 days.
constexpr int FilingDays = 60;
constexpr int WarningDays = 15;

// The follow-up lists' seven columns: row number (filled by the list), admission number, patient,
// member number, confinement "MM/dd/yyyy-MM/dd/yyyy", the claim (the computed insurer shares of
// the hospital and the doctors, "#,##0.00") and a count of days (each list says which).
// The selecting query gives IDNum, the names, MemberNumber, AdmDate, DcrDate, Claims and DaysFrom
// (the date the days are counted from). Asked only whether there is a row, it reads the first.
// Both checks' claims are indexed in this order (schema step 401), so the first row and the
// whole list are read from their index without sorting.
db::Recordset followUpRows(db::Connection &cn, const QString &where, const QVariantList &args, bool daysLeft,
                           bool firstRowOnly)
{
    const db::Recordset r = cn.Open(QStringLiteral(R"(
        SELECT p.IDNum, p.LastName, p.FirstName, p.MiddleName, p.MemberNumber, p.AdmDate, p.DcrDate,
               COALESCE((SELECT a.MedRoomBoard + a.MedDrug + a.MedOthers + a.MedOR
                           FROM Solvanta.tbMedActual a WHERE a.IDNum = p.IDNum), 0)
             + COALESCE((SELECT SUM(d.SolvantaPF) FROM Solvanta.tbMedDoctors d WHERE d.IDNum = p.IDNum), 0) AS Claims,
               p.RTHDate
          FROM Solvanta.tbMedPatient p
         WHERE )") + where + QStringLiteral(" ORDER BY p.DcrDate, p.IDNum") +
                                        (firstRowOnly ? QStringLiteral(" LIMIT 1") : QString()),
                                    args);
    enum { IdNum, Last, First, Middle, Member, Admitted, Discharged, Claims, Returned };
    const QDate today = cn.serverNow().date();
    std::vector<QVariantList> rows;
    rows.reserve(size_t(r.rowCount()));
    for (const QVariantList &v : r.rows()) {
        const QDate from = db::toDate(v.at(daysLeft ? Discharged : Returned));
        const qint64 days = !from.isValid() ? 0
                            : daysLeft      ? today.daysTo(from.addDays(FilingDays))
                                            : from.daysTo(today);
        rows.push_back({QString(), db::Recordset::toText(v.at(IdNum)), joinName(v.at(Last), v.at(First), v.at(Middle)),
                        db::Recordset::toText(v.at(Member)),
                        dateCell(v.at(Admitted)) + QLatin1Char('-') + dateCell(v.at(Discharged)),
                        QLocale(QLocale::English).toString(db::toDouble(v.at(Claims)), 'f', 2), QString::number(days)});
    }
    return db::Recordset({QStringLiteral("#"), QStringLiteral("Adm. #"), QStringLiteral("Patient Name"),
                          QStringLiteral("Member #"), QStringLiteral("Confinement Date"), QStringLiteral("Claims"),
                          QStringLiteral("Days")},
                         std::move(rows));
}

// Returned to the hospital and not refiled since; the days are those since the return. The terms
// are those of the index ixMedPatientReturned, written alike so that the index serves them.
db::Recordset checkRTHClaims(db::Connection &cn, const db::ProcArgs &a)
{
    return followUpRows(cn, QStringLiteral("p.isTagRTH = 1 AND p.RefiledDate IS NULL"), {}, false, a.firstRowOnly());
}

// Claims must reach the insurer within 60 days of discharge; untransmitted claims discharged 45 to
// 60 days ago are nearly elapsed. The optional argument is a membership type code ("1" the first
// type of the list); empty or absent: every type. The days are those left to file. The index
// ixMedPatientUntransmitted holds the untransmitted claims by discharge.
db::Recordset checkNearlyElapsedClaims(db::Connection &cn, const db::ProcArgs &a)
{
    const QDate today = cn.serverNow().date();
    const QDateTime oldest(today.addDays(-FilingDays), QTime(0, 0));
    const QDateTime newest(today.addDays(-(FilingDays - WarningDays) + 1), QTime(0, 0));
    QString where = QStringLiteral("p.TransDate IS NULL AND p.DcrDate >= ? AND p.DcrDate < ?");
    QVariantList args{oldest, newest};
    if (a.size() > 0 && !a.trimmed(0).isEmpty()) {
        where += QStringLiteral(" AND TRIM(p.MemberType) = ?");
        args.push_back(a.trimmed(0));
    }
    return followUpRows(cn, where, args, true, a.firstRowOnly());
}

// Takes a direct filing out with its claim rows. Only numbers of direct filings ("D" at the end)
// are taken, so an admission or visit can never be deleted through this call.
db::Recordset deleteDirectFiling(db::Connection &cn, const db::ProcArgs &a)
{
    const QString idNum = a.trimmed(0);
    if (!idNum.endsWith(QLatin1Char('D')))
        return {};
    static const char *const tables[] = {"tbMedDiagnosis",    "tbMedClaimDoctors", "tbMedClaim",  "tbMedRelationship",
                                         "tbMedActualDoctor", "tbMedActual",       "tbMedPatient"};
    db::Transaction tx(cn);
    for (const char *table : tables)
        cn.Execute(QStringLiteral("DELETE FROM Solvanta.%1 WHERE IDNum = ?").arg(QLatin1String(table)),
                   QVariantList{idNum});
    tx.commit();
    return {};
}

// The patient list picker: claims discharged in the period whose number, member number or last
// name begins with the text. Arguments: text, start and end "MM/dd/yyyy", 0 for claims without a
// payment only, 1 for all.
db::Recordset listPatientsByDischarges(db::Connection &cn, const db::ProcArgs &a)
{
    const QDate start = values::parseDate(a.text(1));
    const QDate end = values::parseDate(a.text(2));
    if (!start.isValid() || !end.isValid())
        throw db::Error(QStringLiteral("The discharge period \"%1\" to \"%2\" is not a pair of dates (MM/dd/yyyy).")
                            .arg(a.text(1), a.text(2)));
    const QString like = db::dialect::likeCaseInsensitive(cn.driver());
    QString sql = QStringLiteral(R"(
        SELECT p.IDNum, p.MemberLastName, p.MemberFirstName, p.MemberMiddleName, p.LastName, p.FirstName,
               p.MiddleName, p.AdmDate, p.DcrDate
          FROM Solvanta.tbMedPatient p
         WHERE p.DcrDate >= ? AND p.DcrDate < ?)");
    QVariantList args{QDateTime(start, QTime(0, 0)), QDateTime(end.addDays(1), QTime(0, 0))};
    const QString t = a.text(0).trimmed();
    if (!t.isEmpty()) {
        sql += QStringLiteral(" AND (p.IDNum %1 ? OR p.MemberNumber %1 ? OR p.LastName %1 ? OR p.MemberLastName %1 ?)")
                   .arg(like);
        const QString prefix = t + QLatin1Char('%');
        args << prefix << prefix << prefix << prefix;
    }
    if (db::toInt(a.value(3)) == 0)
        sql += QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM Solvanta.tbMedPayment y WHERE y.IDNum = p.IDNum)");
    sql += QStringLiteral(" ORDER BY p.LastName, p.FirstName, p.IDNum");
    const db::Recordset r = cn.Open(sql, args);
    std::vector<QVariantList> rows;
    for (int i = 0; i < r.rowCount(); ++i) {
        QString member = fullName(r, i, "MemberLastName", "MemberFirstName", "MemberMiddleName");
        if (member.isEmpty())
            member = fullName(r, i, "LastName", "FirstName", "MiddleName");
        const QString confinement =
            QStringLiteral("%1 %2 - %3")
                .arg(fullName(r, i, "LastName", "FirstName", "MiddleName"),
                     dateCell(r.value(i, QStringLiteral("AdmDate"))), dateCell(r.value(i, QStringLiteral("DcrDate"))));
        rows.push_back({text(r, i, "IDNum"), member, confinement});
    }
    return db::Recordset({QStringLiteral("IDNum"), QStringLiteral("Name of Member"), QStringLiteral("Confinement")},
                         std::move(rows));
}

// The patient search: admissions and visits of the hospital's patient module. The code is
// (kind - 1) * 3 + type: kinds 1 advanced (number, hospital number or last name), 2 confinement
// number, 3 last name; types 1 both, 2 admissions, 3 visits. An empty text finds nothing.
db::Recordset getPatientList(db::Connection &cn, const db::ProcArgs &a)
{
    const QStringList columns{QStringLiteral("HospNum"), QStringLiteral("PatientName"), QStringLiteral("IDNum"),
                              QStringLiteral("AdmDate"), QStringLiteral("DcrDate"),     QStringLiteral("AccountNum")};
    const QString t = a.text(0).trimmed();
    const int code = a.trimmed(1).toInt();
    if (t.isEmpty() || code < 1 || code > 9)
        return db::Recordset(columns, {});
    const int kind = (code - 1) / 3;
    const int type = (code - 1) % 3;
    const QString like = db::dialect::likeCaseInsensitive(cn.driver());
    const QString prefix = t + QLatin1Char('%');

    std::vector<QVariantList> rows;
    auto read = [&](const char *table) {
        QString sql = QStringLiteral(R"(
            SELECT c.HospNum, m.LastName, m.FirstName, m.MiddleName, c.IDNum, c.AdmDate, c.DcrDate, c.AccountNum
              FROM Patient_Data.%1 c
              LEFT JOIN Patient_Data.tbMaster m ON m.HospNum = c.HospNum
             WHERE )")
                          .arg(QLatin1String(table));
        QVariantList args;
        if (kind == 0) {
            sql += QStringLiteral("(c.IDNum %1 ? OR c.HospNum %1 ? OR m.LastName %1 ?)").arg(like);
            args << prefix << prefix << prefix;
        } else {
            sql += QStringLiteral("%1 %2 ?").arg(kind == 1 ? QStringLiteral("c.IDNum") : QStringLiteral("m.LastName"),
                                                 like);
            args << prefix;
        }
        const db::Recordset r = cn.Open(sql, args);
        for (int i = 0; i < r.rowCount(); ++i)
            rows.push_back({text(r, i, "HospNum"), fullName(r, i, "LastName", "FirstName", "MiddleName"),
                            text(r, i, "IDNum"), dateCell(r.value(i, QStringLiteral("AdmDate"))),
                            dateCell(r.value(i, QStringLiteral("DcrDate"))), text(r, i, "AccountNum")});
    };
    if (type != 2)
        read("tbPatient");
    if (type != 1)
        read("tbOutPatient");
    std::stable_sort(rows.begin(), rows.end(), [](const QVariantList &x, const QVariantList &y) {
        return x.at(1).toString() < y.at(1).toString();
    });
    return db::Recordset(columns, std::move(rows));
}

// The hospital's packages (the patient database's list) by code: the one active package of
// exactly that code, else those whose code or description begins with it (every active package
// for an empty code). Columns "Description", then "code".
db::Recordset searchPackage(db::Connection &cn, const db::ProcArgs &a)
{
    const QString code = a.text(0).trimmed();
    db::Recordset r;
    if (!code.isEmpty())
        r = cn.Open(QStringLiteral(R"(SELECT Description AS "Description", PackageCode AS "code"
                                      FROM Patient_Data.tbPackageList WHERE isActive = 1 AND PackageCode = ?)"),
                    QVariantList{code});
    if (r.rowCount() == 1)
        return r;
    const QString like = db::dialect::likeCaseInsensitive(cn.driver());
    return cn.Open(QStringLiteral(R"(SELECT Description AS "Description", PackageCode AS "code"
                                     FROM Patient_Data.tbPackageList
                                     WHERE isActive = 1 AND (PackageCode %1 ? OR Description %1 ?)
                                     ORDER BY Description, PackageCode)")
                       .arg(like),
                   QVariantList{code + QLatin1Char('%'), code + QLatin1Char('%')});
}

// The totals of a computed claim for Parts III and IV: the insurer's share of the hospital
// charges and the insurer's share of the doctors' fees. No row when the claim was never computed.
db::Recordset deductionAndPF(db::Connection &cn, const db::ProcArgs &a)
{
    return cn.Open(QStringLiteral(R"(
        SELECT COALESCE(a.MedRoomBoard, 0) + COALESCE(a.MedDrug, 0) + COALESCE(a.MedOthers, 0) + COALESCE(a.MedOR, 0)
                   AS "TotalSolvanta",
               (SELECT COALESCE(SUM(d.SolvantaPF), 0) FROM Solvanta.tbMedDoctors d WHERE d.IDNum = a.IDNum)
                   AS "TotalPF"
          FROM Solvanta.tbMedActual a
         WHERE a.IDNum = ?)"),
                   QVariantList{a.trimmed(0)});
}

// ---- the charges statement's work rows (report 1, Solvanta.tbMedTempCharges) ----------------
// Arguments of all three: confinement number, the user's employee code. The rows are the user's
// own, so two clerks printing the same claim never see each other's.

db::Recordset chargesClearTable(db::Connection &cn, const db::ProcArgs &a)
{
    cn.Execute(QStringLiteral("DELETE FROM Solvanta.tbMedTempCharges WHERE IDNum = ? AND UserID = ?"),
               QVariantList{a.trimmed(0), a.trimmed(1)});
    return {};
}

// Copies the bill lines of the confinement from the billing table, in the bill's order, for the
// user: the revenue's name as the department, its ledger group as the benefit category (1 room
// and board, 2 drugs, 3 X-ray, laboratory and others, 4 operating room), the item's description
// from the build file. The user's earlier rows of the confinement are replaced.
db::Recordset fillCharges(db::Connection &cn, const db::ProcArgs &a, const char *billTable)
{
    const QString idNum = a.trimmed(0);
    const QString user = a.trimmed(1);
    db::Transaction tx(cn);
    cn.Execute(QStringLiteral("DELETE FROM Solvanta.tbMedTempCharges WHERE IDNum = ? AND UserID = ?"),
               QVariantList{idNum, user});
    const db::Recordset bill = cn.Open(QStringLiteral(R"(
        SELECT b.TransDate, b.RevenueID, rc.ItemName, b.ItemID,
               (SELECT MIN(i.Description) FROM Build_File.tbcoBuildFileItem i WHERE i.ItemID = b.ItemID) AS Item,
               rc.LGRP, b.Quantity, b.Amount
          FROM Billing.%1 b
          LEFT JOIN Build_File.tbcoRevenueCode rc ON rc.RevenueID = b.RevenueID
         WHERE b.IDNum = ?
         ORDER BY b.TransDate, b.BillID)")
                                           .arg(QLatin1String(billTable)),
                                       QVariantList{idNum});
    enum { TransDate, RevenueID, RevenueName, ItemID, Item, Group, Quantity, Amount };
    int line = 0;
    for (const QVariantList &v : bill.rows())
        cn.Execute(QStringLiteral(R"(
            INSERT INTO Solvanta.tbMedTempCharges (UserID, IDNum, LineNo, TransDate, RevenueID, Department, ItemID,
                                                   Description, Category, Quantity, Amount)
            VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?))"),
                   QVariantList{user, idNum, ++line, v.at(TransDate), v.at(RevenueID), v.at(RevenueName), v.at(ItemID),
                                v.at(Item), v.at(Group), v.at(Quantity), v.at(Amount)});
    tx.commit();
    return {};
}

db::Recordset chargesPatient(db::Connection &cn, const db::ProcArgs &a)
{
    return fillCharges(cn, a, "tbBillDailyBill");
}

db::Recordset chargesPatientOP(db::Connection &cn, const db::ProcArgs &a)
{
    return fillCharges(cn, a, "tbBillOPDailyOut");
}

} // namespace mainwindow_procs

void registerMainWindow(db::ProcedureRegistry &r)
{
    using namespace mainwindow_procs;
    r.add(QStringLiteral("Medic_PatientComputedInOutList"),
          [](db::Connection &cn, const db::ProcArgs &a) { return computedList(cn, a, false); });
    r.add(QStringLiteral("Medic_PatientComputedListInOutByID"),
          [](db::Connection &cn, const db::ProcArgs &a) { return computedList(cn, a, true); });
    r.add(QStringLiteral("Medic_PatientPostedIPList"),
          [](db::Connection &cn, const db::ProcArgs &a) { return postedList(cn, a, false); });
    r.add(QStringLiteral("Medic_PatientPostedListIPByID"),
          [](db::Connection &cn, const db::ProcArgs &a) { return postedList(cn, a, true); });
    r.add(QStringLiteral("Medic_CheckRTHClaims"), checkRTHClaims);
    r.add(QStringLiteral("Medic_CheckNearlyElapsedClaims"), checkNearlyElapsedClaims);
    r.add(QStringLiteral("Medic_DeleteDirectFiling"), deleteDirectFiling);
    r.add(QStringLiteral("Medic_ListPatients_ByDischarges"), listPatientsByDischarges);
    r.add(QStringLiteral("Medic_GetPatientList"), getPatientList);
    r.add(QStringLiteral("sp_Adm_SearchPackage"), searchPackage);
    r.add(QStringLiteral("Medic_GetDeductionAndPF"), deductionAndPF);
    r.add(QStringLiteral("Medic_ChargesClearTable"), chargesClearTable);
    r.add(QStringLiteral("Medic_ChargesPatient"), chargesPatient);
    r.add(QStringLiteral("Medic_ChargesPatientOP"), chargesPatientOP);
}

} // namespace database::procs
