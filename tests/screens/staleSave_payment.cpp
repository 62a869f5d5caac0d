#include "staleSave.h"

#include "payments/frmPayment.h"
#include "payments/frmPaymentBatchEntry.h"
#include "payments/frmPaymentList.h"
#include "platform/db/loadedRows.h"
#include "platform/db/recordset.h"
#include "platform/ui/flexgrid.h"
#include "support/screens.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

// The payment desk's meetings, on demo payments of their own: the edit of 2024007002's payment under
// OR-2024-7002, the batch screen's update of 2024013006's under OR-2024-13006, the refund of
// 2024008009, the delete of 2024013003's payment under OR-2024-13003 and the edit of 2024000302's
// payment under OR2024-0101 from its payment list.
namespace stalesave {

namespace {

QVariant stored(db::Connection &cn, const QString &sql)
{
    const db::Recordset r = cn.Open(sql);
    return r.Eof() ? QVariant() : r.value(0, 0);
}

double amount(db::Connection &cn, const QString &sql)
{
    return db::toDouble(stored(cn, sql));
}

template<class T> T *control(QWidget &form, const char *name)
{
    return support::child<T>(form, QString::fromLatin1(name));
}

// Presses the screen's Delete, the supervisor giving the password.
void deleteUnderSupervisor(QWidget &form)
{
    support::ModalScript supervisor;
    supervisor.then([](QDialog &d) {
        control<QLineEdit>(d, "txtUserID")->setText(QStringLiteral("ADMIN"));
        auto *password = control<QLineEdit>(d, "txtPassword");
        password->setText(QStringLiteral("admin123"));
        support::pressEnter(password);
    });
    control<QPushButton>(form, "cmdDelete")->click();
    EXPECT_EQ(supervisor.shownCount(), 1);
}

// A opens the payment's split and corrects room and board (3,000.00 to 3,500.00); B, whose edit
// opened before, lowers X-ray/Lab/Others (1,000.00 to 900.00) and saves.
class PaymentEdit final : public Meeting
{
    frmPayment &form() { return ui::single<frmPayment>(); }

public:
    void openOnB(Desk &) override
    {
        form().setEntryMode(2);
        form().setIdNum(QStringLiteral("2024007002"));
        form().setPayment(8700);
        form().setORNumber(QStringLiteral("OR-2024-7002"));
        form().setDatePaid(QDate(2024, 6, 14));
        form().setPaymentOrder(QStringLiteral("1"));
        support::open(form());
    }
    void saveOnA(Desk &desk) override
    {
        desk.a.Execute(QStringLiteral("UPDATE Solvanta.tbMedPayment SET RoomBoardAmt = 3500, Amount = 9200 "
                                      "WHERE IDNum = '2024007002' AND PaymentOrder = 1"));
    }
    void changeAndSaveOnB(Desk &) override
    {
        control<QLineEdit>(form(), "txtOthers")->setText(QStringLiteral("900"));
        control<QPushButton>(form(), "cmdSave")->click();
    }
    void check(Desk &desk) override
    {
        EXPECT_TRUE(desk.messages.contains(db::staleSaveText(QStringLiteral("The payment"))));
        EXPECT_FALSE(form().isVisible());
        const QString row =
            QStringLiteral("SELECT %1 FROM Solvanta.tbMedPayment WHERE IDNum = '2024007002' AND PaymentOrder = 1");
        EXPECT_DOUBLE_EQ(amount(desk.b, row.arg(QLatin1String("RoomBoardAmt"))), 3500.0);
        EXPECT_DOUBLE_EQ(amount(desk.b, row.arg(QLatin1String("OthersAmt"))), 1000.0);
        EXPECT_DOUBLE_EQ(amount(desk.b, row.arg(QLatin1String("Amount"))), 9200.0);
        form().reject();
    }
};

// B picks the payment on the batch screen for an update; A enters its split (room and board 8,000.00,
// drugs 6,000.00); B types an APV number and updates.
class BatchUpdate final : public Meeting
{
    frmPaymentBatchEntry &form() { return ui::single<frmPaymentBatchEntry>(); }

public:
    void openOnB(Desk &) override
    {
        support::open(form());
        control<QLineEdit>(form(), "txtPayment")->setText(QStringLiteral("OR-2024-13006"));
        control<QPushButton>(form(), "cmdOK")->click();
        auto *list = control<ui::FlexGrid>(form(), "flexMSHList");
        ASSERT_EQ(list->TextMatrix(1, 1).trimmed(), QStringLiteral("2024013006"));
        list->setRow(1);
        emit list->DblClick();
    }
    void saveOnA(Desk &desk) override
    {
        desk.a.Execute(QStringLiteral("UPDATE Solvanta.tbMedPayment SET RoomBoardAmt = 8000, DrugAmt = 6000 "
                                      "WHERE IDNum = '2024013006' AND PaymentOrder = 1"));
    }
    void changeAndSaveOnB(Desk &) override
    {
        ASSERT_EQ(control<QPushButton>(form(), "cmdSave")->text(), QStringLiteral("Update"));
        control<QLineEdit>(form(), "txtAPVNum")->setText(QStringLiteral("APV-2024-13006"));
        control<QPushButton>(form(), "cmdSave")->click();
    }
    void check(Desk &desk) override
    {
        EXPECT_TRUE(desk.messages.contains(db::staleSaveText(QStringLiteral("The payment"))));
        EXPECT_EQ(control<QPushButton>(form(), "cmdSave")->text(), QStringLiteral("Save"));
        EXPECT_DOUBLE_EQ(
            amount(desk.b, QStringLiteral("SELECT RoomBoardAmt FROM Solvanta.tbMedPayment WHERE IDNum = '2024013006'")),
            8000.0);
        EXPECT_EQ(db::Recordset::toText(stored(
                      desk.b, QStringLiteral("SELECT APVNum FROM Solvanta.tbMedPayment WHERE IDNum = '2024013006'"))),
                  QString());
        form().reject();
    }
};

// B's payment list of a claim, and A's correction of what it shows, one statement.
class OnPaymentList : public Meeting
{
    const char *m_claim;
    const char *m_correction;

protected:
    OnPaymentList(const char *claim, const char *correction) : m_claim(claim), m_correction(correction) {}
    frmPaymentList &form() { return ui::single<frmPaymentList>(); }
    // The list's line of a receipt; none when the list does not show it once.
    QTreeWidgetItem *listed(const char *receipt)
    {
        const QList<QTreeWidgetItem *> rows =
            control<QTreeWidget>(form(), "lvPayment")->findItems(QString::fromLatin1(receipt), Qt::MatchExactly, 0);
        return rows.size() == 1 ? rows.first() : nullptr;
    }

public:
    void openOnB(Desk &) override
    {
        form().setIdNum(QString::fromLatin1(m_claim));
        support::open(form());
    }
    void saveOnA(Desk &desk) override { desk.a.Execute(QString::fromLatin1(m_correction)); }
};

// A corrects the refunded total (500.00 to 580.00); B, whose payment list opened before, types only
// a debit memo number and saves the refund.
class RefundPanel final : public OnPaymentList
{
public:
    RefundPanel()
        : OnPaymentList("2024008009", "UPDATE Solvanta.tbMedPatient SET TotalRefunded = 580 WHERE IDNum = '2024008009'")
    {}
    void changeAndSaveOnB(Desk &) override
    {
        control<QPushButton>(form(), "cmdActivate")->click();
        control<QLineEdit>(form(), "txtDebitMemo")->setText(QStringLiteral("DM-0901"));
        control<QPushButton>(form(), "cmdSaveRefunded")->click();
    }
    void check(Desk &desk) override
    {
        EXPECT_TRUE(desk.messages.contains(db::staleSaveText(QStringLiteral("The refund"))));
        const QString refund = QStringLiteral("SELECT %1 FROM Solvanta.tbMedPatient WHERE IDNum = '2024008009'");
        EXPECT_DOUBLE_EQ(amount(desk.b, refund.arg(QLatin1String("TotalRefunded"))), 580.0);
        EXPECT_EQ(db::Recordset::toText(stored(desk.b, refund.arg(QLatin1String("DebitMemo")))), QString());
        form().reject();
    }
};

// A corrects the payment (6,762.00 net of 138.00 to 6,700.00 net of 200.00); B, whose payment list
// showed it before, deletes it under the supervisor's password.
class PaymentDelete final : public OnPaymentList
{
public:
    PaymentDelete()
        : OnPaymentList("2024013003", "UPDATE Solvanta.tbMedPayment SET Amount = 6700, Tax = 200 "
                                      "WHERE IDNum = '2024013003' AND PaymentOrder = 1")
    {}
    void changeAndSaveOnB(Desk &) override { deleteUnderSupervisor(form()); }
    void check(Desk &desk) override
    {
        EXPECT_TRUE(desk.messages.contains(QStringLiteral("The payment was changed or deleted on another workstation "
                                                          "after you opened it. Nothing was deleted.")));
        EXPECT_DOUBLE_EQ(
            amount(desk.b, QStringLiteral("SELECT Amount FROM Solvanta.tbMedPayment WHERE IDNum = '2024013003'")),
            6700.0);
        form().reject();
    }
};

// A and B have the payment list of 2024000302 open, showing 14,700.00 under OR2024-0101 (room and
// board 7,500.00, drugs 7,500.00, tax 300.00). A edits the payment, room and board 8,000.00, and
// saves: 15,200.00. B's list, not read again, still shows 14,700.00; B presses Edit, types an APV
// number and saves. B is told, the edit closes, and the list shows A's 15,200.00.
class EditFromStaleList final : public OnPaymentList
{
public:
    EditFromStaleList()
        : OnPaymentList("2024000302", "UPDATE Solvanta.tbMedPayment SET RoomBoardAmt = 8000, Amount = 15200 "
                                      "WHERE IDNum = '2024000302' AND PaymentOrder = 1")
    {}
    void changeAndSaveOnB(Desk &) override
    {
        QTreeWidgetItem *line = listed("OR2024-0101");
        ASSERT_NE(line, nullptr);
        ASSERT_EQ(line->text(2), QStringLiteral("14700.00"));
        control<QTreeWidget>(form(), "lvPayment")->setCurrentItem(line);
        support::ModalScript edit;
        edit.then([this](QDialog &d) {
            control<QLineEdit>(d, "txtAPVNum")->setText(QStringLiteral("APV-24-0999"));
            control<QPushButton>(d, "cmdSave")->click();
            m_editOpen = d.isVisible();
        });
        control<QPushButton>(form(), "cmdEdit")->click();
        EXPECT_EQ(edit.shownCount(), 1);
    }
    void check(Desk &desk) override
    {
        EXPECT_TRUE(desk.messages.contains(db::staleSaveText(QStringLiteral("The payment"))));
        EXPECT_FALSE(m_editOpen);
        const QString row =
            QStringLiteral("SELECT %1 FROM Solvanta.tbMedPayment WHERE IDNum = '2024000302' AND PaymentOrder = 1");
        EXPECT_DOUBLE_EQ(amount(desk.b, row.arg(QLatin1String("Amount"))), 15200.0);
        EXPECT_DOUBLE_EQ(amount(desk.b, row.arg(QLatin1String("RoomBoardAmt"))), 8000.0);
        EXPECT_EQ(db::Recordset::toText(stored(desk.b, row.arg(QLatin1String("APVNum")))),
                  QStringLiteral("APV-24-0512"));
        QTreeWidgetItem *line = listed("OR2024-0101");
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->text(2), QStringLiteral("15200.00"));
        form().reject();
    }

private:
    bool m_editOpen = true;
};

// ---- Deleting a listed payment
//
// Each case posts a payment of its own on 2024013001, as 2024013003's stands under OR-2024-13003:
// 6,762.00 net of 138.00 tax, no split, no APV number, paid 05/12/2024. B's payment list of the claim
// (under a receipt of the case's own) or B's batch entry of OR-2024-13001 lists it. A then stores
// its tax, split and voucher through the split's own procedure: tax 200.00, room and board 4,000.00
// and APV "APV-SAVED-BY-A" (changed), or the tax, split and voucher as they stand (the same values).
// B deletes the listed payment under the supervisor's password.
//   - Changed: B is told in the delete's words and the payment stays as A stored it. The list reads
//     the rows again, so B, now told, deletes what is stored now: the second delete goes through.
//   - The same values: the delete goes through and nothing is said.

enum class DeletingOn { PaymentList, BatchEntry };

struct DeleteCase
{
    const char *name;
    DeletingOn screen;
    bool changedByA;
    int order;           // the case's payment of 2024013001
    const char *receipt; // its receipt
};

const DeleteCase deleteCases[] = {
    {"payment list delete after A stored its tax, split and APV", DeletingOn::PaymentList, true, 2, "OR-2024-13012"},
    {"payment list delete after A stored the same values", DeletingOn::PaymentList, false, 3, "OR-2024-13013"},
    {"batch entry delete after A stored its tax, split and APV", DeletingOn::BatchEntry, true, 4, "OR-2024-13001"},
    {"batch entry delete after A stored the same values", DeletingOn::BatchEntry, false, 5, "OR-2024-13001"},
};

class ListedPaymentDelete final : public Meeting
{
    const DeleteCase &m_case;

