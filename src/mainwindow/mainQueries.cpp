#include "mainwindow/mainQueries.h"

#include "platform/db/connection.h"
#include "platform/db/dialect.h"
#include "platform/db/loadedRows.h"
#include "platform/values/number.h"

#include <algorithm>
#include <functional>

namespace mainQueries {

QString hospNumOfIdNum(db::Connection &cn, const QString &idNum)
{
    const QString sql = values::isAllDigits(idNum)
                            ? QStringLiteral("SELECT HospNum FROM Patient_Data.tbPatient WHERE IDNum = ?")
                            : QStringLiteral("SELECT HospNum FROM Patient_Data.tbOutPatient WHERE IDNum = ?");
    const db::Recordset r = cn.Open(sql, QVariantList{idNum});
    return r.rowCount() ? db::Recordset::toText(r.value(0, 0)) : QString();
}

QString ptbFlag(db::Connection &cn, const QString &idNum)
{
    const db::Recordset r =
        cn.Open(QStringLiteral("SELECT isPTB FROM Solvanta.tbMedActual WHERE IDNum = ?"), QVariantList{idNum});
    if (r.rowCount() == 0)
        return {};
    return r.isNull(QStringLiteral("isPTB")) ? QStringLiteral("Y") : r.text(QStringLiteral("isPTB"));
}

bool hasForm1(db::Connection &cn, const QString &idNum)
{
    return cn.Open(QStringLiteral("SELECT 1 FROM Solvanta.tbMedForm1 WHERE IDNum = ?"), QVariantList{idNum})
               .rowCount() > 0;
}

bool procedureHasRows(db::Connection &cn, const QString &procedure)
{
    return cn.CallHasRows(procedure);
}

namespace mainqueries_impl {

QString table(bool outPatient)
{
    return outPatient ? QStringLiteral("Patient_Data.tbOutPatient") : QStringLiteral("Patient_Data.tbPatient");
}

QString column(Therapy therapy)
{
    switch (therapy) {
    case Therapy::Hemodialysis:
        return QStringLiteral("IsHemodialysis");
    case Therapy::Radiotherapy:
        return QStringLiteral("IsRadiotherapy");
    case Therapy::Chemo:
        return QStringLiteral("IsChemo");
    }
    return {};
}

} // namespace mainqueries_impl

std::optional<TherapyFlags> therapyFlags(db::Connection &cn, const QString &idNum, bool outPatient)
{
    const db::Recordset r =
        cn.Open(QStringLiteral("SELECT IsHemodialysis, IsRadiotherapy, IsChemo FROM %1 WHERE IDNum = ?")
                    .arg(mainqueries_impl::table(outPatient)),
                QVariantList{idNum});
    if (r.rowCount() == 0)
        return std::nullopt;
    return TherapyFlags{db::toBool(r.Fields(QStringLiteral("IsHemodialysis"))),
                        db::toBool(r.Fields(QStringLiteral("IsRadiotherapy"))),
                        db::toBool(r.Fields(QStringLiteral("IsChemo")))};
}

void setTherapyFlag(db::Connection &cn, const QString &idNum, bool outPatient, Therapy therapy, bool on)
{
    // Table and column come from the fixed lists above, never from input.
    cn.Execute(QStringLiteral("UPDATE %1 SET %2 = ? WHERE IDNum = ?")
                   .arg(mainqueries_impl::table(outPatient), mainqueries_impl::column(therapy)),
               QVariantList{on ? 1 : 0, idNum});
}

HospNumAndRoom hospNumAndRoom(db::Connection &cn, const QString &trimmedIdNum)
{
    if (values::isAllDigits(trimmedIdNum)) {
        const db::Recordset r =
            cn.Open(QStringLiteral("SELECT HospNum, RoomID FROM Patient_Data.tbPatient WHERE IDNum = ?"),
                    QVariantList{trimmedIdNum});
        if (r.rowCount() == 0)
            return {};
        return {r.text(QStringLiteral("HospNum")), r.text(QStringLiteral("RoomID"))};
    }
    const db::Recordset r = cn.Open(QStringLiteral("SELECT HospNum FROM Patient_Data.tbOutPatient WHERE IDNum = ?"),
                                    QVariantList{trimmedIdNum});
    if (r.rowCount() == 0)
        return {};
    return {r.text(QStringLiteral("HospNum")), QStringLiteral("OPD")};
}

QStringList membershipTypes(db::Connection &cn)
{
    const db::Recordset r = cn.Open(QStringLiteral("SELECT Name FROM Solvanta.tbMedType ORDER BY Code"));
    QStringList out;
    for (int i = 0; i < r.rowCount(); ++i)
        out << db::Recordset::toText(r.value(i, 0));
    return out;
}

} // namespace mainQueries

