#include "claimSteps.h"

#include "platform/report/crviewer.h"

#include <gtest/gtest.h>

// The worked direct filing of the demo taken through the desk as the clerk takes it: a normal
// delivery in another hospital that the member files herself, saved with the charges of her official
// receipts and no computation. The figures are worked out from those charges and the case rate of
// the delivery.
namespace {

using namespace screenstest;

using DirectFiling = ClaimDesk;

// 2026040007D, MORALES, JOANNA: admitted 2 November 2026, discharged 5 November.
TEST_P(DirectFiling, a_direct_filing_shows_one_set_of_figures_from_entry_to_the_transmittal)
{
    const QString id = QStringLiteral("2026040007D");

    // A direct filing has no computation: the clerk opens its entry screen, finds the diagnosis and
    // the doctor on it and saves.
    const EntrySeen entered = completeEntry({screens::frmDirect, id, {}, QString(), {}});
    // room and board, drugs, X-ray/lab/others, O.R. (the delivery room), bought outside: the charges
    // of her receipts; the hospital claim under NORMAL SPONTANEOUS DELIVERY, 6,500.00 less its
    // professional fee 1,950.00 = 4,550.00, split as the case rate's row gives it; the patient claim,
    // each charge less the hospital claim; 16,950.00 = 4,550.00 + 12,400.00
    expectEntryCharges(entered.charges, {textsOf({"4500.00", "3200.00", "1250.00", "8000.00", "0.00"}),
                                         textsOf({"1500.00", "1500.00", "550.00", "1000.00", "0.00"}),
                                         textsOf({"3000.00", "1700.00", "700.00", "7000.00", "0.00"}),
                                         textsOf({"16950.00", "4550.00", "12400.00"})});
    EXPECT_TRUE(entered.closed) << messages.texts().join(QLatin1Char('\n')).toStdString();

    // Claim Form 2 prints the filing's stored charges; with no computation there is no case-rate
    // package on it, so field 46 is the hospital claim's total.
    const Form2 form = printForm2(screens::frmDirect, id);
    expectForm2Charges(form, {textsOf({"4,500.00", "3,200.00", "1,250.00", "8,000.00", "0.00"}),
                              textsOf({"1,500.00", "1,500.00", "550.00", "1,000.00", "0.00"}),
                              textsOf({"3,000.00", "1,700.00", "700.00", "7,000.00", "0.00"}),
                              textsOf({"16,950.00", "4,550.00", "12,400.00"})});

    // Transmitted with "Direct Filing" ticked, on a letter that lists the filing and counts the rows
    // it lists: the long-paper letter, printed as soon as it shows.
    int printed = 0;
    report::setPrintHandler([&printed](report::Report &, QWidget *) { ++printed; });
    const Letter letter = transmit(id, false, QDate::currentDate().addDays(-1), true);
    report::setPrintHandler({});
    EXPECT_EQ(printed, 1);
    EXPECT_TRUE(letter.claimRows.contains(id)) << letter.claimRows.join(QLatin1Char(' ')).toStdString()
                                               << messages.texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(letter.count, QString::number(letter.claimRows.size()));

    // The insurer pays a direct filing to the member, not to the hospital: the desk posts no
    // payment for it, and says so.
    messages.clear();
    const QStringList opened = paymentEntryOfDirectFiler(id, QStringLiteral("MORALES"));
    EXPECT_TRUE(messages.contains(QStringLiteral("You can't post payments for direct filers.")))
        << messages.texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(opened.contains(QStringLiteral("frmPaymentList")));
}

INSTANTIATE_TEST_SUITE_P(Db, DirectFiling, support::backends(), support::backendName);

} // namespace
