/*
 * Runs the payment list of a claim, and the entry dialog it opens, against a real database on each
 * backend. A test seeds claim 1001 and its payments, opens the list, drives its buttons, then
 * compares what the screen shows with what the tables hold. The list form is a single shared
 * object, so the fixture's accessors look it up again on each call, and a test that opens it
 * repeatedly must close it in between. Dialogs opened by a button block the click, so the steps to
 * run inside them are queued with modal.then beforehand and report back through captured locals.
 */
#include "payments/frmPayment.h"
#include "payments/frmPaymentList.h"

#include "paymentFixture.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>

namespace {

// The accessors find widgets by object name, and control-array names keep their index in the name,
// as in "lblDetails(2)".
class PaymentList : public paymenttest::PaymentTest
{
protected:
    // Seed the claim and its payments before calling this: opening is what reads them, and later
    // changes to the tables stay unseen until the list reads again. The claim number has to be set
    // before the form opens.
    frmPaymentList &openList()
    {
        frmPaymentList &f = ui::single<frmPaymentList>();
        f.setIdNum(QStringLiteral("1001"));
        support::open(f);
        return f;
    }
    // Returns the text untrimmed. The amounts carry a leading space, so expectations must spell it
    // out.
    QString label(const char *name)
    {
        return support::child<QLabel>(ui::single<frmPaymentList>(), QString::fromLatin1(name))->text();
    }
    QPushButton *button(const char *name)
    {
        return support::child<QPushButton>(ui::single<frmPaymentList>(), QString::fromLatin1(name));
    }
    QCheckBox *box(const char *name)
    {
        return support::child<QCheckBox>(ui::single<frmPaymentList>(), QString::fromLatin1(name));
    }
    QTreeWidget *rows()
    {
        return support::child<QTreeWidget>(ui::single<frmPaymentList>(), QStringLiteral("lvPayment"));
    }
    // Tells whether one of the state buttons (optFull, optUnder, optOver) is the one chosen.
    bool option(const char *name)
    {
        return support::child<QRadioButton>(ui::single<frmPaymentList>(), QString::fromLatin1(name))->isChecked();
    }
};

// With nothing paid the second figure is blank rather than zero, and the third, the claim less its
// payments, is the whole 1000.00.
TEST_P(PaymentList, a_claim_without_payments_is_under_paid_by_its_whole_amount)
{
    hospitalClaim(1000);
    openList();
    EXPECT_EQ(rows()->topLevelItemCount(), 0);
    EXPECT_EQ(label("lblDetails(0)"), QStringLiteral(" 1000.00"));
    EXPECT_EQ(label("lblDetails(1)"), QString());
    EXPECT_EQ(label("lblDetails(2)"), QStringLiteral(" 1000.00"));
    EXPECT_TRUE(option("optUnder"));
    EXPECT_FALSE(button("cmdEdit")->isEnabled());
    EXPECT_TRUE(button("cmdNew")->isEnabled());
}

// No claim amount is seeded, so claim and payments are both zero and the balance of zero counts as
// fully paid.
TEST_P(PaymentList, a_zero_claim_is_fully_paid_and_still_takes_a_payment)
{
    openList();
    EXPECT_TRUE(option("optFull"));
    // The exact text matters: here zero has a trailing space, while the zero left after a saved
    // refund is " 0.00" without one.
    EXPECT_EQ(label("lblDetails(2)"), QStringLiteral(" 0.00 "));
    EXPECT_TRUE(button("cmdNew")->isEnabled());
}

// Withheld tax counts as paid: 980.00 received plus 20.00 tax makes 1000.00, which equals the
// claim and leaves nothing due.
TEST_P(PaymentList, payments_with_tax_that_equal_the_claim_are_fully_paid)
{
    hospitalClaim(1000);
    payment(QStringLiteral("OR1"), 1, 980, 20);
    openList();
    EXPECT_EQ(label("lblDetails(1)"), QStringLiteral(" 1000.00"));
    EXPECT_TRUE(option("optFull"));
    // Being fully paid does not by itself close New. The claim of zero is also marked full but
    // keeps the button; here payments have used up a real amount.
    EXPECT_FALSE(button("cmdNew")->isEnabled());
    EXPECT_TRUE(button("cmdEdit")->isEnabled());
}

// The balance goes negative when payments exceed the claim: 1000.00 - 1200.00 = -200.00. A refund
// is added back, so saving 200.00 brings it to 0.00.
TEST_P(PaymentList, an_over_paid_claim_shows_the_refund_still_due_after_a_saved_refund)
{
    hospitalClaim(1000);
    payment(QStringLiteral("OR1"), 1, 1200);
    frmPaymentList &f = openList();
    EXPECT_TRUE(option("optOver"));
    EXPECT_EQ(label("Label1(6)"), QStringLiteral("Refund"));
    EXPECT_EQ(label("lblDetails(2)"), QStringLiteral(" -200.00"));
    EXPECT_FALSE(box("chkRefund")->isEnabled()) << "only Activate opens the refund";

    // The order matters: the refund tick is disabled until Activate is pressed, and ticking it is
    // what reveals the panel holding the amount box.
    button("cmdActivate")->click();
    support::click(box("chkRefund"));
    EXPECT_TRUE(support::child<QWidget>(f, QStringLiteral("picRefunded"))->isVisibleTo(&f));
    support::child<QLineEdit>(f, QStringLiteral("txtRefund"))->setText(QStringLiteral("200"));
    button("cmdSaveRefunded")->click();
    EXPECT_EQ(label("lblDetails(2)"), QStringLiteral(" 0.00"));
    // The state follows the payments, not the balance after refunds: 1200.00 was still paid on a
    // claim of 1000.00, so the claim stays over-paid although nothing is due any more.
    EXPECT_TRUE(option("optOver"));
    EXPECT_EQ(db().count(QStringLiteral("tbMedPatient"), QStringLiteral("isRefunded = 1 AND TotalRefunded = 200")), 1);
}

// The refund's boxes read an amount whole, as every payment box does: "1,500.00" pasted is 1,500.00.
// A text that is no amount ("1,50") is refused with the focus in its box, and nothing is written.
TEST_P(PaymentList, a_refund_amount_is_read_whole_and_text_that_is_no_amount_is_refused_in_its_box)
{
    hospitalClaim(1000);
    payment(QStringLiteral("OR1"), 1, 2500);
    // One case per row: the box pasted into, the text, whether the save goes through, and the two
    // totals expected in the table afterwards. A refused case expects zeros, the values each round
    // starts from.
    const struct
    {
        const char *box, *pasted;
        bool stored;
        double refunded, doctor; // as stored
    } cases[] = {
        {"txtRefund", "1,500.00", true, 1500, 0},
        {"txtDoctorRefunded", "1,200.50", true, 0, 1200.50},
        {"txtRefund", "1,50", false, 0, 0},
        {"txtDoctorRefunded", "1,50", false, 0, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.box) + " " + c.pasted);
        // Puts the claim back to not refunded before the form opens. Otherwise the tick left by a
        // stored case would already be set, and the click below would clear it instead of setting
        // it.
        cn().Execute(QStringLiteral("UPDATE tbMedPatient SET isRefunded = 0, TotalRefunded = 0, DoctorRefunded = 0"));
        script.clear();
        frmPaymentList &f = openList();
        button("cmdActivate")->click();
        support::click(box("chkRefund"));
        auto *pastedInto = support::child<QLineEdit>(f, QString::fromLatin1(c.box));
        pastedInto->setText(QString::fromLatin1(c.pasted));
        button("cmdSaveRefunded")->click();
        if (c.stored) {
            // A successful refund save shows no message at all, so any text here is a refusal and
            // is printed with the failure.
            EXPECT_EQ(script.shownCount(), 0) << script.lastText().toStdString();
            EXPECT_EQ(db().count(QStringLiteral("tbMedPatient"), QStringLiteral("isRefunded = 1")), 1);
            // A stored refund closes the panel's save button again. After a refusal it stays
            // enabled, so that the clerk can correct the text and retry.
            EXPECT_FALSE(button("cmdSaveRefunded")->isEnabled());
        } else {
            EXPECT_EQ(shown(), QStringLiteral("Please enter a valid amount."));
            EXPECT_EQ(db().count(QStringLiteral("tbMedPatient"), QStringLiteral("isRefunded = 1")), 0);
            EXPECT_TRUE(button("cmdSaveRefunded")->isEnabled());
            EXPECT_EQ(QApplication::focusWidget(), pastedInto);
        }
        // Checked for stored and refused cases alike. Both totals are read each time, so an amount
        // landing in the other box's column fails too.
        EXPECT_DOUBLE_EQ(number(QStringLiteral("SELECT TotalRefunded FROM tbMedPatient")), c.refunded);
        EXPECT_DOUBLE_EQ(number(QStringLiteral("SELECT DoctorRefunded FROM tbMedPatient")), c.doctor);
        // Closes the shared form so that the next case opens it afresh and reads the reset row.
        f.reject();
    }
}

