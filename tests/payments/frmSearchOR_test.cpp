/*
 * Checks the receipt search, first on its own and then as the dialog that the payment entry opens.
 * Receipts are built from single lines in the billing table, which the search sums per receipt and
 * account within the chosen period. The first two tests read the grid directly, covering grouping,
 * filtering and the date limits. The last follows a double-clicked row back into the entry, where
 * the receipt number and its unused amount must appear.
 */
#include "payments/frmPayment.h"
#include "payments/frmSearchOR.h"

#include "paymentFixture.h"

#include "platform/ui/flexgrid.h"

#include <gtest/gtest.h>

#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>

namespace {

class ReceiptSearch : public paymenttest::PaymentTest
{
protected:
    // Stores one line of a receipt. The account goes into the IDNum column, and several lines with
    // the same number and account make up one grid row.
    void line(const QString &refNum, const QString &account, const QString &revenue, const QDateTime &when,
              double amount)
    {
        cn().Execute(QStringLiteral("INSERT INTO Billing.tbBillOPDailyOut (RefNum, IDNum, RevenueID, TransDate, Amount) "
                                    "VALUES (?, ?, ?, ?, ?)"),
                     QVariantList{refNum, account, revenue, when, amount});
    }
    frmSearchOR &form() { return ui::single<frmSearchOR>(); }
    ui::FlexGrid *grid() { return support::child<ui::FlexGrid>(form(), QStringLiteral("grdOR")); }
    QDateEdit *date(const char *name) { return support::child<QDateEdit>(form(), QString::fromLatin1(name)); }
    // Read once for each test object, so the stored rows and the expected text use the same day.
    const QDate today = QDate::currentDate();
};

TEST_P(ReceiptSearch, lists_todays_receipts_per_account_with_their_latest_date)
{
    line(QStringLiteral("OR1"), QStringLiteral("PHIC"), QStringLiteral("CP"), QDateTime(today, QTime(8, 0)), 100);
    // The last second of the day must still fall within a period that ends today; with the line
    // above it gives 100 + 50 = 150.00.
    line(QStringLiteral("OR1"), QStringLiteral("PHIC"), QStringLiteral("CP"), QDateTime(today, QTime(23, 59, 59)), 50);
    line(QStringLiteral("OR1"), QStringLiteral("PHGS"), QStringLiteral("CP"), QDateTime(today, QTime(9, 0)), 30);
    // Neither this cash line nor the one from three days ago may be listed.
    line(QStringLiteral("OR2"), QStringLiteral("CASH"), QStringLiteral("MU"), QDateTime(today, QTime(9, 0)), 70);
    line(QStringLiteral("OR3"), QStringLiteral("PHIC"), QStringLiteral("CP"), QDateTime(today.addDays(-3), QTime(9, 0)), 90);
    support::open(form());
    // The header and two rows: OR1 appears once for each of its two accounts.
    ASSERT_EQ(grid()->Rows(), 3);
    QStringList seen;
    for (int r = 1; r < grid()->Rows(); ++r)
        seen << grid()->TextMatrix(r, 1) + QLatin1Char(' ') + grid()->TextMatrix(r, 2) + QLatin1Char(' ') +
                    grid()->TextMatrix(r, 3);
    // Sorted so that the test does not depend on the grid's row order; as text, 150.00 comes
    // before 30.00.
    seen.sort();
    const QString day = today.toString(QStringLiteral("MM/dd/yyyy"));
    EXPECT_EQ(seen, (QStringList{QStringLiteral("OR1 ") + day + QStringLiteral(" 150.00"),
                                 QStringLiteral("OR1 ") + day + QStringLiteral(" 30.00")}));
}

TEST_P(ReceiptSearch, an_empty_period_empties_the_grid_and_a_reversed_one_is_refused)
{
    line(QStringLiteral("OR1"), QStringLiteral("PHIC"), QStringLiteral("CP"), QDateTime(today, QTime(8, 0)), 100);
    support::open(form());
    ASSERT_EQ(grid()->TextMatrix(1, 1), QStringLiteral("OR1"));
    date("dpEnd")->setDate(today.addDays(-1)); // before the start: refused, rows kept
    EXPECT_EQ(script.lastText(), QStringLiteral("Invalid Date! End date must be higher than the start date."));
    EXPECT_EQ(date("dpEnd")->date(), today);
    EXPECT_EQ(grid()->TextMatrix(1, 1), QStringLiteral("OR1"));
    // The start moves first: with it still at today, an end five days back would be refused as
    // reversed.
    date("dpStart")->setDate(today.addDays(-10));
    date("dpEnd")->setDate(today.addDays(-5));
    // An empty result keeps the header and one blank row, so the count alone cannot show that the
    // old receipt is gone.
    EXPECT_EQ(grid()->Rows(), 2);
    EXPECT_EQ(grid()->TextMatrix(1, 1), QString()) << "no receipt of another period stays choosable";
}

TEST_P(ReceiptSearch, a_chosen_receipt_gives_the_entry_what_it_has_left)
{
    line(QStringLiteral("OR1"), QStringLiteral("PHIC"), QStringLiteral("CP"), QDateTime(today, QTime(8, 0)), 5000);
    // Another claim has already used 1000 net of this receipt's 5000. The 20 of tax is not taken
    // off, so 4000.00 is left.
    payment(QStringLiteral("OR1"), 1, 1000, 20, 0, QStringLiteral("2002"));
    frmPayment &entry = ui::single<frmPayment>();
    // Mode, claim and date are set before the entry opens.
    entry.setEntryMode(1);
    entry.setIdNum(QStringLiteral("1001"));
    entry.setDatePaid(today);
    support::open(entry);
    // Queued before the click, because the click opens the dialog modally and does not return
    // until it closes. The cast relies on that dialog being the receipt search.
    modal.then([](QDialog &d) {
        auto &search = static_cast<frmSearchOR &>(d);
        auto *grid = support::child<ui::FlexGrid>(search, QStringLiteral("grdOR"));
        grid->setRow(1);
        emit grid->DblClick();
    });
    support::child<QPushButton>(entry, QStringLiteral("cmdSearch"))->click();
    EXPECT_EQ(support::child<QLineEdit>(entry, QStringLiteral("txtPayment"))->text(), QStringLiteral("OR1"));
    EXPECT_EQ(support::child<QLineEdit>(entry, QStringLiteral("txtORAmount"))->text(), QStringLiteral("4000.00"));
    // Money counts centavos, so 400000 is the 4000.00 shown in the box.
    EXPECT_EQ(entry.availableReceiptAmount(), values::Money{400000});
}

INSTANTIATE_TEST_SUITE_P(Db, ReceiptSearch, support::backends(), support::backendName);

} // namespace
