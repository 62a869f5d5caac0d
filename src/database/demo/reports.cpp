// The demonstration rows the reports print: the demo user's (CLERK) work rows of every
// table a report's requester prepares, so that each report shows rows before its
// preparation is written, and the saved records the reports read.
#include "database/demo/demo.h"

#include "platform/db/connection.h"

#include <QDateTime>

namespace database::demo {

namespace reports_demo {

// Bound as the UserID of every work row below, and as the encoder of the claims this file creates.
// A report that selects work rows by its requester finds these rows under this name.
const QString User = QStringLiteral("CLERK");
// The claim's patient row is not inserted here: the statements below update it, so it has to exist
// before fillReports runs. The same number is used by allocationClaim in reference.cpp.
const QString CaseRateClaim = QStringLiteral("2024000302");
// Used for the Parts III/IV work rows; transmittalRows writes the same number out in its own
// table, so the two must be changed together.
const QString EarliestClaim = QStringLiteral("2008000101");

// Turns ISO text into a value to bind. A null pointer gives an empty QVariant, which is how the
// tables below leave a date out, as with a claim not yet transmitted. Text without a zone is read
// as local time, and text that is not ISO gives an invalid date rather than an error.
QVariant when(const char *iso)
{
    return iso ? QVariant(QDateTime::fromString(QString::fromLatin1(iso), Qt::ISODate)) : QVariant();
}

// Lets the callers pass a plain literal and a braced list. The values are matched to the question
// marks by position alone, so a column added to a statement needs its value at the same place in
// the list.
void exec(db::Connection &cn, const char *sql, const QVariantList &values)
{
    cn.Execute(QString::fromUtf8(sql), values);
}

// The insurer's cheques that the cashier receipted on the day the payments under them were posted.
struct Cheque
{
    // The orNumber is the link to the payments: it repeats the ORNumber of the payment and doctor
    // rows that the cheque covers, and amount is the sum of what those rows post.
    const char *orNumber, *received;
    double amount;
};

// Takes a braced table so that each group of payments can list its cheques beside it. Every entry
// needs a received date, because the value is unwrapped to a QDateTime and a null would become an
// invalid one.
void insurerReceipts(db::Connection &cn, std::initializer_list<Cheque> cheques)
{
    for (const Cheque &c : cheques)
        insurerReceipt(cn, QString::fromLatin1(c.orNumber), when(c.received).toDateTime(), c.amount);
}

// Gives the case-rate claim its rows in the work tables, and the earliest claim its Parts III/IV
// rows. The same figures recur in several tables: room 7,500, drugs 9,800 and operating room
// 25,000 are charged, computed and dumped alike, so a change to one must be carried through the
// others.
void claimWorkRows(db::Connection &cn)
{
    struct Charge
    {
        // The category is the text 1 to 4 for room and board, drugs, others and operating room,
        // the numbering that the Parts III/IV rows below build from an array index.
        const char *date, *revenue, *department, *item, *description, *category;
        double quantity, amount;
    };
    // The two pharmacy lines share the item code PH02 and differ in description. Together they
    // make 4,200 + 5,600 = 9,800, the drug amount of the computed rows below.
    const Charge charges[] = {
        {"2024-02-06T08:00:00", "RB", "ROOM AND BOARD", "RB01", "PRIVATE ROOM (5 DAYS)", "1", 5, 7500.00},
        {"2024-02-06T09:15:00", "PH", "PHARMACY", "PH02", "CEFUROXIME 750MG VIAL", "2", 6, 4200.00},
        {"2024-02-07T10:30:00", "PH", "PHARMACY", "PH02", "METRONIDAZOLE 500MG IV", "2", 8, 5600.00},
        {"2024-02-06T07:40:00", "LB", "LABORATORY", "LB01", "COMPLETE BLOOD COUNT", "3", 1, 350.00},
        {"2024-02-06T11:00:00", "OR", "OPERATING ROOM", "OR01", "APPENDECTOMY, OR FEE", "4", 1, 25000.00},
    };
    // Counts the lines from 1; it is raised before it is bound, so the five charges get LineNo 1
    // to 5 and stay distinct although two share an item code.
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
        // A reference, not a copy: it is bound to the constants at the top of the namespace, which
        // outlive this table. A temporary string should not be put here without changing the
        // member to a value.
        const QString &idNum;
        // Both arrays run room and board, drugs, others, operating room. The loop depends on this
        // order, since the index plus one becomes the category code.
        double actual[4], share[4];
    } computed[] = {
        {CaseRateClaim, {7500, 9800, 0, 25000}, {7500, 9800, 0, 6700}},
        {EarliestClaim, {4500, 3200, 1700, 0}, {1500, 2700, 1200, 0}},
    };
    // Writes four rows for each claim, zeros included, so that no category is missing. For the
    // case-rate claim, index 3 becomes category 4 with an actual amount of 25,000 and a share of
    // 6,700.
    for (const auto &c : computed)
        for (int category = 0; category < 4; ++category)
            exec(cn,
                 "INSERT INTO Solvanta.tbMedTempActual (UserID, IDNum, Category, ActualAmount, MedAmount) "
                 "VALUES (?, ?, ?, ?, ?)",
                 {User, c.idNum, QString::number(category + 1), c.actual[category], c.share[category]});

