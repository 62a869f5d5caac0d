// The demonstration rows the reports print: the demo user's (CLERK) work rows of every
// table a report's requester prepares, so that each report shows rows before its
// preparation is written, and the saved records the reports read.
#include "database/demo/demo.h"

#include "platform/db/connection.h"

#include <QDateTime>

namespace database::demo {

namespace reports_demo {

const QString User = QStringLiteral("CLERK");
const QString CaseRateClaim = QStringLiteral("2024000302");
const QString EarliestClaim = QStringLiteral("2008000101");

QVariant when(const char *iso)
{
    return iso ? QVariant(QDateTime::fromString(QString::fromLatin1(iso), Qt::ISODate)) : QVariant();
}

void exec(db::Connection &cn, const char *sql, const QVariantList &values)
{
    cn.Execute(QString::fromUtf8(sql), values);
}

void claimWorkRows(db::Connection &cn)
{
    struct Charge
    {
        const char *date, *revenue, *department, *item, *description, *category;
        double quantity, amount;
    };
    const Charge charges[] = {
        {"2024-02-06T08:00:00", "RB", "ROOM AND BOARD", "RB01", "PRIVATE ROOM (5 DAYS)", "1", 5, 7500.00},
        {"2024-02-06T09:15:00", "PH", "PHARMACY", "PH02", "CEFUROXIME 750MG VIAL", "2", 6, 4200.00},
        {"2024-02-07T10:30:00", "PH", "PHARMACY", "PH02", "METRONIDAZOLE 500MG IV", "2", 8, 5600.00},
        {"2024-02-06T07:40:00", "LB", "LABORATORY", "LB01", "COMPLETE BLOOD COUNT", "3", 1, 350.00},
        {"2024-02-06T11:00:00", "OR", "OPERATING ROOM", "OR01", "APPENDECTOMY, OR FEE", "4", 1, 25000.00},
    };
    int line = 0;
    for (const Charge &c : charges)
        exec(cn,
             "INSERT INTO Solvanta.tbMedTempCharges (UserID, IDNum, LineNo, TransDate, RevenueID, Department, ItemID, "
             "Description, Category, Quantity, Amount) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
             {User, CaseRateClaim, ++line, when(c.date), QString::fromLatin1(c.revenue),
              QString::fromLatin1(c.department), QString::fromLatin1(c.item), QString::fromLatin1(c.description),
              QString::fromLatin1(c.category), c.quantity, c.amount});

    // Parts III/IV work rows: actual charges and the insurer's share by category.
    const struct
    {
        const QString &idNum;
        double actual[4], share[4];
    } computed[] = {
        {CaseRateClaim, {7500, 9800, 0, 25000}, {7500, 9800, 0, 6700}},
        {EarliestClaim, {4500, 3200, 1700, 0}, {1500, 2700, 1200, 0}},
    };
    for (const auto &c : computed)
        for (int category = 0; category < 4; ++category)
            exec(cn,
                 "INSERT INTO Solvanta.tbMedTempActual (UserID, IDNum, Category, ActualAmount, MedAmount) "
                 "VALUES (?, ?, ?, ?, ?)",
                 {User, c.idNum, QString::number(category + 1), c.actual[category], c.share[category]});

    exec(cn,
         "INSERT INTO Solvanta.Medic_DumpActual (IDNum, HospNum, ActualRoomBoard, ActualDrug, ActualOthers, ActualOR, "
         "MedRoomBoard, MedDrug, MedOthers, MedOR, PatientRoomBoard, PatientDrug, PatientOthers, PatientOR, UserID, "
         "CaseType, RVS, RUV, MemberType, isMaximize) "
         "VALUES (?, '100007', 7500, 9800, 0, 25000, 7500, 9800, 0, 6700, 0, 0, 0, 18300, ?, 'C', '44950', 10, '1', 0)",
         {CaseRateClaim, User});

    // Discharge orders of the claim (report 48) and its compensable medicines (report 60).
    exec(cn,
         "INSERT INTO Solvanta.tbMedicOutDischarges (IDNum, DocID, OrderNum, DateDischarges, GroupNum) "
         "VALUES (?, 'D002', 1, ?, 1)",
         {CaseRateClaim, when("2024-02-09T16:00:00")});
    const struct
    {
        const char *code, *description;
        double quantity, amount, share;
    } medicines[] = {
        {"PH02", "CEFUROXIME 750MG VIAL", 6, 4200.00, 4200.00},
        {"PH02", "METRONIDAZOLE 500MG IV", 8, 5600.00, 5600.00},
    };
    for (const auto &m : medicines)
        exec(cn,
             "INSERT INTO Solvanta.Medic_Compensable (IDNum, RevenueID, Code, Description, Quantity, Amount, "
             "isCompensable, Position, isDistribute, PHICAmount) VALUES (?, 'PH', ?, ?, ?, ?, 1, '2', 0, ?)",
             {CaseRateClaim, QString::fromLatin1(m.code), QString::fromLatin1(m.description), m.quantity, m.amount,
              m.share});
}

// The statement of account of the case-rate claim: its footnote and a deposit.
void statementRows(db::Connection &cn)
{
    exec(cn, "UPDATE Solvanta.tbMedPatient SET SOAFooter = ? WHERE IDNum = ?",
         {QStringLiteral("Balance payable upon discharge. Please settle at the cashier's window."), CaseRateClaim});
    exec(cn,
         "INSERT INTO Billing.tbCashORMaster (RefNum, TransDate, RevenueID, IDNum, PaymentFrom, Amount, CheckAmount) "
         "VALUES ('OR-0102411', ?, 'DP', ?, 'RAMON MENDOZA', 5000, 0)",
         {when("2024-02-07T15:20:00"), CaseRateClaim});
}

// Two claims transmitted in 2010 and 2008, logged by the demo user in the run under way (so
// the letter lists them after any earlier run), with their quality objective rows; the 2024
// claim is not transmitted yet.
void transmittalRows(db::Connection &cn)
{
    const struct
    {
        const char *idNum, *transmitted, *number, *discharged;
        int days;
    } sent[] = {
        {"2010000201", "2010-06-01T09:00:00", "T-2010-0001", "2010-05-08T11:00:00", 24},
        {"2008000101", "2008-07-01T09:00:00", "T-2008-0007", "2008-06-15T10:00:00", 16},
    };
    for (const auto &c : sent) {
        const QString idNum = QString::fromLatin1(c.idNum);
        exec(
            cn,
            "UPDATE Solvanta.tbMedPatient SET TransDate = ?, TransmittalNum = ?, TagTransmittal = 1, TransBatch = '1', "
            "BatchType = 'A', isForm2Printed = 1 WHERE IDNum = ?",
            {when(c.transmitted), QString::fromLatin1(c.number), idNum});
        exec(cn,
             "INSERT INTO Solvanta.tbMedTransmittalLog (IDNum, UserID, TransmittalDate, Refiled, PatientType, "
             "DateWritten) VALUES (?, ?, ?, 0, '1', ?)",
             {idNum, User, when(c.transmitted), QDateTime::currentDateTime()});
        exec(cn,
             "INSERT INTO Solvanta.tbmedQO (ReportMonth, IDNum, PatientName, MemberType, DischargeDate, "
             "TransmittalDate, "
             "DaysToTransmit, WithinFilingPeriod) SELECT ?, IDNum, LastName || ', ' || FirstName, MemberType, ?, ?, ?, "
             "1 "
             "FROM Solvanta.tbMedPatient WHERE IDNum = ?",
             {when(c.transmitted), when(c.discharged), when(c.transmitted), c.days, idNum});
    }
    const struct
    {
        const char *idNum, *form1, *entry, *computed, *printed, *transmitted;
    } stages[] = {
        {"2024000302", "2024-02-06T08:00:00", "2024-02-10T14:00:00", "2024-02-11T09:00:00", nullptr, nullptr},
        {"2024000303", "2024-03-12T10:00:00", nullptr, nullptr, nullptr, nullptr},
    };
    for (const auto &q : stages)
        exec(
            cn,
            "INSERT INTO Solvanta.tbQualityObjective (IDNum, CancelForm1, Remarks, Form1Date, EntryDate, ComputedDate, "
            "Form2PrintedDate, TransmittedDate) VALUES (?, '0', '', ?, ?, ?, ?, ?)",
            {QString::fromLatin1(q.idNum), when(q.form1), when(q.entry), when(q.computed), when(q.printed),
             when(q.transmitted)});
}

// Payments: the 2010 claim paid below its claim, the 2024 claim paid in full with its
// doctor's fee and then refunded to the patient; the underpayment letter of the 2010 claim.
void paymentRows(db::Connection &cn)
{
    exec(cn,
         "INSERT INTO Solvanta.tbMedPayment (IDNum, ORNumber, PaymentOrder, Amount, Tax, RoomBoardAmt, DrugAmt, "
         "OthersAmt, ORAmt, DatePaid, UserID, DateEntered) VALUES (?, ?, 1, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
         {QStringLiteral("2010000201"), QStringLiteral("OR-0010201"), 5800.0, 200.0, 2000.0, 3000.0, 1000.0, 0.0,
          when("2010-08-16T00:00:00"), User, when("2010-08-16T10:00:00")});
    exec(cn,
         "INSERT INTO Solvanta.tbMedPayment (IDNum, ORNumber, PaymentOrder, Amount, Tax, RoomBoardAmt, DrugAmt, "
         "OthersAmt, ORAmt, DatePaid, UserID, DateEntered) VALUES (?, ?, 1, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
         {CaseRateClaim, QStringLiteral("OR-0240320"), 23520.0, 480.0, 7500.0, 9800.0, 0.0, 6700.0,
          when("2024-03-20T00:00:00"), User, when("2024-03-20T10:00:00")});
    exec(cn,
         "INSERT INTO Solvanta.tbMedDoctors (IDNum, DocCode, DocType, ActualPF, SolvantaPF, ORNumber, Payment, "
         "DatePaid, "
         "WTax, Net, UserID) VALUES (?, 'D002', 'S', 12000, 6000, 'OR-0240320', 6000, '03/20/2024', 600, 5400, ?)",
         {CaseRateClaim, User});
    exec(cn, "UPDATE Solvanta.tbMedPatient SET isRefunded = 1, RefundDate = ?, TotalRefunded = 5000 WHERE IDNum = ?",
         {when("2024-03-25T00:00:00"), CaseRateClaim});
    exec(cn, "INSERT INTO Solvanta.tbMedLetterOfUnderpaid (Idnum, Document, UserID, DateSaved) VALUES (?, ?, ?, ?)",
         {QStringLiteral("2010000201"),
          QStringLiteral("The Regional Office\nPhilHealth Regional Office IV-A\n\nDear Sir or Madam:\n\n"
                         "We write about the claim of GARCIA, ANA LOPEZ (confinement 2010000201), paid by official "
                         "receipt OR-0010201 at 6,000.00 against a claim of 8,850.00. We ask that the difference of "
                         "2,850.00 be reviewed and paid, the confinement having been within the benefit limits.\n\n"
                         "Very truly yours,\n\nDR. ELENA M. SANTOS\nMedical Director"),
          User, when("2010-09-01T09:00:00")});
}

} // namespace reports_demo

void fillReports(db::Connection &cn)
{
    reports_demo::claimWorkRows(cn);
    reports_demo::statementRows(cn);
    reports_demo::transmittalRows(cn);
    reports_demo::paymentRows(cn);
}

} // namespace database::demo
