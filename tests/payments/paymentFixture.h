#pragma once

#include "app/clsSessionUser.h"
#include "app/hospitalsettings.h"
#include "app/mdlMembers.h"
#include "platform/components/claiminfo.h"
#include "platform/components/patientlib.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/ui/form.h"
#include "support/database.h"
#include "support/messages.h"
#include "support/rows.h"
#include "support/screens.h"

#include <QDate>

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

    support::MessageScript script;
    support::ModalScript modal;
};

} // namespace paymenttest