    // Here the four categories lie side by side in one row. The patient's part is the actual
    // amount less the insurer's: 25,000 - 6,700 = 18,300 for the operating room, and nothing for
    // the others.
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
        // Amount and share are equal in both rows, so the medicines are covered in full; their
        // shares add up to the 9,800 of the drug category.
        const char *code, *description;
        double quantity, amount, share;
    } medicines[] = {
        {"PH02", "CEFUROXIME 750MG VIAL", 6, 4200.00, 4200.00},
        {"PH02", "METRONIDAZOLE 500MG IV", 8, 5600.00, 5600.00},
    };
    // These rows are marked compensable and carry their insurer's amount. The rows allocationClaim
    // writes to the same table for this claim have zero in both columns, and the two sets stand
    // side by side.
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
    // An update, so the footnote is stored only if the claim already has its patient row; without
    // one the statement changes nothing.
    exec(cn, "UPDATE Solvanta.tbMedPatient SET SOAFooter = ? WHERE IDNum = ?",
         {QStringLiteral("Balance payable upon discharge. Please settle at the cashier's window."), CaseRateClaim});
    // The deposit is told from other receipts by RevenueID DP. Its whole sum stands in Amount,
    // with CheckAmount at 0.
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
        // All dates are ISO text for when(). The number is the transmittal number stored on the
        // patient's claim row.
        const char *idNum, *transmitted, *number, *discharged;
        // The days from discharge to transmittal, entered by hand: 8 May to 1 June 2010 is 24 and
        // 15 June to 1 July 2008 is 16. Nothing computes it, so it has to follow any change to the
        // two dates.
        int days;
    } sent[] = {
        {"2010000201", "2010-06-01T09:00:00", "T-2010-0001", "2010-05-08T11:00:00", 24},
        {"2008000101", "2008-07-01T09:00:00", "T-2008-0007", "2008-06-15T10:00:00", 16},
    };
    // For each claim the patient row is marked as transmitted, then the log row and the quality
    // row are added. The first and last steps need the patient row to exist.
    for (const auto &c : sent) {
        const QString idNum = QString::fromLatin1(c.idNum);
        exec(
            cn,
            "UPDATE Solvanta.tbMedPatient SET TransDate = ?, TransmittalNum = ?, TagTransmittal = 1, TransBatch = '1', "
            "BatchType = 'A', isForm2Printed = 1 WHERE IDNum = ?",
            {when(c.transmitted), QString::fromLatin1(c.number), idNum});
        // Two different times are kept: TransmittalDate is the historic date of the table, while
        // DateWritten is the moment of this run and so changes with every run.
        exec(cn,
             "INSERT INTO Solvanta.tbMedTransmittalLog (IDNum, UserID, TransmittalDate, Refiled, PatientType, "
             "DateWritten) VALUES (?, ?, ?, 0, '1', ?)",
             {idNum, User, when(c.transmitted), QDateTime::currentDateTime()});
        // Name and member type are copied from the patient row by the SELECT, so they cannot
        // differ from it. If the claim has no patient row, the SELECT is empty and nothing is
        // inserted, without an error. The transmittal date is bound twice, first as ReportMonth
        // and then as TransmittalDate.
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
        // The members after form1 are the later steps in order, and nullptr means that a step has
        // not been reached. The first claim is encoded and computed but neither printed nor
        // transmitted; the second has its first form and nothing more.
        const char *idNum, *form1, *entry, *computed, *printed, *transmitted;
    } stages[] = {
        {"2024000302", "2024-02-06T08:00:00", "2024-02-10T14:00:00", "2024-02-11T09:00:00", nullptr, nullptr},
        {"2024000303", "2024-03-12T10:00:00", nullptr, nullptr, nullptr, nullptr},
    };
    // All five dates go through when(), so the steps left as nullptr are bound as empty values and
    // the row itself shows how far the claim has come.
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
    // A claim's payment orders are its own: these follow the claims' payments of the payments area.
    exec(cn,
         "INSERT INTO Solvanta.tbMedPayment (IDNum, ORNumber, PaymentOrder, Amount, Tax, RoomBoardAmt, DrugAmt, "
         "OthersAmt, ORAmt, DatePaid, UserID, DateEntered) VALUES (?, ?, 2, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
         {QStringLiteral("2010000201"), QStringLiteral("OR-0010201"), 5800.0, 200.0, 2000.0, 3000.0, 1000.0, 0.0,
          when("2010-08-16T00:00:00"), User, when("2010-08-16T10:00:00")});
    // Amount is what is left after tax, and the category amounts are before it: 23,520 + 480 =
    // 24,000 = 7,500 + 9,800 + 6,700. The 2010 payment above follows the same rule, 5,800 + 200 =
    // 6,000 = 2,000 + 3,000 + 1,000.
    exec(cn,
         "INSERT INTO Solvanta.tbMedPayment (IDNum, ORNumber, PaymentOrder, Amount, Tax, RoomBoardAmt, DrugAmt, "
         "OthersAmt, ORAmt, DatePaid, UserID, DateEntered) VALUES (?, ?, 3, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
         {CaseRateClaim, QStringLiteral("OR-0240320"), 23520.0, 480.0, 7500.0, 9800.0, 0.0, 6700.0,
          when("2024-03-20T00:00:00"), User, when("2024-03-20T10:00:00")});
    // The surgeon's share as the doctors' list posts it: his tax rate, 10, and the net
    // |6,000.00 / 112 x 10 - 6,000.00| = |535.71 - 6,000.00| = 5,464.29 (535.71 withheld).
    exec(cn,
         "INSERT INTO Solvanta.tbMedDoctors (IDNum, DocCode, DocType, ActualPF, SolvantaPF, ORNumber, Payment, "
         "DatePaid, "
         "WTax, Net, UserID) VALUES (?, 'D002', 'S', 12000, 6000, 'OR-0240320', 6000, '03/20/2024', 10, 5464.29, ?)",
         {CaseRateClaim, User});
    // The insurer's cheques: OR-0240320 carries the claim's 23,520.00 and the surgeon's 6,000.00.
    insurerReceipts(cn,
                    {{"OR-0010201", "2010-08-16T09:00:00", 5800.00}, {"OR-0240320", "2024-03-20T09:00:00", 29520.00}});
    // The refund is kept on the patient row and not as a payment, and its date falls after the
    // payment of 20 March.
    exec(cn, "UPDATE Solvanta.tbMedPatient SET isRefunded = 1, RefundDate = ?, TotalRefunded = 5000 WHERE IDNum = ?",
         {when("2024-03-25T00:00:00"), CaseRateClaim});
    // The letter is stored as finished text with its line breaks. Its figures repeat the payment
    // above, 5,800 and 200 of tax making 6,000, and 8,850 - 6,000 = 2,850. Changing that payment
    // means changing the text too.
    exec(cn, "INSERT INTO Solvanta.tbMedLetterOfUnderpaid (Idnum, Document, UserID, DateSaved) VALUES (?, ?, ?, ?)",
         {QStringLiteral("2010000201"),
          QStringLiteral("The Regional Office\nPhilHealth Regional Office IV-A\n\nDear Sir or Madam:\n\n"
                         "We write about the claim of GARCIA, ANA LOPEZ (confinement 2010000201), paid by official "
                         "receipt OR-0010201 at 6,000.00 against a claim of 8,850.00. We ask that the difference of "
                         "2,850.00 be reviewed and paid, the confinement having been within the benefit limits.\n\n"
                         "Very truly yours,\n\nDR. ELENA M. SANTOS\nMedical Director"),
          User, when("2010-09-01T09:00:00")});
}

