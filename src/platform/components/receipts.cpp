/*
 * Works out what is left of a receipt by subtracting the payments already posted under it, and
 * locks the receipt for saves. receiptLeft takes the lock and then calls receiptBalance, which by
 * itself only reads.
 */
#include "platform/components/receipts.h"

#include "platform/db/connection.h"
#include "platform/db/loadedRows.h"
#include "platform/db/recordset.h"

namespace receipts {

Money receiptBalance(db::Connection &cn, const QString &orNumber, Money receiptAmount, const Rewritten &rewritten)
{
    // One statement: the insurer payments under the receipt, then the doctors' payments under it.
    const QString number = orNumber.trimmed();
    const QString order = rewritten.paymentOrder.trimmed();
    QVariantList values{number};
    QString insurer = QStringLiteral("SELECT COALESCE(SUM(Amount), 0) FROM Solvanta.tbMedPayment WHERE ORNumber = ?");
    // Both parts are needed to name the insurer payment being rewritten; if either is blank, none
    // is left out.
    if (!rewritten.idNum.trimmed().isEmpty() && !order.isEmpty()) {
        insurer += QStringLiteral(" AND NOT (IDNum = ? AND PaymentOrder = ?)");
        values << rewritten.idNum.trimmed() << order.toLongLong();
    }
    // Placeholders bind by position, so the number is added again here, after the insurer's values
    // and before the doctors' keys.
    values << number;
    QString doctors = QStringLiteral("SELECT COALESCE(SUM(Payment), 0) FROM Solvanta.tbMedDoctors WHERE ORNumber = ?");
    if (!rewritten.doctorRows.empty()) {
        QVariantList keys;
        for (const qint64 key : rewritten.doctorRows)
            keys << key;
        doctors += QStringLiteral(" AND NOT (") +
                   db::LoadedRows::keysIn(cn, QStringLiteral("Solvanta.tbMedDoctors"), QStringLiteral("DoctorsID"),
                                          keys, values) +
                   QLatin1Char(')');
    }
    const db::Recordset r =
        cn.Open(QStringLiteral("SELECT (%1) AS Insurer, (%2) AS Doctors").arg(insurer, doctors), values);
    // 10,000 with 6,000 and 1,500 paid leaves 2,500; the result goes negative when more was posted
    // than the receipt holds.
    return receiptAmount - Money::fromVariant(r.value(0, 0)) - Money::fromVariant(r.value(0, 1));
}

void holdReceipt(db::Connection &cn, const QString &orNumber)
{
    cn.holdLock(QStringLiteral("receipt"), orNumber.trimmed());
}

Money receiptLeft(db::Connection &cn, const QString &orNumber, Money receiptAmount, const Rewritten &rewritten)
{
    // Locking after the read would let two saves count the same balance.
    holdReceipt(cn, orNumber);
    return receiptBalance(cn, orNumber, receiptAmount, rewritten);
}

} // namespace receipts
