/*
 * Posts the insurer's side of the demonstration claims: cheques received, claims billed, payments,
 * refunds and denials, letter texts and a set of claims for the follow-up screens. fillPayments
 * runs the steps in turn inside one transaction and commits once at the end. Payments point to
 * receipts by OR number and to confinements by IDNum, and the figures are set so that some claims
 * come out under paid and others over paid. The updates of 2010000201 and 2024000302 insert
 * nothing, so those claim rows have to be there beforehand.
 */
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

// A receipt stands for a whole cheque, which can cover several claims: OR2024-0101 of 60,000 is
// named by two rows in payments(), which take 7,840 and 14,700 of it after tax.
void receipts(db::Connection &cn)
{
    const struct
    {
        const char *refNum;
        QDate day;
        double amount;
    } list[] = {{"OR2024-0101", QDate(2024, 5, 6), 60000.00},
                {"OR2024-0102", QDate(2024, 5, 20), 25000.00},
                {"OR2024-0103", QDate(2024, 6, 3), 15000.00}};
    for (const auto &r : list)
        insurerReceipt(cn, t(r.refNum), QDateTime(r.day, QTime(10, 0)), r.amount);
    // The newest receipt is dated today, so that the receipt search finds it on opening.
    insurerReceipt(cn, t("OR2024-0104"), QDateTime(QDate::currentDate(), QTime(10, 0)), 30000.00);
}

void hospitalClaims(db::Connection &cn)
{
    // The hospital's claim on the insurer as billing posts it: one "SS" line per confinement, the
    // insurer share of its saved computation (1,500 + 2,700 + 1,200; 2,000 + 4,000 + 2,850;
    // 7,500 + 9,800 + 6,700).
    const std::pair<const char *, double> lines[] = {
        {"2008000101", 5400.00}, {"2010000201", 8850.00}, {"2024000302", 24000.00}};
    // The reference uses the last four digits, so 2010000201 gives SS-0201; another confinement
    // ending in the same four would share it. The lines are dated 30 April 2024, before the first
    // payment of 6 May.
    for (const auto &[idNum, amount] : lines)
        cn.Execute(QStringLiteral("INSERT INTO Billing.tbBillDailyBill (RefNum, IDNum, ItemID, RevenueID, TransDate, "
                                  "Amount) VALUES (?, ?, 'SS01', 'SS', ?, ?)"),
                   QVariantList{QStringLiteral("SS-") + t(idNum).right(4), t(idNum),
                                QDateTime(QDate(2024, 4, 30), QTime(17, 0)), amount});
}

