/*
 * Turns three constant tables into parameterised inserts, run in one pass over the connection the
 * caller passes in. The report descriptions go in first, then the recent discharges with their
 * bills and computed shares, then the older claims with their payments. Dates are counted back
 * from the server's current day, so the rows stay recent whenever the seeding runs. The admission
 * number ties the rows of one patient together across tables, and its last four digits also build
 * the member, bill and receipt numbers. Descriptions and the extra section are inserted only where
 * absent, while the patient, claim and payment rows are inserted unconditionally and expect their
 * numbers to be free.
 */
#include "database/demo/demo.h"

#include "platform/db/connection.h"

#include <QDateTime>

namespace database::demo {

namespace reportwindow_demo {

// The descriptions behind the description numbers of the report window's entries.
struct Description
{
    // The id is text although it looks numeric, and it is bound as text. QVariant turns these C
    // strings into QString as UTF-8 when they enter the parameter list.
    const char *id, *name, *description;
};

// clang-format off
const Description descriptions[] = {
    {"20", "Solvanta Deductions/Claims (In-Patient)", "Each in-patient claim of the period with the insurer's deductions by share"},
    {"21", "Solvanta Deductions/Claims (Out-Patient)", "Each out-patient claim of the period with the insurer's deductions by share"},
    {"24", "Deductions Summary (In-Patient)", "The in-patient deductions of the period, totalled by day"},
    {"25", "Deductions Summary (Out-Patient)", "The out-patient deductions of the period, totalled by day"},
    {"27", "PHIC Summary of Payment", "The insurer's payments of the period by date-posted and O.R. number"},
    {"29", "Payment Register", "Every O.R. received in the period with the claims it pays"},
    {"30", "Schedule Of Underpayment Per OR", "The claims each O.R. left underpaid"},
    {"34", "Underpaid Claims", "Claims discharged in the period and paid less than their hospital claim"},
    {"35", "Overpaid Claims", "Claims discharged in the period and paid more than their hospital claim"},
    {"36", "Fullypaid Claims", "Claims discharged in the period and paid exactly their hospital claim"},
    {"37", "Unpaid Claims", "Claims discharged in the period without a payment"},
    {"39", "Underpaid Claims (Updated)", "Underpaid claims of the period, counting every payment up to today"},
    {"40", "Overpaid Claims (Updated)", "Overpaid claims of the period, counting every payment up to today"},
    {"41", "Fullypaid Claims (Updated)", "Fully paid claims of the period, counting every payment up to today"},
    {"42", "Unpaid Claims (Updated)", "Claims of the period still without a payment today"},
    {"73", "Aging by Member Type", "Receivables of the year by membership type and age"},
    {"75", "Aging of All Patients", "Receivables of the year of all patients by age"},
    {"84", "Denied Claims", "Claims the insurer denied in the period, with the reason"},
    {"93", "Details of Monthly Transmittal", "Each claim transmitted in the month with its transmittal number"},
    {"94", "Summary of Monthly Transmittal", "Claims transmitted in the month, counted by month of discharge"},
    {"97", "DOH Report", "The year's insured admissions for the health department"},
    {"98", "PHIC Licensing Report", "Claims and amounts of the period for the hospital's licence renewal"},
    {"100", "Doctors Patient With PhilHealth per Doctor", "One doctor's insured patients of the period"},
    {"103", "Admission Logbook", "Insured admissions of the period in logbook form, numbered from the starting case"},
    {"127", "Discharge on the Day", "The admissions discharged on the day, with room and attending doctor"},
    {"139", "Payment Summary Report", "Payments of the period by share, hospital and professional fees"},
    {"141", "Daily Solvanta Summary (In-Patient)", "The in-patient claims of the day with their amounts"},
    {"142", "Daily Solvanta Summary (Out-Patient)", "The out-patient claims of the day with their amounts"},
    {"144", "Doctors Receivable (In-Patient)", "Doctors' fees of in-patient claims not yet paid"},
    {"145", "Doctors Receivable (Out-Patient)", "Doctors' fees of out-patient claims not yet paid"},
    {"149", "Total Solvanta Receivable", "Everything the insurer still owes, by month of discharge"},
    {"150", "General Ledger", "Claims, payments and balances of the period in ledger form"},
    {"152", "Untransmitted Claims by Last Day of Submission", "Claims not yet transmitted, the nearest deadline first"},
    {"155", "Classification of Solvanta Claims", "Claims of the period counted by case type and membership"},
    {"157", "Monthly Summary Report - Philhealth", "The month's claims, payments and balances in one page"},
    {"164", "Payment Collection Received", "Collections received in the period by O.R. number"},
    {"171", "PHIC Unclaimed Refunds", "Refunds due to patients and not yet claimed"},
    {"174", "Withholding Tax", "Tax withheld from the insurer's payments of the period"},
    {"175", "Difference On Package", "Package claims whose payment differs from the package rate"},
    {"176", "Package Payment", "Payments of package claims of the period"},
    {"177", "Over Payment (Package)", "Package claims paid more than the package rate"},
    {"178", "Doctors Receivable (Package)", "Doctors' share of package claims of the period"},
};
// clang-format on

struct Discharge
{
    // The last four digits of idNum are reused in the member number and the room-and-board RefNum,
    // so a new row needs an ending that neither this table nor the receivables use: 4001 to 4003
    // are taken here, 4004 to 4007 there.
    const char *idNum, *hospNum, *last, *first, *sex, *room, *doctor;
    // Counts back from the server's day: 0 is discharged today, 1 yesterday. The admission date
    // moves with it, so the length of stay does not change.
    int daysAgo;
    // The two shares are stored apart: hospitalShare becomes the room-and-board bill and the
    // amounts in tbMedActual, doctorShare goes only to the SolvantaPF of the doctor's row.
    double hospitalShare, doctorShare;
};

// Admissions discharged today and yesterday: the day's discharge list and the daily
// deductions find them.
const Discharge discharges[] = {
    {"2024004001", "204001", "VILLANUEVA", "ROSARIO", "F", "201", "D001", 0, 8450.00, 1200.00},
    {"2024004002", "204002", "BAUTISTA", "CARLOS", "M", "305", "D002", 0, 12300.50, 3500.00},
    {"2024004003", "204003", "MERCADO", "LILIBETH", "F", "112", "D003", 1, 5200.00, 800.00},
};

// Claims discharged three weeks ago, each left in one payment state by its payments: the
// aging and receivable reports and the company underpayment list find them.
struct Receivable
{
    // memberType and account vary by row here, whereas the recent discharges use a fixed member
    // type and set no account number. The ending of idNum also forms the receipt number, so it
    // must stay distinct.
    const char *idNum, *hospNum, *last, *first, *sex, *memberType, *account;
    // paid is the amount after tax, and tax is what was withheld from it. What settles the claim
    // is their sum, so compare paid + tax with claim, not paid alone.
    double claim, paid, tax;
};

// The state of a row follows from its numbers: 9800 + 200 = 10000 leaves 5000 of 15000 open, 8330
// + 170 = 8500 is 500 above 8000, and 5880 + 120 meets 6000 exactly. The tax is 2% of the sum in
// the paid rows, so changing one amount means recomputing the others to keep the state noted
// beside it.
const Receivable receivables[] = {
    {"2024004004", "204004", "SALAZAR", "TEODORO", "M", "1", "C001", 15000.00, 9800.00, 200.00}, // underpaid
    {"2024004005", "204005", "DOMINGO", "FELISA", "F", "1", "", 8000.00, 8330.00, 170.00},       // overpaid
    {"2024004006", "204006", "AQUINO", "RENATO", "M", "2", "C002", 6000.00, 5880.00, 120.00},    // fully paid
    {"2024004007", "204007", "PASCUAL", "MILAGROS", "F", "1", "", 11250.00, 0, 0},               // unpaid
};

// Each patient is the member of the claim, filed under a number of his own.
QString memberNumber(const char *idNum)
{
    // Keeps only the last four characters: "2024004001" gives "04-00004001". Two admissions with
    // the same ending would therefore share a member number.
    return QStringLiteral("04-0000") + QString::fromLatin1(idNum).right(4);
}

} // namespace reportwindow_demo

// Demonstration rows of the report and logbook window: the report descriptions, the
// admissions discharged today and yesterday, their laboratory and X-ray lines, and claims left
// under-, over-, fully and unpaid.
void fillReportWindow(db::Connection &cn)
{
    using namespace reportwindow_demo;
    // The id is bound twice because the placeholders are positional, once for the new row and once
    // for the existence test. A description already stored under that id is left as it is, so a
    // text edited in the table above does not reach a database that has the row.
    for (const Description &d : descriptions)
        cn.Execute(QStringLiteral("INSERT INTO Solvanta.tbReportsDescription (ReportID, Name, Description) "
                                  "SELECT ?, ?, ? WHERE NOT EXISTS (SELECT 1 FROM Solvanta.tbReportsDescription "
                                  "WHERE ReportID = ?)"),
                   QVariantList{d.id, d.name, d.description, d.id});
    // Read once from the server and reused for the dates below, so the rows agree with each other
    // even if midnight passes during the run, and do not depend on the client's clock.
    const QDate today = cn.serverNow().date();
    for (const Discharge &d : discharges) {
        // Gives a stay of four days: with daysAgo 0 the admission is today - 4, with daysAgo 1 it
        // is today - 5.
        const QDateTime admitted(today.addDays(-d.daysAgo - 4), QTime(9, 30));
        // The time of day is fixed, so a discharge of today carries 14:15 even when the rows are
        // written in the morning.
        const QDateTime discharged(today.addDays(-d.daysAgo), QTime(14, 15));
        // The person is stored under HospNum and the admission below under IDNum; HospNum is
        // repeated there to link the two.
        cn.Execute(QStringLiteral("INSERT INTO Patient_Data.tbMaster (HospNum, LastName, FirstName, MiddleName, Sex) "
                                  "VALUES (?, ?, ?, 'S', ?)"),
                   QVariantList{d.hospNum, d.last, d.first, d.sex});
        // Takes the same two timestamps as the tbMedPatient row that follows, so the hospital's
        // and the insurer's records of the stay agree.
        cn.Execute(QStringLiteral("INSERT INTO Patient_Data.tbPatient (IDNum, HospNum, AdmDate, DcrDate, RoomID, "
                                  "AttendingDr1) VALUES (?, ?, ?, ?, ?, ?)"),
                   QVariantList{d.idNum, d.hospNum, admitted, discharged, d.room, d.doctor});
        // Name, sex and dates are copied into this row as well as being held in the patient
        // tables, so a change to what is bound above has to be made here too.
        cn.Execute(
            QStringLiteral("INSERT INTO Solvanta.tbMedPatient (IDNum, HospNum, LastName, FirstName, MiddleName, "
                           "Sex, AdmDate, DcrDate, MemberNumber, MemberType, isFiled, PatientCondition) "
                           "VALUES (?, ?, ?, ?, 'S', ?, ?, ?, ?, '1', 1, 'D')"),
            QVariantList{d.idNum, d.hospNum, d.last, d.first, d.sex, admitted, discharged, memberNumber(d.idNum)});
        // The room and board of the stay, which the insurer covers whole.
        cn.Execute(QStringLiteral("INSERT INTO Billing.tbBillDailyBill (RefNum, IDNum, ItemID, RevenueID, TransDate, "
                                  "Amount) VALUES (?, ?, 'RB01', 'RB', ?, ?)"),
                   QVariantList{QStringLiteral("RB-") + QString::fromLatin1(d.idNum).right(4), d.idNum, admitted,
                                d.hospitalShare});
        // hospitalShare is bound twice, as the actual charge and as the covered part, with the
        // patient's part at 0. This keeps actual = covered + patient in each category, for example
        // 8450.00 = 8450.00 + 0.
        cn.Execute(
            QStringLiteral("INSERT INTO Solvanta.tbMedActual (IDNum, HospNum, PackageID, ActualRoomBoard, ActualDrug, "
                           "ActualOthers, ActualOR, MedRoomBoard, MedDrug, MedOthers, MedOR, PatientRoomBoard, "
                           "PatientDrug, PatientOthers, PatientOR) VALUES (?, ?, '1', ?, 0, 0, 0, ?, 0, 0, 0, 0, 0, 0, "
                           "0)"),
            QVariantList{d.idNum, d.hospNum, d.hospitalShare, d.hospitalShare});
        // Uses the same doctor code as AttendingDr1 of the admission, so the fee belongs to the
        // attending doctor.
        cn.Execute(QStringLiteral("INSERT INTO Solvanta.tbMedDoctors (IDNum, DocCode, DocType, SolvantaPF) "
                                  "VALUES (?, ?, 'A', ?)"),
                   QVariantList{d.idNum, d.doctor, d.doctorShare});
    }

    // Laboratory and X-ray lines of today's discharge, for the section logbooks.
    const char *lines[][4] = {{"LB-4001-1", "LB", "CBC", "350"},
                              {"LB-4001-2", "LB", "URINALYSIS", "180"},
                              {"XR-4001-1", "XR", "CHEST PA", "650"}};
    // The array holds the revenue code before the item, but the statement wants the item first,
    // hence l[2] before l[1]. The admission number is written out, so these lines depend on the
    // first discharge row; yesterday at 10:00 falls inside its stay. Their amounts are text and
    // must add up to the 1180 set by the update below, which needs the tbMedActual row from the
    // loop above and brings that admission to 9630 actual = 8450 covered + 1180 patient.
    for (const auto &l : lines)
        cn.Execute(QStringLiteral("INSERT INTO Billing.tbBillDailyBill (RefNum, IDNum, ItemID, RevenueID, TransDate, "
                                  "Amount) VALUES (?, '2024004001', ?, ?, ?, ?)"),
                   QVariantList{l[0], l[2], l[1], QDateTime(today.addDays(-1), QTime(10, 0)), l[3]});
    // The computation took them as charges the patient pays: 350.00 + 180.00 + 650.00.
    cn.Execute(QStringLiteral("UPDATE Solvanta.tbMedActual SET ActualOthers = 1180, PatientOthers = 1180 "
                              "WHERE IDNum = '2024004001'"));
    // A minor operating-room section with a one-character code.
    cn.Execute(QStringLiteral("INSERT INTO Build_File.tbCoSection (SectionID, SectionName, RevenueID) SELECT 'M', "
                              "'MINOR OPERATING ROOM', 'OR' WHERE NOT EXISTS (SELECT 1 FROM Build_File.tbCoSection "
                              "WHERE SectionID = 'M')"));

    // These admissions get a claim row and perhaps a payment, but no daily bill, tbMedActual or
    // doctor rows, so their amounts come from tbMedClaim and tbMedPayment alone.
    for (const Receivable &r : receivables) {
        // The same dates serve the four claims, again a stay of four days.
        const QDateTime admitted(today.addDays(-25), QTime(8, 0));
        // Three weeks back can fall in the previous month: seeded on 15 June, the discharge is 25
        // May and the payment 8 June. A report period has to reach back that far to include the
        // discharge.
        const QDateTime discharged(today.addDays(-21), QTime(11, 0));
        cn.Execute(QStringLiteral("INSERT INTO Patient_Data.tbMaster (HospNum, LastName, FirstName, MiddleName, Sex) "
                                  "VALUES (?, ?, ?, 'R', ?)"),
                   QVariantList{r.hospNum, r.last, r.first, r.sex});
        // Adds AccountNum, which the recent discharges leave out; room and attending doctor are
        // the same for these rows.
        cn.Execute(QStringLiteral("INSERT INTO Patient_Data.tbPatient (IDNum, HospNum, AccountNum, AdmDate, DcrDate, "
                                  "RoomID, AttendingDr1) VALUES (?, ?, ?, ?, ?, '210', 'D001')"),
                   QVariantList{r.idNum, r.hospNum, r.account, admitted, discharged});
        // MemberType comes from the row here, giving the claims two different types, 1 and 2.
        cn.Execute(QStringLiteral("INSERT INTO Solvanta.tbMedPatient (IDNum, HospNum, LastName, FirstName, MiddleName, "
                                  "Sex, AdmDate, DcrDate, MemberNumber, MemberType, isFiled, PatientCondition) "
                                  "VALUES (?, ?, ?, ?, 'R', ?, ?, ?, ?, ?, 1, 'D')"),
                   QVariantList{r.idNum, r.hospNum, r.last, r.first, r.sex, admitted, discharged, memberNumber(r.idNum),
                                r.memberType});
        // The whole claim is put under room and board with drugs at 0, so the two columns add up
        // to the claim amount.
        cn.Execute(QStringLiteral("INSERT INTO Solvanta.tbMedClaim (IDNum, HospitalRoomBoard, HospitalDrug) "
                                  "VALUES (?, ?, 0)"),
                   QVariantList{r.idNum, r.claim});
        // With paid at 0 neither a payment nor a receipt is written, so 2024004007 is unpaid by
        // having no payment row at all, not by having one of zero.
        if (r.paid > 0) {
            // Built from the admission's ending, for example OR-RW-4004, so each paid claim has a
            // receipt number of its own. The payment row and the receipt must carry the same
            // number to match.
            const QString orNumber = QStringLiteral("OR-RW-") + QString::fromLatin1(r.idNum).right(4);
            // Fourteen days after the discharge. The one timestamp serves as payment date, entry
            // date and receipt date.
            const QDateTime paid(today.addDays(-7), QTime(9, 0));
            // Amount holds the net payment and RoomBoardAmt the payment before tax, 9800 + 200 =
            // 10000 for the first row. The latter is the figure to set against HospitalRoomBoard
            // of the claim, while the receipt below is made out for the net amount.
            cn.Execute(QStringLiteral("INSERT INTO Solvanta.tbMedPayment (IDNum, ORNumber, PaymentOrder, Amount, Tax, "
                                      "RoomBoardAmt, DatePaid, UserID, DateEntered) VALUES (?, ?, 1, ?, ?, ?, ?, "
                                      "'ADMIN', ?)"),
                       QVariantList{r.idNum, orNumber, r.paid, r.tax, r.paid + r.tax, paid, paid});
            // The insurer's cheque, for the payment posted under it.
            insurerReceipt(cn, orNumber, paid, r.paid);
        }
    }
}

} // namespace database::demo
