/*
 * Reads and updates visit records with direct SQL. endorsement and clearAdjust both find their
 * table through patientTable, so they work on the same record for a given number; the other two
 * functions use fixed tables. Numbers are trimmed first and bound as parameters.
 */
#include "computation/outpatient_earliest/earliestVisitQueries.h"

#include "platform/db/connection.h"
#include "platform/db/recordset.h"
#include "platform/values/money.h"
#include "platform/values/number.h"

namespace earliestVisit {

// For example " 00123 " is trimmed and names tbPatient, while "A123" names tbOutPatient.
QString patientTable(const QString &number)
{
    return values::isAllDigits(number.trimmed()) ? QStringLiteral("Patient_Data.tbPatient")
                                                 : QStringLiteral("Patient_Data.tbOutPatient");
}

Endorsement endorsement(db::Connection &cn, const QString &number)
{
    const QString id = number.trimmed();
    // the table name comes from the fixed pair above, never from the number itself
    const db::Recordset r =
        cn.Open(QStringLiteral("SELECT InvoiceNumber, isAdjust FROM %1 WHERE IDNum = ?").arg(patientTable(id)),
                QVariantList{id});
    if (r.Eof())
        return {};
    // A blank invoice number counts as none.
    const bool invoiced = !r.text(QStringLiteral("InvoiceNumber")).trimmed().isEmpty();
    // Null counts as permission to adjust, so only a stored 0 together with an invoice number
    // makes a claim endorsed.
    const bool adjustable =
        r.isNull(QStringLiteral("isAdjust")) || db::toInt(r.Fields(QStringLiteral("isAdjust"))) != 0;
    return {true, invoiced && !adjustable};
}

// Once this has run, a claim with an invoice number reads as endorsed.
void clearAdjust(db::Connection &cn, const QString &number)
{
    const QString id = number.trimmed();
    cn.Execute(QStringLiteral("UPDATE %1 SET isAdjust = 0 WHERE IDNum = ?").arg(patientTable(id)), QVariantList{id});
}

void updateFlags(db::Connection &cn, const QString &idNum, bool hospitalClaim, std::optional<bool> maximize,
                 bool cataract)
{
    QString sql = QStringLiteral("UPDATE Solvanta.tbMedActual SET isPTB = :ptb, isCataract = :cataract");
    db::Params params{{QStringLiteral(":ptb"), hospitalClaim ? QStringLiteral("Y") : QStringLiteral("N")},
                      {QStringLiteral(":cataract"), cataract ? 1 : 0},
                      {QStringLiteral(":id"), idNum.trimmed()}};
    // Without a value the column is left out of the statement and keeps what is stored; text and
    // parameter are added together so that they match.
    if (maximize) {
        sql += QStringLiteral(", isMaximize = :maximize");
        params.push_back({QStringLiteral(":maximize"), *maximize ? 1 : 0});
    }
    cn.Execute(sql + QStringLiteral(" WHERE IDNum = :id"), params);
}

void deleteMFBillLines(db::Connection &cn, const QString &idNum)
{
    cn.Execute(QStringLiteral("DELETE FROM Billing.tbBillOPDailyOut WHERE IDNum = ? AND RevenueID = 'MF'"),
               QVariantList{idNum.trimmed()});
}

} // namespace earliestVisit