void payments(db::Connection &cn)
{
    // 2008000101 is paid in full by its earlier payment; 2010000201 is under paid and denied;
    // 2024000302 is over paid by 1,000.00 (15,000.00 + 10,000.00 on a claim of 24,000.00) of which
    // 600.00 was refunded.
    struct Payment
    {
        const char *idNum, *orNumber;
        // Counts the payments of one confinement from 1: 2024000302 has 1 and 2, from different
        // cheques.
        int order;
        double roomBoard, drugs, others, operatingRoom, tax;
        QDate paid;
        const char *apv;
    };
    const Payment list[] = {
        {"2010000201", "OR2024-0101", 1, 3000.00, 4000.00, 1000.00, 0.00, 160.00, QDate(2024, 5, 6), "APV-24-0511"},
        {"2024000302", "OR2024-0101", 1, 7500.00, 7500.00, 0.00, 0.00, 300.00, QDate(2024, 5, 6), "APV-24-0512"},
        {"2024000302", "OR2024-0102", 2, 0.00, 2300.00, 1000.00, 6700.00, 120.00, QDate(2024, 5, 20), "APV-24-0530"},
    };
    for (const Payment &p : list) {
        // The four parts add up to the gross, while Amount stores what is left after tax: for
        // 2010000201, 3,000 + 4,000 + 1,000 + 0 = 8,000, less 160 gives 7,840. Its claim is 8,850,
        // so it is 850 short. Comparing with the claim takes Amount plus Tax, not Amount alone.
        const double gross = p.roomBoard + p.drugs + p.others + p.operatingRoom;
        cn.Execute(QStringLiteral("INSERT INTO Solvanta.tbMedPayment (IDNum, ORNumber, PaymentOrder, Amount, Tax, "
                                  "RoomBoardAmt, DrugAmt, OthersAmt, ORAmt, APVNum, DatePaid, UserID, DateEntered) "
                                  "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'CLERK', ?)"),
                   QVariantList{t(p.idNum), t(p.orNumber), p.order, gross - p.tax, p.tax, p.roomBoard, p.drugs,
                                p.others, p.operatingRoom, t(p.apv), p.paid, QDateTime(p.paid, QTime(15, 0))});
    }
    // Refunding 600 of the 1,000 excess leaves 400 still over paid. The refund is dated after the
    // second payment of 20 May.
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

// The loop inserts the nine claims with their patients, admissions and bills; the statements after
// it turn single ones into returned, paid, denied or refunded claims and so have to follow it.
void followUpClaims(db::Connection &cn)
{
    // Claims of the follow-up screens, dated from today: nearly elapsed (untransmitted, near the
    // 60-day filing limit), returned to the hospital, old transmitted claims unpaid and under
    // paid for the batch denial, a denied claim with its details, a refund with its voucher.
    struct Claim
    {
        const char *idNum, *last, *first, *middle, *sex, *memberNumber, *memberType;
        int dischargedDaysAgo;
        int transmittedDaysAgo; // -1 not transmitted
        double hospitalClaim;
    };
    // Dates count back from the connection's serverNow(), so the claims have the same age whenever
    // the rows are filled. The first three, discharged 48, 53 and 58 days ago, have 12, 7 and 2
    // days left of the 60.
    const QDate today = cn.serverNow().date();
    const Claim claims[] = {
        {"2024008001", "SANTIAGO", "ROSARIO", "VELASCO", "F", "0311180001", "1", 48, -1, 8200.00},
        {"2024008002", "VILLANUEVA", "ERNESTO", "PADILLA", "M", "2211180002", "2", 53, -1, 6400.00},
        {"2024008003", "MERCADO", "LIGAYA", "TORRES", "F", "0311180003", "1", 58, -1, 11300.00},
        {"2024008004", "DIMAANO", "FELIPE", "RAMOS", "M", "0311180004", "1", 40, 30, 9100.00},
        {"2024008005", "BAUTISTA", "CONCHITA", "LEGASPI", "F", "0311180005", "1", 1200, 1180, 7600.00},
        {"2024008006", "PANGILINAN", "RODRIGO", "SALAZAR", "M", "2211180006", "2", 1100, 1085, 12800.00},
        {"2024008007", "ESPIRITU", "NORMA", "CASTRO", "F", "0311180007", "1", 1000, 990, 5200.00},
        {"2024008008", "FLORES", "BENIGNO", "AQUINO", "M", "0311180008", "1", 120, 110, 4300.00},
        {"2024008009", "DOMINGO", "AURORA", "REYES", "F", "0311180009", "1", 90, 75, 8200.00},
    };
    // Gives midnight of the day that many days back, as a QVariant so that it can share a
    // conditional expression with the null QVariant of an untransmitted claim.
    auto day = [&today](int daysAgo) { return QVariant(QDateTime(today.addDays(-daysAgo), QTime(0, 0))); };
    for (const Claim &c : claims) {
        // The hospital number is 208 plus the last three digits of the confinement, so 2024008001
        // belongs to 208001; the same rule is written out again for the rows below and has to stay
        // equal. Admission is four days before discharge, and the patient's name is repeated as
        // the member's. A negative transmittedDaysAgo stores a null TransDate and TagTransmittal
        // 0.
        cn.Execute(
            QStringLiteral(
                "INSERT INTO Solvanta.tbMedPatient (IDNum, HospNum, LastName, FirstName, MiddleName, Sex, AdmDate, "
                "DcrDate, ClaimDate, MemberNumber, MemberType, MemberLastName, MemberFirstName, MemberMiddleName, "
                "EncoderID, DateEncoded, isFiled, TransDate, TagTransmittal, PatientCondition) "
                "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'CLERK', ?, 1, ?, ?, 'D')"),
            QVariantList{t(c.idNum), QStringLiteral("208") + t(c.idNum).right(3), t(c.last), t(c.first), t(c.middle),
                         t(c.sex), day(c.dischargedDaysAgo + 4), day(c.dischargedDaysAgo), day(c.dischargedDaysAgo),
                         t(c.memberNumber), t(c.memberType), t(c.last), t(c.first), t(c.middle),
                         day(c.dischargedDaysAgo), c.transmittedDaysAgo >= 0 ? day(c.transmittedDaysAgo) : QVariant(),
                         c.transmittedDaysAgo >= 0 ? 1 : 0});
        // The patient and the admission as billing recorded them, so that data entry opens the claim.
        const QString hospNum = QStringLiteral("208") + t(c.idNum).right(3);
        cn.Execute(QStringLiteral("INSERT INTO Patient_Data.tbMaster (HospNum, LastName, FirstName, MiddleName, Sex) "
                                  "VALUES (?, ?, ?, ?, ?)"),
                   QVariantList{hospNum, t(c.last), t(c.first), t(c.middle), t(c.sex)});
        cn.Execute(
            QStringLiteral("INSERT INTO Patient_Data.tbPatient (IDNum, HospNum, AdmDate, DcrDate, RoomID, "
                           "AttendingDr1, PatientCondition, isAdjust) VALUES (?, ?, ?, ?, '206', 'D004', '1', 0)"),
            QVariantList{t(c.idNum), hospNum, day(c.dischargedDaysAgo + 4), day(c.dischargedDaysAgo)});
        // The claim splits into 2,000 room and board, 1,000 others and the rest as drugs: 8,200
        // gives 5,200. A claim below 3,000 would make the drugs negative; the smallest in the list
        // is 4,300.
        cn.Execute(QStringLiteral("INSERT INTO Solvanta.tbMedClaim (IDNum, HospitalRoomBoard, HospitalDrug, "
                                  "HospitalOthers, HospitalOR) VALUES (?, ?, ?, ?, 0)"),
                   QVariantList{t(c.idNum), 2000.00, c.hospitalClaim - 3000.00, 1000.00});
        // The bill the insurer covers whole: the patient's share is nothing.
        cn.Execute(QStringLiteral("INSERT INTO Solvanta.tbMedActual (IDNum, HospNum, UserID, DateComputed, "
                                  "PackageID, ActualRoomBoard, ActualDrug, ActualOthers, ActualOR, MedRoomBoard, "
                                  "MedDrug, MedOthers, MedOR, PatientRoomBoard, PatientDrug, PatientOthers, PatientOR) "
                                  "VALUES (?, ?, 'CLERK', ?, '1', ?, ?, ?, 0, ?, ?, ?, 0, 0, 0, 0, 0)"),
                   QVariantList{t(c.idNum), QStringLiteral("208") + t(c.idNum).right(3), day(c.dischargedDaysAgo),
                                2000.00, c.hospitalClaim - 3000.00, 1000.00, 2000.00, c.hospitalClaim - 3000.00,
                                1000.00});
    }
    // Returned to the hospital for a missing document.
    cn.Execute(QStringLiteral("UPDATE Solvanta.tbMedPatient SET isTagRTH = 1, RTHDate = ?, RTHRemarks = ? "
                              "WHERE IDNum = '2024008004'"),
               QVariantList{day(6), t("Lacks the member's data record")});
    // 2024008006 under paid with a breakdown, 2024008007 under paid without one; 2024008005 unpaid.
    cn.Execute(QStringLiteral("INSERT INTO Solvanta.tbMedPayment (IDNum, ORNumber, PaymentOrder, Amount, Tax, "
                              "RoomBoardAmt, DrugAmt, OthersAmt, ORAmt, DatePaid, UserID) "
                              "VALUES ('2024008006', 'OR2022-0311', 1, 7840, 160, 2000, 5000, 1000, 0, ?, 'CLERK')"),
               QVariantList{day(1000)});
    // The breakdown columns are left out of the insert. The 3,000 paid is 2,200 below the claim of
    // 5,200; on 2024008006, 7,840 + 160 = 8,000 was paid of 12,800.
    cn.Execute(
        QStringLiteral("INSERT INTO Solvanta.tbMedPayment (IDNum, ORNumber, PaymentOrder, Amount, Tax, DatePaid, "
                       "UserID) VALUES ('2024008007', 'OR2022-0388', 1, 3000, 0, ?, 'CLERK')"),
        QVariantList{day(950)});
    // The insurer's cheques of the two payments, each for what is posted under it.
    insurerReceipt(cn, t("OR2022-0311"), QDateTime(today.addDays(-1000), QTime(10, 0)), 7840.00);
    insurerReceipt(cn, t("OR2022-0388"), QDateTime(today.addDays(-950), QTime(10, 0)), 3000.00);
    // Denied, with what became of the appeal, and a refund paid out by petty cash voucher.
    cn.Execute(QStringLiteral("UPDATE Solvanta.tbMedPatient SET isDenied = 1, UpdateUserID = 'CLERK' "
                              "WHERE IDNum = '2024008008'"));
    // Appealed ten days after the denial; the null dates leave the appeal without an outcome.
    cn.Execute(QStringLiteral("INSERT INTO Solvanta.tbMedDenied (IDNum, DateDenied, ReasonDenied, DateAppealMain, "
                              "DateApproved, DateDeniedMain, ReasonDeniedMain, UpdateUserID) "
                              "VALUES ('2024008008', ?, ?, ?, NULL, NULL, NULL, 'CLERK')"),
               QVariantList{day(80), t("Confinement below 24 hours"), day(70)});
    // 8,526 plus 174 tax is 8,700, which is 2,000 + 6,700 and 500 more than the claim of 8,200.
    // The refund below returns exactly that excess. OR2024-0104 is the receipt that receipts()
    // dates today.
    cn.Execute(QStringLiteral("INSERT INTO Solvanta.tbMedPayment (IDNum, ORNumber, PaymentOrder, Amount, Tax, "
                              "RoomBoardAmt, DrugAmt, OthersAmt, ORAmt, DatePaid, UserID) "
                              "VALUES ('2024008009', 'OR2024-0104', 1, 8526, 174, 2000, 6700, 0, 0, ?, 'CLERK')"),
               QVariantList{day(0)});
    cn.Execute(QStringLiteral("UPDATE Solvanta.tbMedPatient SET isRefunded = 1, RefundDate = ?, TotalRefunded = 500, "
                              "VoucherNum = 'CV-24-801' WHERE IDNum = '2024008009'"),
               QVariantList{day(0)});
    cn.Execute(QStringLiteral("INSERT INTO Solvanta.tbMedPettyCash (IDNum, ORNumber, DatePaid, PaymentFor, Entry, "
                              "EntryDate) VALUES ('2024008009', 'OR2024-0104', ?, ?, ?, ?)"),
               QVariantList{day(0), t("Refund of excess insurer payment"), t("Cash on hand - refunds"), day(0)});
}

} // namespace payments_demo

