#include "database/migrations/migrations.h"
#include "database/migrations/steps.h"

#include "platform/db/connection.h"

#include <algorithm>
#include <map>

// Tables of payments and claim follow-up. Numbered 1300 in each database.
namespace database::steps {

namespace payments_steps {

void letterFormats(db::Connection &cn)
{
    // The underpayment letter's formats: a one-character code, its description and the
    // template as the letter editor's document text.
    run(cn, {R"(CREATE TABLE Solvanta.tbMedDefaultDocument (
                    code TEXT PRIMARY KEY,
                    Description TEXT,
                    Document TEXT))"});
}

void deletedReportUser(db::Connection &cn)
{
    // The one employee code that sees the purge screen's report of deleted claims; empty: nobody.
    run(cn, {"ALTER TABLE Solvanta.tbMedHospital ADD COLUMN DeletedReportEmployeeCode TEXT"});
}

void receiptIndexes(db::Connection &cn)
{
    // What a receipt has paid is summed by its number over both tables.
    const QString own = QStringLiteral("Solvanta");
    createIndex(cn, own, QStringLiteral("ixMedPaymentORNumber"), QStringLiteral("tbMedPayment"),
                QStringLiteral("ORNumber"));
    createIndex(cn, own, QStringLiteral("ixMedDoctorsORNumber"), QStringLiteral("tbMedDoctors"),
                QStringLiteral("ORNumber"));
}

// Split, edit and delete find a payment by its claim and order, so no two payments of a claim
// may share one. Payments stored before that sharing was prevented are renumbered first: in
// each claim, ordered by their order and then by their row key, the first payment of an order
// keeps it and each later one takes the next order after the claim's highest.
void uniquePaymentOrders(db::Connection &cn)
{
    const db::Recordset r = cn.Open(QStringLiteral(
        "SELECT PaymentID, IDNum, PaymentOrder FROM Solvanta.tbMedPayment WHERE PaymentOrder IS NOT NULL "
        "ORDER BY IDNum, PaymentOrder, PaymentID"));
    std::map<QString, qint64> highest;
    for (const QVariantList &row : r.rows()) {
        qint64 &top = highest[db::Recordset::toText(row.at(1))];
        top = std::max(top, db::toInt(row.at(2)));
    }
    QString claim;
    qint64 previous = 0;
    bool first = true;
    for (const QVariantList &row : r.rows()) {
        const QString id = db::Recordset::toText(row.at(1));
        const qint64 order = db::toInt(row.at(2));
        if (!first && id == claim && order == previous) {
            const qint64 next = ++highest[id];
            cn.Execute(QStringLiteral("UPDATE Solvanta.tbMedPayment SET PaymentOrder = ? WHERE PaymentID = ?"),
                       QVariantList{next, row.at(0)});
        }
        claim = id;
        previous = order;
        first = false;
    }
    if (cn.driver() == db::Driver::SQLite)
        cn.Execute(
            QStringLiteral("CREATE UNIQUE INDEX Solvanta.uxMedPaymentOrder ON tbMedPayment (IDNum, PaymentOrder)"));
    else
        cn.Execute(
            QStringLiteral("CREATE UNIQUE INDEX uxMedPaymentOrder ON Solvanta.tbMedPayment (IDNum, PaymentOrder)"));
}

// What is left of a receipt is summed over its payments at each save: the amounts are read from
// the index of the receipt's number itself, without a visit to each payment's row, and a claim's
// payment on a receipt is found by both numbers. The index replaces the one of the receipt's number
// alone.
void receiptAmounts(db::Connection &cn)
{
    createIndex(cn, QStringLiteral("Solvanta"), QStringLiteral("ixMedPaymentReceipt"), QStringLiteral("tbMedPayment"),
                QStringLiteral("ORNumber, IDNum, Amount"));
    cn.Execute(QStringLiteral("DROP INDEX Solvanta.ixMedPaymentORNumber"));
}

} // namespace payments_steps

void addPayments(std::vector<db::Migration> &out)
{
    add(out, "Solvanta", 1300, "underpayment letter formats", payments_steps::letterFormats);
    add(out, "Solvanta", 1301, "user of the deleted-claims report", payments_steps::deletedReportUser);
    add(out, "Solvanta", 1302, "receipt number indexes", payments_steps::receiptIndexes);
    add(out, "Solvanta", 1303, "one payment per claim and order", payments_steps::uniquePaymentOrders);
    add(out, "Solvanta", 1304, "receipt amounts by receipt and claim", payments_steps::receiptAmounts);
}

} // namespace database::steps
