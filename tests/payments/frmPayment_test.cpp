#include "payments/frmPayment.h"

#include "paymentFixture.h"

#include "platform/db/procedures.h"
#include "platform/ui/flexgrid.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

class PaymentEntry : public paymenttest::PaymentTest
{
protected:
    // As the payment list opens it: a new payment dated today, or the selected payment with its
    // receipt, amount and date (the fixture's payments are dated 05/06/2024).
    frmPayment &openEntry(int mode = 1, const QString &orNumber = {}, double amount = 0, const QString &order = {})
    {
        frmPayment &f = ui::single<frmPayment>();
        f.setEntryMode(mode);
        f.setIdNum(QStringLiteral("1001"));
        f.setPayment(amount);
        f.setORNumber(orNumber);
        f.setDatePaid(mode == 1 ? QDate::currentDate() : QDate(2024, 5, 6));
        f.setPaymentOrder(order);
        support::open(f);
        return f;
    }
    QLineEdit *box(const char *name)
    {
        return support::child<QLineEdit>(ui::single<frmPayment>(), QString::fromLatin1(name));
    }
    QPushButton *button(const char *name)
    {
        return support::child<QPushButton>(ui::single<frmPayment>(), QString::fromLatin1(name));
    }
    void categories(const char *room, const char *drugs, const char *others, const char *orFee)
    {
        box("txtRoomBoard")->setText(QString::fromLatin1(room));
        box("txtDrugs")->setText(QString::fromLatin1(drugs));
        box("txtOthers")->setText(QString::fromLatin1(others));
        box("txtORAmt")->setText(QString::fromLatin1(orFee));
    }
    void enterReceipt(const QString &number)
    {
        box("txtPayment")->setText(number);
        support::pressEnter(box("txtPayment"));
    }
};

TEST_P(PaymentEntry, tax_on_enter_in_the_operating_room_box_by_client)
{
    struct Case
    {
        const char *client;
        const char *room, *drugs, *others, *orFee;
        const char *tax, *payment;
    } cases[] = {{"", "1000", "500", "250.50", "0", "35.01", "1715.49"},
                 {"VTKR", "1000", "500", "250.50", "0", "0.00", "1750.50"},
                 {"ZQ", "6.25", "", "", "", "0.12", "6.13"}};
    for (const Case &c : cases) {
        app::run().ClientCode = QString::fromLatin1(c.client);
        openEntry();
        categories(c.room, c.drugs, c.others, c.orFee);
        support::pressEnter(box("txtORAmt"));
        EXPECT_EQ(box("txtTax")->text().toStdString(), c.tax) << c.client;
        EXPECT_EQ(box("txtEntry")->text().toStdString(), c.payment) << c.client;
        ui::single<frmPayment>().reject();
    }
}

TEST_P(PaymentEntry, the_live_tax_of_zq_shows_the_half_away_from_zero)
{
    app::run().ClientCode = QStringLiteral("ZQ");
    openEntry();
    box("txtDrugs")->setText(QStringLiteral("6.25"));
    EXPECT_EQ(box("txtTax")->text(), QStringLiteral("0.13"));
}

TEST_P(PaymentEntry, a_package_claim_adds_the_doctors_payments_to_the_tax_base)
{
    cn().Execute(QStringLiteral("INSERT INTO tbMedActual (IDNum, PackageID) VALUES ('1001', '7')"));
    cn().Execute(QStringLiteral("INSERT INTO tbMedDoctors (IDNum, DocCode, ORNumber, Payment) VALUES "
                                "('1001', 'D1', 'ORX', 1500), ('1001', 'D2', 'ORY', 500)"));
    openEntry();
    categories("10000", "", "", "");
    support::pressEnter(box("txtORAmt"));
    EXPECT_EQ(box("txtTax")->text(), QStringLiteral("240.00"));
}