    QString row(const char *column) const
    {
        return QStringLiteral("SELECT %1 FROM Solvanta.tbMedPayment WHERE IDNum = '2024013001' AND PaymentOrder = %2")
            .arg(QLatin1String(column))
            .arg(m_case.order);
    }
    QDialog &form()
    {
        if (m_case.screen == DeletingOn::PaymentList)
            return ui::single<frmPaymentList>();
        return ui::single<frmPaymentBatchEntry>();
    }
    // Selects the case's payment in B's list; false when the list does not show it.
    bool select()
    {
        if (m_case.screen == DeletingOn::PaymentList) {
            auto *list = control<QTreeWidget>(form(), "lvPayment");
            const QList<QTreeWidgetItem *> lines =
                list->findItems(QString::fromLatin1(m_case.receipt), Qt::MatchExactly, 0);
            if (lines.size() != 1)
                return false;
            list->setCurrentItem(lines.first());
            return true;
        }
        auto *list = control<ui::FlexGrid>(form(), "flexMSHList");
        for (int line = 1; line < list->Rows(); ++line)
            if (list->TextMatrix(line, 1).trimmed() == QLatin1String("2024013001") &&
                list->TextMatrix(line, 8).trimmed() == QString::number(m_case.order)) {
                list->setRow(line);
                return true;
            }
        return false;
    }
    // Selects the payment and deletes it.
    void deleteListed()
    {
        ASSERT_TRUE(select());
        deleteUnderSupervisor(form());
    }
    int count(Desk &desk) { return int(amount(desk.b, row("COUNT(*)"))); }

public:
    explicit ListedPaymentDelete(const DeleteCase &c) : m_case(c) {}