// The claims the second and third report windows print (confinements 2024007001 to
// 2024007008, the visits 2024007003B and 2024007007B, hospital numbers 207001 to 207008), each complete on its own:
// patient, admission or visit, claim, computation, and what each report selects on.
namespace catalogue_demo {

struct Claim
{
    // The first ten values are text, with adm and dcr in ISO form for when(). The room is empty
    // for a visit, which has no column for it. The rows below fill the members by position.
    const char *idNum, *hospNum, *last, *first, *middle, *sex, *memberType, *adm, *dcr, *room;
    // Decides which table holds the stay, and also shifts the patient's share: a visit has no room
    // and board, so that part moves to the other charges.
    bool outPatient;
    const char *package; // "1": no package
    double share[4];     // the insurer's share: room and board, drugs, others, operating room
};

// The digits at places 7 to 10 of idNum are cut out to build the member number, so a new ID must
// keep the same length, with a visit's B as an eleventh character. The statements after the loop
// pick claims out by their literal IDs, so a changed ID has to be changed there too.
const Claim claims[] = {
    // Maternity, transmitted and not received, unpaid, with a credit memo and an unclaimed refund.
    {"2024007001",
     "207001",
     "SANTOS",
     "MARIA",
     "LUZ",
     "F",
     "1",
     "2024-04-02T08:00:00",
     "2024-04-06T10:00:00",
     "206",
     false,
     "4",
     {3000, 2500, 1000, 0}},
    // A ward (service) patient on a package, underpaid, with an adjustment and a doctor's fee.
    {"2024007002",
     "207002",
     "REYES",
     "JOSE",
     "MAGBANUA",
     "M",
     "2",
     "2024-05-03T09:30:00",
     "2024-05-08T11:00:00",
     "201",
     false,
     "5",
     {4000, 3000, 1000, 4000}},
    // A hemodialysis visit on a package, paid above its claim (machine fee).
    {"2024007003B",
     "207003",
     "DELA CRUZ",
     "ROSA",
     "VILLANUEVA",
     "F",
     "3",
     "2024-06-10T07:00:00",
     "2024-06-10T12:00:00",
     "",
     true,
     "6",
     {0, 0, 2600, 0}},
    // Denied, then returned to the hospital.
    {"2024007004",
     "207004",
     "GARCIA",
     "PEDRO",
     "SALAZAR",
     "M",
     "4",
     "2024-07-01T14:00:00",
     "2024-07-05T09:00:00",
     "204",
     false,
     "1",
     {2500, 1800, 700, 0}},
    // A TB-DOTS claim transmitted by the demo user.
    {"2024007005",
     "207005",
     "LIM",
     "ANA",
     "CHUA",
     "F",
     "5",
     "2024-07-15T10:00:00",
     "2024-07-20T10:00:00",
     "202",
     false,
     "1",
     {2000, 1500, 500, 0}},
    // A direct filer, not transmitted, with a waiver.
    {"2024007006",
     "207006",
     "TAN",
     "CARLOS",
     "UY",
     "M",
     "6",
     "2024-08-05T08:00:00",
     "2024-08-10T15:00:00",
     "305",
     false,
     "1",
     {3500, 2200, 900, 0}},
    // An emergency-room visit, paid in full.
    {"2024007007B",
     "207007",
     "BAUTISTA",
     "ELENA",
     "RAMOS",
     "F",
     "1",
     "2024-09-01T20:00:00",
     "2024-09-01T23:30:00",
     "",
     true,
     "1",
     {0, 800, 400, 0}},
    // A Z-benefit package, computed as its case rate.
    {"2024007008",
     "207008",
     "NAVARRO",
     "LUIS",
     "PASCUAL",
     "M",
     "2",
     "2024-10-02T08:00:00",
     "2024-10-12T10:00:00",
     "210",
     false,
     "7001",
     {10000, 20000, 15000, 55000}},
};

// Shortens the many conversions of table text. The viewer claims further down borrow it with a
// using declaration, so it serves both sets.
QString t(const char *text)
{
    return QString::fromUtf8(text);
}

// Works in two passes. A loop first gives every claim its common rows; the statements after it
// then set what is special to single claims, such as transmittal, denial, payment and memo. The
// order matters, because an UPDATE run before the loop would find no row and change nothing.
void claimsOfTheCatalogue(db::Connection &cn)
{
    // A case rate of the insurer's case-rate era, as the case-rate screens list and store it.
    exec(cn,
         "INSERT INTO Solvanta.tbMedPackage (PackageID, Package, Amount, PF, Status, Type, isACR, isAllowSecondCR, "
         "isZBenefit, HCIPercentage, PFPercentage, MedRoomBoard, MedDrugs, MedOthers, MedOR) "
         "VALUES ('7001', 'Z-BENEFIT: BREAST CANCER, STANDARD RISK', 100000, 0, 1, 'S', 1, 0, 1, 100, 0, 0, 0, 0, 0)",
         {});
    // Each turn writes the patient, the stay, the claim's patient row, the claim amounts and the
    // computation, all tied together by idNum and hospNum. The package inserted just above has the
    // ID 7001, which has nothing to do with the claim ending in 7001.
    for (const Claim &c : claims) {
        const QString idNum = t(c.idNum);
        // All patients of this set share one address and one birth date. The age of 44 is written
        // as fixed text further down and agrees with this date for stays from April to October
        // 2024.
        exec(
            cn,
            "INSERT INTO Patient_Data.tbMaster (HospNum, LastName, FirstName, MiddleName, Sex, BirthDate, HouseStreet, "
            "Barangay, ZipCode) VALUES (?, ?, ?, ?, ?, ?, '12 RIZAL ST.', 'SAN ROQUE', '4000')",
            {t(c.hospNum), t(c.last), t(c.first), t(c.middle), t(c.sex), when("1980-03-15T00:00:00")});
        // A visit goes to tbOutPatient and an admission to tbPatient. The hemodialysis and
        // emergency-room numbers are each given to one visit by its ID and left empty for the
        // other. Account numbers are built for admissions alone, from the last four digits:
        // 2024007001 becomes A7001.
        if (c.outPatient)
            exec(cn,
                 "INSERT INTO Patient_Data.tbOutPatient (IDNum, HospNum, AdmDate, DcrDate, HemoNum, ERNum, "
                 "IsHemodialysis) VALUES (?, ?, ?, ?, ?, ?, ?)",
                 {idNum, t(c.hospNum), when(c.adm), when(c.dcr),
                  idNum == QLatin1String("2024007003B") ? QStringLiteral("H-7003") : QString(),
                  idNum == QLatin1String("2024007007B") ? QStringLiteral("ER-7007") : QString(),
                  idNum == QLatin1String("2024007003B") ? 1 : 0});
        else
            exec(cn,
                 "INSERT INTO Patient_Data.tbPatient (IDNum, HospNum, AccountNum, AdmDate, DcrDate, RoomID, "
                 "AttendingDr1, PatientCondition, isAdjust) VALUES (?, ?, ?, ?, ?, ?, 'D002', 'IMPROVED', 0)",
                 {idNum, t(c.hospNum), QStringLiteral("A") + idNum.right(4), when(c.adm), when(c.dcr), t(c.room)});
        // The member number takes four characters from index 6, so the B of a visit falls away:
        // 2024007003B gives 19-00007003. The encoding date is the discharge time.
        exec(cn,
             "INSERT INTO Solvanta.tbMedPatient (IDNum, HospNum, LastName, FirstName, MiddleName, Street, Barangay, "
             "ZipCode, Age, Sex, Relationship, PatientCondition, CaseType, AdmDate, DcrDate, ClaimDate, MemberNumber, "
             "MemberType, AdmittingDiagnosis, EncoderID, DateEncoded, isFiled) VALUES (?, ?, ?, ?, ?, '12 RIZAL ST.', "
             "'SAN ROQUE', '4000', '44', ?, '', 'D', 'O', ?, ?, ?, ?, ?, 'FOR EVALUATION', ?, ?, 1)",
             {idNum, t(c.hospNum), t(c.last), t(c.first), t(c.middle), t(c.sex), when(c.adm), when(c.dcr), dayOf(c.dcr),
              QStringLiteral("19-0000") + idNum.mid(6, 4), t(c.memberType), User, when(c.dcr)});
        // Points into the claim's own array, in the order room and board, drugs, others, operating
        // room; the two statements below rely on that order.
        const double *m = c.share;
        // 7002's operation is an appendectomy (60 units of the relative value scale); the
        // Z-benefit's has no code of the scale.
        const bool appendectomy = idNum == QLatin1String("2024007002");
        // The patient's share: 500.00 of each category but the operating room; a visit has no room and
        // board, its 500.00 falls among the other charges.
        const double patient[] = {c.outPatient ? 0.0 : 500.0, 500, c.outPatient ? 1000.0 : 500.0, 0};
        // The actual charge is the insurer's share plus the patient's, and the Hospital columns
        // hold the insurer's share alone. For 7001 that gives 3,500, 3,000, 1,500 and 0; for the
        // visit 7003 it gives 0, 500, 3,600 and 0.
        exec(cn,
             "INSERT INTO Solvanta.tbMedClaim (IDNum, ActualRoomBoard, ActualDrug, ActualOthers, ActualOR, "
             "HospitalRoomBoard, HospitalDrug, HospitalOthers, HospitalOR) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
             {idNum, m[0] + patient[0], m[1] + patient[1], m[2] + patient[2], m[3], m[0], m[1], m[2], m[3]});
        // Stores the same split as tbMedClaim with the patient's part beside it, so that actual
        // equals insurer's plus patient's in each category; PatientOR is a literal 0 because the
        // operating room has no patient part. FilingCode is 2 for claim 7001 and 1 for the rest,
        // and PatientKind is 2 for a visit.
        exec(cn,
             "INSERT INTO Solvanta.tbMedActual (IDNum, HospNum, UserID, DateComputed, PackageID, CaseType, RVS, RUV, "
             "FilingCode, PatientKind, ActualRoomBoard, ActualDrug, ActualOthers, ActualOR, MedRoomBoard, MedDrug, "
             "MedOthers, MedOR, PatientRoomBoard, PatientDrug, PatientOthers, PatientOR) "
             "VALUES (?, ?, ?, ?, ?, 'O', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0)",
             {idNum,
              t(c.hospNum),
              User,
              when(c.dcr),
              t(c.package),
              appendectomy ? t("44950") : QString(),
              appendectomy ? 60 : 0,
              idNum == QLatin1String("2024007001") ? 2 : 1,
              c.outPatient ? 2 : 1,
              m[0] + patient[0],
              m[1] + patient[1],
              m[2] + patient[2],
              m[3],
              m[0],
              m[1],
              m[2],
              m[3],
              patient[0],
              patient[1],
              patient[2]});
    }
    // Binds the connection for the single statements that follow. It captures by reference and is
    // used only inside this function, so the connection outlives it.
    const auto set = [&](const char *sql, const QVariantList &values) { exec(cn, sql, values); };
    set("UPDATE Solvanta.tbMedPatient SET TagTransmittal = 1, TransDate = ?, TransmittalNum = 'T-2024-7001', "
        "TrackingNumber = 'TRK-2024-7001', TotalRefunded = 1200, isRefunded = 0 WHERE IDNum = '2024007001'",
        {when("2024-04-20T09:00:00")});
    set("UPDATE Solvanta.tbMedPatient SET TagTransmittal = 1, TransDate = ?, TransmittalNum = 'T-2024-7002', "
        "PHICReceived = ?, isForm2Printed = 1 WHERE IDNum IN ('2024007002', '2024007003B', '2024007007B', "
        "'2024007008')",
        {when("2024-05-20T09:00:00"), when("2024-05-25T09:00:00")});
    set("UPDATE Solvanta.tbMedPatient SET isDenied = 1, isTagRTH = 1, RTHDate = ?, RTHRemarks = "
        "'LACKING OPERATIVE RECORD', TagTransmittal = 1, TransDate = ? WHERE IDNum = '2024007004'",
        {when("2024-08-01T00:00:00"), when("2024-07-10T09:00:00")});
    set("UPDATE Solvanta.tbMedPatient SET isTBDotsPatient = 1, TagTransmittal = 1, TransDate = ?, TransmittalNum = "
        "'T-2024-7005' WHERE IDNum = '2024007005'",
        {when("2024-07-25T09:00:00")});
    set("INSERT INTO Solvanta.tbMedTransmittalLog (IDNum, UserID, TransmittalDate, Refiled, PatientType, DateWritten) "
        "VALUES ('2024007005', ?, ?, 0, '1', ?)",
        {User, when("2024-07-25T09:00:00"), QDateTime::currentDateTime()});

    // Payments: 7002 underpaid with an adjustment (not yet split) and its doctor's fee, 7003
    // above its claim, 7007 in full.
    const struct
    {
        // The orNumber must match a cheque in the insurerReceipts call below. An empty apv is
        // stored as an empty text, not as a null.
        const char *idNum, *orNumber, *paid, *apv;
        // Numbers the payments within one claim: 7002 has two, 1 for the payment and 2 for its
        // adjustment.
        int order;
        // Net plus tax equals the sum of the split: 8,700 + 300 = 9,000 and 2,652 + 48 = 2,700.
        // The adjustment of 500 is the exception, with a split of zeros. Against the claims, 7002
        // gets 9,500 of 12,000, 7003 gets 2,700 of 2,600 and 7007 gets exactly 1,200.
        double net, tax, split[4];
    } payments[] = {
        {"2024007002", "OR-2024-7002", "2024-06-14T00:00:00", "APV-2024-061", 1, 8700, 300, {3000, 2500, 1000, 2500}},
        {"2024007002", "OR-2024-7012", "2024-07-10T00:00:00", "", 2, 500, 0, {0, 0, 0, 0}},
        {"2024007003B", "OR-2024-7003", "2024-06-20T00:00:00", "APV-2024-062", 1, 2652, 48, {0, 0, 2700, 0}},
        {"2024007007B", "OR-2024-7007", "2024-09-20T00:00:00", "", 1, 1176, 24, {0, 800, 400, 0}},
    };
    // The paid date is bound twice, as DatePaid and as DateEntered, so each payment counts as
    // entered on the day it was paid.
    for (const auto &y : payments)
        set("INSERT INTO Solvanta.tbMedPayment (IDNum, ORNumber, PaymentOrder, Amount, Tax, RoomBoardAmt, DrugAmt, "
            "OthersAmt, ORAmt, APVNum, DatePaid, UserID, DateEntered) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            {t(y.idNum), t(y.orNumber), y.order, y.net, y.tax, y.split[0], y.split[1], y.split[2], y.split[3], t(y.apv),
             when(y.paid), User, when(y.paid)});
    // Posted through the doctors' list: rate 10, net |4,000.00 / 112 x 10 - 4,000.00| = 3,642.86
    // (357.14 withheld).
    set("INSERT INTO Solvanta.tbMedDoctors (IDNum, DocCode, DocType, ActualPF, SolvantaPF, ORNumber, Payment, "
        "DatePaid, "
        "WTax, Net, UserID) VALUES ('2024007002', 'D002', 'S', 8000, 4000, 'OR-2024-7002', 4000, '06/14/2024', 10, "
        "3642.86, ?)",
        {User});

