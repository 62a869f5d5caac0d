#pragma once

#include "platform/values/money.h"

#include <QString>

#include <vector>

namespace db {
class Connection;
}

// What is left of one of the insurer's official receipts: the one figure the payment entries show
// as "OR Amount" and every save that posts under a receipt checks, the individual and the batch
// payment entry and the doctors' list alike.
namespace receipts {

using values::Money;

// The payments a save writes again, left out of what the receipt has paid already: the claim's
// insurer payment of that order (an edit), and the doctors' fee rows by their keys (the doctors'
// list, which writes each line's row again).
struct Rewritten
{
    QString idNum;
    QString paymentOrder;
    std::vector<qint64> doctorRows;
};

// The receipt's amount less the net amounts of the insurer payments under it and the doctors'
// payments under it, but for those the save writes again. Read as it stands, for what a screen
// shows.
Money receiptBalance(db::Connection &cn, const QString &orNumber, Money receiptAmount, const Rewritten &rewritten = {});
// The same inside the save's transaction, the receipt locked first: a second workstation saving on
// it waits until this save ends and then counts its payment.
Money receiptLeft(db::Connection &cn, const QString &orNumber, Money receiptAmount, const Rewritten &rewritten = {});
// Locks the receipt until the transaction ends, for a save that locks it before the rows it writes.
void holdReceipt(db::Connection &cn, const QString &orNumber);

} // namespace receipts