// Filling in the ticks from the table must not act like the user's click, which writes to the
// claim and may ask for a validation.
TEST_P(PaymentList, opening_a_denied_and_refunded_claim_ticks_both_and_writes_nothing)
{
    // The user OTHER serves as a marker: a write caused by opening would put the signed-in user in
    // its place, as the user's own denial tick does with CLERK.
    cn().Execute(QStringLiteral("UPDATE tbMedPatient SET isDenied = 1, isRefunded = 1, UpdateUserID = 'OTHER', "
                                "TotalRefunded = 50"));
    app::hospital().isAllowUserVerification = true; // a validation asked on view would show up as a modal
    frmPaymentList &f = openList();
    EXPECT_TRUE(box("chkDenied")->isChecked());
    EXPECT_TRUE(box("chkRefund")->isChecked());
    EXPECT_TRUE(support::child<QGroupBox>(f, QStringLiteral("fraReason"))->isEnabled());
    EXPECT_EQ(modal.shownCount(), 0);
    EXPECT_EQ(db().count(QStringLiteral("tbMedPatient"),
                         QStringLiteral("isDenied = 1 AND isRefunded = 1 AND UpdateUserID = 'OTHER'")),
              1);
    EXPECT_EQ(support::child<QLineEdit>(f, QStringLiteral("txtRefund"))->text(), QStringLiteral("50.00"));
}

