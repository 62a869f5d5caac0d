#pragma once

#include "app/clsSessionUser.h"
#include "app/hospitalsettings.h"
#include "app/mdlMembers.h"
#include "database/procedures.h"
#include "platform/components/claiminfo.h"
#include "platform/components/patientlib.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/db/loadedRows.h"
#include "platform/ui/form.h"
#include "support/database.h"
#include "support/messages.h"
#include "support/rows.h"
#include "support/screens.h"

#include <QDate>
#include <QDialog>
#include <QLineEdit>

#include <functional>

namespace paymenttest {

// A signed-in clerk, the claim 1001 of an admission (or the demonstration hospital), and the
// receipts and rows the payment screens read.
class PaymentTest : public support::DatabaseTest
{
protected:
    void SetUp() override
    {
        support::DatabaseTest::SetUp();
        if (IsSkipped())
            return;
        app::resetRun();
        mdlMembers::resetState();
        app::setSession(UserSession::clsSessionUser::signedIn(cn(), QStringLiteral("CLERK")));
        ClaimInfo::instance().Connect(cn());
        PatientLib::clsPatient::instance().Connect(cn());
        if (onDemo()) {
            support::rows::addDemoData(cn());
            return;
        }
        support::rows::add(cn(), support::rows::Patient{});
        support::rows::add(cn(), support::rows::Confinement{});
        support::rows::add(cn(), support::rows::Claim{});
    }
    // The demonstration hospital's rows in place of the claim 1001.
    virtual bool onDemo() const { return false; }
    void TearDown() override
    {
        ui::releaseScreens();
        PatientLib::clsPatient::instance().CloseConnection();
        app::takeSession();
        app::resetRun();
        support::DatabaseTest::TearDown();
    }

    void hospitalClaim(double amount, const QString &idNum = QStringLiteral("1001"))
    {
        cn().Execute(
            QStringLiteral("INSERT INTO Billing.tbBillDailyBill (IDNum, RevenueID, Amount) VALUES (?, 'SS', ?)"),
            QVariantList{idNum, amount});
    }
    void receipt(const QString &refNum, double amount)
    {
        cn().Execute(QStringLiteral("INSERT INTO Billing.tbCashORMaster (RefNum, RevenueID, IDNum, Amount) "
                                    "VALUES (?, 'CP', 'PHIC', ?)"),
                     QVariantList{refNum, amount});
    }
    // A payment of the claim: net amount, tax, order and the room-and-board part of its split.
    void payment(const QString &orNumber, int order, double net, double tax = 0, double roomBoard = 0,
                 const QString &idNum = QStringLiteral("1001"), const QDate &paid = QDate(2024, 5, 6))
    {
        cn().Execute(QStringLiteral("INSERT INTO tbMedPayment (IDNum, ORNumber, PaymentOrder, Amount, Tax, "
                                    "RoomBoardAmt, DatePaid) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                     QVariantList{idNum, orNumber, order, net, tax, roomBoard, paid});
    }
    QString text(const QString &sql, const QVariantList &args = {})
    {
        return db::Recordset::toText(db().scalar(sql, args));
    }
    double number(const QString &sql, const QVariantList &args = {}) { return db::toDouble(db().scalar(sql, args)); }
    // The texts of the boxes shown, one a line.
    QString shown() const { return script.texts().join(QLatin1Char('\n')); }
    // Another workstation's change, saved on a connection of its own to the same database.
    void elsewhere(const QString &sql, const QVariantList &args = {})
    {
        db::Connection other(&database::procedures());
        other.open(db().config());
        other.Execute(sql, args);
    }
    // The next supervisor password asked is answered by a supervisor of department 8.
    void supervisorAnswers()
    {
        if (db().count(QStringLiteral("Password.tbPasswordMain"), QStringLiteral("EmployeeID = 'SUP8'")) == 0)
            cn().Execute(QStringLiteral("INSERT INTO Password.tbPasswordMain (EmployeeID, Password, DepartmentID, "
                                        "Right_Code1, Right_Code2) VALUES ('SUP8', ?, '8', 'A', 'S')"),
                         {app::encipherPassword(QStringLiteral("pass8"))});
        modal.then([](QDialog &d) {
            support::child<QLineEdit>(d, QStringLiteral("txtUserID"))->setText(QStringLiteral("SUP8"));
            auto *password = support::child<QLineEdit>(d, QStringLiteral("txtPassword"));
            password->setText(QStringLiteral("pass8"));
            support::pressEnter(password);
        });
    }

    // What a delete that took nothing tells the clerk, the payment changed or gone.
    const QString deleteRefused = QStringLiteral("The payment was changed or deleted on another workstation after "
                                                 "you opened it. Nothing was deleted.");

    // A delete of the claim's payment of 500.00 (room and board 500.00) under the receipt, after
    // another workstation corrected, deleted or stored it again: `open` lists it, `remove` deletes
    // it. The delete takes it only while its whole row holds what the list read: the receipt, date
    // and amount listed, and its tax, split and voucher; the same values stored again do not stop
    // it. A delete that takes nothing is told, also when the payment was already deleted.
    void deleteAfterEachCorrection(const QString &receipt, const std::function<void()> &open,
                                   const std::function<void()> &remove)
    {
        const struct
        {
            const char *what, *correction;
            int left; // payments stored after the delete
            bool told;
        } cases[] = {
            {"amount corrected", "UPDATE tbMedPayment SET Amount = 450, Tax = 50", 1, true},
            {"date corrected", "UPDATE tbMedPayment SET DatePaid = '2024-05-07 00:00:00'", 1, true},
            {"receipt corrected", "UPDATE tbMedPayment SET ORNumber = 'OR2'", 1, true},
            {"deleted elsewhere", "DELETE FROM tbMedPayment", 0, true},
            {"split corrected", "UPDATE tbMedPayment SET RoomBoardAmt = 300, DrugAmt = 200", 1, true},
            {"tax corrected", "UPDATE tbMedPayment SET Tax = 10", 1, true},
            {"voucher stored", "UPDATE tbMedPayment SET APVNum = 'APV-1'", 1, true},
            {"the same values stored", "UPDATE tbMedPayment SET RoomBoardAmt = 500, Tax = 0, UserID = 'OTHER'", 0,
             false},
        };
        for (const auto &c : cases) {
            SCOPED_TRACE(c.what);
            cn().Execute(QStringLiteral("DELETE FROM tbMedPayment"));
            payment(receipt, 1, 500, 0, 500);
            open();
            elsewhere(QString::fromLatin1(c.correction));
            script.clear();
            supervisorAnswers();
            remove();
            EXPECT_EQ(db().count(QStringLiteral("tbMedPayment")), c.left);
            EXPECT_EQ(shown(), c.told ? deleteRefused : QString());
        }
    }

    support::MessageScript script;
    support::ModalScript modal;
};

} // namespace paymenttest
