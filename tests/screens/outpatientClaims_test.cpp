#include "claimSteps.h"

#include "platform/db/connection.h"
#include "platform/db/recordset.h"

#include <gtest/gtest.h>

// The worked out-patient visits of the demo taken through the desk as the clerk takes them: computed,
// entered, printed on Claim Form 2, transmitted, paid on the insurer's receipt and followed up on the
// payment list and the receivables report. The figures are worked out from the visit's bill lines, the
// benefit rules and the demo's schedules and case-rate rows. An out-patient grid has no room and
// board row: Drugs, Xray/Lab/Others, O.R. and the totals.
namespace {

using namespace screenstest;

using OutpatientClaims = ClaimDesk;

// The demo's fee-for-service claims transmitted today already carry two transmittal numbers, so a
// fee-for-service run of today hands its claims to the batch screen instead of printing the letter;
// the clerk dates these letters the day before.
QDate yesterday()
{
    return QDate::currentDate().addDays(-1);
}

// 2026040002B, a cataract operation as day surgery: the first case rate picked through "...".
TEST_P(OutpatientClaims, a_case_rate_visit_shows_one_set_of_figures_from_computation_to_payment)
{
    const QString id = QStringLiteral("2026040002B");

    const GridRows computed =
        compute({screens::frmMedComputationOPACR, id, QStringLiteral("A"), QStringLiteral("CATARACT SURGERY")});
    ASSERT_EQ(computed.size(), 4);
    // the bill: 2,650.00 + 1,350.00; 1,800.00 + 1,200.00; 11,500.00 + 1,500.00; their sum
    EXPECT_EQ(amountsOf(computed, 1, 1, 4), textsOf({"4000.00", "3000.00", "13000.00", "20000.00"}));
    // CATARACT SURGERY 16,000.00 less its professional fee 5,600.00 leaves the hospital 10,400.00,
    // not above the bill of 20,000.00, so it is spread by the bill's shares 0.20, 0.15 and 0.65
    EXPECT_EQ(amountsOf(computed, 2, 1, 4), textsOf({"2080.00", "1560.00", "6760.00", "10400.00"}));
    // the patient pays each bill less the insurer share; 10,400.00 + 9,600.00 = 20,000.00, the bill
    EXPECT_EQ(amountsOf(computed, 3, 1, 4), textsOf({"1920.00", "1440.00", "6240.00", "9600.00"}));
    // the spread writes each share into "Actual" too, so the column reads as the insurer's
    EXPECT_EQ(amountsOf(computed, 4, 1, 4), textsOf({"2080.00", "1560.00", "6760.00", "10400.00"}));

    // Entry: the visit is entered after its computation and opens on the computed charges.
    const EntrySeen entered =
        completeEntry({screens::frmEntryACR,
                       id,
                       {{1, QStringLiteral("SENILE CATARACT, LEFT EYE"), QStringLiteral("H25.9")}},
                       QStringLiteral("H25.9"),
                       {{2, QStringLiteral("D002"), QStringLiteral("5600")}}, // surgeon 1: the case rate's fee
                       QStringLiteral("0")}); // a visit of one day: the days box opens empty and Save wants it
    // the charges of the saved computation (no room and board on a visit) and their totals
    expectEntryCharges(entered.charges, {textsOf({"0.00", "4000.00", "3000.00", "13000.00"}),
                                         textsOf({"0.00", "2080.00", "1560.00", "6760.00"}),
                                         textsOf({"0.00", "1920.00", "1440.00", "6240.00"}),
                                         textsOf({"20000.00", "10400.00", "9600.00"})});
    EXPECT_TRUE(entered.closed) << messages.texts().join(QLatin1Char('\n')).toStdString();

    // Claim Form 2 prints the claim's stored charges, which the entry took from the computation,
    // nothing bought outside; a package claim's field 46 prints the package amount, CATARACT
    // SURGERY's 16,000.00 with its professional fee, not the insurer share of 10,400.00: so the
    // form's package rule has it.
    const Form2 form = printForm2(screens::frmEntryACR, id);
    expectForm2Charges(form, {textsOf({"0.00", "4,000.00", "3,000.00", "13,000.00", "0.00"}),
                              textsOf({"0.00", "2,080.00", "1,560.00", "6,760.00", "0.00"}),
                              textsOf({"0.00", "1,920.00", "1,440.00", "6,240.00", "0.00"}),
                              textsOf({"20,000.00", "16,000.00", "9,600.00"})});
    // "First Case Rate" prints the code the clerk typed in the entry's first case-rate box
    EXPECT_EQ(form.field(194), QStringLiteral("H25.9"));
    // case A, computed and stored as "O": the form's four boxes A to D, A ticked
    EXPECT_EQ(form.field(52), QStringLiteral("O"));
    EXPECT_EQ(caseTypeBoxes(form), textsOf({"X", "A", "B", "C", "D"}));

    // Transmitted on a letter that lists the visit and counts the rows it lists; paid in full.
    expectTransmittedAndPaid(id, {.caseRate = true,
                                  .receipt = QStringLiteral("OR26002"),
                                  // the insurer's payment of the saved share, split as the computation split it
                                  .categories = textsOf({"0", "2080", "1560", "6760"}),
                                  // the fully paid receivables of December 2026, the month of the visit
                                  .month = QDate(2026, 12, 1),
                                  // billing's "SS" line of the saved share
                                  .hospitalClaim = QStringLiteral("10400.00"),
                                  // the payment with its tax withheld: 10,192.00 + 208.00
                                  .deduction = QStringLiteral("10400.00"),
                                  // the categories less the tax of 2 % on a package claim (no doctors' payments):
                                  // 10,400.00 x 0.02 = 208.00, 10,400.00 - 208.00 = 10,192.00
                                  .payment = QStringLiteral("10192.00"),
                                  // the hospital claim the entry stored, what was paid with its tax, no difference
                                  .receivable = textsOf({"10,400.00", "10,400.00", "0.00"})});
}

// 2024010001B with APPENDECTOMY (package 5) chosen from the first slot's list: the package allows
// slashing, so Save waits until the clerk has activated the slashing screen and closed it, nothing
// slashed. A case rate pays its own shares whatever the bill's charges: its hospital part, 24,000.00
// less its professional fee 7,200.00 = 16,800.00, is above the visit's bill of 2,270.50 + 1,130.00 +
// 5,165.25 = 8,565.75, so the package's stored drugs, others and O.R. amounts stand, 5,000.00 +
// 2,800.00 + 6,000.00 = 13,800.00, and slashing's hand-back caps none of them at the bill.
TEST_P(OutpatientClaims, a_case_rate_chosen_from_the_list_keeps_its_shares_through_slashing)
{
    const QString id = QStringLiteral("2024010001B");
    QStringList shown;
    Computation c{screens::frmMedComputationOPACR, id, QStringLiteral("A"), QStringLiteral("APPENDECTOMY")};
    c.caseRateFromList = true;
    const GridRows computed = compute(c, &shown);
    EXPECT_TRUE(shown.contains(QStringLiteral("frmSlashing"))) << shown.join(' ').toStdString();
    ASSERT_EQ(computed.size(), 4);
    EXPECT_EQ(amountsOf(computed, 2, 1, 4), textsOf({"5000.00", "2800.00", "6000.00", "13800.00"}));
    const db::Recordset saved = cn().Open(
        QStringLiteral("SELECT PackageID, MedDrug, MedOthers, MedOR FROM Solvanta.tbMedActual WHERE IDNum = ?"), {id});
    ASSERT_FALSE(saved.Eof());
    EXPECT_EQ(saved.text(QStringLiteral("PackageID")), QStringLiteral("5"));
    EXPECT_EQ(db::toDouble(saved.Fields(QStringLiteral("MedDrug"))), 5000.0);
    EXPECT_EQ(db::toDouble(saved.Fields(QStringLiteral("MedOthers"))), 2800.0);
    EXPECT_EQ(db::toDouble(saved.Fields(QStringLiteral("MedOR"))), 6000.0);
}

// 2010040004B, a visit for a urinary tract infection on the schedule of 1 January 2010, case A.
TEST_P(OutpatientClaims, a_dated_visit_shows_one_set_of_figures_from_computation_to_payment)
{
    const QString id = QStringLiteral("2010040004B");

    const GridRows computed = compute({screens::frmMedComputationOPNew, id, QStringLiteral("A"), QString()});
    ASSERT_EQ(computed.size(), 4);
    // the bill: drugs 2,450.75; X-ray/lab/others 1,200.00 + 650.00; no O.R.; their sum
    EXPECT_EQ(amountsOf(computed, 1, 1, 4), textsOf({"2450.75", "1850.00", "0.00", "4300.75"}));
    // case A ceilings of membership type 1: drugs 2,970.00 above its bill, so the bill 2,450.75;
    // X-ray/lab/others 1,650.00 below its bill
    EXPECT_EQ(amountsOf(computed, 2, 1, 2), textsOf({"2450.75", "1650.00"}));
    // O.R.: the visit has no relative value, and the O.R. rate of an empty one may be no amount at
    // all; either way the insurer pays nothing for it
    EXPECT_EQ(plain(computed.value(2).value(2)).toDouble(), 0.0) << computed.value(2).value(2).toStdString();
    EXPECT_EQ(plain(computed.value(3).value(2)), QStringLiteral("4100.75")); // 2,450.75 + 1,650.00
    // each bill less the insurer share; 4,100.75 + 200.00 = 4,300.75, the bill
    EXPECT_EQ(amountsOf(computed, 3, 1, 4), textsOf({"0.00", "200.00", "0.00", "200.00"}));

    const EntrySeen entered = completeEntry({screens::frmEntry,
                                             id,
                                             {{1, QStringLiteral("URINARY TRACT INFECTION"), QStringLiteral("N39.0")}},
                                             QString(),
                                             {{1, QStringLiteral("D003"), QStringLiteral("500")}}, // physician 1
                                             QStringLiteral("0")});
    // the charges of the saved computation and their totals
    expectEntryCharges(entered.charges,
                       {textsOf({"0.00", "2450.75", "1850.00", "0.00"}),
                        textsOf({"0.00", "2450.75", "1650.00", "0.00"}), textsOf({"0.00", "0.00", "200.00", "0.00"}),
                        textsOf({"4300.75", "4100.75", "200.00"})});
    EXPECT_TRUE(entered.closed) << messages.texts().join(QLatin1Char('\n')).toStdString();

    // Claim Form 2 prints the stored charges, nothing bought outside; without a case-rate package
    // field 46 is the hospital claim's total.
    const Form2 form = printForm2(screens::frmEntry, id);
    expectForm2Charges(form, {textsOf({"0.00", "2,450.75", "1,850.00", "0.00", "0.00"}),
                              textsOf({"0.00", "2,450.75", "1,650.00", "0.00", "0.00"}),
                              textsOf({"0.00", "0.00", "200.00", "0.00", "0.00"}),
                              textsOf({"4,300.75", "4,100.75", "200.00"})});

    // Transmitted under "Fee For Service" with the claims held for it, on a letter that lists the
    // visit and counts the rows it lists; paid in full.
    expectTransmittedAndPaid(id, {.caseRate = false,
                                  .transmitted = yesterday(),
                                  .receipt = QStringLiteral("OR10004"),
                                  // the insurer's payment of the saved share, split as the computation split it
                                  .categories = textsOf({"0", "2450.75", "1650", "0"}),
                                  // the fully paid receivables of August 2010, the month of the visit
                                  .month = QDate(2010, 8, 1),
                                  // billing's "SS" line of the saved share
                                  .hospitalClaim = QStringLiteral("4100.75"),
                                  // the payment with its tax withheld: 4,018.73 + 82.02
                                  .deduction = QStringLiteral("4100.75"),
                                  // the categories less the tax of 2 %: 4,100.75 x 0.02 = 82.015, an exact
                                  // half that goes to the even cent, 82.02; 4,100.75 - 82.02 = 4,018.73
                                  .payment = QStringLiteral("4018.73"),
                                  // the hospital claim the entry stored, what was paid with its tax, no difference
                                  .receivable = textsOf({"4,100.75", "4,100.75", "0.00"})});
}

// 2009040006B, a sutured wound on the earliest rates, case A.
TEST_P(OutpatientClaims, an_earliest_visit_shows_one_set_of_figures_from_computation_to_payment)
{
    const QString id = QStringLiteral("2009040006B");

    const GridRows computed = compute({screens::frmMedComputationOP, id, QStringLiteral("A"), QString()});
    ASSERT_EQ(computed.size(), 4);
    // the bill: 1,640.75 + 380.00; 320.00 + 950.00; 3,800.00 + 612.50; their sum
    EXPECT_EQ(amountsOf(computed, 1, 1, 4), textsOf({"2020.75", "1270.00", "4412.50", "7703.25"}));
    // case A of the earliest rates: drugs 2,700.00 and X-ray/lab/others 1,600.00 above their bills,
    // so the bills; O.R. the first item of the O.R. list, 1,200.00
    EXPECT_EQ(amountsOf(computed, 2, 1, 4), textsOf({"2020.75", "1270.00", "1200.00", "4490.75"}));
    // each bill less the insurer share; 4,490.75 + 3,212.50 = 7,703.25, the bill
    EXPECT_EQ(amountsOf(computed, 3, 1, 4), textsOf({"0.00", "0.00", "3212.50", "3212.50"}));

    const EntrySeen entered =
        completeEntry({screens::frmOldEntry,
                       id,
                       {{1, QStringLiteral("LACERATED WOUND, LEFT FOREARM"), QStringLiteral("S51.8")}},
                       QString(),
                       {{1, QStringLiteral("D002"), QStringLiteral("1500")}}, // physician 1
                       QStringLiteral("0")});
    // the charges of the saved computation and their totals
    expectEntryCharges(entered.charges,
                       {textsOf({"0.00", "2020.75", "1270.00", "4412.50"}),
                        textsOf({"0.00", "2020.75", "1270.00", "1200.00"}),
                        textsOf({"0.00", "0.00", "0.00", "3212.50"}), textsOf({"7703.25", "4490.75", "3212.50"})});
    EXPECT_TRUE(entered.closed) << messages.texts().join(QLatin1Char('\n')).toStdString();

    // Claim Form 2 prints the stored charges, nothing bought outside; without a case-rate package
    // field 46 is the hospital claim's total.
    const Form2 form = printForm2(screens::frmOldEntry, id);
    expectForm2Charges(form, {textsOf({"0.00", "2,020.75", "1,270.00", "4,412.50", "0.00"}),
                              textsOf({"0.00", "2,020.75", "1,270.00", "1,200.00", "0.00"}),
                              textsOf({"0.00", "0.00", "0.00", "3,212.50", "0.00"}),
                              textsOf({"7,703.25", "4,490.75", "3,212.50"})});
    // the filled form, the hospital's separate blank Part IV, then Part V of a visit of the old
    // forms, printed on the layout the clerk answers for an out-patient on plain paper
    EXPECT_EQ(form.previews, textsOf({"frmOldEntry", "frmViewForm2", "frmViewForm2", "frmView"}));
    EXPECT_TRUE(messages.contains(QStringLiteral("Do you want Preprinted Part 5?")));

    expectTransmittedAndPaid(id, {.caseRate = false,
                                  .transmitted = yesterday(),
                                  .receipt = QStringLiteral("OR09006"),
                                  // the insurer's payment of the saved share, split as the computation split it
                                  .categories = textsOf({"0", "2020.75", "1270", "1200"}),
                                  // the fully paid receivables of March 2009, the month of the visit
                                  .month = QDate(2009, 3, 1),
                                  // billing's "SS" line of the saved share
                                  .hospitalClaim = QStringLiteral("4490.75"),
                                  // the payment with its tax withheld: 4,400.93 + 89.82
                                  .deduction = QStringLiteral("4490.75"),
                                  // the categories less the tax of 2 %: 4,490.75 x 0.02 = 89.815, an exact
                                  // half that goes to the even cent, 89.82; 4,490.75 - 89.82 = 4,400.93
                                  .payment = QStringLiteral("4400.93"),
                                  // the hospital claim the entry stored, what was paid with its tax, no difference
                                  .receivable = textsOf({"4,490.75", "4,490.75", "0.00"})});
}

INSTANTIATE_TEST_SUITE_P(Db, OutpatientClaims, support::backends(), support::backendName);

} // namespace