// The tick is stored at once, without a save button, and a denied claim takes no new payment.
TEST_P(PaymentList, the_users_denial_tick_tags_the_claim_under_the_user)
{
    openList();
    support::click(box("chkDenied"));
    EXPECT_EQ(db().count(QStringLiteral("tbMedPatient"), QStringLiteral("isDenied = 1 AND UpdateUserID = 'CLERK'")), 1);
    EXPECT_FALSE(button("cmdNew")->isEnabled());
}

// The two payments share receipt and amount, so only their order tells them apart. Handing over
// the receipt number alone could open the first payment in place of the selected second one.
TEST_P(PaymentList, edit_hands_the_entry_the_selected_payments_own_order)
{
    hospitalClaim(5000);
    payment(QStringLiteral("OR1"), 1, 500);
    payment(QStringLiteral("OR1"), 2, 500);
    openList();
    ASSERT_EQ(rows()->topLevelItemCount(), 2);
    rows()->setCurrentItem(rows()->topLevelItem(1));
    QString order;
    int mode = 0;
    // Runs while the click on Edit is still blocked in the dialog. The cast is unchecked and holds
    // because Edit opens frmPayment. The values are copied out here and compared once the click
    // has returned.
    modal.then([&](QDialog &d) {
        auto &entry = static_cast<frmPayment &>(d);
        order = entry.PaymentOrder();
        mode = entry.EntryMode();
    });
    button("cmdEdit")->click();
    // Mode 2 is what the entry reports when opened through Edit; the initial 0 shows that the
    // queued step never ran.
    EXPECT_EQ(mode, 2);
    EXPECT_EQ(order, QStringLiteral("2"));
}

// At KWV the entry stays open after a save for the next payment; the list behind it already
// shows the payment stored.
TEST_P(PaymentList, a_payment_stored_while_the_entry_stays_open_is_listed_at_once)
{
    app::run().ClientCode = QStringLiteral("KWV");
    hospitalClaim(5000);
    // The insurer's receipt as KWV's cashier issues it: a cash receipt of revenue MU.
    cn().Execute(QStringLiteral("INSERT INTO Billing.tbCashORMaster (RefNum, RevenueID, IDNum, Amount) "
                                "VALUES ('OR500', 'MU', 'CASH', 5000)"));
    openList();
    // Starts at a count no list can have, so the test fails if the queued steps never run.
    int listedAfterSave = -1;
    bool entryStillOpen = false;
    modal.then([&](QDialog &d) {
        auto *number = support::child<QLineEdit>(d, QStringLiteral("txtPayment"));
        // The number is typed without its prefix: the receipt is seeded as OR500, and the payment
        // is stored under 500, as the last check confirms.
        number->setText(QStringLiteral("500"));
        support::pressEnter(number);
        support::child<QLineEdit>(d, QStringLiteral("txtRoomBoard"))->setText(QStringLiteral("1000"));
        support::pressEnter(support::child<QLineEdit>(d, QStringLiteral("txtORAmt")));
        // Yes/no questions from here on are answered No. The payment is stored all the same, so no
        // question answered this way holds up the save.
        script.setDefaultYesNo(ui::Answer::No);
        support::child<QPushButton>(d, QStringLiteral("cmdSave"))->click();
        // Both values are taken before the dialog is closed. Counting the rows afterwards would
        // also pass if the list were only refreshed when the entry closes.
        entryStillOpen = d.isVisible();
        listedAfterSave = rows()->topLevelItemCount();
        d.reject();
    });
    button("cmdNew")->click();
    EXPECT_TRUE(entryStillOpen);
    EXPECT_EQ(listedAfterSave, 1); // the one payment just stored
    EXPECT_EQ(db().count(QStringLiteral("tbMedPayment"), QStringLiteral("ORNumber = '500'")), 1);
}

