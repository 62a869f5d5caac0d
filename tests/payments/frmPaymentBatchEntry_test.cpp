#include "payments/frmPaymentBatchEntry.h"

#include "paymentFixture.h"

#include "platform/ui/flexgrid.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

class BatchEntry : public paymenttest::PaymentTest
{
protected:
    void SetUp() override
    {
        PaymentTest::SetUp();
        if (IsSkipped())
            return;
        support::rows::Claim other;
        other.idNum = QStringLiteral("1002");
        support::rows::add(cn(), other);
        receipt(QStringLiteral("OR700"), 5000);
    }
    frmPaymentBatchEntry &form() { return ui::single<frmPaymentBatchEntry>(); }
    QLineEdit *box(const char *name) { return support::child<QLineEdit>(form(), QString::fromLatin1(name)); }
    QPushButton *button(const char *name) { return support::child<QPushButton>(form(), QString::fromLatin1(name)); }
    ui::FlexGrid *list() { return support::child<ui::FlexGrid>(form(), QStringLiteral("flexMSHList")); }
    // Opens the screen and accepts the receipt (Yes to the confirmation).
    void acceptReceipt(const QString &number = QStringLiteral("OR700"))
    {
        support::open(form());
        box("txtPayment")->setText(number);
        button("cmdOK")->click();
    }
    void findClaim(const QString &idNum)
    {
        box("txtSearch")->setText(idNum);
        support::pressEnter(box("txtSearch"));
    }
    void split(const char *room, const char *tax)
    {
        box("txtRoomBoard")->setText(QString::fromLatin1(room));
        box("txtTax")->setText(QString::fromLatin1(tax));
        support::pressEnter(box("txtTax"));
    }
};

TEST_P(BatchEntry, a_receipt_without_payments_lists_one_empty_row_and_its_whole_amount)
{
    acceptReceipt();
    EXPECT_EQ(list()->Rows(), 2);
    EXPECT_EQ(list()->TextMatrix(1, 1), QString());
    EXPECT_EQ(box("txtTotalAmount")->text(), QStringLiteral("00.00"));
    EXPECT_EQ(box("txtORAmount")->text(), QStringLiteral("5000.00"));
    EXPECT_FALSE(box("txtPayment")->isEnabled());
}

// The clerk types a confinement number whole: an admission's ten digits, or a visit's or a direct
// filing's with its letter, and the claim in hand is that one.
TEST_P(BatchEntry, the_search_box_takes_a_whole_confinement_number)
{
    acceptReceipt();
    for (const char *number : {"2026040001", "2026040002B", "2026040007D"}) {
        const QString idNum = QString::fromLatin1(number);
        SCOPED_TRACE(number);
        support::rows::Claim claim;
        claim.idNum = idNum;
        support::rows::add(cn(), claim);
        box("txtSearch")->clear();
        QTest::keyClicks(box("txtSearch"), idNum);
        EXPECT_EQ(box("txtSearch")->text(), idNum);
        support::pressEnter(box("txtSearch"));
        EXPECT_EQ(form().IdNum(), idNum);
    }
}

TEST_P(BatchEntry, a_saved_payment_is_listed_with_its_split_and_the_claim_is_let_go)
{
    acceptReceipt();
    findClaim(QStringLiteral("1001"));
    EXPECT_EQ(form().IdNum(), QStringLiteral("1001"));
    split("1000", "20");
    EXPECT_EQ(box("txtEntry")->text(), QStringLiteral("980.00"));
    EXPECT_EQ(box("txtORAmount")->text(), QStringLiteral("4020.00"));
    button("cmdSave")->click();
    ASSERT_EQ(db().count(QStringLiteral("tbMedPayment")), 1);
    EXPECT_DOUBLE_EQ(number(QStringLiteral("SELECT Amount FROM tbMedPayment")), 980.0);
    EXPECT_DOUBLE_EQ(number(QStringLiteral("SELECT RoomBoardAmt FROM tbMedPayment")), 1000.0);
    EXPECT_DOUBLE_EQ(number(QStringLiteral("SELECT Tax FROM tbMedPayment")), 20.0);
    EXPECT_EQ(list()->TextMatrix(1, 1), QStringLiteral("1001"));
    EXPECT_EQ(list()->TextMatrix(1, 8), QStringLiteral("1"));
    EXPECT_EQ(box("txtTotalAmount")->text(), QStringLiteral("980.00"));
    EXPECT_EQ(box("txtORAmount")->text(), QStringLiteral("4020.00"));
    EXPECT_EQ(form().IdNum(), QString());

    script.clear();
    button("cmdSave")->click(); // no claim in hand: only the focus moves
    EXPECT_EQ(script.shownCount(), 0);
}

