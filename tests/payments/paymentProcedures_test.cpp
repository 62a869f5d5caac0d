/*
 * Calls the payment procedures by name, as the screens' data layer does, and checks the rows they
 * leave or return. The tests cover deleting, editing, assigning receipts, inserting, denial and
 * refund, and the receipt listing. Payments are told apart by claim, receipt and PaymentOrder, and
 * several tests store near-identical rows to prove that just the intended one is touched.
 * Arguments are positional and often text, so their order and date format matter.
 */
#include "paymentFixture.h"

#include <gtest/gtest.h>

namespace {

using paymenttest::PaymentTest;

// Adds nothing to the fixture; it gives these tests a suite name of their own to instantiate over
// the backends.
class PaymentProcedures : public PaymentTest
{
};

TEST_P(PaymentProcedures, delete_with_an_order_removes_that_one_payment)
{
    payment(QStringLiteral("OR1"), 1, 500);
    payment(QStringLiteral("OR1"), 2, 500);
    payment(QStringLiteral("OR2"), 3, 700);
    // The claim number is padded with spaces and must still match. Orders 1 and 2 share receipt
    // and amount, so only the order tells them apart.
    cn().Call(QStringLiteral("Medic_DeletePayments"),
              {QStringLiteral(" 1001 "), QStringLiteral("OR1"), QStringLiteral("2")});
    EXPECT_EQ(db().count(QStringLiteral("tbMedPayment")), 2);
    EXPECT_EQ(db().count(QStringLiteral("tbMedPayment"), QStringLiteral("PaymentOrder = 2")), 0);
    // With the order left out, the remaining OR1 payment goes and OR2 stays.
    cn().Call(QStringLiteral("Medic_DeletePayments"), {QStringLiteral("1001"), QStringLiteral("OR1")});
    EXPECT_EQ(db().count(QStringLiteral("tbMedPayment")), 1) << "without an order: the receipt's payments";
}

TEST_P(PaymentProcedures, edit_changes_only_the_payment_of_that_order)
{
    payment(QStringLiteral("OR1"), 1, 500);
    payment(QStringLiteral("OR1"), 2, 500);
    // The new receipt, OR9, comes before the old one, OR1, which finds the payment together with
    // the claim and the final argument, the order.
    cn().Call(QStringLiteral("Medic_EditPayment"),
              {QStringLiteral("1001"), QStringLiteral("480.00"), QDate(2024, 6, 1), QStringLiteral("OR9"),
               QStringLiteral("OR1"), QStringLiteral("CLERK"), QStringLiteral("2")});
    EXPECT_EQ(text(QStringLiteral("SELECT ORNumber FROM tbMedPayment WHERE PaymentOrder = 1")), QStringLiteral("OR1"));
    EXPECT_EQ(text(QStringLiteral("SELECT ORNumber FROM tbMedPayment WHERE PaymentOrder = 2")), QStringLiteral("OR9"));
    EXPECT_DOUBLE_EQ(
        db::toDouble(db().scalar(QStringLiteral("SELECT Amount FROM tbMedPayment WHERE PaymentOrder = 2"))), 480.0);
    // Order 7 does not exist, so the call must throw instead of changing nothing in silence.
    EXPECT_THROW(cn().Call(QStringLiteral("Medic_EditPayment"),
                           {QStringLiteral("1001"), 1, QDate(2024, 6, 1), QStringLiteral("OR9"), QStringLiteral("OR1"),
                            QStringLiteral("CLERK"), QStringLiteral("7")}),
                 db::Error)
        << "a payment that is not there is no success";
}

TEST_P(PaymentProcedures, update_all_gives_the_receipt_only_to_that_days_payments_without_one)
{
    payment(QString(), 1, 100, 0, 0, QStringLiteral("1001"), QDate(2024, 5, 6));
    payment(QStringLiteral("OR7"), 2, 100, 0, 0, QStringLiteral("1001"), QDate(2024, 5, 6));
    payment(QString(), 3, 100, 0, 0, QStringLiteral("1001"), QDate(2024, 5, 7));
    // The date text is month first, so this means 6 May. Payment 1 qualifies, payment 2 already
    // has a receipt and payment 3 is a day later.
    cn().Call(QStringLiteral("Medic_UpdateAllPaymentsWithOR"), {QStringLiteral("05/06/2024"), QStringLiteral("OR8")});
    EXPECT_EQ(text(QStringLiteral("SELECT ORNumber FROM tbMedPayment WHERE PaymentOrder = 1")), QStringLiteral("OR8"));
    EXPECT_EQ(text(QStringLiteral("SELECT ORNumber FROM tbMedPayment WHERE PaymentOrder = 2")), QStringLiteral("OR7"));
    EXPECT_EQ(text(QStringLiteral("SELECT ORNumber FROM tbMedPayment WHERE PaymentOrder = 3")), QString());
}

TEST_P(PaymentProcedures, a_claim_payment_added_in_a_rolled_back_save_leaves_nothing)
{
    payment(QStringLiteral("OR1"), 1, 500);
    {
        // The transaction is never committed, so leaving this block rolls the added payment back.
        // Add returns 2, the order after the existing payment.
        db::Transaction tx(cn());
        EXPECT_EQ(ClaimInfo::instance().Payments().Add(QStringLiteral("1001"), 500, QDate(2024, 6, 1),
                                                       QStringLiteral("OR2"), QStringLiteral("CLERK")),
                  2);
    }
    EXPECT_EQ(db().count(QStringLiteral("tbMedPayment")), 1);
    // Order 2 is given out again, which shows that the rolled-back payment did not use up its
    // number.
    const db::Recordset r = cn().Call(QStringLiteral("Medic_InsertPayment"),
                                      {QStringLiteral("1001"), QStringLiteral("980.00"), QStringLiteral("06/01/2024"),
                                       QStringLiteral("OR2"), QStringLiteral("CLERK"), QStringLiteral("20.00")});
    EXPECT_EQ(db::toInt(r.Fields(QStringLiteral("PaymentOrder"))), 2);
}

TEST_P(PaymentProcedures, denial_and_refund_are_stored_on_the_claim)
{
    cn().Call(QStringLiteral("Medic_UpdatePaymentDenied"),
              {QStringLiteral("1001"), QStringLiteral("1"), QString(), QStringLiteral("CLERK")});
    cn().Call(QStringLiteral("Medic_UpdatePaymentRefund"),
              {QStringLiteral("1001"), 1, QStringLiteral("06/10/2024"), QStringLiteral("200.00"),
               QStringLiteral("CV-1"), QStringLiteral("DM-1"), QStringLiteral("0")});
    // The claim is loaded again after both calls, so the flags below come from the stored row and
    // not from an earlier state of the shared object.
    ASSERT_TRUE(ClaimInfo::instance().Load(QStringLiteral("1001")));
    EXPECT_TRUE(ClaimInfo::instance().Denied);
    EXPECT_TRUE(ClaimInfo::instance().Refunded);
    EXPECT_EQ(ClaimInfo::instance().RefundDate, QDate(2024, 6, 10));
    EXPECT_DOUBLE_EQ(db::toDouble(db().scalar(QStringLiteral("SELECT TotalRefunded FROM tbMedPatient"))), 200.0);
}

TEST_P(PaymentProcedures, the_receipt_list_shows_each_payments_claim_days_and_status)
{
    support::rows::Claim discharged;
    discharged.idNum = QStringLiteral("1002");
    // The spaces around the last name must not reach the list, which shows "REYES, ANA".
    discharged.lastName = QStringLiteral(" REYES ");
    discharged.firstName = QStringLiteral("ANA");
    discharged.discharged = QDateTime(QDate(2014, 3, 5), QTime(14, 30));
    support::rows::add(cn(), discharged);
    // Claimed amounts for 1001 and 1002 only; 1003 gets neither a claim row nor a patient, to see
    // how the list copes with a payment that has nothing behind it.
    for (const auto &[idNum, claim] : {std::pair{"1001", 1000.0}, std::pair{"1002", 500.0}})
        cn().Execute(QStringLiteral("INSERT INTO tbMedClaim (IDNum, HospitalRoomBoard, HospitalDrug) VALUES (?, ?, 0)"),
                     QVariantList{QString::fromLatin1(idNum), claim});
    // Tax counts towards the status: 980 + 20 equals the 1000 claimed, hence Fully Paid, while the
    // amount column shows 980.00.
    payment(QStringLiteral("OR5"), 1, 980, 20, 0, QStringLiteral("1001"), QDate(2024, 5, 6));
    payment(QStringLiteral("OR5"), 1, 100, 0, 0, QStringLiteral("1002"), QDate(2024, 12, 31));
    payment(QStringLiteral("OR5"), 1, 50.5, 0, 0, QStringLiteral("1003"));
    // Claim 1002 reaches 100 + 300 = 400 of 500 and stays Under Paid, though the list shows just
    // the 100.00 of the receipt asked for.
    payment(QStringLiteral("OR6"), 2, 300, 0, 0, QStringLiteral("1002")); // counts for the status only
    // A day stored without its time, and a payment without a date.
    cn().Execute(QStringLiteral("UPDATE tbMedPayment SET DatePaid = '2024-05-07' WHERE IDNum = '1001'"));
    cn().Execute(QStringLiteral("UPDATE tbMedPayment SET DatePaid = NULL WHERE IDNum = '1003'"));

    const db::Recordset r = cn().Call(QStringLiteral("Medic_LoadListORPayment"), {QStringLiteral("OR5"), QString()});
    // A claim without a discharge leaves the range open after the dash. For 1003 the name and days
    // are blank and the claim counts as 0.00, so 50.50 makes it Over Paid.
    const std::vector<QStringList> expected = {
        {"1001", "DELA CRUZ, JUAN", "03/01/2014-", "05/07/2024", "980.00", "1000.00", "Fully Paid", "1"},
        {"1002", "REYES, ANA", "03/01/2014-03/05/2014", "12/31/2024", "100.00", "500.00", "Under Paid", "1"},
        {"1003", "", "-", "", "50.50", "0.00", "Over Paid", "1"},
    };
    // Must stop the test on a mismatch, since the loop below indexes the expected rows by the
    // returned row number.
    ASSERT_EQ(r.rowCount(), int(expected.size()));
    for (int row = 0; row < r.rowCount(); ++row) {
        QStringList shown;
        for (const QVariant &v : r.row(row))
            shown << db::Recordset::toText(v);
        EXPECT_EQ(shown, expected[size_t(row)]) << "row " << row;
    }
    // Three payments carry OR5, yet one row comes back, with the date of claim 1001.
    const db::Recordset first = cn().Call(QStringLiteral("Medic_ValidateORPayment"), {QStringLiteral("OR5")});
    ASSERT_EQ(first.rowCount(), 1);
    EXPECT_EQ(db::toDate(first.Fields(QStringLiteral("DatePaid"))), QDate(2024, 5, 7));
}

INSTANTIATE_TEST_SUITE_P(Db, PaymentProcedures, support::backends(), support::backendName);

} // namespace