// No step is queued for the password dialog, so it gets no answer, which counts as a refusal. The
// table and the list must both still hold the payment.
TEST_P(PaymentList, a_refused_supervisor_password_deletes_nothing)
{
    payment(QStringLiteral("OR1"), 1, 500);
    openList();
    button("cmdDelete")->click(); // the password dialog closes unanswered
    EXPECT_EQ(script.lastText(), QStringLiteral("Sorry.. you are not allowed to remove payments."));
    EXPECT_EQ(db().count(QStringLiteral("tbMedPayment")), 1);
    EXPECT_EQ(rows()->topLevelItemCount(), 1);
}

// The refund panel writes the claim's refund back only while it holds what was read when the list
// opened. A corrects the refunded total from 5,000.00 to 5,800.00; B, open before, types only a
// debit memo number and saves. B is told, nothing of B's is written, and the list shows the refund
// as it now stands.
TEST_P(PaymentList, a_refund_corrected_elsewhere_after_the_list_opened_is_not_written_over)
{
    hospitalClaim(1000);
    payment(QStringLiteral("OR1"), 1, 7000);
    // The claim is refunded before the list opens, so the panel starts out ticked and filled. The
    // date is bound as a parameter, which keeps a backend's date format out of the statement.
    cn().Execute(QStringLiteral("UPDATE tbMedPatient SET isRefunded = 1, RefundDate = ?, TotalRefunded = 5000, "
                                "VoucherNum = 'CV-1' WHERE IDNum = '1001'"),
                 {QDate(2024, 6, 10)});
    frmPaymentList &f = openList();
    // Has to follow the opening: the form now holds 5,000.00 while the row says 5,800.00, and that
    // difference is what the save must notice.
    elsewhere(QStringLiteral("UPDATE tbMedPatient SET TotalRefunded = 5800 WHERE IDNum = '1001'"));
    // The refund tick is left alone here. It is already set from the row, and a click would clear
    // it.
    button("cmdActivate")->click();
    support::child<QLineEdit>(f, QStringLiteral("txtDebitMemo"))->setText(QStringLiteral("DM-1"));
    button("cmdSaveRefunded")->click();
    EXPECT_EQ(shown(), db::staleSaveText(QStringLiteral("The refund")));
    EXPECT_EQ(number(QStringLiteral("SELECT TotalRefunded FROM tbMedPatient WHERE IDNum = '1001'")), 5800.0);
    // COALESCE makes a memo that was never written read as empty, whether the column holds NULL or
    // an empty text.
    EXPECT_EQ(text(QStringLiteral("SELECT COALESCE(DebitMemo, '') FROM tbMedPatient WHERE IDNum = '1001'")), QString());
    // The refusal reads the claim again: the box shows the other workstation's amount, and the
    // memo number typed here is gone.
    EXPECT_EQ(support::child<QLineEdit>(f, QStringLiteral("txtRefund"))->text(), QStringLiteral("5800.00"));
    EXPECT_EQ(support::child<QLineEdit>(f, QStringLiteral("txtDebitMemo"))->text(), QString());
}

