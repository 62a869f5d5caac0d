#pragma once

#include "platform/db/loadedRows.h"
#include "platform/values/money.h"

#include <QDate>
#include <QString>

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace db {
class Connection;
}

// The statements the payment screens send, through platform/db, every value bound.
namespace paymentQueries {

using values::Money;

// The hospital claim amount of the payment list: the "SS" bill lines of an admission or a
// visit, the charges of a direct filing; 0 when nothing is found.
Money hospitalClaimAmount(db::Connection &cn, const QString &idNum);

// The refund recorded on the claim record.
struct Refund
{
    Money totalRefunded;
    QString voucherNum;
    QString debitMemo;
    Money doctorRefunded;
};
std::optional<Refund> refund(db::Connection &cn, const QString &idNum);

// The order of the first payment of the claim with that amount; "0" when none.
QString paymentOrderByAmount(db::Connection &cn, const QString &idNum, Money amount);

// Whether the claim has a payment under that receipt number.
bool orExists(db::Connection &cn, const QString &idNum, const QString &orNumber);

// One payment's split, found by claim, receipt and order.
struct PaymentDetails
{
    Money roomBoard, drugs, others, operatingRoom, tax;
    QString apvNum;
};
std::optional<PaymentDetails> paymentDetails(db::Connection &cn, const QString &idNum, const QString &orNumber,
                                             const QString &paymentOrder);

// The amount of an active package; nullopt when there is none.
std::optional<Money> packageAmount(db::Connection &cn, const QString &packageId);
// The doctors' payments of the claim under any receipt.
Money doctorsPayment(db::Connection &cn, const QString &idNum);
// The claim's computed insurer shares: room and board, drugs, X-ray/lab/others, O.R.
std::optional<std::array<Money, 4>> computedShares(db::Connection &cn, const QString &idNum);

// One found receipt of the cashier: its number, latest date and total.
struct Receipt
{
    QString refNum;
    QDate date;
    Money amount;
};
// The insurer's receipts that the out-patient cashier lines hold between the two days (both
// whole days included), one per account code and receipt number, by the client's variant.
std::vector<Receipt> searchReceipts(db::Connection &cn, const QString &clientCode, const QDate &start,
                                    const QDate &end);
// Whether the out-patient cashier lines still hold the receipt under the client's codes, on any day:
// a receipt the search chose, looked up again at the save.
bool searchedReceiptHeld(db::Connection &cn, const QString &clientCode, const QString &refNum);

// The underpayment letter's formats, in the database's order.
struct LetterFormat
{
    QString code;
    QString description;
};
std::vector<LetterFormat> letterFormats(db::Connection &cn);
// Replaces the template of an existing format; answers the rows changed (0: no such format).
int replaceLetterFormat(db::Connection &cn, const QString &code, const QString &document);

// ---- The rows the payment screens write back, as they loaded them
//
// A payment screen records what it shows through the record... functions below and writes through
// save... and delete..., each one checked save of db::LoadedRows: the rows' shapes and the checks are
// this unit's own, never the screen's.

// Records the payment an edit screen opened on (claim and order) as stored now, but for the receipt
// the screen opened with and, when it was picked from a list that showed them, the list's date and
// amount. A payment no longer stored is recorded so that its save finds it gone.
struct ListedPayment
{
    QDate datePaid;
    Money amount;
};
void recordEditedPayment(db::LoadedRows &loaded, db::Connection &cn, const QString &idNum, const QString &order,
                         const QString &orNumber, const std::optional<ListedPayment> &listed = std::nullopt);

// One payment line of a list: claim, order, and the receipt, date and amount the line shows.
struct ListedLine
{
    QString idNum;
    QString order;
    QString orNumber;
    QDate datePaid;
    Money amount;
};
// Where a list's payments are read from: one claim's (the payment list) or one receipt's (the batch
// entry).
enum class ListedBy { Claim, Receipt };
// Records, in place of what was recorded, the payments a list shows: each line's whole row (tax,
// split and voucher too) as stored when the list fills, read in one statement by the claim or the
// receipt `listedBy` names, with the receipt, date and amount as the line shows them.
void recordListedPayments(db::LoadedRows &listed, db::Connection &cn, ListedBy by, const QString &claimOrReceipt,
                          const std::vector<ListedLine> &lines);

// Deletes a listed payment (claim, receipt and order) in one transaction, only while its row holds
// all that recordListedPayments recorded of it; answers false, deleting nothing, when it does not.
bool deleteListedPayment(db::Connection &cn, db::LoadedRows &listed, const QString &idNum, const QString &orNumber,
                         const QString &order);
// What the clerk is told when a delete took nothing: the payment was changed or is gone.
QString deleteRefusedText();

// The payment a save writes again: an edit's claim and order. A new payment has none.
struct EditedPayment
{
    QString idNum;
    QString order;
};
// A payment's save under its receipt, in one transaction: `holdReceipt` first (it holds the receipt
// and reads what is left of it), then the edited payment read again, locked, and `write` run only
// while it holds what recordEditedPayment recorded (a new payment checks nothing); `write` answers
// false to decline, and the screen, which knows why, tells the clerk. Once written, the payment as
// stored is what the screen's record holds.
db::LoadedRows::Outcome savePayment(db::Connection &cn, db::LoadedRows &loaded,
                                    const std::optional<EditedPayment> &edited,
                                    const std::function<void()> &holdReceipt, const std::function<bool()> &write);

// The refund panel's values, as the payment list saves them.
struct RefundEntry
{
    bool refunded = false;
    QDate refundDate;
    Money totalRefunded;
    QString voucherNum;
    QString debitMemo;
    Money doctorRefunded;
};
// Records the claim's refund as stored now, which the refund panel writes back.
void recordRefund(db::LoadedRows &loaded, db::Connection &cn, const QString &idNum);
// Writes the claim's refund only while its refund columns hold what recordRefund read; answers false,
// writing nothing, when they moved. Once written, the refund as stored is the record.
bool saveRefund(db::Connection &cn, db::LoadedRows &loaded, const QString &idNum, const RefundEntry &refund);

} // namespace paymentQueries