// The insurer's cheque as the cashier receipts it ("CP" from the insurer's account): the payment
// entry's receipt check finds it in the receipts, the receipt search among the day's lines.
void insurerReceipt(db::Connection &cn, const QString &refNum, const QDateTime &received, double amount)
{
    // Both inserts take the same number, time and amount, so that a lookup in either table finds
    // the same cheque.
    cn.Execute(QStringLiteral("INSERT INTO Billing.tbBillOPDailyOut (RefNum, IDNum, ItemID, RevenueID, TransDate, "
                              "Amount) VALUES (?, 'PHIC', 'CP01', 'CP', ?, ?)"),
               QVariantList{refNum, received, amount});
    // Amount and CheckAmount get the same value, as the whole receipt is paid by cheque.
    cn.Execute(QStringLiteral("INSERT INTO Billing.tbCashORMaster (RefNum, TransDate, RevenueID, IDNum, PaymentFrom, "
                              "Amount, CheckAmount) VALUES (?, ?, 'CP', 'PHIC', 'PHILHEALTH', ?, ?)"),
               QVariantList{refNum, received, amount, amount});
}

// Demonstration rows of payments and claim follow-up.
void fillPayments(db::Connection &cn)
{
    db::Transaction tx(cn);
    // Receipts go in first because payments() and followUpClaims() name them by OR number.
    payments_demo::receipts(cn);
    payments_demo::hospitalClaims(cn);
    payments_demo::payments(cn);
    payments_demo::letterFormats(cn);
    payments_demo::followUpClaims(cn);
    // There is no WHERE, so every row of tbMedHospital gets ADMIN.
    cn.Execute(QStringLiteral("UPDATE Solvanta.tbMedHospital SET DeletedReportEmployeeCode = 'ADMIN'"));
    // Reached only when no step above has thrown, since an exception leaves the function before
    // this line.
    tx.commit();
}

} // namespace database::demo
