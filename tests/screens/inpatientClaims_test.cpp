#include "claimSteps.h"

#include <gtest/gtest.h>

// The worked in-patient claims of the demo taken through the desk as the clerk takes them: computed,
// entered, printed on Claim Form 2, transmitted, paid on the insurer's receipt and followed up on the
// payment list and the receivables report. The figures are worked out from the claim's bill lines,
// the benefit rules and the demo's schedule and case-rate rows.
namespace {

using namespace screenstest;

using InpatientClaims = ClaimDesk;

QStringList amounts(std::initializer_list<const char *> texts)
{
    QStringList out;
    for (const char *t : texts)
        out << QString::fromLatin1(t);
    return out;
}

// One claim's shares: bill, insurer and patient, each the four categories and their total.
struct Shares
{
    QStringList bill, insurer, patient;
};

// The bill, insurer and patient columns (1 to 3) of a computation grid or the entry's charges
// grid, in plain amounts: the four category rows, then the totals row.
void expectShares(const GridRows &rows, int totalsRow, const Shares &s)
{
    ASSERT_GE(rows.size(), totalsRow);
    const QList<QStringList> expected{s.bill, s.insurer, s.patient};
    for (int col = 1; col <= 3; ++col) {
        QStringList shown;
        for (int r : {1, 2, 3, 4, totalsRow})
            shown << plain(rows.value(r - 1).value(col));
        EXPECT_EQ(shown, expected.at(col - 1)) << "column " << col;
    }
}

// The first value of each field of Claim Form 2 from the first to the last.
QStringList fields(const Form2 &form, int first, int last)
{
    QStringList out;
    for (int i = first; i <= last; ++i)
        out << form.field(i);
    return out;
}

// Claim Form 2's charges: actual (30 to 34), hospital claim (35 to 39) and patient claim (40 to
// 44), nothing bought outside, then the total actual charges, field 46 and the patient's total.
void expectFormCharges(const Form2 &form, const Shares &printed, const QStringList &totals)
{
    EXPECT_EQ(fields(form, 30, 34), printed.bill.mid(0, 4) + QStringList{QStringLiteral("0.00")});
    EXPECT_EQ(fields(form, 35, 39), printed.insurer.mid(0, 4) + QStringList{QStringLiteral("0.00")});
    EXPECT_EQ(fields(form, 40, 44), printed.patient.mid(0, 4) + QStringList{QStringLiteral("0.00")});
    EXPECT_EQ(fields(form, 45, 47), totals);
}

// After the insurer's payment of the saved share on its receipt, split as the computation split it:
// the payment list shows the hospital claim billing posted ("SS", the saved share) taken whole by
// the payment with its tax, nothing left and "Fully Paid"; the receipt's row holds the payment less
// the tax; the fully paid receivables of the month of discharge (every payment counted) show the
// claim's hospital claim, the same paid and no difference.
void expectPaidInFull(const QString &id, const QString &receipt, const QStringList &split, const char *share,
                      const char *shareGrouped, const char *net, const QDate &month)
{
    const PaymentListView unpaid = paymentList(id);
    EXPECT_EQ(plain(unpaid.hospitalClaim), QString::fromLatin1(share));
    EXPECT_EQ(unpaid.status, QStringLiteral("Under Paid"));

    cashierReceipt(receipt, plain(QString::fromLatin1(share)).toDouble());
    postPayment(id, receipt, split);
    const PaymentListView paid = paymentList(id);
    EXPECT_EQ(plain(paid.hospitalClaim), QString::fromLatin1(share));
    EXPECT_EQ(plain(paid.deduction), QString::fromLatin1(share));
    EXPECT_EQ(paid.balance, QStringLiteral(" 0.00 "));
    EXPECT_EQ(paid.balanceCaption, QStringLiteral("Balance"));
    EXPECT_EQ(paid.status, QStringLiteral("Fully Paid"));
    ASSERT_EQ(paid.payments.size(), 1);
    EXPECT_EQ(paid.payments.front().value(0), receipt);
    EXPECT_EQ(plain(paid.payments.front().value(2)), QString::fromLatin1(net));

    const QStringList row = receivablesRow(id, 3, month, true);
    ASSERT_FALSE(row.isEmpty());
    EXPECT_EQ(row.front(), id);
    EXPECT_EQ(row.mid(row.size() - 3), (QStringList{QString::fromLatin1(shareGrouped),
                                                    QString::fromLatin1(shareGrouped), QStringLiteral("0.00")}));
}

// 2026040001, APPENDECTOMY, 5 days (23 to 28 November 2026), case A: the case rate picked through "...".
TEST_P(InpatientClaims, a_case_rate_admission_shows_one_set_of_figures_from_computation_to_payment)
{
    const QString id = QStringLiteral("2026040001");
    const Shares shares{// the bill: 7,500.00; 5,800.50 + 4,000.00; 2,450.00 + 780.00; 18,000.00 + 2,150.50; their sum
                        amounts({"7500.00", "9800.50", "3230.00", "20150.50", "40681.00"}),
                        // APPENDECTOMY 24,000.00 less its professional fee 7,200.00 leaves the hospital 16,800.00,
                        // split over the categories as the case rate's row gives it
                        amounts({"3000.00", "5000.00", "2800.00", "6000.00", "16800.00"}),
                        // the patient pays each bill less the insurer share; 16,800.00 + 23,881.00 = 40,681.00
                        amounts({"4500.00", "4800.50", "430.00", "14150.50", "23881.00"})};

    const GridRows computed =
        compute({screens::frmMedComputationACR, id, QStringLiteral("A"), QStringLiteral("APPENDECTOMY")});
    expectShares(computed, 5, shares);

    // The claim is entered after its computation and opens on the computed charges.
    const EntrySeen entered =
        completeEntry({screens::frmEntryACR,
                       id,
                       {{1, QStringLiteral("ACUTE APPENDICITIS"), QStringLiteral("K35.8")}},
                       QStringLiteral("K35.8"),
                       {{2, QStringLiteral("D002"), QStringLiteral("8000")}}}); // surgeon 1: SALVADOR, his fee 8,000.00
    expectShares(entered.charges, 6, shares);
    // the surgeon's share on case A for 5 days: 5 x 500.00 = 2,500.00 is above the cap of 2,000.00;
    // the patient pays the rest, 8,000.00 - 2,000.00
    EXPECT_EQ(plain(entered.doctors.value(1).value(4)), QStringLiteral("2000.00"));
    EXPECT_EQ(plain(entered.doctors.value(1).value(5)), QStringLiteral("6000.00"));
    EXPECT_TRUE(entered.closed) << messages.texts().join(QLatin1Char('\n')).toStdString();

    // Claim Form 2 prints the claim's stored charges, which the entry took from the computation; a
    // package claim's field 46 prints the package amount, APPENDECTOMY's 24,000.00, not the insurer
    // share of 16,800.00: so the form's package rule has it.
    const Form2 form = printForm2(screens::frmEntryACR, id);
    expectFormCharges(form,
                      {amounts({"7,500.00", "9,800.50", "3,230.00", "20,150.50"}),
                       amounts({"3,000.00", "5,000.00", "2,800.00", "6,000.00"}),
                       amounts({"4,500.00", "4,800.50", "430.00", "14,150.50"})},
                      amounts({"40,681.00", "24,000.00", "23,881.00"}));
    // the surgeon's actual fee, insurer's share and "Amount from Patient", as entered
    EXPECT_EQ(fields(form, 64, 66), amounts({"8,000.00", "2,000.00", "6,000.00"}));
    // no date performed was entered for the surgeon: "Date of Operation" prints empty
    EXPECT_EQ(form.field(93), QString());
    EXPECT_FALSE(form.printed.contains(QStringLiteral("12/30/1899")));
    EXPECT_EQ(form.fields.value(91), QStringList{QStringLiteral("1")}); // one diagnosis, with its code
    // case A is stored as the claim's case type "O": its box ticked, no letter printed beside the boxes
    EXPECT_EQ(form.field(52), QStringLiteral("O"));
    const qsizetype caseType = form.printed.indexOf(QStringLiteral("19. Case Type"));
    ASSERT_GE(caseType, 0);
    EXPECT_EQ(form.printed.mid(caseType + 1, 7), amounts({"A", "B", "C", "D", "X", "O", "20. RVS Code"}));
    // "First Case Rate" prints the code the clerk typed in the entry's first case-rate box
    EXPECT_EQ(form.field(194), QStringLiteral("K35.8"));
    // the claim record's age as stored: born 20 May 1979, admitted 23 November 2026
    EXPECT_EQ(form.field(21), QStringLiteral("47"));

    // The case-rate claim on a letter of its own, which counts its one row.
    const Letter letter = transmit(id, true);
    EXPECT_FALSE(letter.transmittalNum.isEmpty());
    EXPECT_EQ(letter.claimRows, QStringList{id});
    EXPECT_EQ(letter.count, QStringLiteral("1"));

    // 2 % of a package claim's four categories (and its doctors' payments, none) is withheld:
    // 16,800.00 x 0.02 = 336.00, paid 16,800.00 - 336.00 = 16,464.00
    expectPaidInFull(id, QStringLiteral("OR26001"),
                     {QStringLiteral("3000"), QStringLiteral("5000"), QStringLiteral("2800"), QStringLiteral("6000")},
                     "16800.00", "16,800.00", "16464.00", QDate(2026, 11, 1));
}

// 2010040003, dengue fever, 5 days (14 to 19 June 2010), case A on the schedule of 1 January 2010,
// membership type 1; no case rate in its era.
TEST_P(InpatientClaims, a_dated_admission_shows_one_set_of_figures_from_computation_to_payment)
{
    const QString id = QStringLiteral("2010040003");
    const Shares shares{// the bill: 4,000.00; 3,850.50; 980.00 + 560.00; 6,500.00; their sum
                        amounts({"4000.00", "3850.50", "1540.00", "6500.00", "15890.50"}),
                        // each insurer share is the lesser of its ceiling and the bill: room and board 5 days x
                        // 330.00; drugs the ceiling 2,970.00; X-ray/lab/others their bill (below 1,650.00); O.R.
                        // band 1 (no relative value) 1,320.00
                        amounts({"1650.00", "2970.00", "1540.00", "1320.00", "7480.00"}),
                        // the patient pays the rest of each bill; 7,480.00 + 8,410.50 = 15,890.50
                        amounts({"2350.00", "880.50", "0.00", "5180.00", "8410.50"})};

    expectShares(compute({screens::frmMedComputationNew, id, QStringLiteral("A"), {}}), 5, shares);

    const EntrySeen entered =
        completeEntry({screens::frmEntry,
                       id,
                       {{1, QStringLiteral("DENGUE FEVER WITHOUT WARNING SIGNS"), QStringLiteral("A90")}},
                       QString(),
                       {{2, QStringLiteral("D002"), QStringLiteral("5000")}}}); // surgeon 1: SALVADOR, his fee 5,000.00
    expectShares(entered.charges, 6, shares);
    // case A, 5 days: 5 x 500.00 = 2,500.00 is above the cap of 2,000.00; the patient pays 3,000.00
    EXPECT_EQ(plain(entered.doctors.value(1).value(4)), QStringLiteral("2000.00"));
    EXPECT_EQ(plain(entered.doctors.value(1).value(5)), QStringLiteral("3000.00"));
    EXPECT_TRUE(entered.closed) << messages.texts().join(QLatin1Char('\n')).toStdString();

    // no package: field 46 is the hospital claim's sum
    const Form2 form = printForm2(screens::frmEntry, id);
    expectFormCharges(form,
                      {amounts({"4,000.00", "3,850.50", "1,540.00", "6,500.00"}),
                       amounts({"1,650.00", "2,970.00", "1,540.00", "1,320.00"}),
                       amounts({"2,350.00", "880.50", "0.00", "5,180.00"})},
                      amounts({"15,890.50", "7,480.00", "8,410.50"}));
    EXPECT_EQ(fields(form, 64, 66), amounts({"5,000.00", "2,000.00", "3,000.00"})); // the surgeon, as entered
    EXPECT_EQ(form.field(93), QString()); // no date performed: "Date of Operation" empty
    EXPECT_EQ(form.fields.value(91), QStringList{QStringLiteral("1")});
    EXPECT_EQ(form.field(28), QStringLiteral("5")); // 14 to 19 June
    // the claim record's age as stored: born 14 July 1962, admitted 14 June 2010
    EXPECT_EQ(form.field(21), QStringLiteral("47"));

    // Today the demo's fee-for-service claims stand under two transmittal numbers, so the clerk
    // dates this run yesterday; it takes the claim the demo holds for the next transmittal,
    // 2026001001, with this one, and the letter counts its two rows.
    const Letter letter = transmit(id, false, QDate::currentDate().addDays(-1));
    EXPECT_FALSE(letter.transmittalNum.isEmpty());
    EXPECT_EQ(letter.claimRows.size(), 2);
    EXPECT_TRUE(letter.claimRows.contains(id));
    EXPECT_TRUE(letter.claimRows.contains(QStringLiteral("2026001001")));
    EXPECT_EQ(letter.count, QStringLiteral("2"));

    // 2 % of the four categories is withheld: 7,480.00 x 0.02 = 149.60, paid 7,330.40
    expectPaidInFull(id, QStringLiteral("OR10003"),
                     {QStringLiteral("1650"), QStringLiteral("2970"), QStringLiteral("1540"), QStringLiteral("1320")},
                     "7480.00", "7,480.00", "7330.40", QDate(2010, 6, 1));
}

// 2009040005, acute cholecystitis, 4 days (16 to 20 February 2009), case A on the earliest rates;
// the entry of its era computes no doctor's shares, so the clerk types them.
TEST_P(InpatientClaims, an_earliest_admission_shows_one_set_of_figures_from_computation_to_payment)
{
    const QString id = QStringLiteral("2009040005");
    const Shares shares{// the bill: 3,200.00; 2,450.75; 980.00 + 560.00; 3,800.00 + 950.50; their sum
                        amounts({"3200.00", "2450.75", "1540.00", "4750.50", "11941.25"}),
                        // room and board 4 days x 300.00; drugs their bill (below 2,700.00); X-ray/lab/others their
                        // bill (below 1,600.00); O.R. list item 1 of membership type 1, 1,200.00
                        amounts({"1200.00", "2450.75", "1540.00", "1200.00", "6390.75"}),
                        // 6,390.75 + 5,550.50 = 11,941.25
                        amounts({"2000.00", "0.00", "0.00", "3550.50", "5550.50"})};

    expectShares(compute({screens::frmMedComputation, id, QStringLiteral("A"), {}}), 5, shares);

    const EntrySeen entered = completeEntry(
        {screens::frmOldEntry,
         id,
         {{1, QStringLiteral("ACUTE CALCULOUS CHOLECYSTITIS"), QStringLiteral("K80.0")}},
         QString(),
         {{2, QStringLiteral("D002"), QStringLiteral("5000"), QStringLiteral("1500"), QStringLiteral("3500")}}});
    expectShares(entered.charges, 6, shares);
    EXPECT_TRUE(entered.closed) << messages.texts().join(QLatin1Char('\n')).toStdString();

    const Form2 form = printForm2(screens::frmOldEntry, id);
    expectFormCharges(form,
                      {amounts({"3,200.00", "2,450.75", "1,540.00", "4,750.50"}),
                       amounts({"1,200.00", "2,450.75", "1,540.00", "1,200.00"}),
                       amounts({"2,000.00", "0.00", "0.00", "3,550.50"})},
                      amounts({"11,941.25", "6,390.75", "5,550.50"}));
    EXPECT_EQ(fields(form, 64, 66), amounts({"5,000.00", "1,500.00", "3,500.00"})); // the surgeon, as typed
    EXPECT_EQ(form.field(93), QString());
    EXPECT_EQ(form.fields.value(91), QStringList{QStringLiteral("1")});
    EXPECT_EQ(form.field(28), QStringLiteral("4")); // 16 to 20 February
    // the claim record's age as stored: born 8 December 1951, admitted 16 February 2009
    EXPECT_EQ(form.field(21), QStringLiteral("57"));

    // as for the dated claim: a run of its own yesterday, with the claim the demo holds
    const Letter letter = transmit(id, false, QDate::currentDate().addDays(-1));
    EXPECT_EQ(letter.claimRows.size(), 2);
    EXPECT_TRUE(letter.claimRows.contains(id));
    EXPECT_EQ(letter.count, QStringLiteral("2"));

    // 6,390.75 x 0.02 = 127.815, to the cent 127.82; paid 6,390.75 - 127.82 = 6,262.93
    expectPaidInFull(
        id, QStringLiteral("OR09005"),
        {QStringLiteral("1200"), QStringLiteral("2450.75"), QStringLiteral("1540"), QStringLiteral("1200")}, "6390.75",
        "6,390.75", "6262.93", QDate(2009, 2, 1));
}

INSTANTIATE_TEST_SUITE_P(Db, InpatientClaims, support::backends(), support::backendName);

} // namespace
