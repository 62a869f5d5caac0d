#pragma once

#include "platform/db/loadedRows.h"
#include "platform/values/money.h"

#include <QDate>
#include <QString>

#include <array>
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

// A payment as its edit writes it back (the individual entry and the batch screen's Update): by
// claim and order, its amount, tax, receipt, date, split and voucher.
const db::RowShape &paymentShape();
// A listed payment as its delete takes it (the payment list and the batch screen): by claim and
// order, the receipt, date and amount the list showed. Its split is not compared.
const db::RowShape &listedPaymentShape();
// The claim's refund as the payment list's refund panel writes it back, by claim.
const db::RowShape &refundShape();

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
// Records one payment line of a list as the list shows it.
void recordListedPayment(db::LoadedRows &listed, const QString &idNum, const QString &order, const QString &orNumber,
                         const QDate &datePaid, Money amount);
// Inside the save's transaction, after the receipt is locked: whether the payment (claim and
// order) still holds what the screen recorded of it, read with its row locked.
bool paymentAsLoaded(db::Connection &cn, const db::LoadedRows &loaded, const db::RowShape &shape, const QString &idNum,
                     const QString &order);
// Deletes the listed payment, in one transaction, only while its row holds the receipt, date and
// amount its list showed; answers false, deleting nothing, when it does not.
bool deleteListedPayment(db::Connection &cn, const db::LoadedRows &listed, const QString &idNum,
                         const QString &orNumber, const QString &order);
// What the clerk is told when a delete took nothing: the payment was changed or is gone.
QString deleteRefusedText();

} // namespace paymentQueries