TEST_P(BatchEntry, a_receipt_the_claim_already_has_stops_the_save_before_the_split)
{
    payment(QStringLiteral("OR700"), 1, 500, 0, 500);
    acceptReceipt();
    findClaim(QStringLiteral("1001"));
    split("900", "0");
    button("cmdSave")->click();
    EXPECT_EQ(script.lastText(), QStringLiteral("OR # already exists.  Please type the correct OR #."));
    EXPECT_EQ(db().count(QStringLiteral("tbMedPayment")), 1);
    EXPECT_DOUBLE_EQ(number(QStringLiteral("SELECT RoomBoardAmt FROM tbMedPayment")), 500.0);
    EXPECT_EQ(box("txtRoomBoard")->text(), QStringLiteral("900")) << "nothing is cleared";
    EXPECT_EQ(form().IdNum(), QStringLiteral("1001"));
}

TEST_P(BatchEntry, the_receipt_limit_refuses_a_payment_over_what_is_left)
{
    payment(QStringLiteral("OR700"), 1, 4500, 0, 0, QStringLiteral("1002"));
    acceptReceipt();
    findClaim(QStringLiteral("1001"));
    split("600", "0");
    button("cmdSave")->click();
    EXPECT_EQ(script.lastText(), QStringLiteral("You have already reached the maximum OR Amount!"));
    EXPECT_EQ(db().count(QStringLiteral("tbMedPayment")), 1);
}

TEST_P(BatchEntry, a_payment_posted_by_another_workstation_since_the_list_loaded_counts_against_the_receipt)
{
    acceptReceipt();
    EXPECT_EQ(box("txtORAmount")->text(), QStringLiteral("5000.00"));
    // Another workstation posts 3,000.00 of the receipt after this one listed it.
    payment(QStringLiteral("OR700"), 1, 3000, 0, 0, QStringLiteral("1002"));
    findClaim(QStringLiteral("1001"));
    split("2500", "0");
    script.setDefaultYesNo(ui::Answer::Yes);
    button("cmdSave")->click();
    // 5,000.00 less 3,000.00 leaves 2,000.00, short of 2,500.00.
    EXPECT_EQ(script.lastText(), QStringLiteral("You have already reached the maximum OR Amount!"));
    EXPECT_EQ(db().count(QStringLiteral("tbMedPayment")), 1);
    EXPECT_EQ(list()->TextMatrix(1, 1).trimmed(), QStringLiteral("1002")) << "the list is read again";
    EXPECT_EQ(box("txtORAmount")->text(), QStringLiteral("-500.00")) << "5,000.00 - 3,000.00 - 2,500.00 typed";
}

// OR700, a receipt of 5,000.00, carries 3,000.00 of claim 1002's doctors' payments and no insurer
// payment yet: 2,000.00 is left. "OR Amount" shows it; 5,000.00 for claim 1001 is refused and nothing
// is stored; 2,000.00 takes what is left.
TEST_P(BatchEntry, the_doctors_payments_under_the_receipt_count_against_it)
{
    cn().Execute(QStringLiteral("INSERT INTO Solvanta.tbMedDoctors (IDNum, DocCode, DocType, ORNumber, Payment, "
                                "DatePaid, WTax, Net) VALUES ('1002', 'D1', 'S', 'OR700', 3000, '05/06/2024', 10, "
                                "2732.14)"));
    acceptReceipt();
    EXPECT_EQ(box("txtORAmount")->text(), QStringLiteral("2000.00"));
    findClaim(QStringLiteral("1001"));
    split("5000", "0");
    EXPECT_EQ(box("txtORAmount")->text(), QStringLiteral("-3000.00"));
    script.clear();
    button("cmdSave")->click();
    EXPECT_EQ(shown(), QStringLiteral("You have already reached the maximum OR Amount!"));
    EXPECT_EQ(db().count(QStringLiteral("tbMedPayment")), 0);

    split("2000", "0");
    script.clear();
    button("cmdSave")->click();
    EXPECT_EQ(shown(), QStringLiteral("Are you sure?"));
    ASSERT_EQ(db().count(QStringLiteral("tbMedPayment")), 1);
    EXPECT_DOUBLE_EQ(number(QStringLiteral("SELECT Amount FROM tbMedPayment WHERE IDNum = '1001'")), 2000.0);
    EXPECT_EQ(box("txtORAmount")->text(), QStringLiteral("0.00"));
}