    void openOnB(Desk &desk) override
    {
        desk.b.Execute(QStringLiteral("DELETE FROM Solvanta.tbMedPayment WHERE IDNum = '2024013001' AND "
                                      "PaymentOrder = ?"),
                       QVariantList{m_case.order});
        desk.b.Execute(QStringLiteral("INSERT INTO Solvanta.tbMedPayment (IDNum, ORNumber, PaymentOrder, Amount, Tax, "
                                      "DatePaid, UserID, DateEntered) VALUES ('2024013001', ?, ?, 6762, 138, ?, "
                                      "'CLERK', ?)"),
                       QVariantList{QString::fromLatin1(m_case.receipt), m_case.order,
                                    QDateTime(QDate(2024, 5, 12), QTime(0, 0)),
                                    QDateTime(QDate(2024, 5, 12), QTime(0, 0))});
        if (m_case.screen == DeletingOn::PaymentList) {
            auto &list = ui::single<frmPaymentList>();
            list.setIdNum(QStringLiteral("2024013001"));
            support::open(list);
        } else {
            auto &batch = ui::single<frmPaymentBatchEntry>();
            support::open(batch);
            control<QLineEdit>(batch, "txtPayment")->setText(QStringLiteral("OR-2024-13001"));
            control<QPushButton>(batch, "cmdOK")->click();
        }
        ASSERT_TRUE(select());
    }
    void saveOnA(Desk &desk) override
    {
        const bool changed = m_case.changedByA;
        desk.a.Call(QStringLiteral("Medic_UpdatePaymentRoomDrugOthers"),
                    {QStringLiteral("2024013001"), QString::fromLatin1(m_case.receipt), changed ? 4000 : 0, 0, 0, 0,
                     changed ? 200 : 138, QStringLiteral("05/12/2024"), QStringLiteral("OTHER"),
                     QString::number(m_case.order), changed ? QStringLiteral("APV-SAVED-BY-A") : QString()});
    }
    void changeAndSaveOnB(Desk &) override { deleteListed(); }
    void check(Desk &desk) override
    {
        const QString refused = QStringLiteral("The payment was changed or deleted on another workstation after you "
                                               "opened it. Nothing was deleted.");
        if (!m_case.changedByA) {
            EXPECT_FALSE(desk.messages.contains(refused));
            EXPECT_EQ(count(desk), 0);
            form().reject();
            return;
        }
        EXPECT_TRUE(desk.messages.contains(refused));
        ASSERT_EQ(count(desk), 1);
        EXPECT_DOUBLE_EQ(amount(desk.b, row("Tax")), 200.0);
        EXPECT_DOUBLE_EQ(amount(desk.b, row("RoomBoardAmt")), 4000.0);
        EXPECT_EQ(db::Recordset::toText(stored(desk.b, row("APVNum"))), QStringLiteral("APV-SAVED-BY-A"));
        desk.messages.clear();
        deleteListed();
        EXPECT_FALSE(desk.messages.contains(refused));
        EXPECT_EQ(count(desk), 0) << "the list read the payment again";
        form().reject();
    }
};

} // namespace

std::vector<Case> paymentCases()
{
    std::vector<Case> cases{meeting<PaymentEdit>("payment edit"), meeting<BatchUpdate>("batch payment update"),
                            meeting<RefundPanel>("refund panel"), meeting<PaymentDelete>("payment delete"),
                            meeting<EditFromStaleList>("payment edit from a list that went stale")};
    for (const DeleteCase &c : deleteCases)
        cases.push_back(Case{c.name, [&c] { return std::unique_ptr<Meeting>(new ListedPaymentDelete(c)); }});
    return cases;
}

} // namespace stalesave