    // The insurer's cheques, each for what is posted under it: OR-2024-7002 the claim's 8,700.00 and
    // the surgeon's 4,000.00.
    insurerReceipts(cn, {{"OR-2024-7002", "2024-06-14T09:00:00", 12700.00},
                         {"OR-2024-7012", "2024-07-10T09:00:00", 500.00},
                         {"OR-2024-7003", "2024-06-20T09:00:00", 2652.00},
                         {"OR-2024-7007", "2024-09-20T09:00:00", 1176.00}});

    // The maternity record of 7001, as its screen saves it.
    set("INSERT INTO Solvanta.tbMedMaternity (IDNum, PrenatalDate, PrenatalVitalSigns, PrenatalAscertain, "
        "MenstrualHistLMP, MenarcheAge, ObstetricHist, ObstetricRisk, MedSurgRisk, AdmDiagnosis, BenefitsAvailment, "
        "ExpectedDeliveryDate, VisitDate, AOG, Weight, CR, RR, BP, Temperature, DeliveryDate, ObstetricIndex, "
        "AOGbyLMP, "
        "DeliveryManner, Presentation, FetalOutcome, Sex, BirthWeight, APGARScore, PostpartumDate, DCRDate, "
        "PostpartumCare, PospartumRemarks) VALUES ('2024007001', '08/10/2023', '1', '1', '07/02/2023', '13', "
        "'2;1;0;1;1;0', '000000000', '00000000000', 'PREGNANCY UTERINE, 39 WEEKS', '1', '04/08/2024', "
        "'09/12/23;11/14/23;01/16/24;03/12/24;;;;;;;', '10;19;27;36;;;;;;;', '52;55;58;61;;;;;;;', "
        "'78;80;82;84;;;;;;;', '18;18;19;18;;;;;;;', '110/70;110/70;120/80;120/80;;;;;;;', "
        "'36.5;36.6;36.7;36.5;;;;;;;', '04/03/2024 03:20:00', 'G2P2 (2002)', '39 WEEKS', 'NSD', 'CEPHALIC', "
        "'LIVE BIRTH', 'F', '3100 G', '8/9', '04/10/2024', '04/06/2024 10:00:00', '1111110', "
        "'BREASTFEEDING;;;;;;')",
        {});
    // The credit memo of 7001, issued by the demo user; a claim with a memo is filed late.
    set("INSERT INTO Solvanta.tbMedCM (IdNum, CMNumber, RoomBoard, Drug, Others, ORFee, EmployeeCode, DateCreated) "
        "VALUES ('2024007001', 'CM-2024-0041', 3000, 2500, 1000, 0, ?, ?)",
        {User, when("2024-04-08T14:00:00")});
    set("INSERT INTO Solvanta.tbMedLateSubmission (IDNum, LateSubmission, UpdatedDate) VALUES ('2024007001', 1, ?)",
        {when("2024-04-08T14:00:00")});
    // The denial of 7004 and its appeal.
    set("INSERT INTO Solvanta.tbMedDenied (IDNum, DateDenied, ReasonDenied, DateAppealMain, DateApproved, "
        "DateDeniedMain, ReasonDeniedMain) VALUES ('2024007004', ?, 'CONFINEMENT NOT MEDICALLY NECESSARY', ?, NULL, "
        "NULL, '')",
        {when("2024-07-25T00:00:00"), when("2024-08-05T00:00:00")});