// Every box reads an amount whole: "1,500.00" pasted into room and board is 1,500.00, and the
// payment it makes is 1,500.00. A text that is no amount ("1,50"), in a category or in the payment,
// is refused with the focus in its box, and nothing is stored.
TEST_P(BatchEntry, a_box_reads_a_grouped_amount_whole_and_refuses_text_that_is_no_amount)
{
    acceptReceipt();
    const struct
    {
        const char *room, *payment; // pasted; no payment: as the split makes it
        const char *refusedIn;      // the box named; none when stored
    } cases[] = {
        {"1,50", nullptr, "txtRoomBoard"},
        {"1000", "1,50", "txtEntry"},
        {"1,500.00", nullptr, nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.room);
        findClaim(QStringLiteral("1001"));
        split(c.room, "0");
        if (c.payment)
            box("txtEntry")->setText(QString::fromLatin1(c.payment));
        script.clear();
        button("cmdSave")->click();
        if (c.refusedIn) {
            EXPECT_EQ(shown(), QStringLiteral("Please enter a valid amount."));
            EXPECT_EQ(QApplication::focusWidget(), box(c.refusedIn));
            EXPECT_EQ(db().count(QStringLiteral("tbMedPayment")), 0);
            continue;
        }
        EXPECT_EQ(shown(), QStringLiteral("Are you sure?"));
        ASSERT_EQ(db().count(QStringLiteral("tbMedPayment")), 1);
        EXPECT_DOUBLE_EQ(number(QStringLiteral("SELECT RoomBoardAmt FROM tbMedPayment")), 1500.0);
        EXPECT_DOUBLE_EQ(number(QStringLiteral("SELECT Amount FROM tbMedPayment")), 1500.0);
        EXPECT_EQ(list()->TextMatrix(1, 5), QStringLiteral("1500.00"));
    }
}

TEST_P(BatchEntry, updating_one_of_two_equal_payments_keeps_the_other_split)
{
    payment(QStringLiteral("OR700"), 1, 500, 0, 500);
    payment(QStringLiteral("OR700"), 2, 500, 0, 500);
    acceptReceipt();
    ASSERT_EQ(list()->Rows(), 3);
    list()->setRow(2);
    emit list()->DblClick();
    EXPECT_EQ(button("cmdSave")->text(), QStringLiteral("Update"));
    EXPECT_EQ(form().PaymentOrder(), QStringLiteral("2"));
    EXPECT_EQ(box("txtRoomBoard")->text(), QStringLiteral("500.00"));
    box("txtRoomBoard")->setText(QStringLiteral("450"));
    box("txtDrugs")->setText(QStringLiteral("50"));
    support::pressEnter(box("txtDrugs"));
    button("cmdSave")->click();
    EXPECT_DOUBLE_EQ(number(QStringLiteral("SELECT RoomBoardAmt FROM tbMedPayment WHERE PaymentOrder = 1")), 500.0);
    EXPECT_DOUBLE_EQ(number(QStringLiteral("SELECT RoomBoardAmt FROM tbMedPayment WHERE PaymentOrder = 2")), 450.0);
    EXPECT_DOUBLE_EQ(number(QStringLiteral("SELECT DrugAmt FROM tbMedPayment WHERE PaymentOrder = 2")), 50.0);
    EXPECT_EQ(db().count(QStringLiteral("tbMedPayment")), 2);
    EXPECT_EQ(button("cmdSave")->text(), QStringLiteral("Save"));
}

TEST_P(BatchEntry, a_no_deductions_look_up_that_finds_nothing_lets_the_claim_go)
{
    acceptReceipt();
    findClaim(QStringLiteral("1001"));
    ASSERT_EQ(form().IdNum(), QStringLiteral("1001"));
    box("txtSearch")->setText(QStringLiteral("9999"));
    support::click(support::child<QWidget>(form(), QStringLiteral("chkRefunded")));
    EXPECT_EQ(form().IdNum(), QString()) << script.texts().join(QLatin1Char('|')).toStdString();
}

