#include "platform/components/receipts.h"

#include "platform/db/connection.h"
#include "platform/db/loadedRows.h"
#include "platform/db/recordset.h"

namespace receipts {

Money receiptBalance(db::Connection &cn, const QString &orNumber, Money receiptAmount, const Rewritten &rewritten)
{
    const QString number = orNumber.trimmed();
    const QString order = rewritten.paymentOrder.trimmed();
    QVariantList insurer{number};
    QString sql = QStringLiteral("SELECT COALESCE(SUM(Amount), 0) FROM Solvanta.tbMedPayment WHERE ORNumber = ?");
    if (!rewritten.idNum.trimmed().isEmpty() && !order.isEmpty()) {
        sql += QStringLiteral(" AND NOT (IDNum = ? AND PaymentOrder = ?)");
        insurer << rewritten.idNum.trimmed() << order.toLongLong();
    }
    Money used = Money::fromVariant(cn.Open(sql, insurer).value(0, 0));

    QVariantList doctors{number};
    QString doctorsSql =
        QStringLiteral("SELECT COALESCE(SUM(Payment), 0) FROM Solvanta.tbMedDoctors WHERE ORNumber = ?");
    if (!rewritten.doctorRows.empty()) {
        QVariantList keys;
        for (const qint64 key : rewritten.doctorRows)
            keys << key;
        doctorsSql += QStringLiteral(" AND NOT (") +
                      db::LoadedRows::keysIn(cn, QStringLiteral("Solvanta.tbMedDoctors"), QStringLiteral("DoctorsID"),
                                             keys, doctors) +
                      QLatin1Char(')');
    }
    used += Money::fromVariant(cn.Open(doctorsSql, doctors).value(0, 0));
    return receiptAmount - used;
}

void holdReceipt(db::Connection &cn, const QString &orNumber)
{
    cn.holdLock(QStringLiteral("receipt"), orNumber.trimmed());
}

Money receiptLeft(db::Connection &cn, const QString &orNumber, Money receiptAmount, const Rewritten &rewritten)
{
    holdReceipt(cn, orNumber);
    return receiptBalance(cn, orNumber, receiptAmount, rewritten);
}

} // namespace receipts
