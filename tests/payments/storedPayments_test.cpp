#include "payments/frmPayment.h"
#include "payments/frmPaymentList.h"

#include "paymentFixture.h"

#include "platform/ui/flexgrid.h"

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
// cashier's receipt less every other payment and the doctors' payments under it, less this
// payment: each receipt is the insurer's cheque for what is posted under it, so 17,500.00 -
// 3,000.00 (the claim's doctor) - 14,500.00; 29,520.00 - 6,000.00 (the surgeon) - 23,520.00; the
// others exactly the payment. Each is 0.00.
TEST_P(StoredPayments, an_untouched_edit_keeps_the_payment_and_the_claims_totals)
{
    const struct
    {
        const char *idNum, *orNumber, *amount, *tax, *deduction, *receiptLeft;
        double net, taxWithheld;
    } cases[] = {
        {"2024013001", "OR-2024-13001", "14500.00", "500.00", " 15000.00", "0.00", 14500, 500},
        {"2024013003", "OR-2024-13003", "6762.00", "138.00", " 6900.00", "0.00", 6762, 138},
        {"2024013006", "OR-2024-13006", "13720.00", "280.00", " 14000.00", "0.00", 13720, 280},
        {"2024007002", "OR-2024-7012", "500.00", ".00", " 9500.00", "0.00", 500, 0},
        {"2024008007", "OR2022-0388", "3000.00", ".00", " 3000.00", "0.00", 3000, 0},
        {"2024000302", "OR-0240320", "23520.00", "480.00", " 49000.00", "0.00", 23520, 480},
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

// "OR Amount" shows what the save allows, on every path to a receipt: the receipt's amount less
// every other payment under it (an edit leaves out only the payment being edited) and the doctors'
// payments under it, less the payment typed. The demonstration receipts: OR2024-0101 (60,000.00)
// holds 7,840.00 of 2010000201 and 14,700.00 of 2024000302 (order 1: room and board 7,500.00, drugs
// 7,500.00, tax 300.00); OR2024-0103 (15,000.00) nothing; OR2024-0104 (30,000.00, today) 8,526.00
// of 2024008009. Doctors' payments are posted under them first: 2024000302's D006 1,500.00 under
// OR2024-0101, 2024001002's D006 2,000.00 under OR2024-0103 and its D002 1,000.00 under OR2024-0104.
// The clerk types room and board before choosing the receipt (1,000.00, no tax), or after opening
// the edit (8,500.00: the payment 8,500.00 + 7,500.00 - 300.00 = 15,700.00). Then room and board a
// cent above what is left shows -0.01 and is refused, and the boxes stay open so that the clerk
// brings it back to what is left, 0.00.
TEST_P(StoredPayments, or_amount_shows_what_the_save_allows_on_every_path)
{
    const QString idNum = QStringLiteral("2024000302");
    const struct
    {
        const char *doctorsReceipt, *idNum, *docCode;
        double payment;
    } doctors[] = {{"OR2024-0101", "2024000302", "D006", 1500},
                   {"OR2024-0103", "2024001002", "D006", 2000},
                   {"OR2024-0104", "2024001002", "D002", 1000}};
    for (const auto &d : doctors)
        ASSERT_EQ(cn().Execute(QStringLiteral("UPDATE tbMedDoctors SET ORNumber = ?, Payment = ? WHERE IDNum = ? "
                                              "AND DocCode = ?"),
                               {QString::fromLatin1(d.doctorsReceipt), d.payment, QString::fromLatin1(d.idNum),
                                QString::fromLatin1(d.docCode)}),
                  1);
    // KWV's cashier receipts the insurer's cheques as cash ("MU"): OR2024-0201 of 5,000.00.
    cn().Execute(QStringLiteral("INSERT INTO Billing.tbCashORMaster (RefNum, RevenueID, IDNum, Amount) "
                                "VALUES ('OR2024-0201', 'MU', 'CASH', 5000)"));

    enum class Path { Enter, OwnReceipt, Search, Edit, EditOwnReceipt, NextAtKwv };
    const struct
    {
        const char *what;
        Path path;
        const char *receipt;
        const char *shown;              // "OR Amount" after the path
        const char *centOver, *inReach; // room and board: a cent above what is left, and all of it
    } cases[] = {
        // 15,000.00 - 2,000.00 = 13,000.00 left; less 1,000.00 typed
        {"Enter on a receipt the cashier holds", Path::Enter, "OR2024-0103", "12000.00", "13000.01", "13000"},
        // 60,000.00 - 7,840.00 - 14,700.00 - 1,500.00 = 35,960.00 left; less 1,000.00 typed
        {"Yes on the claim's own receipt", Path::OwnReceipt, "OR2024-0101", "34960.00", "35960.01", "35960"},
        // 30,000.00 - 8,526.00 - 1,000.00 = 20,474.00 left; less 1,000.00 typed
        {"the receipt search", Path::Search, "OR2024-0104", "19474.00", "20474.01", "20474"},
        // 60,000.00 - 7,840.00 - 1,500.00 = 50,660.00 left (the claim's own doctor counts); less
        // 15,700.00; room and board 43,460.00 + 7,500.00 - 300.00 = 50,660.00
        {"an edit", Path::Edit, "OR2024-0101", "34960.00", "43460.01", "43460"},
        {"an edit, Yes on its own receipt", Path::EditOwnReceipt, "OR2024-0101", "34960.00", "43460.01", "43460"},
        // KWV keeps the screen open after a save: 5,000.00 - the 1,000.00 just saved, nothing typed
        {"the next payment at KWV", Path::NextAtKwv, "OR2024-0201", "4000.00", "4000.01", "4000"},
    };
    const QString refused = QStringLiteral("You have already reached the maximum OR Amount!");
    const QString paid = QStringLiteral("SELECT SUM(Amount) FROM tbMedPayment");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        script.clear();
        script.answerQuestionsBeginning(QStringLiteral("Do you want to update all payments"), ui::Answer::No);
        app::run().ClientCode = c.path == Path::NextAtKwv ? QStringLiteral("KWV") : QString();
        const bool edit = c.path == Path::Edit || c.path == Path::EditOwnReceipt;
        const QString receipt = QString::fromLatin1(c.receipt);
        // as the payment list opens the entry: New, or Edit on the claim's payment under OR2024-0101
        frmPayment &f = ui::single<frmPayment>();
        f.setEntryMode(edit ? 2 : 1);
        f.setIdNum(idNum);
        f.setPayment(edit ? 14700 : 0);
        f.setORNumber(edit ? receipt : QString());
        f.setDatePaid(edit ? QDate(2024, 5, 6) : QDate::currentDate());
        f.setPaymentOrder(edit ? QStringLiteral("1") : QString());
        support::open(f);
        auto *roomBoard = support::child<QLineEdit>(f, QStringLiteral("txtRoomBoard"));
        auto *orBox = support::child<QLineEdit>(f, QStringLiteral("txtPayment"));
        auto *left = support::child<QLineEdit>(f, QStringLiteral("txtORAmount"));
        auto *save = support::child<QPushButton>(f, QStringLiteral("cmdSave"));
        auto typeRoomBoard = [&](const char *amount) {
            roomBoard->selectAll();
            support::type(roomBoard, QString::fromLatin1(amount));
        };
        typeRoomBoard(edit ? "8500" : "1000");
        switch (c.path) {
        case Path::Enter:
        case Path::OwnReceipt:
        case Path::EditOwnReceipt:
        case Path::NextAtKwv:
            orBox->selectAll();
            support::type(orBox, receipt);
            support::pressEnter(orBox);
            break;
        case Path::Search:
            modal.then([&](QDialog &d) {
                auto *grid = support::child<ui::FlexGrid>(d, QStringLiteral("grdOR"));
                for (int r = 1; r < grid->Rows(); ++r)
                    if (grid->TextMatrix(r, 1) == receipt)
                        grid->setRow(r);
                emit grid->DblClick();
            });
            support::child<QPushButton>(f, QStringLiteral("cmdSearch"))->click();
            break;
        case Path::Edit:
            break;
        }
        ASSERT_EQ(orBox->text(), receipt);
        EXPECT_EQ(script.contains(QStringLiteral("OR # already exists. Do you want to insert the new payment with "
                                                 "the same OR #")),
                  c.path == Path::OwnReceipt || c.path == Path::EditOwnReceipt);
        if (c.path == Path::NextAtKwv) {
            save->click();
            ASSERT_TRUE(f.isVisible());
            ASSERT_EQ(db().count(QStringLiteral("tbMedPayment"), QStringLiteral("ORNumber = 'OR2024-0201'")), 1);
            EXPECT_EQ(left->text(), QLatin1String(c.shown));
            support::pressEnter(orBox); // the next payment under the receipt the claim now has: Yes
        }
        EXPECT_EQ(left->text(), QLatin1String(c.shown));

        const int rows = db().count(QStringLiteral("tbMedPayment"));
        const double before = number(paid);
        typeRoomBoard(c.centOver);
        EXPECT_EQ(left->text(), QStringLiteral("-0.01"));
        ASSERT_TRUE(save->isEnabled());
        save->click();
        EXPECT_EQ(script.lastText(), refused);
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(db().count(QStringLiteral("tbMedPayment")), rows);
        EXPECT_DOUBLE_EQ(number(paid), before);
        EXPECT_FALSE(roomBoard->isReadOnly());
        typeRoomBoard(c.inReach);
        EXPECT_EQ(left->text(), QStringLiteral("0.00"));
        f.reject();
    }
}

// An edit among the claim's payments under one receipt: a second payment of 2024000302 under
// OR2024-0101 (60,000.00, which holds 7,840.00 of 2010000201 and 14,700.00 of 2024000302):
// 30,000.00, room and board 30,000.00, tax 0.00, entered from the claim's payment list. Edit on that
// line shows 60,000.00 - 7,840.00 - 14,700.00 - 30,000.00 = 7,460.00; room and board 40,000.00
// shows -2,540.00 and is refused, 37,460.00 (all that is left) is saved, and opened again the
// payment shows 0.00 left.
TEST_P(StoredPayments, an_edit_counts_the_claims_other_payments_under_its_receipt)
{
    const QString idNum = QStringLiteral("2024000302"), receipt = QStringLiteral("OR2024-0101");
    script.answerQuestionsBeginning(QStringLiteral("Do you want to update all payments"), ui::Answer::No);
    auto type = [](QDialog &entry, const char *name, const char *text) {
        auto *box = support::child<QLineEdit>(entry, QString::fromLatin1(name));
        box->selectAll();
        support::type(box, QString::fromLatin1(text));
    };
    auto left = [](QDialog &entry) { return support::child<QLineEdit>(entry, QStringLiteral("txtORAmount"))->text(); };
    auto save = [](QDialog &entry) { support::child<QPushButton>(entry, QStringLiteral("cmdSave"))->click(); };
    // Selects the claim's payment under the receipt of that amount and clicks Edit.
    auto editLine = [&](frmPaymentList &list, const char *amount, std::function<void(QDialog &)> inEntry) {
        auto *rows = support::child<QTreeWidget>(list, QStringLiteral("lvPayment"));
        for (int i = 0; i < rows->topLevelItemCount(); ++i)
            if (rows->topLevelItem(i)->text(0) == receipt && rows->topLevelItem(i)->text(2) == QLatin1String(amount))
                rows->setCurrentItem(rows->topLevelItem(i));
        ASSERT_EQ(rows->currentItem()->text(2), QLatin1String(amount));
        modal.then(std::move(inEntry));
        support::child<QPushButton>(list, QStringLiteral("cmdEdit"))->click();
    };

    frmPaymentList &list = ui::single<frmPaymentList>();
    list.setIdNum(idNum);
    support::open(list);
    QString shownNew;
    modal.then([&](QDialog &entry) {
        type(entry, "txtRoomBoard", "30000");
        type(entry, "txtTax", "0.00");
        type(entry, "txtPayment", "OR2024-0101");
        support::pressEnter(support::child<QLineEdit>(entry, QStringLiteral("txtPayment"))); // Yes, the same OR #
        shownNew = left(entry);
        save(entry);
    });
    support::child<QPushButton>(list, QStringLiteral("cmdNew"))->click();
    EXPECT_EQ(shownNew, QStringLiteral("7460.00"));
    ASSERT_EQ(db().count(QStringLiteral("tbMedPayment"), QStringLiteral("IDNum = '2024000302' AND ORNumber = "
                                                                        "'OR2024-0101' AND Amount = 30000")),
              1);

    QString opened, over, refusal, inReach;
    bool stayed = false, closed = false;
    editLine(list, "30000.00", [&](QDialog &entry) {
        opened = left(entry);
        type(entry, "txtRoomBoard", "40000");
        over = left(entry);
        script.clear();
        save(entry);
        refusal = script.lastText();
        stayed = entry.isVisible();
        type(entry, "txtRoomBoard", "37460");
        inReach = left(entry);
        save(entry);
        closed = !entry.isVisible();
    });
    EXPECT_EQ(opened, QStringLiteral("7460.00"));
    EXPECT_EQ(over, QStringLiteral("-2540.00"));
    EXPECT_EQ(refusal, QStringLiteral("You have already reached the maximum OR Amount!"));
    EXPECT_TRUE(stayed);
    EXPECT_EQ(inReach, QStringLiteral("0.00"));
    EXPECT_TRUE(closed);
    list.reject();

    frmPaymentList &again = ui::single<frmPaymentList>();
    again.setIdNum(idNum);
    support::open(again);
    QString amount;
    editLine(again, "37460.00", [&](QDialog &entry) {
        amount = support::child<QLineEdit>(entry, QStringLiteral("txtEntry"))->text();
        opened = left(entry);
        entry.reject();
    });
    EXPECT_EQ(amount, QStringLiteral("37460.00"));
    EXPECT_EQ(opened, QStringLiteral("0.00"));
    EXPECT_EQ(db().count(QStringLiteral("tbMedPayment"), QStringLiteral("ORNumber = 'OR2024-0101'")), 3);
    EXPECT_DOUBLE_EQ(number(QStringLiteral("SELECT RoomBoardAmt FROM tbMedPayment WHERE IDNum = '2024000302' AND "
                                           "ORNumber = 'OR2024-0101' AND Amount = 37460")),
                     37460.0);
    again.reject();
}

INSTANTIATE_TEST_SUITE_P(Db, StoredPayments, support::backends(), support::backendName);

} // namespace