// A payment of 500.00 (room and board 500.00) under OR700 is picked for an update; another
// workstation then corrects it to 800.00 and B types 100.00 in X-ray/Lab/Others. B is told, nothing
// of B's is written, and the screen is as after a save: "Save", no claim, empty boxes, the list read
// again. The line picked again shows the correction, and B's update of it is stored, as is a second
// update of the sitting.
TEST_P(BatchEntry, an_update_never_undoes_a_change_saved_elsewhere_after_the_line_was_picked)
{
    payment(QStringLiteral("OR700"), 1, 500, 0, 500);
    acceptReceipt();
    const auto pick = [this] {
        list()->setRow(1);
        emit list()->DblClick();
    };
    const auto others = [this](const char *amount) {
        box("txtOthers")->setText(QString::fromLatin1(amount));
        support::pressEnter(box("txtOthers"));
    };
    pick();
    elsewhere(QStringLiteral("UPDATE tbMedPayment SET RoomBoardAmt = 800, Amount = 800 WHERE IDNum = '1001'"));
    others("100");
    ASSERT_EQ(box("txtEntry")->text(), QStringLiteral("600.00"));
    script.clear();
    button("cmdSave")->click();
    EXPECT_EQ(script.lastText(), db::staleSaveText(QStringLiteral("The payment")));
    EXPECT_DOUBLE_EQ(number(QStringLiteral("SELECT RoomBoardAmt FROM tbMedPayment")), 800.0);
    EXPECT_DOUBLE_EQ(number(QStringLiteral("SELECT OthersAmt FROM tbMedPayment")), 0.0);
    EXPECT_DOUBLE_EQ(number(QStringLiteral("SELECT Amount FROM tbMedPayment")), 800.0);
    EXPECT_EQ(button("cmdSave")->text(), QStringLiteral("Save"));
    EXPECT_EQ(form().IdNum(), QString());
    EXPECT_EQ(box("txtRoomBoard")->text(), QString());
    EXPECT_EQ(list()->TextMatrix(1, 5), QStringLiteral("800.00"));

    for (const char *amount : {"100", "150"}) {
        SCOPED_TRACE(amount);
        pick();
        EXPECT_EQ(box("txtRoomBoard")->text(), QStringLiteral("800.00"));
        others(amount);
        script.clear();
        button("cmdSave")->click();
        EXPECT_EQ(shown(), QStringLiteral("Are you sure?"));
        EXPECT_DOUBLE_EQ(number(QStringLiteral("SELECT OthersAmt FROM tbMedPayment")),
                         QString::fromLatin1(amount).toDouble());
    }
    EXPECT_DOUBLE_EQ(number(QStringLiteral("SELECT Amount FROM tbMedPayment")), 950.0);
}

// Both refusals apply to the update: 1,500.00 is more than the 1,000.00 the receipt has left after
// another claim's 4,000.00, and the payment was corrected elsewhere (500.00 to 600.00). The receipt
// is told first; within it, the correction. Nothing of B's is written.
TEST_P(BatchEntry, the_receipt_limit_is_told_before_a_change_saved_elsewhere)
{
    payment(QStringLiteral("OR700"), 1, 4000, 0, 0, QStringLiteral("1002"));
    payment(QStringLiteral("OR700"), 1, 500, 0, 500);
    acceptReceipt();
    ASSERT_EQ(list()->TextMatrix(2, 1), QStringLiteral("1001"));
    list()->setRow(2);
    emit list()->DblClick();
    elsewhere(QStringLiteral("UPDATE tbMedPayment SET RoomBoardAmt = 600, Amount = 600 WHERE IDNum = '1001'"));
    split("1500", "0");
    script.clear();
    button("cmdSave")->click();
    EXPECT_EQ(shown(), QStringLiteral("You have already reached the maximum OR Amount!"));
    split("900", "0");
    button("cmdSave")->click();
    EXPECT_EQ(script.lastText(), db::staleSaveText(QStringLiteral("The payment")));
    EXPECT_DOUBLE_EQ(number(QStringLiteral("SELECT RoomBoardAmt FROM tbMedPayment WHERE IDNum = '1001'")), 600.0);
}

// A delete takes the listed payment only while its row holds what the list read of it: the
// receipt, date and amount shown, its tax, split and voucher.
TEST_P(BatchEntry, a_delete_takes_the_payment_only_as_the_list_showed_it)
{
    deleteAfterEachCorrection(
        QStringLiteral("OR700"),
        [this] {
            acceptReceipt();
            list()->setRow(1);
        },
        [this] {
            button("cmdDelete")->click();
            form().reject();
        });
}

INSTANTIATE_TEST_SUITE_P(Db, BatchEntry, support::backends(), support::backendName);

} // namespace
