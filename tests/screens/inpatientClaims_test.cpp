#include "claimSteps.h"

#include <gtest/gtest.h>

// The worked in-patient claims of the demo taken through the desk as the clerk takes them: computed,
// entered, printed on Claim Form 2, transmitted, paid on the insurer's receipt and followed up on the
// payment list and the receivables report. The figures are worked out from the claim's bill lines,
// the benefit rules and the demo's schedule and case-rate rows.
namespace {

using namespace screenstest;

using InpatientClaims = ClaimDesk;

// The plain amounts of one column of grid rows, from the first row to the last (counted from 1).
QStringList column(const GridRows &rows, int col, int first, int last)
{
    QStringList out;
    for (int r = first; r <= last; ++r)
        out << plain(rows.value(r - 1).value(col));
    return out;
}

QStringList amounts(std::initializer_list<const char *> texts)
{
    QStringList out;
    for (const char *t : texts)
        out << QString::fromLatin1(t);
    return out;
}

// 2026040001, APPENDECTOMY, 5 days, case A: the case rate picked through "...".
TEST_P(InpatientClaims, a_case_rate_admission_shows_one_set_of_figures_from_computation_to_payment)
{
    const QString id = QStringLiteral("2026040001");

    // Computation: the bill per category, summed from the admission's bill lines.
    const GridRows computed =
        compute({screens::frmMedComputationACR, id, QStringLiteral("A"), QStringLiteral("APPENDECTOMY")});
    ASSERT_EQ(computed.size(), 5);
    // 7,500.00; 5,800.50 + 4,000.00; 2,450.00 + 780.00; 18,000.00 + 2,150.50; their sum
    EXPECT_EQ(column(computed, 1, 1, 5), amounts({"7500.00", "9800.50", "3230.00", "20150.50", "40681.00"}));
    // APPENDECTOMY 24,000.00 less its professional fee 7,200.00 leaves the hospital 16,800.00, split
    // over the categories as the case rate's row gives it
    EXPECT_EQ(column(computed, 2, 1, 5), amounts({"3000.00", "5000.00", "2800.00", "6000.00", "16800.00"}));
    // the patient pays each category's bill less the insurer share: 7,500.00 - 3,000.00, ...;
    // 16,800.00 + 23,881.00 = 40,681.00, the bill
    EXPECT_EQ(column(computed, 3, 1, 5), amounts({"4500.00", "4800.50", "430.00", "14150.50", "23881.00"}));

    // Entry: the claim is entered after its computation and opens on the computed charges.
    const EntrySeen entered =
        completeEntry({screens::frmEntryACR,
                       id,
                       {{1, QStringLiteral("ACUTE APPENDICITIS"), QStringLiteral("K35.8")}},
                       QStringLiteral("K35.8"),
                       {{2, QStringLiteral("D002"), QStringLiteral("8000")}}}); // surgeon 1: SALVADOR, his fee 8,000.00
    ASSERT_GE(entered.charges.size(), 6);
    // actual, insurer and patient charges of the saved computation, row by row, and their totals
    EXPECT_EQ(column(entered.charges, 1, 1, 4), amounts({"7500.00", "9800.50", "3230.00", "20150.50"}));
    EXPECT_EQ(column(entered.charges, 2, 1, 4), amounts({"3000.00", "5000.00", "2800.00", "6000.00"}));
    EXPECT_EQ(column(entered.charges, 3, 1, 4), amounts({"4500.00", "4800.50", "430.00", "14150.50"}));
    EXPECT_EQ(entered.charges.value(5).mid(1, 3), amounts({"40681.00", "16800.00", "23881.00"}));
    // the surgeon's fee on case A for 5 days: 5 x 500.00 = 2,500.00 is above the cap of 2,000.00
    EXPECT_EQ(plain(entered.doctors.value(1).value(4)), QStringLiteral("2000.00"));
    EXPECT_TRUE(entered.closed) << messages.texts().join(QLatin1Char('\n')).toStdString();

    // Claim Form 2 prints the claim's stored charges, which the entry took from the computation.
    const Form2 form = printForm2(screens::frmEntryACR, id);
    // actual charges, room and board to bought outside (nothing bought outside)
    EXPECT_EQ((QStringList{form.field(30), form.field(31), form.field(32), form.field(33), form.field(34)}),
              amounts({"7,500.00", "9,800.50", "3,230.00", "20,150.50", "0.00"}));
    // the hospital claim: the insurer shares
    EXPECT_EQ((QStringList{form.field(35), form.field(36), form.field(37), form.field(38), form.field(39)}),
              amounts({"3,000.00", "5,000.00", "2,800.00", "6,000.00", "0.00"}));
    // the patient claim
    EXPECT_EQ((QStringList{form.field(40), form.field(41), form.field(42), form.field(43), form.field(44)}),
              amounts({"4,500.00", "4,800.50", "430.00", "14,150.50", "0.00"}));
    EXPECT_EQ(form.field(45), QStringLiteral("40,681.00")); // the total of the actual charges
    // a package claim's field 46 prints the package amount, APPENDECTOMY's 24,000.00, not the
    // insurer share of 16,800.00: so the form's package rule has it
    EXPECT_EQ(form.field(46), QStringLiteral("24,000.00"));
    EXPECT_EQ(form.field(47), QStringLiteral("23,881.00")); // the patient claim's total
    // the surgeon: actual fee and the insurer's share as entered
    EXPECT_EQ(form.field(64), QStringLiteral("8,000.00"));
    EXPECT_EQ(form.field(65), QStringLiteral("2,000.00"));
    EXPECT_EQ(form.field(52), QStringLiteral("O")); // case A is stored as the claim's case type "O"
    // "First Case Rate" prints the code the clerk typed in the entry's first case-rate box
    EXPECT_EQ(form.field(194), QStringLiteral("K35.8"));
    // the claim record's age as stored: born 20 May 1979, admitted 23 November 2026
    EXPECT_EQ(form.field(21), QStringLiteral("47"));

    // Transmittal: the case-rate claim on a letter of its own.
    const Letter letter = transmit(id, true);
    EXPECT_FALSE(letter.transmittalNum.isEmpty());
    EXPECT_EQ(letter.claimRows, QStringList{id}); // the letter's one row is the claim
    EXPECT_EQ(letter.count, QStringLiteral("1")); // and it counts that one row

    // Payments: billing posted the hospital's claim on the insurer ("SS") of the saved share.
    const PaymentListView unpaid = paymentList(id);
    EXPECT_EQ(plain(unpaid.hospitalClaim), QStringLiteral("16800.00"));
    EXPECT_EQ(unpaid.status, QStringLiteral("Under Paid"));
    // The insurer pays the saved share, 16,800.00, on its receipt, split as the computation split it.
    cashierReceipt(QStringLiteral("OR26001"), 16800.00);
    postPayment(id, QStringLiteral("OR26001"),
                {QStringLiteral("3000"), QStringLiteral("5000"), QStringLiteral("2800"), QStringLiteral("6000")});
    const PaymentListView paid = paymentList(id);
    EXPECT_EQ(plain(paid.hospitalClaim), QStringLiteral("16800.00")); // the "SS" line of the saved share
    // the deduction is the payment with its tax withheld: 16,464.00 + 336.00
    EXPECT_EQ(plain(paid.deduction), QStringLiteral("16800.00"));
    EXPECT_EQ(paid.balance, QStringLiteral(" 0.00 ")); // nothing left: the status's own text
    EXPECT_EQ(paid.balanceCaption, QStringLiteral("Balance"));
    EXPECT_EQ(paid.status, QStringLiteral("Fully Paid"));
    ASSERT_EQ(paid.payments.size(), 1);
    // the payment is the four categories less the tax of 2 % on a package claim:
    // 16,800.00 x 0.02 = 336.00, 16,800.00 - 336.00 = 16,464.00
    EXPECT_EQ(paid.payments.front().value(0), QStringLiteral("OR26001"));
    EXPECT_EQ(plain(paid.payments.front().value(2)), QStringLiteral("16464.00"));

    // The fully paid receivables of November 2026 (discharged 28 November), every payment counted:
    // the claim's hospital claim (the insurer shares the entry stored), what was paid with its tax,
    // and no difference.
    const QStringList row = receivablesRow(id, 3, QDate(2026, 11, 1), true);
    ASSERT_FALSE(row.isEmpty());
    EXPECT_EQ(row.front(), id);
    EXPECT_EQ(row.mid(row.size() - 3), amounts({"16,800.00", "16,800.00", "0.00"}));
}

INSTANTIATE_TEST_SUITE_P(Db, InpatientClaims, support::backends(), support::backendName);

} // namespace