// Two refund saves of one sitting: the second starts from what the first stored; a correction
// saved elsewhere after them is not written over.
TEST_P(PaymentList, a_second_refund_save_starts_from_what_the_first_stored)
{
    hospitalClaim(1000);
    payment(QStringLiteral("OR1"), 1, 2500);
    frmPaymentList &f = openList();
    // Activate is pressed for each save because a stored refund disables the save button again.
    // The tick is clicked only when it is clear; on the second save it is already set, and a click
    // would take the refund off.
    const auto save = [&](const char *refund, const char *voucher) {
        button("cmdActivate")->click();
        if (!box("chkRefund")->isChecked())
            support::click(box("chkRefund"));
        support::child<QLineEdit>(f, QStringLiteral("txtRefund"))->setText(QString::fromLatin1(refund));
        support::child<QLineEdit>(f, QStringLiteral("txtVoucherNum"))->setText(QString::fromLatin1(voucher));
        button("cmdSaveRefunded")->click();
    };
    const QString stored = QStringLiteral("SELECT TotalRefunded FROM tbMedPatient WHERE IDNum = '1001'");
    save("1000", "CV-1");
    save("1500", "CV-2");
    // Had the form kept comparing with what it read at opening, the second save would be refused:
    // the total was 0 then and is 1,000.00 after the first.
    EXPECT_EQ(script.shownCount(), 0) << script.lastText().toStdString();
    EXPECT_EQ(number(stored), 1500.0);
    EXPECT_EQ(text(QStringLiteral("SELECT VoucherNum FROM tbMedPatient WHERE IDNum = '1001'")), QStringLiteral("CV-2"));
    // The other workstation changes the doctor's refund, a box the helper does not touch. The save
    // is still refused, so the comparison covers more than the values being edited.
    elsewhere(QStringLiteral("UPDATE tbMedPatient SET DoctorRefunded = 200 WHERE IDNum = '1001'"));
    save("1500", "CV-3");
    EXPECT_EQ(script.lastText(), db::staleSaveText(QStringLiteral("The refund")));
    EXPECT_EQ(text(QStringLiteral("SELECT VoucherNum FROM tbMedPatient WHERE IDNum = '1001'")), QStringLiteral("CV-2"));
    EXPECT_EQ(number(QStringLiteral("SELECT DoctorRefunded FROM tbMedPatient WHERE IDNum = '1001'")), 200.0);
}

// An edit refused because another workstation corrected the payment meanwhile closes, and the list
// shows the payment as it now stands: A's 8,000.00, not B's 7,800.00.
TEST_P(PaymentList, a_refused_edit_closes_and_the_list_shows_the_payment_as_it_now_stands)
{
    hospitalClaim(20000);
    receipt(QStringLiteral("OR500"), 20000);
    payment(QStringLiteral("OR500"), 1, 7500, 0, 7500);
    openList();
    // Starts as true, so the test fails if the queued steps never run.
    bool entryOpen = true;
    modal.then([&](QDialog &d) {
        // The correction is made with the entry already open, so what it loaded (7,500.00) is out
        // of date. Typing 300.00 more would make B's total 7,800.00.
        elsewhere(QStringLiteral("UPDATE tbMedPayment SET RoomBoardAmt = 8000, Amount = 8000"));
        support::child<QLineEdit>(d, QStringLiteral("txtOthers"))->setText(QStringLiteral("300"));
        support::child<QPushButton>(d, QStringLiteral("cmdSave"))->click();
        // Nothing here closes the dialog, so it can only be hidden at this point if the refused
        // save closed it.
        entryOpen = d.isVisible();
    });
    button("cmdEdit")->click();
    EXPECT_FALSE(entryOpen);
    EXPECT_EQ(shown(), db::staleSaveText(QStringLiteral("The payment")));
    ASSERT_EQ(rows()->topLevelItemCount(), 1);
    EXPECT_EQ(rows()->topLevelItem(0)->text(2), QStringLiteral("8000.00"));
    EXPECT_DOUBLE_EQ(number(QStringLiteral("SELECT OthersAmt FROM tbMedPayment")), 0.0);
}

// A payment is deleted only while its row holds what the list read of it: the receipt, date and
// amount shown, its tax, split and voucher.
TEST_P(PaymentList, a_delete_takes_the_payment_only_as_the_list_showed_it)
{
    deleteAfterEachCorrection(
        QStringLiteral("OR1"), [this] { openList(); },
        [this] {
            button("cmdDelete")->click();
            // Holds whether the delete went through or was refused: the list must show as many
            // rows as the table has left.
            EXPECT_EQ(rows()->topLevelItemCount(), db().count(QStringLiteral("tbMedPayment")));
            // Closes the shared form so that it can be opened again on fresh data for the next
            // correction.
            ui::single<frmPaymentList>().reject();
        });
}