namespace mainQueries {

namespace mainqueries_impl {

const char *const packageColumns =
    "p.PackageID, p.Package, p.Amount, p.PF, p.MedRoomBoard, p.HCIPercentage, p.PFPercentage, p.canMultiple";

} // namespace mainqueries_impl

db::Recordset caseRatePackages(db::Connection &cn, bool secondOnly, int limit)
{
    QString sql = QStringLiteral("SELECT %1 FROM Solvanta.tbMedPackage p WHERE p.Status = 1 AND p.isACR = 1")
                      .arg(QLatin1String(mainqueries_impl::packageColumns));
    if (secondOnly)
        sql += QStringLiteral(" AND p.isAllowSecondCR = 1");
    const db::Recordset all = cn.Open(sql);
    // Ordered by the number the text holds; read here so a stray text key never fails the query.
    std::vector<QVariantList> rows = all.rows();
    std::stable_sort(rows.begin(), rows.end(), [](const QVariantList &a, const QVariantList &b) {
        return values::val(db::Recordset::toText(a.at(0))) < values::val(db::Recordset::toText(b.at(0)));
    });
    if (int(rows.size()) > limit)
        rows.resize(size_t(limit));
    return db::Recordset(all.fieldNames(), std::move(rows));
}

db::Recordset searchCaseRatePackages(db::Connection &cn, PackageSearch kind, const QString &text)
{
    // Case does not count, on either database, as in every other list search.
    const QString columns = QLatin1String(mainqueries_impl::packageColumns);
    const QString like = db::dialect::likeCaseInsensitive(cn.driver());
    QString sql;
    switch (kind) {
    case PackageSearch::Description:
        sql = QStringLiteral("SELECT %1 FROM Solvanta.tbMedPackage p WHERE p.Status = 1 AND p.isACR = 1 "
                             "AND p.Package %2 ?")
                  .arg(columns, like);
        break;
    case PackageSearch::IcdCode:
        sql = QStringLiteral("SELECT DISTINCT %1 FROM Solvanta.tbMedPackage p JOIN Solvanta.tbMed_MedicalCaseRates c "
                             "ON c.PackageID = p.PackageID WHERE p.Status = 1 AND p.isACR = 1 AND c.ICDCode %2 ?")
                  .arg(columns, like);
        break;
    case PackageSearch::RvsCode:
        sql = QStringLiteral("SELECT %1 FROM Solvanta.tbMedPackage p JOIN Solvanta.tbMed_Procedures r "
                             "ON r.PackageID = p.PackageID WHERE p.Status = 1 AND p.isACR = 1 AND r.RVSCode %2 ?")
                  .arg(columns, like);
        break;
    }
    return cn.Open(sql, QVariantList{text + QLatin1Char('%')});
}

} // namespace mainQueries