    // The demo user's work rows: unpaid claims (receivable kind 4), daily deductions, and the
    // charges of 7001 computed for its Parts III and IV.
    set("INSERT INTO Solvanta.tbMedRepReceivable (UserID, ReportType, IDNum, PatientName, MemberType, PatientType, "
        "AdmDate, DcrDate, TransDate, ClaimAmount, PaidAmount, Difference) VALUES (?, '4', '2024007001', "
        "'SANTOS, MARIA LUZ', '1', '1', ?, ?, ?, 6500, 0, 6500)",
        {User, when("2024-04-02T08:00:00"), when("2024-04-06T10:00:00"), when("2024-04-20T09:00:00")});
    set("INSERT INTO Solvanta.tbMedRepDailySolvanta (UserID, ReportType, IDNum, PatientName, PatientType, MemberType, "
        "AdmDate, DcrDate, HospitalAmount, PFAmount) VALUES (?, '1', '2024007002', 'REYES, JOSE MAGBANUA', '1', '2', "
        "?, "
        "?, 12000, 4000)",
        {User, when("2024-05-03T09:30:00"), when("2024-05-08T11:00:00")});
    // Typed again from the first claim of the table: its shares, and those shares plus the
    // patient's 500 in each category but the operating room. They do not follow by themselves when
    // that claim is changed.
    const double actual[] = {3500, 3000, 1500, 0}, share[] = {3000, 2500, 1000, 0};
    // Uses the same category codes as claimWorkRows, the index plus one as text. The rows share a
    // table and a user with the ones written there and are told apart by IDNum.
    for (int category = 0; category < 4; ++category)
        set("INSERT INTO Solvanta.tbMedTempActual (UserID, IDNum, Category, ActualAmount, MedAmount) "
            "VALUES (?, '2024007001', ?, ?, ?)",
            {User, QString::number(category + 1), actual[category], share[category]});
}

} // namespace catalogue_demo

