#include "payments/frmPayment.h"
#include "payments/frmPaymentList.h"

#include "paymentFixture.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

#include <functional>

// The demonstration hospital's payments, among them payments posted without a split by category,
// taken from the claim's payment list through Edit and Save as the clerk takes them.
namespace {

class StoredPayments : public paymenttest::PaymentTest
{
protected:
    bool onDemo() const override { return true; }

    // What the payment list shows of the claim: its totals, its status and its rows.
    static QStringList shown(frmPaymentList &f)
    {
        QStringList out;
        for (const char *label : {"lblDetails(0)", "lblDetails(1)", "lblDetails(2)"})
            out << support::child<QLabel>(f, QString::fromLatin1(label))->text();
        for (const char *option : {"optUnder", "optFull", "optOver"})
            if (support::child<QRadioButton>(f, QString::fromLatin1(option))->isChecked())
                out << QString::fromLatin1(option);
        auto *rows = support::child<QTreeWidget>(f, QStringLiteral("lvPayment"));
        for (int i = 0; i < rows->topLevelItemCount(); ++i)
            out << rows->topLevelItem(i)->text(0) + QLatin1Char(' ') + rows->topLevelItem(i)->text(2);
        return out;
    }

    // Selects the payment of the receipt on the list and clicks Edit; `inEntry` works the entry.
    void editPayment(frmPaymentList &f, const QString &orNumber, std::function<void(QDialog &)> inEntry)
    {
        auto *rows = support::child<QTreeWidget>(f, QStringLiteral("lvPayment"));
        for (int i = 0; i < rows->topLevelItemCount(); ++i)
            if (rows->topLevelItem(i)->text(0) == orNumber)
                rows->setCurrentItem(rows->topLevelItem(i));
        ASSERT_EQ(rows->currentItem()->text(0), orNumber);
        modal.then(std::move(inEntry));
        support::child<QPushButton>(f, QStringLiteral("cmdEdit"))->click();
    }

    double stored(const char *column, const QString &idNum, const QString &orNumber)
    {
        return db::toDouble(db().scalar(
            QStringLiteral("SELECT %1 FROM tbMedPayment WHERE IDNum = ? AND ORNumber = ?").arg(QLatin1String(column)),
            {idNum, orNumber}));
    }
};

// Opened for editing and saved untouched, each payment keeps its amount and tax, and the payment
// list shows the same totals as before. "Total Deduction" is every payment of the claim with its
// tax: 14,500.00 + 500.00; 6,762.00 + 138.00; 13,720.00 + 280.00; 8,700.00 + 300.00 + 500.00;
// 3,000.00; 14,700.00 + 300.00 + 9,880.00 + 120.00 + 23,520.00 + 480.00. "OR Amount " is the
// cashier's receipt less what other claims' payments took of it, less this payment: each receipt
// is the insurer's cheque for what is posted under it, so 17,500.00 - 14,500.00 (the doctor's
// 3,000.00 of the same claim stays in it); 29,520.00 - 23,520.00 (the surgeon's 6,000.00); the
// others exactly the payment.
TEST_P(StoredPayments, an_untouched_edit_keeps_the_payment_and_the_claims_totals)
{
    const struct
    {
        const char *idNum, *orNumber, *amount, *tax, *deduction, *receiptLeft;
        double net, taxWithheld;
    } cases[] = {
        {"2024013001", "OR-2024-13001", "14500.00", "500.00", " 15000.00", "3000.00", 14500, 500},
        {"2024013003", "OR-2024-13003", "6762.00", "138.00", " 6900.00", "0.00", 6762, 138},
        {"2024013006", "OR-2024-13006", "13720.00", "280.00", " 14000.00", "0.00", 13720, 280},
        {"2024007002", "OR-2024-7012", "500.00", ".00", " 9500.00", "0.00", 500, 0},
        {"2024008007", "OR2022-0388", "3000.00", ".00", " 3000.00", "0.00", 3000, 0},
        {"2024000302", "OR-0240320", "23520.00", "480.00", " 49000.00", "6000.00", 23520, 480},
    };
    for (const auto &c : cases) {
        const QString idNum = QString::fromLatin1(c.idNum), orNumber = QString::fromLatin1(c.orNumber);
        frmPaymentList &list = ui::single<frmPaymentList>();
        list.setIdNum(idNum);
        support::open(list);
        const QStringList before = shown(list);
        ASSERT_GE(before.size(), 2) << c.idNum;
        EXPECT_EQ(before.at(1), QLatin1String(c.deduction)) << c.idNum;
        EXPECT_TRUE(before.contains(orNumber + QLatin1Char(' ') + QLatin1String(c.amount))) << c.idNum;

        QString amountBox, taxBox, receiptBox;
        bool saveOn = false, closed = false;
        editPayment(list, orNumber, [&](QDialog &entry) {
            amountBox = support::child<QLineEdit>(entry, QStringLiteral("txtEntry"))->text();
            taxBox = support::child<QLineEdit>(entry, QStringLiteral("txtTax"))->text();
            receiptBox = support::child<QLineEdit>(entry, QStringLiteral("txtORAmount"))->text();
            auto *save = support::child<QPushButton>(entry, QStringLiteral("cmdSave"));
            saveOn = save->isEnabled();
            save->click();
            closed = !entry.isVisible();
        });
        EXPECT_EQ(amountBox, QLatin1String(c.amount)) << c.idNum;
        EXPECT_EQ(taxBox, QLatin1String(c.tax)) << c.idNum;
        EXPECT_EQ(receiptBox, QLatin1String(c.receiptLeft)) << c.idNum;
        EXPECT_TRUE(saveOn) << c.idNum;
        EXPECT_TRUE(closed) << c.idNum;
        EXPECT_EQ(shown(list), before) << c.idNum;
        EXPECT_DOUBLE_EQ(stored("Amount", idNum, orNumber), c.net) << c.idNum;
        EXPECT_DOUBLE_EQ(stored("Tax", idNum, orNumber), c.taxWithheld) << c.idNum;
        list.reject();

        // Opened a second time, the list and the entry show the same.
        frmPaymentList &again = ui::single<frmPaymentList>();
        again.setIdNum(idNum);
        support::open(again);
        EXPECT_EQ(shown(again), before) << c.idNum << ", opened again";
        editPayment(again, orNumber, [&](QDialog &entry) {
            amountBox = support::child<QLineEdit>(entry, QStringLiteral("txtEntry"))->text();
            taxBox = support::child<QLineEdit>(entry, QStringLiteral("txtTax"))->text();
            entry.reject();
        });
        EXPECT_EQ(amountBox, QLatin1String(c.amount)) << c.idNum << ", opened again";
        EXPECT_EQ(taxBox, QLatin1String(c.tax)) << c.idNum << ", opened again";
        again.reject();
    }
}

INSTANTIATE_TEST_SUITE_P(Db, StoredPayments, support::backends(), support::backendName);

} // namespace