namespace mainQueries {

namespace mainqueries_impl {

// The numbers as a JSON array of texts, blanks left out; empty when no number is left.
QString jsonTexts(const QStringList &numbers)
{
    QString out;
    out.reserve(numbers.size() * 12 + 2);
    for (const QString &n : numbers) {
        if (n.isEmpty())
            continue;
        out += out.isEmpty() ? QLatin1String("[\"") : QLatin1String(",\"");
        for (const QChar c : n) {
            if (c == QLatin1Char('"') || c == QLatin1Char('\\'))
                out += QLatin1Char('\\');
            if (c.unicode() < 0x20)
                out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            else
                out += c;
        }
        out += QLatin1Char('"');
    }
    if (!out.isEmpty())
        out += QLatin1Char(']');
    return out;
}

// Runs the statement over the numbers at once; each row goes to take. The numbers go as one
// value, a JSON array, that the statement's "%1" reads as a list: one statement prepared and
// run once, whether the list shows ten claims or a hundred thousand (a statement per few
// hundred markers cost a long list as much again as reading the list itself). A number given
// twice is still one member of the list.
void forNumbers(db::Connection &cn, const QString &sql, const QStringList &numbers,
                const std::function<void(const QVariantList &)> &take)
{
    const QString list = jsonTexts(numbers);
    if (list.isEmpty())
        return;
    const QString values = cn.driver() == db::Driver::SQLite
                               ? QStringLiteral("SELECT value FROM json_each(?)")
                               : QStringLiteral("SELECT json_array_elements_text(CAST(? AS json))");
    const db::Recordset r = cn.Open(sql.arg(values), QVariantList{list});
    for (const QVariantList &row : r.rows())
        take(row);
}

// The rows of the table, counted no further than limit. The table is one of this file's fixed
// names and the limit a count, never input.
qint64 recordsUpTo(db::Connection &cn, const QString &table, qint64 limit)
{
    return db::toInt(cn.Open(QStringLiteral("SELECT COUNT(*) FROM (SELECT 1 FROM %1 LIMIT %2) f").arg(table).arg(limit))
                         .value(0, 0));
}

} // namespace mainqueries_impl

QSet<QString> form1Numbers(db::Connection &cn, const QStringList &numbers)
{
    QSet<QString> out;
    // Fewer Form 1 records on file than numbers asked (a long list): reading every record costs
    // less than looking each number up.
    const qsizetype asked = numbers.size();
    if (mainqueries_impl::recordsUpTo(cn, QStringLiteral("Solvanta.tbMedForm1"), asked + 1) <= asked) {
        // The records, the fewer, are kept and each number asked is looked up among them.
        QSet<QString> onFile;
        const db::Recordset all = cn.Open(QStringLiteral("SELECT IDNum FROM Solvanta.tbMedForm1"));
        onFile.reserve(all.rowCount());
        for (const QVariantList &row : all.rows())
            onFile.insert(db::Recordset::toText(row.at(0)).trimmed());
        for (const QString &number : numbers)
            if (!number.isEmpty() && onFile.contains(number))
                out.insert(number);
        return out;
    }
    mainqueries_impl::forNumbers(
        cn, QStringLiteral("SELECT IDNum FROM Solvanta.tbMedForm1 WHERE IDNum IN (%1)"), numbers,
        [&out](const QVariantList &row) { out.insert(db::Recordset::toText(row.at(0)).trimmed()); });
    return out;
}

QHash<QString, ClaimState> claimStates(db::Connection &cn, const QStringList &numbers)
{
    QHash<QString, ClaimState> out;
    const auto take = [&out](const QVariantList &row) {
        out.insert(db::Recordset::toText(row.at(0)).trimmed(),
                   {!db::Recordset::isNullValue(row.at(1)), db::toInt(row.at(2)) == 1});
    };
    // A list that shows most of the claims on file (a long list): reading the transmitted and
    // filed claims once, in the table's order, costs less than looking each number up (about a
    // quarter as much per claim read). The count stops at twice the numbers asked, so a short
    // list of a large file only counts that far.
    const qsizetype asked = numbers.size();
    if (asked > 0 &&
        mainqueries_impl::recordsUpTo(cn, QStringLiteral("Solvanta.tbMedPatient"), 2 * asked + 1) <= 2 * asked) {
        // The marked claims, fewer than the numbers asked, are kept and each number asked is
        // looked up among them.
        const db::Recordset marked = cn.Open(QStringLiteral(
            "SELECT IDNum, TransDate, isFiled FROM Solvanta.tbMedPatient WHERE TransDate IS NOT NULL OR isFiled = 1"));
        QHash<QString, const QVariantList *> byNumber;
        byNumber.reserve(marked.rowCount());
        for (const QVariantList &row : marked.rows())
            byNumber.insert(db::Recordset::toText(row.at(0)), &row);
        for (const QString &number : numbers)
            if (!number.isEmpty())
                if (const QVariantList *row = byNumber.value(number))
                    take(*row);
        return out;
    }
    mainqueries_impl::forNumbers(cn,
                                 QStringLiteral("SELECT IDNum, TransDate, isFiled FROM Solvanta.tbMedPatient "
                                                "WHERE IDNum IN (%1) AND (TransDate IS NOT NULL OR isFiled = 1)"),
                                 numbers, take);
    return out;
}

} // namespace mainQueries

namespace mainQueries {

namespace {

// The claim's columns list R shows. The patient's name is compared as the list joins it: "Last,
// First Middle", the comma left out when there is neither a first nor a middle name.
const db::RowShape &listedFilingShape()
{
    using db::Compare;
    static const db::RowShape shape{
        QStringLiteral("Solvanta.tbMedPatient"),
        {QStringLiteral("IDNum")},
        {{QStringLiteral("TRIM(COALESCE(LastName, '')) || CASE WHEN TRIM(COALESCE(FirstName, '')) || "
                         "TRIM(COALESCE(MiddleName, '')) = '' THEN '' ELSE ', ' || TRIM(TRIM(COALESCE(FirstName, "
                         "'')) || ' ' || TRIM(COALESCE(MiddleName, ''))) END"),
          Compare::Text},
         {QStringLiteral("MemberNumber"), Compare::Text},
         {QStringLiteral("AdmDate"), Compare::Date},
         {QStringLiteral("DcrDate"), Compare::Date},
         {QStringLiteral("TransDate"), Compare::Date},
         {QStringLiteral("RefiledDate"), Compare::Date}}};
    return shape;
}

} // namespace

void recordListedFiling(db::LoadedRows &shown, const ListedFiling &row)
{
    shown.record(listedFilingShape(), {row.idNum.trimmed()},
                 {row.patientName, row.memberNumber, row.admitted, row.discharged, row.transmitted, row.refiled});
}

bool deleteListedFiling(db::Connection &cn, db::LoadedRows &shown, const QString &idNum)
{
    return shown
        .save(cn, {.parts = {{listedFilingShape(), std::vector<db::LoadedRows::Key>{{idNum.trimmed()}}}},
                   .write =
                       [&] {
                           cn.Call(QStringLiteral("Medic_DeleteDirectFiling"), {idNum.trimmed()});
                           return true;
                       }})
        .written();
}

QString filingDeleteRefusedText()
{
    return db::deleteRefusedText(QStringLiteral("The direct filing"));
}

} // namespace mainQueries