// "Late!" and "Refunded!" blink in places of their own: the list of payments and the buttons stand
// where they stand whichever of the two shows.
TEST_P(PaymentList, the_blinking_notices_move_nothing_else)
{
    payment(QStringLiteral("OR1"), 1, 500);
    frmPaymentList &f = openList();
    QLabel *notices[] = {support::child<QLabel>(f, QStringLiteral("lblLate")),
                         support::child<QLabel>(f, QStringLiteral("lblRefunded"))};
    // Describes the position and size of each watched widget as text, so that a failure shows
    // which one moved and by how much. Positions are mapped to the form because a widget's own
    // coordinates are relative to its parent and would miss a move of that parent.
    const auto places = [&] {
        // Showing or hiding a label only schedules the layout work. Without handling the pending
        // events the old positions would be measured and a shift would go unnoticed.
        QApplication::processEvents();
        QStringList out;
        for (QWidget *w : {static_cast<QWidget *>(rows()), static_cast<QWidget *>(button("cmdNew")),
                           static_cast<QWidget *>(button("cmdEdit"))}) {
            const QRect r(w->mapTo(&f, QPoint(0, 0)), w->size());
            out << QStringLiteral("%1 %2,%3 %4x%5")
                       .arg(w->objectName())
                       .arg(r.x())
                       .arg(r.y())
                       .arg(r.width())
                       .arg(r.height());
        }
        return out.join(QStringLiteral("; ")).toStdString();
    };
    const std::string hidden = places();
    // The two low bits of the counter choose the notices: 1 shows only the first, 2 only the
    // second, 3 both. Each result is compared with the places measured right after opening.
    for (int shown = 1; shown < 4; ++shown) {
        notices[0]->setVisible(shown & 1);
        notices[1]->setVisible(shown & 2);
        EXPECT_EQ(places(), hidden) << "Late! " << bool(shown & 1) << ", Refunded! " << bool(shown & 2);
    }
}

// Runs each test of the suite once per database backend and names the runs after it.
INSTANTIATE_TEST_SUITE_P(Db, PaymentList, support::backends(), support::backendName);

} // namespace

namespace {

// The demonstration hospital's claims, as the main window's list hands them to the payment list.
class DemoPaymentList : public PaymentList
{
protected:
    // Switches the fixture to the demonstration data, which holds the claims and the receipt used
    // below. The accessors are inherited, but openList is not used because it is tied to claim
    // 1001.
    bool onDemo() const override { return true; }
};

// New opens the entry with the focus in the OR box, on every claim: OR2024-0104 typed key by key and
// Enter run the receipt check (30,000.00 less the 8,526.00 posted under it leaves 21,474.00), and the
// entry stays open.
TEST_P(DemoPaymentList, new_opens_the_entry_with_the_focus_in_the_receipt_box)
{
    for (const char *claim : {"2026040001", "2024000302"}) {
        SCOPED_TRACE(claim);
        frmPaymentList &list = ui::single<frmPaymentList>();
        list.setIdNum(QString::fromLatin1(claim));
        support::open(list);
        QString focused, receiptLeft;
        bool open = false;
        modal.then([&](QDialog &entry) {
            // Lets the dialog finish showing, so that the focus has settled before it is read.
            QApplication::processEvents();
            QWidget *focus = QApplication::focusWidget();
            // Inside the lambda a failed assertion only leaves the lambda. The test then continues
            // and also fails on the focused name, which is still empty.
            ASSERT_NE(focus, nullptr);
            focused = focus->objectName();
            // The keys go to whichever widget has the focus, not to the receipt box by name. With
            // the focus elsewhere the number would miss that box and the amount left would not
            // appear.
            QTest::keyClicks(focus, QStringLiteral("OR2024-0104"));
            QTest::keyClick(focus, Qt::Key_Return);
            open = entry.isVisible();
            receiptLeft = support::child<QLineEdit>(entry, QStringLiteral("txtORAmount"))->text();
        });
        button("cmdNew")->click();
        EXPECT_EQ(focused, QStringLiteral("txtPayment"));
        EXPECT_TRUE(open);
        EXPECT_EQ(receiptLeft, QStringLiteral("21474.00"));
        // Both claims use the same form object, so it is closed before the next one is set and
        // opened.
        list.reject();
    }
}

// A derived suite does not inherit the base suite's instantiation; without this line its test
// would have no backend to run on.
INSTANTIATE_TEST_SUITE_P(Db, DemoPaymentList, support::backends(), support::backendName);

} // namespace
