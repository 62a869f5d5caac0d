#include "database/demo/demo.h"

#include "platform/db/connection.h"

#include <QDate>
#include <QDateTime>

namespace database::demo {

namespace payments_demo {

QString t(const char *text)
{
    return QString::fromUtf8(text);
}

void receipts(db::Connection &cn)
{
    // The insurer's cheques that the cashier receipted as the insurer's payments ("CP" from the
    // insurer's account), which the payment entry's receipt check finds.
    struct Receipt
    {
        const char *refNum;
        QDate day;
        double amount;
    };
    const Receipt list[] = {{"OR2024-0101", QDate(2024, 5, 6), 60000.00},
                            {"OR2024-0102", QDate(2024, 5, 20), 25000.00},
                            {"OR2024-0103", QDate(2024, 6, 3), 15000.00}};
    // The newest receipt is dated today, so that the receipt search finds it on opening.
    const QDate today = QDate::currentDate();
    for (const Receipt &r : {list[0], list[1], list[2], Receipt{"OR2024-0104", today, 30000.00}}) {
        cn.Execute(QStringLiteral("INSERT INTO Billing.tbBillOPDailyOut (RefNum, IDNum, ItemID, RevenueID, TransDate, "
                                  "Amount) VALUES (?, 'PHIC', 'CP01', 'CP', ?, ?)"),
                   QVariantList{t(r.refNum), QDateTime(r.day, QTime(10, 0)), r.amount});
        cn.Execute(QStringLiteral("INSERT INTO Billing.tbCashORMaster (RefNum, TransDate, RevenueID, IDNum, "
                                  "PaymentFrom, Amount, CheckAmount) VALUES (?, ?, 'CP', 'PHIC', ?, ?, ?)"),
                   QVariantList{t(r.refNum), QDateTime(r.day, QTime(10, 0)), t("PHILHEALTH"), r.amount, r.amount});
    }
}

void hospitalClaims(db::Connection &cn)
{
    // The hospital's claim on the insurer as billing posts it: one "SS" line per confinement.
    const std::pair<const char *, double> lines[] = {
        {"2008000101", 5400.00}, {"2010000201", 12000.00}, {"2024000302", 20000.00}};
    for (const auto &[idNum, amount] : lines)
        cn.Execute(QStringLiteral("INSERT INTO Billing.tbBillDailyBill (RefNum, IDNum, ItemID, RevenueID, TransDate, "
                                  "Amount) VALUES (?, ?, 'SS01', 'SS', ?, ?)"),
                   QVariantList{QStringLiteral("SS-") + t(idNum).right(4), t(idNum),
                                QDateTime(QDate(2024, 4, 30), QTime(17, 0)), amount});
}

void payments(db::Connection &cn)
{
    // 2008000101 is paid in full by its earlier payment; 2010000201 is under paid and denied;
    // 2024000302 is over paid by 1,000.00 of which 600.00 was refunded.
    struct Payment
    {
        const char *idNum, *orNumber;
        int order;
        double roomBoard, drugs, others, operatingRoom, tax;
        QDate paid;
        const char *apv;
    };
    const Payment list[] = {
        {"2010000201", "OR2024-0101", 1, 3000.00, 4000.00, 1000.00, 0.00, 160.00, QDate(2024, 5, 6), "APV-24-0511"},
        {"2024000302", "OR2024-0101", 1, 7500.00, 7500.00, 0.00, 0.00, 300.00, QDate(2024, 5, 6), "APV-24-0512"},
        {"2024000302", "OR2024-0102", 2, 0.00, 0.00, 0.00, 6000.00, 120.00, QDate(2024, 5, 20), "APV-24-0530"},
    };
    for (const Payment &p : list) {
        const double gross = p.roomBoard + p.drugs + p.others + p.operatingRoom;
        cn.Execute(QStringLiteral("INSERT INTO Solvanta.tbMedPayment (IDNum, ORNumber, PaymentOrder, Amount, Tax, "
                                  "RoomBoardAmt, DrugAmt, OthersAmt, ORAmt, APVNum, DatePaid, UserID, DateEntered) "
                                  "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'CLERK', ?)"),
                   QVariantList{t(p.idNum), t(p.orNumber), p.order, gross - p.tax, p.tax, p.roomBoard, p.drugs,
                                p.others, p.operatingRoom, t(p.apv), p.paid, QDateTime(p.paid, QTime(15, 0))});
    }
    cn.Execute(QStringLiteral("UPDATE Solvanta.tbMedPatient SET isRefunded = 1, RefundDate = ?, TotalRefunded = 600, "
                              "VoucherNum = 'CV-24-118', DebitMemo = 'DM-0412', DoctorRefunded = 0 "
                              "WHERE IDNum = '2024000302'"),
               QVariantList{QDate(2024, 6, 10)});
    cn.Execute(QStringLiteral("UPDATE Solvanta.tbMedPatient SET isDenied = 1, UpdateUserID = 'CLERK' "
                              "WHERE IDNum = '2010000201'"));
}

void letterFormats(db::Connection &cn)
{
    const char *formats[][3] = {
        {"A", "Underpayment - room and board",
         "We write about the payment of the claim of the patient named above. The amount received for room and "
         "board is below the benefit due for the days of confinement. We ask that the difference be reviewed."},
        {"B", "Underpayment - drugs and medicines",
         "We write about the payment of the claim of the patient named above. The amount received for drugs and "
         "medicines is below the benefit due. The prescriptions and the charges are enclosed."},
        {"C", "Request for reconsideration",
         "We request the reconsideration of the payment of the claim of the patient named above, with the "
         "supporting documents enclosed."}};
    for (const auto &f : formats)
        cn.Execute(QStringLiteral("INSERT INTO Solvanta.tbMedDefaultDocument (code, Description, Document) "
                                  "VALUES (?, ?, ?)"),
                   QVariantList{t(f[0]), t(f[1]), t(f[2])});
}

} // namespace payments_demo

// Demonstration rows of payments and claim follow-up.
void fillPayments(db::Connection &cn)
{
    db::Transaction tx(cn);
    payments_demo::receipts(cn);
    payments_demo::hospitalClaims(cn);
    payments_demo::payments(cn);
    payments_demo::letterFormats(cn);
    cn.Execute(QStringLiteral("UPDATE Solvanta.tbMedHospital SET DeletedReportEmployeeCode = 'ADMIN'"));
    tx.commit();
}

} // namespace database::demo