TEST_P(PaymentEntry, a_new_payment_is_stored_net_with_its_split_under_its_own_order)
{
    receipt(QStringLiteral("OR500"), 5000);
    payment(QStringLiteral("OR1"), 1, 1715.49, 35.01);
    frmPayment &f = openEntry();
    enterReceipt(QStringLiteral("500")); // the cashier holds it as OR500
    EXPECT_TRUE(script.shownCount() == 0) << script.lastText().toStdString();
    EXPECT_EQ(box("txtORAmount")->text(), QStringLiteral("5000.00"));
    categories("1000", "500", "250.50", "0");
    support::pressEnter(box("txtORAmt"));
    EXPECT_EQ(box("txtORAmount")->text(), QStringLiteral("3284.51"));
    script.setDefaultYesNo(ui::Answer::No);
    button("cmdSave")->click();
    EXPECT_FALSE(f.isVisible());
    ASSERT_EQ(db().count(QStringLiteral("tbMedPayment"), QStringLiteral("ORNumber = '500'")), 1);
    EXPECT_EQ(text(QStringLiteral("SELECT PaymentOrder FROM tbMedPayment WHERE ORNumber = '500'")),
              QStringLiteral("2"));
    EXPECT_DOUBLE_EQ(
        db::toDouble(db().scalar(QStringLiteral("SELECT Amount FROM tbMedPayment WHERE PaymentOrder = 2"))), 1715.49);
    EXPECT_DOUBLE_EQ(db::toDouble(db().scalar(QStringLiteral("SELECT Tax FROM tbMedPayment WHERE PaymentOrder = 2"))),
                     35.01);
    EXPECT_DOUBLE_EQ(
        db::toDouble(db().scalar(QStringLiteral("SELECT OthersAmt FROM tbMedPayment WHERE PaymentOrder = 2"))), 250.50);
    EXPECT_DOUBLE_EQ(
        db::toDouble(db().scalar(QStringLiteral("SELECT RoomBoardAmt FROM tbMedPayment WHERE PaymentOrder = 1"))), 0.0)
        << "the earlier payment of the same amount keeps its own split";
    ASSERT_EQ(script.shownCount(), 1);
    EXPECT_TRUE(script.last().text.startsWith(QStringLiteral("Do you want to update all payments with date ")));
    EXPECT_TRUE(script.last().style & ui::DefaultButton2);
}

TEST_P(PaymentEntry, a_pasted_grouped_amount_is_saved_as_the_clerk_meant_it)
{
    receipt(QStringLiteral("OR500"), 5000);
    openEntry();
    enterReceipt(QStringLiteral("OR500"));
    // Pasted past the key filter, which would have refused the ",".
    box("txtRoomBoard")->setText(QStringLiteral("1,500.00"));
    box("txtTax")->setText(QStringLiteral("30.00"));
    EXPECT_EQ(box("txtEntry")->text(), QStringLiteral("1470.00")); // 1,500.00 - 30.00
    script.setDefaultYesNo(ui::Answer::No);
    button("cmdSave")->click();
    ASSERT_EQ(db().count(QStringLiteral("tbMedPayment")), 1);
    EXPECT_DOUBLE_EQ(db::toDouble(db().scalar(QStringLiteral("SELECT Amount FROM tbMedPayment"))), 1470.0);
    EXPECT_DOUBLE_EQ(db::toDouble(db().scalar(QStringLiteral("SELECT RoomBoardAmt FROM tbMedPayment"))), 1500.0);
}

TEST_P(PaymentEntry, pasted_text_that_is_no_number_is_refused_and_nothing_saved)
{
    receipt(QStringLiteral("OR500"), 5000);
    for (const char *pasted : {"12abc", "1,5", "ONE"}) {
        script.clear();
        openEntry();
        enterReceipt(QStringLiteral("OR500"));
        categories("1000", "", "", "");
        box("txtDrugs")->setText(QString::fromLatin1(pasted));
        script.setDefaultYesNo(ui::Answer::No);
        button("cmdSave")->click();
        EXPECT_EQ(script.lastText(), QStringLiteral("Please enter a valid amount.")) << pasted;
        EXPECT_EQ(db().count(QStringLiteral("tbMedPayment")), 0) << pasted;
        EXPECT_TRUE(ui::single<frmPayment>().isVisible()) << pasted;
        ui::single<frmPayment>().reject();
    }
}

TEST_P(PaymentEntry, a_payment_above_what_is_left_of_its_receipt_is_refused)
{
    receipt(QStringLiteral("OR500"), 5000);
    payment(QStringLiteral("OR500"), 1, 4000, 0, 0, QStringLiteral("2002"));
    openEntry();
    enterReceipt(QStringLiteral("OR500"));
    EXPECT_EQ(box("txtORAmount")->text(), QStringLiteral("1000.00")); // 5,000.00 - 4,000.00
    categories("1500", "", "", "");
    script.setDefaultYesNo(ui::Answer::No);
    button("cmdSave")->click();
    EXPECT_EQ(script.lastText(), QStringLiteral("You have already reached the maximum OR Amount!"));
    EXPECT_EQ(db().count(QStringLiteral("tbMedPayment")), 1);
    EXPECT_TRUE(ui::single<frmPayment>().isVisible());
    // What is left may be taken whole: 1,000.00.
    categories("1000", "", "", "");
    button("cmdSave")->click();
    EXPECT_EQ(db().count(QStringLiteral("tbMedPayment")), 2);
}

