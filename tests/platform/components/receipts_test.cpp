#include "support/database.h"

#include "platform/components/receipts.h"
#include "platform/db/connection.h"

#include <gtest/gtest.h>

// What is left of an insurer's receipt: its amount less every insurer payment and every doctors'
// payment under it, but for those a save writes again.
namespace {

using support::DatabaseTest;
using values::Money;

class Receipts : public DatabaseTest
{
protected:
    qint64 doctorRow(const char *code)
    {
        return db::toInt(db().scalar(QStringLiteral("SELECT DoctorsID FROM Solvanta.tbMedDoctors WHERE DocCode = ?"),
                                     {QString::fromLatin1(code)}));
    }
};

// OR-1 of 5,000.00 carries C1's payment of 1,000.00 (net of 20.00 tax) and C2's 500.00, and C1's
// doctors D1 300.00 and D2 200.00; OR-2's payment and doctor count for OR-2 alone.
TEST_P(Receipts, what_is_left_counts_every_payment_under_the_receipt_but_those_written_again)
{
    for (const char *row : {"'C1', 'OR-1', 1, 1000, 20", "'C2', 'OR-1', 2, 500, 0", "'C3', 'OR-2', 1, 700, 0"})
        cn().Execute(QStringLiteral("INSERT INTO Solvanta.tbMedPayment (IDNum, ORNumber, PaymentOrder, Amount, Tax) "
                                    "VALUES (%1)")
                         .arg(QLatin1String(row)));
    for (const char *row : {"'D1', 'OR-1', 300", "'D2', 'OR-1', 200", "'D3', 'OR-2', 900"})
        cn().Execute(QStringLiteral("INSERT INTO Solvanta.tbMedDoctors (IDNum, DocCode, ORNumber, Payment) "
                                    "VALUES ('C1', %1)")
                         .arg(QLatin1String(row)));
    const struct
    {
        const char *what;
        receipts::Rewritten rewritten;
        double left;
    } cases[] = {
        {"nothing written again", {}, 3000},
        {"C2's payment edited", {QStringLiteral("C2"), QStringLiteral("2"), {}}, 3500},
        {"D1's row written again", {QString(), QString(), {doctorRow("D1")}}, 3300},
        {"C2's payment and both doctors' rows",
         {QStringLiteral("C2"), QStringLiteral("2"), {doctorRow("D1"), doctorRow("D2")}},
         4000},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(receipts::receiptBalance(cn(), QStringLiteral(" OR-1 "), Money{500000}, c.rewritten),
                  Money::fromDouble(c.left));
        db::Transaction tx(cn());
        EXPECT_EQ(receipts::receiptLeft(cn(), QStringLiteral("OR-1"), Money{500000}, c.rewritten),
                  Money::fromDouble(c.left));
    }
}

INSTANTIATE_TEST_SUITE_P(Db, Receipts, support::backends(), support::backendName);

} // namespace
