#include "database/procedures/procedures.h"

#include "platform/db/connection.h"
#include "platform/db/procedures.h"

#include <QDate>
#include <QDateTime>

#include <algorithm>
#include <vector>

// Procedures of the mandatory monthly hospital report and the monthly summary.
//
// How the counts are made (docs/architecture.md, "The mandatory report's counts"):
// - A discharge of the period is an in-patient admission (Patient_Data.tbPatient) whose
//   discharge date lies on a day of the period; out-patient visits never count.
// - NHIP: the confinement has a claim with the insurer (a Solvanta.tbMedPatient row of the
//   same IDNum); NONNHIP: any other confinement.
// - Causes of confinement: the principal (first) diagnosis of the final diagnoses
//   (Patient_Data.tbPatientHistory), without its code in parentheses, trimmed and in
//   capitals; each discharge counts once; a discharge without one is not counted.
// - Mortality: the same, for discharges whose condition is "4" (expired).
// - Surgical output: the procedures the medical records section coded for the
//   confinement (Patient_Data.tbMRProcedure), claim or not, one count per confinement and
//   procedure.
// - Ranked by the sum of both counts, highest first, then by description.
namespace database::procs {

namespace {

QDate periodDate(const db::ProcArgs &a, int i)
{
    const QString text = a.trimmed(i);
    for (const char *format : {"MM/dd/yyyy", "M/d/yyyy"}) {
        const QDate d = QDate::fromString(text, QLatin1String(format));
        if (d.isValid())
            return d;
    }
    throw db::Error(QStringLiteral("The date \"%1\" is not a date (MM/dd/yyyy).").arg(text));
}

QVariant dayStart(const QDate &d)
{
    return QDateTime(d, QTime(0, 0));
}

// Whether a confinement of alias p has a claim with the insurer: 1 or 0.
const char *const WithClaim =
    "CASE WHEN EXISTS (SELECT 1 FROM Solvanta.tbMedPatient m WHERE m.IDNum = p.IDNum) THEN 1 ELSE 0 END";

// Ranks the rows of `inner` (columns Description, Nhip) by description.
db::Recordset ranked(db::Connection &cn, const QString &descriptionName, const QString &inner, const QVariantList &args,
                     int limit)
{
    const QString sql = QStringLiteral("SELECT d.Description AS %1, SUM(d.Nhip) AS PHIC, SUM(1 - d.Nhip) AS NONPHIC "
                                       "FROM (%2) d GROUP BY d.Description "
                                       "ORDER BY COUNT(*) DESC, d.Description LIMIT %3")
                            .arg(descriptionName, inner)
                            .arg(limit);
    db::Recordset r = cn.Open(sql, args);
    // Counts as whole numbers on both databases.
    std::vector<QVariantList> rows;
    for (int i = 0; i < r.rowCount(); ++i)
        rows.push_back({r.value(i, 0), db::toInt(r.value(i, 1)), db::toInt(r.value(i, 2))});
    return db::Recordset(r.fieldNames(), std::move(rows));
}

// The principal diagnosis of a final-diagnosis text: the text holds the diagnoses separated
// by ";", each perhaps followed by its code in parentheses ("PNEUMONIA (J18.9); HYPERTENSION
// (I10)"). The first diagnosis that is not empty, without its parenthesised code, trimmed and
// in capitals; empty text when there is none.
QString principalDiagnosis(const QString &finalDiagnosis)
{
    for (const QString &part : finalDiagnosis.split(QLatin1Char(';'))) {
        QString text;
        int depth = 0;
        for (const QChar c : part) {
            if (c == QLatin1Char('('))
                ++depth;
            else if (c == QLatin1Char(')') && depth > 0)
                --depth;
            else if (depth == 0)
                text += c;
        }
        text = text.simplified().toUpper();
        if (!text.isEmpty())
            return text;
    }
    return {};
}

// Each discharge of the period counts once, under its principal diagnosis.
db::Recordset diagnoses(db::Connection &cn, const db::ProcArgs &a, bool deathsOnly, int limit)
{
    const QDate start = periodDate(a, 0);
    const QDate end = periodDate(a, 1);
    const db::Recordset stays = cn.Open(
        QStringLiteral("SELECT h.FinalDiagnosis, %1 AS Nhip "
                       "FROM Patient_Data.tbPatient p JOIN Patient_Data.tbPatientHistory h ON h.IDNum = p.IDNum "
                       "WHERE p.DcrDate >= ? AND p.DcrDate < ?%2")
            .arg(QLatin1String(WithClaim), deathsOnly ? QStringLiteral(" AND p.PatientCondition = '4'") : QString()),
        {dayStart(start), dayStart(end.addDays(1))});
    struct Count
    {
        QString description;
        int nhip = 0, nonNhip = 0;
    };
    std::vector<Count> counts;
    for (int i = 0; i < stays.rowCount(); ++i) {
        const QString description = principalDiagnosis(stays.value(i, 0).toString());
        if (description.isEmpty())
            continue;
        auto it = std::find_if(counts.begin(), counts.end(),
                               [&description](const Count &c) { return c.description == description; });
        if (it == counts.end())
            it = counts.insert(counts.end(), Count{description});
        (db::toInt(stays.value(i, 1)) == 1 ? it->nhip : it->nonNhip) += 1;
    }
    std::sort(counts.begin(), counts.end(), [](const Count &x, const Count &y) {
        const int tx = x.nhip + x.nonNhip, ty = y.nhip + y.nonNhip;
        return tx != ty ? tx > ty : x.description < y.description;
    });
    std::vector<QVariantList> rows;
    for (const Count &c : counts) {
        if (int(rows.size()) == limit)
            break;
        rows.push_back({c.description, c.nhip, c.nonNhip});
    }
    return db::Recordset(QStringList{QStringLiteral("ICDDiagnosis"), QStringLiteral("PHIC"), QStringLiteral("NONPHIC")},
                         std::move(rows));
}

db::Recordset surgicalOutput(db::Connection &cn, const db::ProcArgs &a)
{
    const QDate start = periodDate(a, 0);
    const QDate end = periodDate(a, 1);
    const QString inner =
        QStringLiteral("SELECT DISTINCT p.IDNum, UPPER(TRIM(r.Description)) AS Description, %1 AS Nhip "
                       "FROM Patient_Data.tbPatient p JOIN Patient_Data.tbMRProcedure r ON r.IDNum = p.IDNum "
                       "WHERE p.DcrDate >= ? AND p.DcrDate < ? AND TRIM(COALESCE(r.Description, '')) <> ''")
            .arg(QLatin1String(WithClaim));
    return ranked(cn, QStringLiteral("SurgicalDesc"), inner, {dayStart(start), dayStart(end.addDays(1))}, 10);
}

// The saved record of the period, by code in row order, each row with its number (the screen
// keeps what it loaded by it, so that its save writes only over the record it showed).
db::Recordset savedRecord(db::Connection &cn, const db::ProcArgs &a)
{
    db::Recordset r = cn.Open(QStringLiteral("SELECT TransType, Description, NHIP, NONNHIP, RowNumber "
                                             "FROM Solvanta.tbMedStatisticsReport "
                                             "WHERE StartDate = ? AND EndDate = ? ORDER BY TransType, RowNumber"),
                              {a.trimmed(0), a.trimmed(1)});
    std::vector<QVariantList> rows;
    for (int i = 0; i < r.rowCount(); ++i)
        rows.push_back({r.value(i, 0), r.value(i, 1), db::toDouble(r.value(i, 2)), db::toDouble(r.value(i, 3)),
                        db::toInt(r.value(i, 4))});
    return db::Recordset(r.fieldNames(), std::move(rows));
}

db::Recordset saveRow(db::Connection &cn, const db::ProcArgs &a)
{
    cn.Execute(
        QStringLiteral("INSERT INTO Solvanta.tbMedStatisticsReport "
                       "(StartDate, EndDate, TransType, Description, NHIP, NONNHIP, RowNumber) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?)"),
        {a.trimmed(0), a.trimmed(1), a.trimmed(2), a.text(3), a.number(4), a.number(5), int(db::toInt(a.value(6)))});
    return {};
}

// Newborns of the month of the date: in-patients admitted in that month who were born in it
// (Patient_Data.tbMaster.BirthDate), NHIP by the same claim rule. No row for a month without one.
db::Recordset newborns(db::Connection &cn, const db::ProcArgs &a)
{
    const QDate d = periodDate(a, 0);
    const QDate first(d.year(), d.month(), 1);
    const QVariant from = dayStart(first);
    const QVariant until = dayStart(first.addMonths(1));
    const db::Recordset r =
        cn.Open(QStringLiteral("SELECT COUNT(*) AS Total, SUM(n.Nhip) AS Nhip FROM (SELECT %1 AS Nhip "
                               "FROM Patient_Data.tbPatient p JOIN Patient_Data.tbMaster b ON b.HospNum = p.HospNum "
                               "WHERE p.AdmDate >= ? AND p.AdmDate < ? AND b.BirthDate >= ? AND b.BirthDate < ?) n")
                    .arg(QLatin1String(WithClaim)),
                {from, until, from, until});
    const qint64 total = r.Eof() ? 0 : db::toInt(r.Fields(0));
    const QStringList columns{QStringLiteral("ReportMonth"), QStringLiteral("NHIP"), QStringLiteral("NONNHIP")};
    if (total == 0)
        return db::Recordset(columns, {});
    const qint64 nhip = db::toInt(r.Fields(1));
    return db::Recordset(columns, {{QVariant(first), nhip, total - nhip}});
}

qint64 scalar(db::Connection &cn, const QString &sql, const QVariantList &args)
{
    const db::Recordset r = cn.Open(sql, args);
    return r.Eof() ? 0 : db::toInt(r.Fields(0));
}

// In-patients in the hospital at an instant: admitted before it, not discharged before it.
qint64 remainingAt(db::Connection &cn, const QDate &day)
{
    const QVariant at = dayStart(day);
    return scalar(cn,
                  QStringLiteral("SELECT COUNT(*) FROM Patient_Data.tbPatient p "
                                 "WHERE p.AdmDate < ? AND (p.DcrDate IS NULL OR p.DcrDate >= ?)"),
                  {at, at});
}

// The census of the month of the date, by kind:
//   "1" one row per day of the month, PHICBenefit the running count of discharges with a
//       claim up to that day (the last row is the month's total);
//   "2" No. Admitted, "3" No. Discharge (discharges without a claim), "4" No. Remaining at the
//   month's end, "5" No. PrevMonth (remaining from the previous month).
db::Recordset monthlySummary(db::Connection &cn, const db::ProcArgs &a)
{
    const QDate d = periodDate(a, 0);
    const QDate first(d.year(), d.month(), 1);
    const QDate next = first.addMonths(1);
    const QString kind = a.trimmed(1);
    auto one = [](const char *column, qint64 value) { return db::Recordset({QLatin1String(column)}, {{value}}); };
    if (kind == QLatin1String("1")) {
        const db::Recordset r = cn.Open(QStringLiteral("SELECT p.DcrDate FROM Patient_Data.tbPatient p "
                                                       "WHERE p.DcrDate >= ? AND p.DcrDate < ? AND %1 = 1")
                                            .arg(QLatin1String(WithClaim)),
                                        {dayStart(first), dayStart(next)});
        std::vector<int> perDay(size_t(first.daysInMonth()) + 1, 0);
        for (int i = 0; i < r.rowCount(); ++i) {
            const QDate day = db::toDate(r.value(i, 0));
            if (day.isValid() && day >= first && day < next)
                ++perDay[size_t(day.day())];
        }
        std::vector<QVariantList> rows;
        qint64 running = 0;
        for (int day = 1; day <= first.daysInMonth(); ++day) {
            running += perDay[size_t(day)];
            rows.push_back({QVariant(QDate(first.year(), first.month(), day)), running});
        }
        return db::Recordset({QStringLiteral("DischargeDate"), QStringLiteral("PHICBenefit")}, std::move(rows));
    }
    if (kind == QLatin1String("2"))
        return one("No. Admitted", scalar(cn,
                                          QStringLiteral("SELECT COUNT(*) FROM Patient_Data.tbPatient p "
                                                         "WHERE p.AdmDate >= ? AND p.AdmDate < ?"),
                                          {dayStart(first), dayStart(next)}));
    if (kind == QLatin1String("3"))
        return one("No. Discharge", scalar(cn,
                                           QStringLiteral("SELECT COUNT(*) FROM Patient_Data.tbPatient p "
                                                          "WHERE p.DcrDate >= ? AND p.DcrDate < ? AND %1 = 0")
                                               .arg(QLatin1String(WithClaim)),
                                           {dayStart(first), dayStart(next)}));
    if (kind == QLatin1String("4"))
        return one("No. Remaining", remainingAt(cn, next));
    if (kind == QLatin1String("5")) // the census the claims logbook also reads
        return cn.Call(QStringLiteral("Medic_GetRemainingPreviousMonth"),
                       {first.toString(QStringLiteral("MM/dd/yyyy"))});
    return {};
}

} // namespace

void registerMandatory(db::ProcedureRegistry &r)
{
    r.add(QStringLiteral("Medic_GetCausesOfConfinement"),
          [](db::Connection &cn, const db::ProcArgs &a) { return diagnoses(cn, a, false, 11); });
    r.add(QStringLiteral("Medic_GetMortalityCensus"),
          [](db::Connection &cn, const db::ProcArgs &a) { return diagnoses(cn, a, true, 6); });
    r.add(QStringLiteral("Medic_GetSurgicalOutput"), surgicalOutput);
    r.add(QStringLiteral("Medic_GetMandatoryReportData"), savedRecord);
    r.add(QStringLiteral("Medic_SaveMandatoryData"), saveRow);
    r.add(QStringLiteral("Medic_NewBornMandatory"), newborns);
    r.add(QStringLiteral("MedicRep_MonthlySummaryActivity"), monthlySummary);
}

} // namespace database::procs