// A new payment under a receipt the claim already has: after the clerk's Yes, "OR Amount" is that
// receipt's balance less the payment typed, whatever receipt was checked before, in this opening or
// an earlier one of the screen. The cashier holds OR500 (5,000.00) and OR600 (1,474.00); OR500 has
// paid 1,000.00 (tax 20.00) to this claim and 1,500.00 to claim 2002, so 2,500.00 is left, and
// 2,100.00 after a payment of 400.00.
TEST_P(PaymentEntry, the_claims_own_receipt_confirmed_shows_its_own_balance)
{
    receipt(QStringLiteral("OR500"), 5000);
    receipt(QStringLiteral("OR600"), 1474);
    const QString sameReceipt = QStringLiteral("OR # already exists. Do you want to insert the new payment with the "
                                               "same OR #");
    script.answerQuestionsBeginning(QStringLiteral("Do you want to update all payments"), ui::Answer::No);
    const struct
    {
        const char *what;
        const char *checkedBefore; // a receipt checked in an earlier opening, or none
        bool typedFirst;           // room and board 400 typed before the receipt
        const char *balance;       // "OR Amount" after the Yes
    } cases[] = {
        {"on a freshly started program", nullptr, false, "2500.00"},
        {"after another receipt was checked in an earlier opening", "OR600", false, "2500.00"},
        {"with the payment typed before the receipt", nullptr, true, "2100.00"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ui::releaseScreens();
        mdlMembers::resetState();
        cn().Execute(QStringLiteral("DELETE FROM tbMedPayment"));
        payment(QStringLiteral("OR500"), 1, 1000, 20);
        payment(QStringLiteral("OR500"), 1, 1500, 0, 0, QStringLiteral("2002"));
        if (c.checkedBefore) {
            openEntry();
            enterReceipt(QString::fromLatin1(c.checkedBefore));
            ASSERT_EQ(box("txtORAmount")->text(), QStringLiteral("1474.00"));
            button("cmdCancel")->click();
        }
        script.clear();
        frmPayment &f = openEntry();
        if (c.typedFirst)
            categories("400", "", "", "");
        enterReceipt(QStringLiteral("OR500"));
        ASSERT_TRUE(script.contains(sameReceipt));
        EXPECT_EQ(box("txtORAmount")->text(), QString::fromLatin1(c.balance));
        categories("400", "", "", "");
        EXPECT_EQ(box("txtORAmount")->text(), QStringLiteral("2100.00"));
        button("cmdSave")->click();
        EXPECT_FALSE(f.isVisible());
        EXPECT_EQ(db().count(QStringLiteral("tbMedPayment"), QStringLiteral("IDNum = '1001' AND ORNumber = 'OR500'")),
                  2);
        // the next payment under it starts from what is left now
        openEntry();
        enterReceipt(QStringLiteral("OR500"));
        EXPECT_EQ(box("txtORAmount")->text(), QStringLiteral("2100.00"));
        f.reject();
    }
}

// A new payment under a receipt the claim already has: after the clerk's Yes to "OR # already
// exists", the focus is in room and board, so the amount typed next lands there. The question is a
// window of its own, which takes the activation while it is open, as the clerk's message box does:
// the screen's focus moves while the screen is not active, and stays where it was put.
TEST_P(PaymentEntry, the_claims_own_receipt_confirmed_moves_on_to_room_and_board)
{
    receipt(QStringLiteral("OR500"), 5000);
    payment(QStringLiteral("OR500"), 1, 1000, 20);
    frmPayment &f = openEntry();
    f.activateWindow();
    QApplication::processEvents();
    QStringList asked;
    ui::setMessageHandler([&asked](const ui::Message &m) {
        asked << m.text;
        QWidget box;
        box.show();
        box.activateWindow();
        QApplication::processEvents();
        return ui::Answer::Yes;
    });
    QTest::keyClicks(box("txtPayment"), QStringLiteral("OR500"));
    QTest::keyClick(box("txtPayment"), Qt::Key_Return);
    ui::setMessageHandler({});
    ASSERT_EQ(asked, QStringList{QStringLiteral("OR # already exists. Do you want to insert the new payment with the "
                                                "same OR #")});
    // The screen's focus as the question closes, which the screen has again once it is active.
    EXPECT_EQ(f.focusWidget(), box("txtRoomBoard"));
    f.activateWindow();
    QApplication::processEvents();
    QWidget *focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    EXPECT_EQ(focus, box("txtRoomBoard")) << focus->objectName().toStdString();
    QTest::keyClicks(focus, QStringLiteral("1000"));
    EXPECT_EQ(box("txtRoomBoard")->text(), QStringLiteral("1000"));
    EXPECT_EQ(box("txtEntry")->text(), QStringLiteral("1000.00"));
    f.reject();
}

TEST_P(PaymentEntry, a_statement_the_database_refuses_is_told_in_the_desks_words)
{
    receipt(QStringLiteral("OR500"), 5000);
    openEntry();
    enterReceipt(QStringLiteral("OR500"));
    categories("1000", "", "", "");
    cn().Execute(QStringLiteral("DROP TABLE tbMedDoctors")); // the receipt's use can no longer be read
    script.setDefaultYesNo(ui::Answer::No);
    button("cmdSave")->click();
    EXPECT_EQ(script.lastText(), QStringLiteral("Saving the payment did not complete: the database refused it."));
    EXPECT_EQ(db().count(QStringLiteral("tbMedPayment")), 0);
    EXPECT_TRUE(ui::single<frmPayment>().isVisible());
}

TEST_P(PaymentEntry, an_unconfirmed_receipt_the_claim_already_has_is_refused)
{
    receipt(QStringLiteral("OR500"), 5000);
    payment(QStringLiteral("OR500"), 1, 100);
    openEntry();
    box("txtPayment")->setText(QStringLiteral("OR500"));
    categories("300", "", "", "");
    button("cmdSave")->setEnabled(true);
    script.setDefaultYesNo(ui::Answer::No);
    button("cmdSave")->click();
    EXPECT_EQ(db().count(QStringLiteral("tbMedPayment")), 1);
    EXPECT_TRUE(ui::single<frmPayment>().isVisible());
}

TEST_P(PaymentEntry, a_failed_split_leaves_no_payment_and_keeps_the_screen)
{
    receipt(QStringLiteral("OR500"), 5000);
    db::ProcedureRegistry failing;
    for (const QString &name : cn().procedures()->names())
        failing.add(name, cn().procedures()->find(name));
    failing.add(
        QStringLiteral("Medic_UpdatePaymentRoomDrugOthers"),
        [](db::Connection &, const db::ProcArgs &) -> db::Recordset { throw db::Error(QStringLiteral("disk full")); });
    const db::ProcedureRegistry *original = cn().procedures();
    cn().setProcedures(&failing);

    openEntry();
    enterReceipt(QStringLiteral("OR500"));
    categories("1000", "", "", "");
    script.setDefaultYesNo(ui::Answer::No);
    button("cmdSave")->click();
    cn().setProcedures(original);

    EXPECT_EQ(db().count(QStringLiteral("tbMedPayment")), 0);
    EXPECT_TRUE(ui::single<frmPayment>().isVisible());
    EXPECT_EQ(box("txtRoomBoard")->text(), QStringLiteral("1000"));
    EXPECT_TRUE(script.texts().join(QLatin1Char('\n')).contains(QStringLiteral("disk full")));
}

TEST_P(PaymentEntry, editing_one_of_two_equal_payments_changes_only_its_split)
{
    receipt(QStringLiteral("OR500"), 5000);
    payment(QStringLiteral("OR500"), 1, 500, 0, 500);
    payment(QStringLiteral("OR500"), 2, 500, 0, 500);
    openEntry(2, QStringLiteral("OR500"), 500, QStringLiteral("2"));
    EXPECT_EQ(box("txtRoomBoard")->text(), QStringLiteral("500.00"));
    // 5,000.00 less the other payment of 500.00 (only the payment being edited is left out), less 500.00
    EXPECT_EQ(box("txtORAmount")->text(), QStringLiteral("4000.00"));
    categories("300", "200", "", "");
    button("cmdSave")->click();
    EXPECT_DOUBLE_EQ(
        db::toDouble(db().scalar(QStringLiteral("SELECT RoomBoardAmt FROM tbMedPayment WHERE PaymentOrder = 1"))),
        500.0);
    EXPECT_DOUBLE_EQ(
        db::toDouble(db().scalar(QStringLiteral("SELECT DrugAmt FROM tbMedPayment WHERE PaymentOrder = 2"))), 200.0);
    EXPECT_EQ(script.shownCount(), 0) << "edit mode asks no update-all question";
}

// A payment posted without a split (by the claim record, the batch screen or the insurer's insert)
// or with one that does not add up opens for editing with its own amount, and an untouched save
// stores it as it was. The receipt of 5,000.00 has paid 1,000.00 to another claim, so 4,000.00 is
// free for this payment before it is counted.
TEST_P(PaymentEntry, a_stored_payment_keeps_its_amount_through_an_untouched_edit)
{
    receipt(QStringLiteral("OR500"), 5000);
    payment(QStringLiteral("OR500"), 1, 1000, 0, 0, QStringLiteral("2002"));
    const struct
    {
        const char *what;
        double net, tax, roomBoard, drugs;
        const char *amountBox, *taxBox, *receiptLeft;
    } cases[] = {
        {"no split", 1200, 0, 0, 0, "1200.00", ".00", "2800.00"},
        {"no split, tax withheld", 1450, 50, 0, 0, "1450.00", "50.00", "2550.00"},
        {"a split short of the amount", 1200, 0, 500, 0, "1200.00", ".00", "2800.00"},
        {"a split that adds up", 1200, 50, 1000, 250, "1200.00", "50.00", "2800.00"},
    };
    for (const auto &c : cases) {
        cn().Execute(QStringLiteral("DELETE FROM tbMedPayment WHERE IDNum = '1001'"));
        cn().Execute(QStringLiteral("INSERT INTO tbMedPayment (IDNum, ORNumber, PaymentOrder, Amount, Tax, "
                                    "RoomBoardAmt, DrugAmt, DatePaid) VALUES ('1001', 'OR500', 1, ?, ?, ?, ?, ?)"),
                     QVariantList{c.net, c.tax, c.roomBoard, c.drugs, QDate(2024, 5, 6)});
        frmPayment &f = openEntry(2, QStringLiteral("OR500"), c.net, QStringLiteral("1"));
        EXPECT_EQ(box("txtEntry")->text(), QLatin1String(c.amountBox)) << c.what;
        EXPECT_EQ(box("txtTax")->text(), QLatin1String(c.taxBox)) << c.what;
        EXPECT_EQ(box("txtORAmount")->text(), QLatin1String(c.receiptLeft)) << c.what;
        ASSERT_TRUE(button("cmdSave")->isEnabled()) << c.what;
        button("cmdSave")->click();
        EXPECT_FALSE(f.isVisible()) << c.what;
        const QString row = QStringLiteral("SELECT %1 FROM tbMedPayment WHERE IDNum = '1001' AND PaymentOrder = 1");
        EXPECT_DOUBLE_EQ(db::toDouble(db().scalar(row.arg(QLatin1String("Amount")))), c.net) << c.what;
        EXPECT_DOUBLE_EQ(db::toDouble(db().scalar(row.arg(QLatin1String("Tax")))), c.tax) << c.what;
        EXPECT_DOUBLE_EQ(db::toDouble(db().scalar(row.arg(QLatin1String("RoomBoardAmt")))), c.roomBoard) << c.what;
        EXPECT_DOUBLE_EQ(db::toDouble(db().scalar(row.arg(QLatin1String("DrugAmt")))), c.drugs) << c.what;

        openEntry(2, QStringLiteral("OR500"), c.net, QStringLiteral("1"));
        EXPECT_EQ(box("txtEntry")->text(), QLatin1String(c.amountBox)) << c.what << ", opened again";
        ui::single<frmPayment>().reject();
    }
}

// The clerk's change of the split recalculates the stored payment's amount: a category typed, or
// Enter in the operating-room box, which sets the tax (here to the 10.00 it already held).
TEST_P(PaymentEntry, the_clerks_change_of_a_stored_split_recalculates_the_amount)
{
    receipt(QStringLiteral("OR500"), 5000);
    payment(QStringLiteral("OR500"), 1, 1000, 0, 0, QStringLiteral("2002"));
    cn().Execute(QStringLiteral("INSERT INTO tbMedPayment (IDNum, ORNumber, PaymentOrder, Amount, Tax, RoomBoardAmt, "
                                "DatePaid) VALUES ('1001', 'OR500', 1, 1200, 10, 500, ?)"),
                 QVariantList{QDate(2024, 5, 6)});

    openEntry(2, QStringLiteral("OR500"), 1200, QStringLiteral("1"));
    ASSERT_EQ(box("txtEntry")->text(), QStringLiteral("1200.00"));
    support::pressEnter(box("txtORAmt"));
    EXPECT_EQ(box("txtTax")->text(), QStringLiteral("10.00")); // 500.00 x 2 %
    EXPECT_EQ(box("txtEntry")->text(), QStringLiteral("490.00"));
    EXPECT_EQ(box("txtORAmount")->text(), QStringLiteral("3510.00")); // 4,000.00 - 490.00
    ui::single<frmPayment>().reject();

    openEntry(2, QStringLiteral("OR500"), 1200, QStringLiteral("1"));
    box("txtDrugs")->selectAll();
    support::type(box("txtDrugs"), QStringLiteral("300"));
    EXPECT_EQ(box("txtEntry")->text(), QStringLiteral("790.00")); // 500.00 + 300.00 - 10.00
    EXPECT_EQ(box("txtORAmount")->text(), QStringLiteral("3210.00"));
    button("cmdSave")->click();
    const QString row = QStringLiteral("SELECT %1 FROM tbMedPayment WHERE IDNum = '1001' AND PaymentOrder = 1");
    EXPECT_DOUBLE_EQ(db::toDouble(db().scalar(row.arg(QLatin1String("Amount")))), 790.0);
    EXPECT_DOUBLE_EQ(db::toDouble(db().scalar(row.arg(QLatin1String("DrugAmt")))), 300.0);
}

TEST_P(PaymentEntry, a_receipt_used_in_full_locks_the_amounts)
{
    receipt(QStringLiteral("OR500"), 1000);
    payment(QStringLiteral("OR500"), 1, 1000, 20, 0, QStringLiteral("2002"));
    openEntry();
    enterReceipt(QStringLiteral("OR500"));
    EXPECT_EQ(box("txtORAmount")->text(), QStringLiteral("0.00"))
        << "a payment of 1000 with tax 20 uses 1000 of the receipt";
    EXPECT_TRUE(box("txtRoomBoard")->isReadOnly());
    EXPECT_FALSE(button("cmdAutoAllocate")->isEnabled());
}

TEST_P(PaymentEntry, an_unknown_receipt_is_refused)
{
    openEntry();
    enterReceipt(QStringLiteral("OR404"));
    EXPECT_EQ(script.lastText(), QStringLiteral("OR Number does not exists!"));
    EXPECT_FALSE(button("cmdSave")->isEnabled());
}

// A payment is saved only under a receipt the cashier issued: one the receipt check found, the
// receipt search chose or the clerk confirmed as the claim's own. The cashier holds OR600 (5,000.00)
// and OR500 (5,000.00), its out-patient lines OR-S1 (3,000.00, today); the claim has a payment of
// 100.00 under OR500 and one of 500.00 (room and board 500.00) under OR-OLD, which the cashier's
// tables do not hold. The clerk enters the receipt, types 1,000.00 in room and board and saves,
// pressing Save even when the screen left it disabled. A receipt the cashier took back before the
// save is looked up again and refused as well.
TEST_P(PaymentEntry, a_payment_is_saved_only_under_a_receipt_the_cashier_issued)
{
    enum class Receipt { Typed, Searched };
    const struct
    {
        const char *what;
        int mode;
        Receipt how;
        const char *number;
        const char *takenBack; // the cashier's row removed before the save, or none
        bool saveEnabled;      // after the amounts are typed
        const char *storedUnder;
    } cases[] = {
        {"new: an unknown number", 1, Receipt::Typed, "OR404", nullptr, false, nullptr},
        {"new: a number found", 1, Receipt::Typed, "OR600", nullptr, true, "OR600"},
        {"new: a number chosen by the search", 1, Receipt::Searched, "OR-S1", nullptr, true, "OR-S1"},
        {"new: the claim's own receipt confirmed", 1, Receipt::Typed, "OR500", nullptr, true, "OR500"},
        {"new: a found number taken back before the save", 1, Receipt::Typed, "OR600",
         "DELETE FROM Billing.tbCashORMaster WHERE RefNum = 'OR600'", true, nullptr},
        {"new: a searched number taken back before the save", 1, Receipt::Searched, "OR-S1",
         "DELETE FROM Billing.tbBillOPDailyOut WHERE RefNum = 'OR-S1'", true, nullptr},
        {"edit: the unknown stored receipt", 2, Receipt::Typed, nullptr, nullptr, true, "OR-OLD"},
        {"edit: moved to an unknown number", 2, Receipt::Typed, "OR404", nullptr, false, nullptr},
        {"edit: moved to a number found", 2, Receipt::Typed, "OR600", nullptr, true, "OR600"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        cn().Execute(QStringLiteral("DELETE FROM tbMedPayment"));
        cn().Execute(QStringLiteral("DELETE FROM Billing.tbCashORMaster"));
        cn().Execute(QStringLiteral("DELETE FROM Billing.tbBillOPDailyOut"));
        receipt(QStringLiteral("OR600"), 5000);
        receipt(QStringLiteral("OR500"), 5000);
        cn().Execute(QStringLiteral("INSERT INTO Billing.tbBillOPDailyOut (RefNum, IDNum, RevenueID, TransDate, "
                                    "Amount) VALUES ('OR-S1', 'PHIC', 'CP', ?, 3000)"),
                     {QDateTime(QDate::currentDate(), QTime(8, 0))});
        payment(QStringLiteral("OR500"), 1, 100);
        payment(QStringLiteral("OR-OLD"), 2, 500, 0, 500);
        script.clear();
        script.answerQuestionsBeginning(QStringLiteral("Do you want to update all payments"), ui::Answer::No);

        frmPayment &f = c.mode == 1 ? openEntry() : openEntry(2, QStringLiteral("OR-OLD"), 500, QStringLiteral("2"));
        if (c.how == Receipt::Searched) {
            modal.then([](QDialog &d) {
                auto *grid = support::child<ui::FlexGrid>(d, QStringLiteral("grdOR"));
                grid->setRow(1);
                emit grid->DblClick();
            });
            button("cmdSearch")->click();
        } else if (c.number) {
            box("txtPayment")->selectAll();
            support::type(box("txtPayment"), QString::fromLatin1(c.number));
            support::pressEnter(box("txtPayment"));
        }
        ASSERT_EQ(box("txtPayment")->text(), QString::fromLatin1(c.number ? c.number : "OR-OLD"));
        box("txtRoomBoard")->selectAll();
        support::type(box("txtRoomBoard"), QStringLiteral("1000"));
        ASSERT_EQ(box("txtEntry")->text(), QStringLiteral("1000.00"));
        EXPECT_EQ(button("cmdSave")->isEnabled(), c.saveEnabled);
        if (c.takenBack)
            cn().Execute(QString::fromLatin1(c.takenBack));
        script.clear();
        button("cmdSave")->setEnabled(true);
        button("cmdSave")->click();

        const QString saved = QStringLiteral("RoomBoardAmt = 1000");
        if (c.storedUnder) {
            EXPECT_EQ(db().count(QStringLiteral("tbMedPayment"), saved), 1);
            EXPECT_EQ(text(QStringLiteral("SELECT ORNumber FROM tbMedPayment WHERE RoomBoardAmt = 1000")),
                      QString::fromLatin1(c.storedUnder));
            EXPECT_FALSE(f.isVisible());
        } else {
            EXPECT_EQ(script.lastText(), QStringLiteral("OR Number does not exists!"));
            EXPECT_EQ(db().count(QStringLiteral("tbMedPayment"), saved), 0);
            EXPECT_EQ(db().count(QStringLiteral("tbMedPayment"), QStringLiteral("ORNumber = 'OR-OLD' AND "
                                                                                "RoomBoardAmt = 500")),
                      1);
            EXPECT_TRUE(f.isVisible());
            EXPECT_FALSE(button("cmdSave")->isEnabled());
            f.reject();
        }
        EXPECT_EQ(db().count(QStringLiteral("tbMedPayment")), c.mode == 1 && c.storedUnder ? 3 : 2);
    }
}

TEST_P(PaymentEntry, allocation_fills_the_computed_shares_and_their_tax)
{
    cn().Execute(QStringLiteral("INSERT INTO tbMedActual (IDNum, MedRoomBoard, MedDrug, MedOthers, MedOR) "
                                "VALUES ('1001', 1234.5, 500, 0, 0)"));
    receipt(QStringLiteral("OR500"), 5000);
    openEntry();
    enterReceipt(QStringLiteral("OR500"));
    ASSERT_TRUE(button("cmdAutoAllocate")->isEnabled());
    button("cmdAutoAllocate")->click();
    EXPECT_EQ(box("txtRoomBoard")->text(), QStringLiteral("1234.5"));
    EXPECT_EQ(box("txtTax")->text(), QStringLiteral("34.69"));
    EXPECT_EQ(box("txtEntry")->text(), QStringLiteral("1699.81"));
}

// Two workstations edit one payment: room and board 7,500.00 of a payment of 7,500.00 under OR500.
// A corrects room and board to 8,000.00 (the payment 8,000.00) and saves; B, whose edit opened
// before, types 500.00 in X-ray/Lab/Others and saves. B is told, nothing of B's is written, and the
// screen closes so that the payment list reads the payment again, at KWV too.
TEST_P(PaymentEntry, an_edit_never_undoes_a_change_saved_elsewhere_after_it_opened)
{
    receipt(QStringLiteral("OR500"), 20000);
    for (const char *client : {"", "KWV"}) {
        SCOPED_TRACE(client);
        app::run().ClientCode = QString::fromLatin1(client);
        script.clear();
        cn().Execute(QStringLiteral("DELETE FROM tbMedPayment"));
        payment(QStringLiteral("OR500"), 1, 7500, 0, 7500);
        frmPayment &f = openEntry(2, QStringLiteral("OR500"), 7500, QStringLiteral("1"));
        elsewhere(QStringLiteral("UPDATE tbMedPayment SET RoomBoardAmt = 8000, Amount = 8000 WHERE IDNum = '1001' "
                                 "AND PaymentOrder = 1"));
        box("txtOthers")->setText(QStringLiteral("500"));
        ASSERT_EQ(box("txtEntry")->text(), QStringLiteral("8000.00")); // 7,500.00 + 500.00 as B sees it
        button("cmdSave")->click();
        EXPECT_EQ(shown(), db::staleSaveText(QStringLiteral("The payment")));
        EXPECT_FALSE(f.isVisible());
        const QString row = QStringLiteral("SELECT %1 FROM tbMedPayment WHERE IDNum = '1001' AND PaymentOrder = 1");
        EXPECT_DOUBLE_EQ(number(row.arg(QLatin1String("RoomBoardAmt"))), 8000.0);
        EXPECT_DOUBLE_EQ(number(row.arg(QLatin1String("OthersAmt"))), 0.0);
        EXPECT_DOUBLE_EQ(number(row.arg(QLatin1String("Amount"))), 8000.0);
    }
}

// Both refusals apply: the payment would take more than its receipt has left (1,000.00 of 5,000.00,
// another claim holding 4,000.00), and another workstation corrected it meanwhile (room and board
// 500.00 to 600.00). The receipt is told first and the screen stays; within the receipt, the
// correction is told and the screen closes. Nothing of B's is written.
TEST_P(PaymentEntry, the_receipt_limit_is_told_before_a_change_saved_elsewhere)
{
    receipt(QStringLiteral("OR500"), 5000);
    payment(QStringLiteral("OR500"), 1, 4000, 0, 0, QStringLiteral("2002"));
    payment(QStringLiteral("OR500"), 1, 500, 0, 500);
    frmPayment &f = openEntry(2, QStringLiteral("OR500"), 500, QStringLiteral("1"));
    elsewhere(QStringLiteral("UPDATE tbMedPayment SET RoomBoardAmt = 600, Amount = 600 WHERE IDNum = '1001'"));
    box("txtRoomBoard")->setText(QStringLiteral("1500"));
    button("cmdSave")->click();
    EXPECT_EQ(shown(), QStringLiteral("You have already reached the maximum OR Amount!"));
    EXPECT_TRUE(f.isVisible());
    box("txtRoomBoard")->setText(QStringLiteral("900"));
    button("cmdSave")->click();
    EXPECT_EQ(script.lastText(), db::staleSaveText(QStringLiteral("The payment")));
    EXPECT_FALSE(f.isVisible());
    EXPECT_DOUBLE_EQ(number(QStringLiteral("SELECT RoomBoardAmt FROM tbMedPayment WHERE IDNum = '1001'")), 600.0);
}

// At KWV the edit stays open after a save: a second save of the sitting starts from what the first
// stored and is not refused; a correction saved elsewhere after it is not written over.
TEST_P(PaymentEntry, a_second_save_at_kwv_starts_from_what_the_first_stored)
{
    app::run().ClientCode = QStringLiteral("KWV");
    receipt(QStringLiteral("OR500"), 5000);
    payment(QStringLiteral("OR500"), 1, 1000, 0, 1000);
    frmPayment &f = openEntry(2, QStringLiteral("OR500"), 1000, QStringLiteral("1"));
    const QString row = QStringLiteral("SELECT %1 FROM tbMedPayment WHERE IDNum = '1001' AND PaymentOrder = 1");
    for (const char *roomBoard : {"1200", "1300"}) {
        box("txtRoomBoard")->setText(QString::fromLatin1(roomBoard));
        button("cmdSave")->click();
        EXPECT_EQ(script.shownCount(), 0) << script.lastText().toStdString();
        EXPECT_TRUE(f.isVisible());
        EXPECT_DOUBLE_EQ(number(row.arg(QLatin1String("RoomBoardAmt"))), QString::fromLatin1(roomBoard).toDouble());
    }
    elsewhere(QStringLiteral("UPDATE tbMedPayment SET DrugAmt = 50, Amount = 1350 WHERE IDNum = '1001'"));
    box("txtRoomBoard")->setText(QStringLiteral("1400"));
    button("cmdSave")->click();
    EXPECT_EQ(script.lastText(), db::staleSaveText(QStringLiteral("The payment")));
    EXPECT_FALSE(f.isVisible());
    EXPECT_DOUBLE_EQ(number(row.arg(QLatin1String("RoomBoardAmt"))), 1300.0);
    EXPECT_DOUBLE_EQ(number(row.arg(QLatin1String("DrugAmt"))), 50.0);
}

INSTANTIATE_TEST_SUITE_P(Db, PaymentEntry, support::backends(), support::backendName);

} // namespace