// The claims of the receivable, logbook, census and statistics reports: March 2024, one of
// each payment status, a denied and a refunded claim, therapy patients, with their bill
// lines, operations, logbook entries and the demo user's work rows.
namespace viewer_catalogue_demo {

using catalogue_demo::t;

struct Claim
{
    // A separate type from the Claim of the other catalogue: it has a diagnosis and a therapy
    // flag, and no middle name or package, which are fixed in the statements below.
    const char *idNum, *hospNum, *last, *first, *sex, *memberType, *adm, *dcr, *room, *diagnosis;
    bool outPatient;
    const char *therapy; // "" or the flag column of the admission or visit
    double share[4];     // the insurer's share: room and board, drugs, others, operating room
};

// Six claims of March 2024, five admissions and one visit. Their claim and hospital numbers lie in
// another range than those of the first catalogue, so the two sets do not meet. The bills,
// payments and work rows further down repeat these IDs and amounts as literals and have to follow
// any change made here.
const Claim claims[] = {
    {"2024013001",
     "213001",
     "AQUINO",
     "ROBERTO",
     "M",
     "1",
     "2024-03-04T09:00:00",
     "2024-03-10T11:00:00",
     "301",
     "ACUTE APPENDICITIS",
     false,
     "",
     {4000, 6000, 1500, 8000}},
    {"2024013002",
     "213002",
     "BELTRAN",
     "CARMELA",
     "F",
     "2",
     "2024-03-08T14:00:00",
     "2024-03-15T10:30:00",
     "305",
     "COMMUNITY-ACQUIRED PNEUMONIA",
     false,
     "",
     {3000, 5000, 1200, 0}},
    {"2024013003",
     "213003",
     "CASTILLO",
     "DANILO",
     "M",
     "1",
     "2024-03-11T08:00:00",
     "2024-03-16T09:00:00",
     "210",
     "DENGUE FEVER",
     false,
     "",
     {2500, 3500, 900, 0}},
    {"2024013004B",
     "213004",
     "DOMINGO",
     "ESTELA",
     "F",
     "3",
     "2024-03-18T07:00:00",
     "2024-03-18T12:00:00",
     "",
     "CHRONIC KIDNEY DISEASE",
     true,
     "IsHemodialysis",
     {0, 2600, 1400, 0}},
    {"2024013005",
     "213005",
     "ESPIRITU",
     "FELIPE",
     "M",
     "1",
     "2024-03-20T10:00:00",
     "2024-03-25T15:00:00",
     "212",
     "CARCINOMA OF THE BREAST",
     false,
     "IsChemo",
     {3500, 9000, 2000, 0}},
    {"2024013006",
     "213006",
     "FLORES",
     "GLORIA",
     "F",
     "2",
     "2024-03-22T16:00:00",
     "2024-03-29T09:30:00",
     "214",
     "CARCINOMA OF THE CERVIX",
     false,
     "IsRadiotherapy",
     {3000, 4000, 6000, 0}},
};

// Builds the claims in a loop and then changes single ones by ID, in the same way as
// claimsOfTheCatalogue. Claim 3001, for example, starts with package 1 and a doctor's fee without
// payment, and later statements give it package 5 and the payment. Moving those updates before the
// loop would leave them without rows to change.
void claimsOfTheViewer(db::Connection &cn)
{
    for (const Claim &c : claims) {
        const QString idNum = t(c.idNum), hospNum = t(c.hospNum);
        // Middle name, address and birth date are the same for the whole set; the age of 55
        // written below fits this birth date in March 2024.
        exec(
            cn,
            "INSERT INTO Patient_Data.tbMaster (HospNum, LastName, FirstName, MiddleName, Sex, BirthDate, HouseStreet, "
            "Barangay, ZipCode) VALUES (?, ?, ?, 'SANTOS', ?, ?, '45 MABINI ST.', 'POBLACION', '4000')",
            {hospNum, t(c.last), t(c.first), t(c.sex), when("1968-07-21T00:00:00")});
        // The therapy text is compared with column names and is not put into the SQL. An empty
        // text matches none of them, so all the flags of that claim become 0.
        const QString flag = t(c.therapy);
        // A visit looks only at the hemodialysis flag and an admission only at radiotherapy and
        // chemotherapy. A hemodialysis flag on an admission would therefore be dropped without
        // notice.
        if (c.outPatient)
            exec(cn,
                 "INSERT INTO Patient_Data.tbOutPatient (IDNum, HospNum, AccountNum, AdmDate, DcrDate, HemoNum, "
                 "IsHemodialysis) VALUES (?, ?, '', ?, ?, 'H-13004', ?)",
                 {idNum, hospNum, when(c.adm), when(c.dcr), flag == QLatin1String("IsHemodialysis") ? 1 : 0});
        else
            exec(cn,
                 "INSERT INTO Patient_Data.tbPatient (IDNum, HospNum, AccountNum, AdmDate, DcrDate, RoomID, "
                 "AttendingDr1, PatientCondition, isAdjust, IsRadiotherapy, IsChemo) "
                 "VALUES (?, ?, ?, ?, ?, ?, 'D002', 'IMPROVED', 0, ?, ?)",
                 {idNum, hospNum, QStringLiteral("A") + idNum.right(4), when(c.adm), when(c.dcr), t(c.room),
                  flag == QLatin1String("IsRadiotherapy") ? 1 : 0, flag == QLatin1String("IsChemo") ? 1 : 0});
        // The one diagnosis of the table is stored as both the admission and the final diagnosis,
        // and once more as the admitting diagnosis of the claim row below.
        exec(cn, "INSERT INTO Patient_Data.tbPatientHistory (IDNum, AdmDiagnosis, FinalDiagnosis) VALUES (?, ?, ?)",
             {idNum, t(c.diagnosis), t(c.diagnosis)});
        // The member number is again cut from the claim number: 2024013004B gives 13-00003004,
        // without the B.
        exec(cn,
             "INSERT INTO Solvanta.tbMedPatient (IDNum, HospNum, LastName, FirstName, MiddleName, Street, Barangay, "
             "ZipCode, Age, Sex, Relationship, PatientCondition, CaseType, AdmDate, DcrDate, ClaimDate, MemberNumber, "
             "MemberType, AdmittingDiagnosis, EncoderID, DateEncoded, isFiled) VALUES (?, ?, ?, ?, 'SANTOS', "
             "'45 MABINI ST.', 'POBLACION', '4000', '55', ?, '', 'D', 'O', ?, ?, ?, ?, ?, ?, ?, ?, 1)",
             {idNum, hospNum, t(c.last), t(c.first), t(c.sex), when(c.adm), when(c.dcr), dayOf(c.dcr),
              QStringLiteral("13-0000") + idNum.mid(6, 4), t(c.memberType), t(c.diagnosis), User, when(c.dcr)});
        // Points at the insurer's four shares, in the same order as the patient array below, so
        // the two can be added index by index.
        const double *m = c.share;
        // The patient's share: 1,000.00 of each category but the operating room; a visit has no room
        // and board, its 1,000.00 falls among the other charges.
        const double patient[] = {c.outPatient ? 0.0 : 1000.0, 1000, c.outPatient ? 2000.0 : 1000.0, 0};
        // For 3001 the actual amounts are 5,000, 7,000, 2,500 and 8,000; for the visit 3004 they
        // are 0, 3,600, 3,400 and 0. The bill lines written further down add up to these same
        // totals.
        exec(cn,
             "INSERT INTO Solvanta.tbMedClaim (IDNum, ActualRoomBoard, ActualDrug, ActualOthers, ActualOR, "
             "HospitalRoomBoard, HospitalDrug, HospitalOthers, HospitalOR) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
             {idNum, m[0] + patient[0], m[1] + patient[1], m[2] + patient[2], m[3], m[0], m[1], m[2], m[3]});
        // Every claim starts here with package 1; a later update moves 3001 to package 5. The
        // patient's part of the operating room is a literal 0, so the whole charge falls to the
        // insurer.
        exec(cn,
             "INSERT INTO Solvanta.tbMedActual (IDNum, HospNum, UserID, DateComputed, PackageID, CaseType, FilingCode, "
             "PatientKind, ActualRoomBoard, ActualDrug, ActualOthers, ActualOR, MedRoomBoard, MedDrug, MedOthers, "
             "MedOR, "
             "PatientRoomBoard, PatientDrug, PatientOthers, PatientOR) "
             "VALUES (?, ?, ?, ?, '1', 'O', 1, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0)",
             {idNum, hospNum, User, when(c.dcr), c.outPatient ? 2 : 1, m[0] + patient[0], m[1] + patient[1],
              m[2] + patient[2], m[3], m[0], m[1], m[2], m[3], patient[0], patient[1], patient[2]});
        // The doctor's fee of each claim, the insurer's share half of it.
        exec(cn,
             "INSERT INTO Solvanta.tbMedDoctors (IDNum, DocCode, DocType, ActualPF, SolvantaPF, UserID) "
             "VALUES (?, 'D002', 'P', 6000, 3000, ?)",
             {idNum, User});
    }
    // The same shorthand as in the first catalogue, defined after the loop because the statements
    // that use it need the rows the loop has written.
    const auto set = [&](const char *sql, const QVariantList &values) { exec(cn, sql, values); };
    // Two members the hospital never filed, as their claims name them: 3003 is the member
    // himself, 3002 the wife of a teacher.
    set("UPDATE Solvanta.tbMedPatient SET MemberLastName = 'CASTILLO', MemberFirstName = 'DANILO', "
        "MemberMiddleName = 'SANTOS', MemberStreet = '45 MABINI ST.', MemberBarangay = 'POBLACION', "
        "MemberZipCode = '4000', MemberBirthDate = ?, EmployerNum = 'E001', EmployerName = 'SAN PABLO MILLS "
        "CORPORATION', EmployerAddress = 'KM 85 MAHARLIKA HIGHWAY, SAN PABLO CITY' WHERE IDNum = '2024013003'",
        {when("1968-07-21T00:00:00")});
    set("UPDATE Solvanta.tbMedPatient SET Relationship = 'S', MemberLastName = 'BELTRAN', MemberFirstName = "
        "'RICARDO', MemberMiddleName = 'LOPEZ', MemberStreet = '45 MABINI ST.', MemberBarangay = 'POBLACION', "
        "MemberZipCode = '4000', MemberBirthDate = ?, EmployerNum = 'E003', EmployerName = 'DEPARTMENT OF "
        "EDUCATION - LAGUNA', EmployerAddress = 'STA. CRUZ, LAGUNA' WHERE IDNum = '2024013002'",
        {when("1965-11-30T00:00:00")});
    // Transmitted: 3001, 3002, 3003 and 3006 in April; 3002 denied, 3003 refunded.
    set("UPDATE Solvanta.tbMedPatient SET TagTransmittal = 1, TransDate = ?, TransmittalNum = 'T-2024-13001' "
        "WHERE IDNum IN ('2024013001', '2024013002', '2024013003', '2024013006')",
        {when("2024-04-03T09:00:00")});
    set("UPDATE Solvanta.tbMedActual SET PackageID = '5' WHERE IDNum = '2024013001'", {}); // appendectomy
    set("UPDATE Solvanta.tbMedPatient SET isDenied = 1 WHERE IDNum = '2024013002'", {});
    set("INSERT INTO Solvanta.tbMedDenied (IDNum, DateDenied, ReasonDenied) VALUES ('2024013002', ?, "
        "'NO CHEST X-RAY RESULT ATTACHED')",
        {when("2024-05-02T00:00:00")});
    set("UPDATE Solvanta.tbMedPatient SET isRefunded = 1, RefundDate = ?, TotalRefunded = 1400, DoctorRefunded = 600, "
        "VoucherNum = 'V-2024-0313' WHERE IDNum = '2024013003'",
        {when("2024-05-20T00:00:00")});
    // Payments: 3001 underpaid, 3003 in full, 3006 above its claim; the doctor of 3001 paid.
    const struct
    {
        // The orNumber is also the number of the cheque in the insurerReceipts call below and, for
        // 3001, of the doctor's payment.
        const char *idNum, *orNumber, *paid;
        // Net and tax together are what counts against the claim: 3001 gets 15,000 of 19,500, 3003
        // gets 6,900 of 6,900 and 3006 gets 14,000 of 13,000. The receivable rows near the end
        // repeat these totals.
        double net, tax;
    } payments[] = {
        {"2024013001", "OR-2024-13001", "2024-05-10T00:00:00", 14500, 500},
        {"2024013003", "OR-2024-13003", "2024-05-12T00:00:00", 6762, 138},
        {"2024013006", "OR-2024-13006", "2024-05-15T00:00:00", 13720, 280},
    };
    // Each claim has a single payment, so the order is a literal 1. The category columns are not
    // named in this statement, unlike in the first catalogue, so these payments carry no split.
    for (const auto &y : payments)
        set("INSERT INTO Solvanta.tbMedPayment (IDNum, ORNumber, PaymentOrder, Amount, Tax, DatePaid, UserID, "
            "DateEntered) VALUES (?, ?, 1, ?, ?, ?, ?, ?)",
            {t(y.idNum), t(y.orNumber), y.net, y.tax, when(y.paid), User, when(y.paid)});
    // The insurer's cheques, each for what is posted under it: OR-2024-13001 the claim's 14,500.00
    // and the doctor's 3,000.00.
    insurerReceipts(cn, {{"OR-2024-13001", "2024-05-10T09:00:00", 17500.00},
                         {"OR-2024-13003", "2024-05-12T09:00:00", 6762.00},
                         {"OR-2024-13006", "2024-05-15T09:00:00", 13720.00}});
    // Posted through the doctors' list: rate 10, net |3,000.00 / 112 x 10 - 3,000.00| = 2,732.14
    // (267.86 withheld).
    set("UPDATE Solvanta.tbMedDoctors SET ORNumber = 'OR-2024-13001', Payment = 3000, DatePaid = '05/10/2024', "
        "WTax = 10, Net = 2732.14 WHERE IDNum = '2024013001'",
        {});

    // Bill lines of the laboratory and x-ray, and the operation of 3001.
    set("INSERT INTO Billing.tbBillDailyBill (RefNum, IDNum, ItemID, RevenueID, TransDate, Quantity, Amount) VALUES "
        "('LB-13001', '2024013001', 'CBC', 'LB', ?, 1, 350), ('LB-13005', '2024013005', 'CREATININE', 'LB', ?, 1, "
        "280), "
        "('XR-13002', '2024013002', 'CHEST PA', 'XR', ?, 1, 600)",
        {when("2024-03-04T10:00:00"), when("2024-03-21T08:30:00"), when("2024-03-09T09:00:00")});
    set("INSERT INTO Billing.tbBillOPDailyOut (RefNum, IDNum, ItemID, RevenueID, TransDate, Quantity, Amount) VALUES "
        "('LB-13004', '2024013004B', 'POTASSIUM', 'LB', ?, 1, 250)",
        {when("2024-03-18T08:00:00")});
    // The rest of each bill, as the computations took it: room and board, drugs, the other
    // laboratory and X-ray charges (3001: 2,500.00 less the 350.00 above; 3004: 3,400.00 less the
    // 250.00 above) and the operating room.
    const struct
    {
        const char *idNum;
        // The others column leaves out what the single laboratory and X-ray lines above have
        // already billed: 1,600 + 600 = 2,200 for 3002 and 2,720 + 280 = 3,000 for 3005, the
        // actual amounts of those claims. Entering the full figure here would bill those items
        // twice.
        double roomBoard, drugs, others, operatingRoom;
    } bills[] = {
        {"2024013001", 5000, 7000, 2150, 8000}, {"2024013002", 4000, 6000, 1600, 0},
        {"2024013003", 3500, 4500, 1900, 0},    {"2024013004B", 0, 3600, 3150, 0},
        {"2024013005", 4500, 10000, 2720, 0},   {"2024013006", 4000, 5000, 7000, 0},
    };
    // Breaks each row into at most four bill lines, one for each category, and sends them to the
    // table of admissions or of visits.
    for (const auto &b : bills) {
        const QString idNum = t(b.idNum);
        // Here the kind of stay is read from the B at the end of the number and not from
        // outPatient, so the suffix and that member must agree in the claims table.
        const bool visit = idNum.endsWith(QLatin1Char('B'));
        const struct
        {
            // The whole of the others amount goes to one laboratory line, LB01, whatever it was
            // made of.
            const char *revenue, *item;
            double amount;
        } lines[] = {{"RB", "RB01", b.roomBoard},
                     {"PH", "PH01", b.drugs},
                     {"LB", "LB01", b.others},
                     {"OR", "OR01", b.operatingRoom}};
        // Zero amounts are skipped, so the visit gets no room or operating-room line, and among
        // these claims only 3001 gets one for the operating room. The line is dated by the AdmDate
        // that the SELECT reads from the stay; without a stay nothing is inserted. All lines of a
        // claim share one RefNum, such as CH-3001 or CH-3004B.
        for (const auto &l : lines)
            if (l.amount > 0)
                exec(cn,
                     visit ? "INSERT INTO Billing.tbBillOPDailyOut (RefNum, IDNum, ItemID, RevenueID, TransDate, "
                             "Quantity, Amount) SELECT ?, IDNum, ?, ?, AdmDate, 1, ? FROM Patient_Data.tbOutPatient "
                             "WHERE IDNum = ?"
                           : "INSERT INTO Billing.tbBillDailyBill (RefNum, IDNum, ItemID, RevenueID, TransDate, "
                             "Quantity, Amount) SELECT ?, IDNum, ?, ?, AdmDate, 1, ? FROM Patient_Data.tbPatient "
                             "WHERE IDNum = ?",
                     {QStringLiteral("CH-") + idNum.mid(6), t(l.item), t(l.revenue), l.amount, idNum});
    }
    set("INSERT INTO Station.tbORMasterFile (IdNum, ORDate, Operation) VALUES ('2024013001', ?, 'APPENDECTOMY')",
        {when("2024-03-05T08:00:00")});

    // The admission and emergency-room logbooks of the REPORTS database.
    set("INSERT INTO REPORTS.tbAdmissionLogbook (LogDate, IDNum, HospNum, PatientName, Address, Diagnosis, Doctor, "
        "Remarks) VALUES (?, '2024013001', '213001', 'AQUINO, ROBERTO SANTOS', '45 MABINI ST., POBLACION', "
        "'ACUTE APPENDICITIS', 'DR. JOSE RIZAL', 'FOR SURGERY')",
        {when("2024-03-04T09:00:00")});
    set("INSERT INTO REPORTS.tbERLogbook (LogDate, IDNum, HospNum, PatientName, Address, Diagnosis, Doctor, Remarks) "
        "VALUES (?, '2024013002', '213002', 'BELTRAN, CARMELA SANTOS', '45 MABINI ST., POBLACION', "
        "'COMMUNITY-ACQUIRED PNEUMONIA', 'DR. JOSE RIZAL', 'ADMITTED')",
        {when("2024-03-08T13:30:00")});

    // The discharges of 10 March as the day's discharge list keeps them.
    set("INSERT INTO Patient_Data.tbAdmDailyDischarges (DischargeDate, IDNum, HospNum, PatientName, RoomID, Doctor, "
        "MemberType, DischargeTime) VALUES (?, '2024013001', '213001', 'AQUINO, ROBERTO SANTOS', '301', "
        "'RIZAL, JOSE', '1', '11:00 AM')",
        {when("2024-03-10T00:00:00")});

    // The demo user's work rows: receivables of every kind, payment status, section logbooks
    // and daily deductions.
    const struct
    {
        // The kind sorts the rows by payment status: 1 paid below the claim, 2 above it, 3 in full
        // and 4 not paid at all.
        const char *kind, *idNum, *name, *adm, *dcr, *trans; // trans: nullptr when not transmitted
        // The claim is the sum of the insurer's shares, as 4,000 + 6,000 + 1,500 + 8,000 = 19,500
        // for 3001, and paid is net plus tax of the payments above. Both are typed in and must
        // follow those tables.
        double claim, paid;
    } receivable[] = {
        {"1", "2024013001", "AQUINO, ROBERTO SANTOS", "2024-03-04T09:00:00", "2024-03-10T11:00:00",
         "2024-04-03T09:00:00", 19500, 15000},
        {"2", "2024013006", "FLORES, GLORIA SANTOS", "2024-03-22T16:00:00", "2024-03-29T09:30:00",
         "2024-04-03T09:00:00", 13000, 14000},
        {"3", "2024013003", "CASTILLO, DANILO SANTOS", "2024-03-11T08:00:00", "2024-03-16T09:00:00",
         "2024-04-03T09:00:00", 6900, 6900},
        {"4", "2024013005", "ESPIRITU, FELIPE SANTOS", "2024-03-20T10:00:00", "2024-03-25T15:00:00", nullptr, 14500, 0},
    };
    // The difference is worked out here and not stored in the table, and it keeps its sign: 4,500
    // for 3001, -1,000 for the overpaid 3006, 0 for 3003 and 14,500 for the unpaid 3005.
    for (const auto &r : receivable)
        set("INSERT INTO Solvanta.tbMedRepReceivable (UserID, ReportType, IDNum, PatientName, MemberType, PatientType, "
            "AdmDate, DcrDate, TransDate, ClaimAmount, PaidAmount, Difference) VALUES (?, ?, ?, ?, '1', '1', ?, ?, ?, "
            "?, "
            "?, ?)",
            {User, t(r.kind), t(r.idNum), t(r.name), when(r.adm), when(r.dcr), when(r.trans), r.claim, r.paid,
             r.claim - r.paid});
    set("INSERT INTO Solvanta.tbMedRepPaymentStatus (UserID, ReportType, IDNum, PatientName, MemberType, PatientType, "
        "AdmDate, DcrDate, TransDate, ClaimAmount, PaidAmount, Balance, Status) VALUES (?, '1', '2024013001', "
        "'AQUINO, ROBERTO SANTOS', '1', '1', ?, ?, ?, 19500, 15000, 4500, 'Under Paid')",
        {User, when("2024-03-04T09:00:00"), when("2024-03-10T11:00:00"), when("2024-04-03T09:00:00")});
    const struct
    {
        // The laboratory and X-ray entries repeat the RefNum, date and item of their bill lines
        // above. The operation has an empty ref, and its date is that of the operating-room
        // record.
        const char *log, *idNum, *name, *date, *ref, *description;
        // Matches the bills: 350 and 600 are the single laboratory and X-ray lines, and 8,000 is
        // the operating-room line of 3001.
        double amount;
    } sections[] = {
        {"LB", "2024013001", "AQUINO, ROBERTO", "2024-03-04T10:00:00", "LB-13001", "CBC", 350},
        {"XR", "2024013002", "BELTRAN, CARMELA", "2024-03-09T09:00:00", "XR-13002", "CHEST PA", 600},
        {"OR", "2024013001", "AQUINO, ROBERTO", "2024-03-05T08:00:00", "", "APPENDECTOMY", 8000},
    };
    // The log code decides in which section's logbook an entry appears, so 3001 stands both under
    // LB and under OR.
    for (const auto &l : sections)
        set("INSERT INTO Solvanta.tbMedRepSectionLogBook (UserID, LogType, IDNum, PatientName, TransDate, RefNum, "
            "Description, Amount) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
            {User, t(l.log), t(l.idNum), t(l.name), when(l.date), t(l.ref), t(l.description), l.amount});
    set("INSERT INTO Solvanta.tbMedRepDailySolvanta (UserID, ReportType, IDNum, PatientName, PatientType, MemberType, "
        "AdmDate, DcrDate, HospitalAmount, PFAmount) VALUES (?, 'N', '2024013005', 'ESPIRITU, FELIPE SANTOS', 'I', "
        "'1', ?, ?, 14500, 3000)",
        {User, when("2024-03-20T10:00:00"), when("2024-03-25T15:00:00")});
}

} // namespace viewer_catalogue_demo

} // namespace reports_demo

// Runs the six parts in turn on one connection. The first four add to claims that must already be
// stored and update their patient rows, so the basic patient and claim rows have to be written
// before this is called.
void fillReports(db::Connection &cn)
{
    reports_demo::claimWorkRows(cn);
    reports_demo::statementRows(cn);
    reports_demo::transmittalRows(cn);
    // Adds payments with order 2 for the 2010 claim and 3 for the case-rate claim, so the lower
    // numbers are expected to have been written already.
    reports_demo::paymentRows(cn);
    // From here on the claims bring their own patients, stays and computations, and need no claim
    // from the steps above.
    reports_demo::catalogue_demo::claimsOfTheCatalogue(cn);
    // Writes to many of the same tables as the step before, the work tables of the demo user
    // included; the different claim numbers keep the rows apart.
    reports_demo::viewer_catalogue_demo::claimsOfTheViewer(cn);
}

} // namespace database::demo
