#include "database/procedures/procedures.h"

#include "platform/db/connection.h"
#include "platform/values/money.h"

#include <QStringList>

// Procedures of direct filing.
namespace database::procs {

namespace directfiling_procs {

// (confinement, waiver kind "CO", "CH", "CA" or "OPD"): the waiver's data from the bill lines
// of the confinement (an admission's or a visit's) whose revenue code the kind covers: the
// total as "0.00", the covered items' names, the official receipt of the latest line and the
// date of the first line. No row when no line is covered.
db::Recordset waiver(db::Connection &cn, const db::ProcArgs &a)
{
    const db::Recordset lines = cn.Open(QStringLiteral(R"(
        SELECT b.RefNum AS RefNum, b.TransDate AS TransDate, b.Amount AS Amount,
               COALESCE(r.ItemName, b.RevenueID) AS ItemName
          FROM (SELECT IDNum, RefNum, RevenueID, TransDate, Amount FROM Billing.tbBillDailyBill
                UNION ALL
                SELECT IDNum, RefNum, RevenueID, TransDate, Amount FROM Billing.tbBillOPDailyOut) b
          JOIN Solvanta.tbMedWaiverRevenue w ON w.RevenueID = b.RevenueID AND w.WaiverType = ?
          LEFT JOIN Build_File.tbcoRevenueCode r ON r.RevenueID = b.RevenueID
         WHERE b.IDNum = ?
         ORDER BY b.TransDate, b.RefNum)"),
                                        QVariantList{a.trimmed(1).toUpper(), a.trimmed(0)});
    if (lines.rowCount() == 0)
        return {};
    values::Money total;
    QStringList names;
    QString refNum;
    for (int i = 0; i < lines.rowCount(); ++i) {
        total += values::Money::fromVariant(lines.value(i, 2));
        const QString name = db::Recordset::toText(lines.value(i, 3)).trimmed();
        if (!name.isEmpty() && !names.contains(name))
            names << name;
        const QString ref = db::Recordset::toText(lines.value(i, 0)).trimmed();
        if (!ref.isEmpty())
            refNum = ref;
    }
    const QDateTime first = db::toDateTime(lines.value(0, 1));
    return db::Recordset(
        {QStringLiteral("Amount"), QStringLiteral("ExamName"), QStringLiteral("RefNum"), QStringLiteral("Confinement")},
        {{QString::number(total.toDouble(), 'f', 2), names.join(QStringLiteral(", ")), refNum,
          first.isValid() ? QVariant(first.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))) : QVariant()}});
}

} // namespace directfiling_procs

void registerDirectFiling(db::ProcedureRegistry &r)
{
    r.add(QStringLiteral("MedicRep_Waiver"), directfiling_procs::waiver);
}

} // namespace database::procs
