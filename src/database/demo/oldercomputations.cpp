/*
 * Fills the demo database with admissions and out-patient visits from January 2009 to February
 * 2011, for computations that depend on those dates. It works through four groups: confinements of
 * 2010, visits of 2009 to 2011, confinements of early 2009 and visits of early 2009. In each, the
 * patients come first, then a loop writes every stay with its claim and bill lines, and fixed
 * statements add the computations already stored. The order matters, because claims are selected
 * from patient and stay rows just written. Stored amounts repeat the bill totals by hand, so the
 * two must be changed together.
 */
#include "database/demo/demo.h"

#include "platform/db/connection.h"

namespace database::demo {

namespace oldercomputations_demo {

// Runs one statement with the values bound to its question marks in order. Statements whose values
// are all written in the SQL leave args empty. Whatever Execute returns is dropped, so a caller
// cannot learn from here how many rows were touched.
void put(db::Connection &cn, const char *sql, const QVariantList &args = {})
{
    cn.Execute(QString::fromUtf8(sql), args);
}

// Turns a literal of the tables below into a QString for binding. An empty literal gives an empty
// string, not a null one, so columns that need null get an empty QVariant instead.
QString txt(const char *text)
{
    return QString::fromUtf8(text);
}

} // namespace oldercomputations_demo

// Demonstration rows of the dated-schedule and earliest computations.
// In-patient admissions of 2010 on the dated schedule (2011011001 to 2011011006, patients 211001 to
// 211004): bills in the four categories, a "CF" line, a computation stored by ADMIN under case "I" with a
// credit memo number and its surgeon and anaesthetist, a previous confinement within 90 days, another
// hospital's confinement and a patient with 40 days already used in the year. Packages 1901 to 1907 beside
// the case rates: active ones, one with slashing, one with category amounts, the cataract package, an
// inactive one and one without the case-rate flag.
void fillOlderComputations(db::Connection &cn)
{
    using namespace oldercomputations_demo;
    // Each special case has a package of its own: 1902 alone allows slashing, 1903 alone has
    // category amounts and 1906 alone has status 0, so one can be tried without the others getting
    // in the way.
    const struct
    {
        const char *id, *name;
        int amount, pf, status, slashing;
        double roomBoard, drugs, others, operatingRoom;
        // Does not end up as 1 or 0 in the table: true writes isACR as 0 and false leaves it null.
        // Package 1907 is therefore told apart by the null, not by a different number.
        bool acrFlag;
    } packages[] = {
        {"1901", "APPENDECTOMY PACKAGE", 18000, 4000, 1, 0, 0, 0, 0, 0, true},
        {"1902", "NORMAL DELIVERY PACKAGE", 8000, 1500, 1, 1, 0, 0, 0, 0, true},
        {"1903", "DENGUE FEVER PACKAGE", 10000, 2500, 1, 0, 2000, 3500, 1500.5, 500, true},
        {"1904", "HERNIORRHAPHY PACKAGE", 15000, 3500, 1, 0, 0, 0, 0, 0, true},
        {"1905", "CATARACT EXTRACTION PACKAGE", 16000, 5600, 1, 0, 0, 0, 0, 0, true},
        {"1906", "PNEUMONIA PACKAGE (2009)", 9000, 2000, 0, 0, 0, 0, 0, 0, true},
        {"1907", "TYPHOID FEVER PACKAGE", 9500, 2000, 1, 0, 0, 0, 0, 0, false},
    };
    for (const auto &p : packages)
        put(cn,
            "INSERT INTO Solvanta.tbMedPackage (PackageID, Package, Amount, PF, Status, Type, isACR, isAllowSecondCR, "
            "isAllowSlashing, isZBenefit, MedRoomBoard, MedDrugs, MedOthers, MedOR) "
            "VALUES (?, ?, ?, ?, ?, 'S', ?, 0, ?, 0, ?, ?, ?, ?)",
            {txt(p.id), txt(p.name), p.amount, p.pf, p.status, p.acrFlag ? QVariant(0) : QVariant(), p.slashing,
             p.roomBoard, p.drugs, p.others, p.operatingRoom});

    // Each row holds hospital number, last, first and middle name, sex and birth date, in the
    // order in which the insert binds them, so a new column has to go into both places.
    const char *people[][6] = {{"211001", "SALVADOR", "BENIGNO", "R", "M", "1961-02-17 00:00:00"},
                               {"211002", "AQUINO", "TERESITA", "M", "F", "1979-06-08 00:00:00"},
                               {"211003", "PASCUAL", "DOMINADOR", "C", "M", "1954-12-01 00:00:00"},
                               {"211004", "LACSON", "MILAGROS", "E", "F", "1983-08-25 00:00:00"}};
    // The member number is 20-0 followed by the hospital number, so 211003 becomes 20-0211003. The
    // other hospital's confinement further down is tied to its patient by that text alone and must
    // be changed with it.
    for (const auto &p : people)
        put(cn,
            "INSERT INTO Patient_Data.tbMaster (HospNum, LastName, FirstName, MiddleName, Sex, BirthDate, HouseStreet, "
            "Barangay, ZipCode, SSSGSIS) VALUES (?, ?, ?, ?, ?, ?, 'MABINI ST.', 'POBLACION', '4001', ?)",
            {txt(p[0]), txt(p[1]), txt(p[2]), txt(p[3]), txt(p[4]), txt(p[5]), QStringLiteral("20-0") + txt(p[0])});

    // The dates carry the cases. Patient 211002 leaves on 7 May and returns on 1 July, 55 days
    // later and so within 90. Patient 211004 stays from 4 January to 13 February, which is 40
    // days, and comes back in October of the same year.
    const struct
    {
        const char *idNum, *hospNum, *adm, *dcr;
    } confinements[] = {
        {"2011011001", "211001", "2010-03-08 09:00:00", "2010-03-13 11:00:00"},
        {"2011011002", "211002", "2010-05-03 22:10:00", "2010-05-07 10:00:00"},
        {"2011011003", "211002", "2010-07-01 08:30:00", "2010-07-05 15:00:00"},
        {"2011011004", "211003", "2010-09-06 13:00:00", "2010-09-10 09:00:00"},
        {"2011011005", "211004", "2010-01-04 07:00:00", "2010-02-13 12:00:00"},
        {"2011011006", "211004", "2010-10-04 10:00:00", "2010-10-08 10:00:00"},
    };
    // Each stay is written in a fixed order: admission, history, claim, relationship, bill. The
    // claim is selected from the admission joined to the patient, and the relationship from the
    // claim. A step run too early would find no row and insert nothing, without an error.
    for (const auto &c : confinements) {
        const QString id = txt(c.idNum);
        // The last four digits make the account, so 2011011001 gives B-1001. The confinements of
        // early 2009 end in the same digits and use E- to stay apart. The discharge time is bound
        // twice, the second time as the billing date.
        put(cn,
            "INSERT INTO Patient_Data.tbPatient (IDNum, HospNum, AccountNum, AdmDate, DcrDate, RoomID, AttendingDr1, "
            "PatientCondition, isAdjust, BillingDate) VALUES (?, ?, ?, ?, ?, '204', 'D002', '1', 0, ?)",
            {id, txt(c.hospNum), QStringLiteral("B-") + id.right(4), txt(c.adm), txt(c.dcr), txt(c.dcr)});
        put(cn, "INSERT INTO Patient_Data.tbPatientHistory (IDNum, AdmDiagnosis, FinalDiagnosis) VALUES (?, ?, ?)",
            {id, QStringLiteral("INGUINAL HERNIA"), QStringLiteral("INDIRECT INGUINAL HERNIA (K40.9)")});
        // Every claim of this loop starts with case "O" and RVS 49505; the one confinement
        // computed under another case is changed after the loop. Name, address, sex and member
        // number are copied from the patient's row.
        put(cn,
            "INSERT INTO Solvanta.tbMedPatient (IDNum, HospNum, LastName, FirstName, MiddleName, Street, Barangay, "
            "ZipCode, Age, Sex, Relationship, PatientCondition, CaseType, PTB, AdmDate, DcrDate, MemberNumber, "
            "MemberType, RVS, AdmittingDiagnosis, EncoderID, DateEncoded, isFiled) "
            "SELECT p.IDNum, p.HospNum, m.LastName, m.FirstName, m.MiddleName, m.HouseStreet, m.Barangay, m.ZipCode, "
            "'', m.Sex, '', 'D', 'O', 0, p.AdmDate, p.DcrDate, m.SSSGSIS, '1', '49505', 'INGUINAL HERNIA', "
            "'CLERK', p.AdmDate, 0 FROM Patient_Data.tbPatient p JOIN Patient_Data.tbMaster m ON m.HospNum = p.HospNum "
            "WHERE p.IDNum = ?",
            {id});
        // Takes the member number from the claim instead of building it again, so both tables hold
        // the same one.
        put(cn,
            "INSERT INTO Solvanta.tbMedRelationship (IDNum, MemberNumber, Relationship) "
            "SELECT IDNum, MemberNumber, '' FROM Solvanta.tbMedPatient WHERE IDNum = ?",
            {id});
        // All six confinements get the same bill. By category it comes to 2000 for room and board,
        // 4000.25 for drugs (2870.25 + 1130), 1000 for laboratory and X-ray together (380 + 620)
        // and 5775.5 for the O.R. (4500 + 1275.5). These are the Actual amounts of the two
        // computations stored below, so a changed line changes them too.
        const struct
        {
            const char *item, *revenue;
            double amount;
        } lines[] = {{"RB-WARD", "RB", 1000},  {"RB-WARD", "RB", 1000},   {"PH-CEFUR", "PH", 2870.25},
                     {"PH-IVF", "PH", 1130},   {"LB-CBC", "LB", 380},     {"XR-ABDO", "XR", 620},
                     {"OR-MINOR", "OR", 4500}, {"OR-SUPPL", "OR", 1275.5}};
        // Numbers the lines of one bill from 1, giving DS-1001-1 to DS-1001-8. It keeps the two
        // identical ward lines apart and starts again for each stay, whose own digits make the
        // rest of the number different.
        int ref = 0;
        for (const auto &l : lines)
            put(cn,
                "INSERT INTO Billing.tbBillDailyBill (RefNum, IDNum, ItemID, RevenueID, TransDate, Amount) "
                "VALUES (?, ?, ?, ?, ?, ?)",
                {QStringLiteral("DS-%1-%2").arg(id.right(4)).arg(++ref), id, txt(l.item), txt(l.revenue), txt(c.adm),
                 l.amount});
    }
    // A professional-fee credit ("CF") on the September bill.
    put(cn, "INSERT INTO Billing.tbBillDailyBill (RefNum, IDNum, ItemID, RevenueID, TransDate, Amount) "
            "VALUES ('DS-1004-CF', '2011011004', 'CF', 'CF', '2010-09-10 09:00:00', -1500)");

    // The May confinement computed by ADMIN under case "I", its claim's case, with its doctors and a credit
    // memo number (so filed late); the
    // January one too, so that a later confinement of that patient finds it.
    put(cn,
        "INSERT INTO Solvanta.tbMedActual (IDNum, HospNum, UserID, DateComputed, PackageID, PackageIDSecondary, isPTB, "
        "CaseType, RVS, RUV, FilingCode, PatientKind, OperationType, ActualRoomBoard, ActualDrug, ActualOthers, "
        "ActualOR, MedRoomBoard, MedDrug, MedOthers, MedOR, PatientRoomBoard, PatientDrug, PatientOthers, PatientOR) "
        "VALUES ('2011011002', '211002', 'ADMIN', '2010-05-07 14:00:00', '1', '1', 'Y', 'I', '49505', 20, 2, 1, '', "
        "2000, 4000.25, 1000, 5775.5, 1600, 4000, 1000, 2400, 400, 0.25, 0, 3375.5), "
        "('2011011005', '211004', 'ADMIN', '2010-02-13 15:00:00', '1', '1', 'Y', 'O', '', 0, 1, 1, '', "
        "2000, 4000.25, 1000, 5775.5, 2000, 2700, 1000, 0, 0, 1300.25, 0, 5775.5)");
    // The May computation just stored has 1600, 4000, 1000 and 2400 as its Med amounts; the
    // Patient amounts are what is left of the bill, such as 5775.5 - 2400 = 3375.5 for the O.R. Of
    // the fees, the surgeon's 8000 is taken in full, and the anaesthetist's 2400 is 30 % of that.
    put(cn, "INSERT INTO Solvanta.tbMedDoctors (IDNum, DocCode, DocType, ActualPF, SolvantaPF, UserID) VALUES "
            "('2011011002', 'D002', 'S', 8000, 8000, 'ADMIN'), ('2011011002', 'D006', 'A', 3000, 2400, 'ADMIN')");
    // Repeats the ActualPF of both doctors from the statement above, so a changed fee has to be
    // changed in both.
    put(cn, "INSERT INTO Solvanta.tbMedActualDoctor (IDNum, DoctorID, Actual, UserID) VALUES "
            "('2011011002', 'D002', 8000, 'ADMIN'), ('2011011002', 'D006', 3000, 'ADMIN')");
    // The memo's 400 for room and board equals the Patient amount of the stored computation, 2000
    // less 1600.
    put(cn, "INSERT INTO Solvanta.tbMedCM (IdNum, CMNumber, RoomBoard, Drug, Others, ORFee, EmployeeCode, DateCreated) "
            "VALUES ('2011011002', 'CM-10-0031', 400, 0, 0, 0, 'ADMIN', '2010-05-07 14:00:00')");
    put(cn, "INSERT INTO Solvanta.tbMedLateSubmission (IDNum, LateSubmission, UpdatedDate) "
            "VALUES ('2011011002', 1, '2010-05-07 14:00:00')");
    // The loop gave this claim case "O", while its stored computation has "I"; this brings the two
    // together. It has to run after the loop, since before it there is no claim row to update. The
    // January computation is stored under "O" and needs no change.
    put(cn, "UPDATE Solvanta.tbMedPatient SET CaseType = 'I' WHERE IDNum = '2011011002'");
    // The logged times repeat DateComputed of the two stored computations, one entry each.
    put(cn, "INSERT INTO Solvanta.tbMedComputedLog (IDNum, UserID, Remarks, DateLogged) VALUES "
            "('2011011002', 'ADMIN', 'Computed!', '2010-05-07 14:00:00'), "
            "('2011011005', 'ADMIN', 'Computed!', '2010-02-13 15:00:00')");

    // The September patient was also confined in another hospital that year.
    put(cn, "INSERT INTO Solvanta.tbPHICOtherHospital (MemberNumber, OrderNum, ConfinementPeriod, HospitalName, "
            "RoomAndBoard, Drugs, Others, ORFee) VALUES ('20-0211003', 1, '06/14/2010 - 06/18/2010', "
            "'LAGUNA MEDICAL CENTER', 1800, 2600, 700, 0)");

    // ---- frmMedComputationOPNew: out-patient visits on the dated schedule ----
    // Visits of 2009 to 2011 (2009020001B to 2009020006B, patients 220001 to 220004): drugs, X-ray/laboratory and
    // O.R. lines with the surgeon and the anaesthetist; two visits of one patient within 90 days, the
    // earlier one computed by ADMIN with a credit memo; a visit without X-ray/laboratory lines and without
    // an RVS code; an endorsed visit; a "CF" line; a patient also confined in another hospital that year.
    const char *visitPeople[][6] = {{"220001", "DELA PAZ", "ROMEO", "S", "M", "1966-04-11 00:00:00"},
                                    {"220002", "VILLANUEVA", "NENITA", "A", "F", "1975-09-30 00:00:00"},
                                    {"220003", "MACARAEG", "ERNESTO", "T", "M", "1958-01-22 00:00:00"},
                                    {"220004", "RAMIREZ", "LOURDES", "P", "F", "1986-11-05 00:00:00"}};
    // These patients get the prefix 44-0, so 220004 becomes 44-0220004, the number under which the
    // other hospital's confinement is stored at the end of this group.
    for (const auto &p : visitPeople)
        put(cn,
            "INSERT INTO Patient_Data.tbMaster (HospNum, LastName, FirstName, MiddleName, Sex, BirthDate, HouseStreet, "
            "Barangay, ZipCode, SSSGSIS) VALUES (?, ?, ?, ?, ?, ?, 'BONIFACIO ST.', 'SAN ROQUE', '4002', ?)",
            {txt(p[0]), txt(p[1]), txt(p[2]), txt(p[3]), txt(p[4]), txt(p[5]), QStringLiteral("44-0") + txt(p[0])});
    // Patient 220001 comes on 10 March and again on 4 May 2010, 55 days apart. Patient 220002 has
    // a visit on 23 November 2009, listed last, and one on 18 January 2010, 56 days apart but in
    // different years. The ids end in a letter, which has to be cut off wherever a number is built
    // from them.
    const struct
    {
        const char *idNum, *hospNum, *registered, *rvs, *invoice;
        bool xrayLab;
    } visits[] = {
        {"2009020001B", "220001", "2010-03-10 08:00:00", "44950", "", true},
        {"2009020002B", "220001", "2010-05-04 09:30:00", "44950", "", true},
        {"2009020003B", "220002", "2010-01-18 10:15:00", "", "", false},
        {"2009020004B", "220003", "2010-08-02 13:40:00", "44950", "INV-2009020004B", true},
        {"2009020005B", "220004", "2011-02-07 07:50:00", "44950", "", true},
        {"2009020006B", "220002", "2009-11-23 14:00:00", "44950", "", true},
    };
    for (const auto &v : visits) {
        const QString id = txt(v.idNum);
        // A visit has one time, used as both admission and discharge. Characters 7 to 10 of the id
        // make the account, so 2009020001B gives OPD-0001; the last four would take in the letter.
        // An empty invoice text, recognised by its first character, is bound as null, so only the
        // endorsed visit gets a number.
        put(cn,
            "INSERT INTO Patient_Data.tbOutPatient (IDNum, HospNum, AccountNum, AdmDate, DcrDate, InvoiceNumber, "
            "isAdjust, BillingDate) VALUES (?, ?, ?, ?, ?, ?, 0, ?)",
            {id, txt(v.hospNum), QStringLiteral("OPD-") + id.mid(6, 4), txt(v.registered), txt(v.registered),
             *v.invoice ? QVariant(txt(v.invoice)) : QVariant(),
             // billing has not closed the bills of the May and January 2010 visits yet
             id == QLatin1String("2009020002B") || id == QLatin1String("2009020003B") ? QVariant()
                                                                                      : QVariant(txt(v.registered))});
        put(cn, "INSERT INTO Patient_Data.tbOutPatientHistory (IDNum, Findings, DiagnosisID1) VALUES (?, ?, ?)",
            {id, QStringLiteral("LIPOMA, LEFT ARM"), QStringLiteral("D17.2")});
        // The RVS code is bound before the id, because its question mark comes first in the
        // statement. The visit without a code stores an empty text. As with the confinements, the
        // visit and the patient must already be there, or nothing is selected.
        put(cn,
            "INSERT INTO Solvanta.tbMedPatient (IDNum, HospNum, LastName, FirstName, MiddleName, Street, Barangay, "
            "ZipCode, Age, Sex, Relationship, PatientCondition, CaseType, PTB, AdmDate, DcrDate, MemberNumber, "
            "MemberType, RVS, AdmittingDiagnosis, EncoderID, DateEncoded, isFiled) "
            "SELECT v.IDNum, v.HospNum, m.LastName, m.FirstName, m.MiddleName, m.HouseStreet, m.Barangay, m.ZipCode, "
            "'', m.Sex, '', 'D', 'O', 0, v.AdmDate, v.DcrDate, m.SSSGSIS, '1', ?, 'LIPOMA', "
            "'CLERK', v.AdmDate, 0 FROM Patient_Data.tbOutPatient v JOIN Patient_Data.tbMaster m "
            "ON m.HospNum = v.HospNum WHERE v.IDNum = ?",
            {txt(v.rvs), id});
        // Drugs come to 1625.75 (1240.75 + 385), laboratory and X-ray to 910 (350 + 560) and the
        // O.R. to 4542.5 (3800 + 742.5). The claimable amounts and the stored computations of this
        // group use these totals. The flag marks the lines that a visit without laboratory and
        // X-ray leaves out.
        const struct
        {
            const char *item, *revenue;
            double amount;
            bool xrayLab;
        } lines[] = {{"PH-CEFAL", "PH", 1240.75, false}, {"PH-LIDO", "PH", 385, false},
                     {"LB-CBC", "LB", 350, true},        {"XR-ARM", "XR", 560, true},
                     {"OR-MINOR", "OR", 3800, false},    {"OR-SUPPL", "OR", 742.5, false}};
        int ref = 0;
        // The counter moves only when a line is written, so the numbers have no gap: visit
        // 2009020003B skips two lines and its O.R. lines become OD-0003-3 and OD-0003-4.
        for (const auto &l : lines)
            if (v.xrayLab || !l.xrayLab)
                put(cn,
                    "INSERT INTO Billing.tbBillOPDailyOut (RefNum, IDNum, ItemID, RevenueID, TransDate, Amount) "
                    "VALUES (?, ?, ?, ?, ?, ?)",
                    {QStringLiteral("OD-%1-%2").arg(id.mid(6, 4)).arg(++ref), id, txt(l.item), txt(l.revenue),
                     txt(v.registered), l.amount});
        // Pairs of category and amount: 2 for drugs, 3 for laboratory and X-ray, 4 for the O.R.
        // Both are held as double, so the category is turned into an int before it becomes the
        // text "2", "3" or "4".
        const double claimable[][2] = {{2, 1625.75}, {3, v.xrayLab ? 910.0 : 0.0}, {4, 4542.5}};
        // The amounts are kept per user, so the set is written for both, six rows for a full
        // visit. A category of zero gets no row, which leaves four for the visit without
        // laboratory and X-ray.
        for (const char *user : {"CLERK", "ADMIN"})
            for (const auto &cl : claimable)
                if (cl[1] != 0)
                    put(cn,
                        "INSERT INTO Solvanta.tbMedTempActual (UserID, IDNum, Category, ActualAmount, MedAmount) "
                        "VALUES (?, ?, ?, ?, ?)",
                        {txt(user), id, QString::number(int(cl[0])), cl[1], cl[1]});
        // SolvantaPF starts at 0 under CLERK for every visit. The update after the loop puts the
        // computed shares and ADMIN on the two visits with a stored computation; the other four
        // keep these values.
        put(cn,
            "INSERT INTO Solvanta.tbMedDoctors (IDNum, DocCode, DocType, ActualPF, SolvantaPF, UserID) VALUES "
            "(?, 'D002', 'S', 5000, 0, 'CLERK'), (?, 'D006', 'A', 1200, 0, 'CLERK')",
            {id, id});
    }
    // The credit has a negative amount and a reference ending in CF, which the numbered lines
    // never use. The claimable amounts written in the loop do not take it into account.
    put(cn, "INSERT INTO Billing.tbBillOPDailyOut (RefNum, IDNum, ItemID, RevenueID, TransDate, Amount) "
            "VALUES ('OD-0005-CF', '2009020005B', 'CF', 'CF', '2011-02-07 07:50:00', -800)");
    // The March visit computed by ADMIN under case "O" with a credit memo; the November one too.
    put(cn,
        "INSERT INTO Solvanta.tbMedActual (IDNum, HospNum, UserID, DateComputed, PackageID, PackageIDSecondary, isPTB, "
        "CaseType, RVS, RUV, FilingCode, PatientKind, ActualRoomBoard, ActualDrug, ActualOthers, ActualOR, "
        "MedRoomBoard, MedDrug, MedOthers, MedOR, PatientRoomBoard, PatientDrug, PatientOthers, PatientOR) VALUES "
        "('2009020001B', '220001', 'ADMIN', '2010-03-10 15:00:00', '1', '1', 'Y', 'O', '44950', 60, 1, 2, "
        "0, 1625.75, 910, 4542.5, 0, 0, 0, 0, 0, 1625.75, 910, 4542.5), "
        "('2009020006B', '220002', 'ADMIN', '2009-11-23 17:00:00', '1', '1', 'Y', 'O', '44950', 60, 1, 2, "
        "0, 1625.75, 910, 4542.5, 0, 1625.75, 910, 1200, 0, 0, 0, 3342.5)");
    // The March computation has 0 in its four Med amounts and the whole bill in its Patient
    // amounts. The memo holds 1625.75, 910 and 1200, the same figures that the November
    // computation, which has no memo, keeps as its Med amounts.
    put(cn, "INSERT INTO Solvanta.tbMedCM (IdNum, CMNumber, RoomBoard, Drug, Others, ORFee, EmployeeCode, DateCreated) "
            "VALUES ('2009020001B', 'CM-10-0112', 0, 1625.75, 910, 1200, 'ADMIN', '2010-03-10 15:00:00')");
    // The surgeon's share is the RVS fee (60 units at 40.00 a unit), the anaesthetist's 30 % of it.
    put(cn, "UPDATE Solvanta.tbMedDoctors SET SolvantaPF = CASE DocType WHEN 'S' THEN 2400 ELSE 720 END, "
            "UserID = 'ADMIN' WHERE IDNum IN ('2009020001B', '2009020006B')");
    put(cn, "INSERT INTO Solvanta.tbMedComputedLog (IDNum, UserID, Remarks, DateLogged) VALUES "
            "('2009020001B', 'ADMIN', 'Computed!', '2010-03-10 15:00:00'), "
            "('2009020006B', 'ADMIN', 'Computed!', '2009-11-23 17:00:00')");
    // Belongs by member number to patient 220004, whose visit on 7 February 2011 falls in the same
    // year.
    put(cn, "INSERT INTO Solvanta.tbPHICOtherHospital (MemberNumber, OrderNum, ConfinementPeriod, HospitalName, "
            "RoomAndBoard, Drugs, Others, ORFee) VALUES ('44-0220004', 1, '01/10/2011 - 01/14/2011', "
            "'SAN PABLO DOCTORS HOSPITAL', 2000, 3100, 800, 0)");

    // frmMedComputation, the earliest in-patient computation: admissions of 2009 before 5 April
    // (2008021001 to 2008021005, patients 221001 to 221004). One before 1 April and one on 2 April 2009,
    // each with bills in the four categories; a stored computation of case "C" with its surgeon and
    // anaesthetist; a readmission in the same year within 90 days; a patient also confined in another
    // hospital; relative values with old units only. The membership types and their rates are the claims
    // area's.
    const struct
    {
        const char *key, *description;
        double unit;
    } oldUnits[] = {{"43239", "UPPER GASTROINTESTINAL ENDOSCOPY WITH BIOPSY", 30},
                    {"49650", "LAPAROSCOPIC INGUINAL HERNIA REPAIR", 50},
                    {"49505", "REPAIR OF INITIAL INGUINAL HERNIA", 20}};
    // A code already in the table is left as it is, so its present unit counts and not the one
    // given here. The key is bound twice for that, first as the value to insert and last for the
    // check.
    for (const auto &r : oldUnits)
        put(cn,
            "INSERT INTO Solvanta.tbMedRVS (Node_Key, Parent_Key, Level, Description, Unit) SELECT ?, 'DIG', 2, ?, ? "
            "WHERE NOT EXISTS (SELECT 1 FROM Solvanta.tbMedRVS WHERE Node_Key = ?)",
            {txt(r.key), txt(r.description), r.unit, txt(r.key)});

    const char *earliestPeople[][6] = {{"221001", "MERCADO", "ROGELIO", "T", "M", "1958-04-11 00:00:00"},
                                       {"221002", "VILLANUEVA", "CORAZON", "B", "F", "1966-09-30 00:00:00"},
                                       {"221003", "DIZON", "ARTEMIO", "L", "M", "1949-01-22 00:00:00"},
                                       {"221004", "BAUTISTA", "LOURDES", "S", "F", "1972-11-03 00:00:00"}};
    // These members share the prefix 20-0 with the confined patients of 2010; the hospital numbers
    // keep them apart, as in 20-0221004 and 20-0211004.
    for (const auto &p : earliestPeople)
        put(cn,
            "INSERT INTO Patient_Data.tbMaster (HospNum, LastName, FirstName, MiddleName, Sex, BirthDate, HouseStreet, "
            "Barangay, ZipCode, SSSGSIS) VALUES (?, ?, ?, ?, ?, ?, 'RIZAL AVE.', 'SAN ISIDRO', '4027', ?)",
            {txt(p[0]), txt(p[1]), txt(p[2]), txt(p[3]), txt(p[4]), txt(p[5]), QStringLiteral("20-0") + txt(p[0])});
    // Unlike the first group, membership type, case and RVS code differ between stays and are
    // bound into the claim, so the one under case "C" needs no update afterwards. Patient 221003
    // leaves on 14 February and is readmitted on 16 March 2009, 30 days later.
    const struct
    {
        const char *idNum, *hospNum, *adm, *dcr, *memberType, *caseType, *rvs;
    } earliest[] = {
        {"2008021001", "221001", "2009-03-23 08:00:00", "2009-03-28 10:00:00", "2", "O", "44950"},
        {"2008021002", "221002", "2009-04-02 09:30:00", "2009-04-06 11:00:00", "3", "I", ""},
        {"2008021003", "221003", "2009-02-09 07:15:00", "2009-02-14 09:00:00", "1", "C", "44950"},
        {"2008021004", "221003", "2009-03-16 13:00:00", "2009-03-20 10:00:00", "1", "O", "43239"},
        {"2008021005", "221004", "2009-01-12 10:00:00", "2009-01-17 15:00:00", "3", "O", ""},
    };
    for (const auto &c : earliest) {
        const QString id = txt(c.idNum);
        put(cn,
            "INSERT INTO Patient_Data.tbPatient (IDNum, HospNum, AccountNum, AdmDate, DcrDate, RoomID, AttendingDr1, "
            "PatientCondition, isAdjust, BillingDate) VALUES (?, ?, ?, ?, ?, '305', 'D002', '1', 0, ?)",
            {id, txt(c.hospNum), QStringLiteral("E-") + id.right(4), txt(c.adm), txt(c.dcr), txt(c.dcr)});
        put(cn, "INSERT INTO Patient_Data.tbPatientHistory (IDNum, AdmDiagnosis, FinalDiagnosis) VALUES (?, ?, ?)",
            {id, QStringLiteral("ACUTE APPENDICITIS"), QStringLiteral("ACUTE APPENDICITIS (K35.8)")});
        // Four values are bound in the order of the question marks: case, membership type, RVS
        // code, then the stay.
        put(cn,
            "INSERT INTO Solvanta.tbMedPatient (IDNum, HospNum, LastName, FirstName, MiddleName, Street, Barangay, "
            "ZipCode, Age, Sex, Relationship, PatientCondition, CaseType, PTB, AdmDate, DcrDate, MemberNumber, "
            "MemberType, RVS, AdmittingDiagnosis, EncoderID, DateEncoded, isFiled) "
            "SELECT p.IDNum, p.HospNum, m.LastName, m.FirstName, m.MiddleName, m.HouseStreet, m.Barangay, m.ZipCode, "
            "'', m.Sex, '', 'D', ?, 0, p.AdmDate, p.DcrDate, m.SSSGSIS, ?, ?, 'ACUTE APPENDICITIS', "
            "'CLERK', p.AdmDate, 0 FROM Patient_Data.tbPatient p JOIN Patient_Data.tbMaster m ON m.HospNum = p.HospNum "
            "WHERE p.IDNum = ?",
            {txt(c.caseType), txt(c.memberType), txt(c.rvs), id});
        put(cn,
            "INSERT INTO Solvanta.tbMedRelationship (IDNum, MemberNumber, Relationship) "
            "SELECT IDNum, MemberNumber, '' FROM Solvanta.tbMedPatient WHERE IDNum = ?",
            {id});
        // The same bill for each stay: 1600 for room and board, 3340.75 for drugs (2450.75 + 890),
        // 980 for laboratory and X-ray (420 + 560) and 4750.5 for the O.R. (3800 + 950.5). The
        // February computation below stores these four totals; with 3600 as its Med amount for the
        // O.R., it leaves 1150.5 to the patient.
        const struct
        {
            const char *item, *revenue;
            double amount;
        } lines[] = {{"RB-WARD", "RB", 800},   {"RB-WARD", "RB", 800},   {"PH-AMPI", "PH", 2450.75},
                     {"PH-IVF", "PH", 890},    {"LB-CBC", "LB", 420},    {"XR-CHEST", "XR", 560},
                     {"OR-MAJOR", "OR", 3800}, {"OR-SUPPL", "OR", 950.5}};
        // Starts again for each stay. The prefix ES- keeps the numbers apart from the DS- ones, as
        // both groups have stays ending in 1001 to 1005.
        int ref = 0;
        for (const auto &l : lines)
            put(cn,
                "INSERT INTO Billing.tbBillDailyBill (RefNum, IDNum, ItemID, RevenueID, TransDate, Amount) "
                "VALUES (?, ?, ?, ?, ?, ?)",
                {QStringLiteral("ES-%1-%2").arg(id.right(4)).arg(++ref), id, txt(l.item), txt(l.revenue), txt(c.adm),
                 l.amount});
    }
    // The February confinement computed by ADMIN under case "C": room and board, drugs and others as billed,
    // the O.R. at its relative value's band.
    put(cn,
        "INSERT INTO Solvanta.tbMedActual (IDNum, HospNum, UserID, DateComputed, PackageID, PackageIDSecondary, isPTB, "
        "CaseType, RVS, RUV, FilingCode, PatientKind, OperationType, ActualRoomBoard, ActualDrug, ActualOthers, "
        "ActualOR, MedRoomBoard, MedDrug, MedOthers, MedOR, PatientRoomBoard, PatientDrug, PatientOthers, PatientOR) "
        "VALUES ('2008021003', '221003', 'ADMIN', '2009-02-14 14:00:00', '1', '1', 'Y', 'C', '44950', 60, 1, 1, '', "
        "1600, 3340.75, 980, 4750.5, 1600, 3340.75, 980, 3600, 0, 0, 0, 1150.5)");
    // Here SolvantaPF is below the actual fee for both doctors: 6000 of 9000 for the surgeon and
    // 1800 of 3000 for the anaesthetist, which is again 30 % of the surgeon's share.
    put(cn, "INSERT INTO Solvanta.tbMedDoctors (IDNum, DocCode, DocType, ActualPF, SolvantaPF, UserID) VALUES "
            "('2008021003', 'D002', 'S', 9000, 6000, 'ADMIN'), ('2008021003', 'D006', 'A', 3000, 1800, 'ADMIN')");
    put(cn, "INSERT INTO Solvanta.tbMedActualDoctor (IDNum, DoctorID, Actual, UserID) VALUES "
            "('2008021003', 'D002', 9000, 'ADMIN'), ('2008021003', 'D006', 3000, 'ADMIN')");
    put(cn, "INSERT INTO Solvanta.tbMedComputedLog (IDNum, UserID, Remarks, DateLogged) VALUES "
            "('2008021003', 'ADMIN', 'Computed!', '2009-02-14 14:00:00')");
    // The January patient was also confined in another hospital that year.
    put(cn, "INSERT INTO Solvanta.tbPHICOtherHospital (MemberNumber, OrderNum, ConfinementPeriod, HospitalName, "
            "RoomAndBoard, Drugs, Others, ORFee) VALUES ('20-0221004', 1, '10/06/2008 - 10/09/2008', "
            "'BATANGAS REGIONAL HOSPITAL', 900, 1500, 400, 0)");

    // frmMedComputationOP: out-patient visits registered before 5 April 2009 (2008022001B to 2008022004B,
    // patients 222001 to 222003), none endorsed, each with drugs, X-ray/laboratory and O.R. lines and
    // the procedure's RVS code, a surgeon and an anaesthetist. 2008022001B is registered before 1 April
    // 2009, 2008022002B on 2 April (membership type 2; its patient was also confined in another
    // hospital); 2008022003B holds a stored cataract computation and 2008022004B one under case "I" (its
    // claim's case) with its doctors' fees.
    const char *earliestVisitPeople[][6] = {{"222001", "VILLANUEVA", "ROGELIO", "S", "M", "1958-11-02 00:00:00"},
                                            {"222002", "DELA PAZ", "MILAGROS", "T", "F", "1969-04-17 00:00:00"},
                                            {"222003", "MERCADO", "ARTURO", "L", "M", "1947-09-30 00:00:00"}};
    // Gives the second patient 22-0222002, the number that the last statement of this function
    // uses for the other hospital.
    for (const auto &p : earliestVisitPeople)
        put(cn,
            "INSERT INTO Patient_Data.tbMaster (HospNum, LastName, FirstName, MiddleName, Sex, BirthDate, HouseStreet, "
            "Barangay, ZipCode, SSSGSIS) VALUES (?, ?, ?, ?, ?, ?, 'GOMEZ ST.', 'SAN ROQUE', '4000', ?)",
            {txt(p[0]), txt(p[1]), txt(p[2]), txt(p[3]), txt(p[4]), txt(p[5]), QStringLiteral("22-0") + txt(p[0])});
    // The account goes with the patient here, not with the visit: both visits of patient 222001
    // carry C001. They are 55 days apart, on 20 January and 16 March 2009, with the later one
    // listed first.
    const struct
    {
        const char *idNum, *hospNum, *account, *registered, *memberType;
    } earliestVisits[] = {
        {"2008022001B", "222001", "C001", "2009-03-16 09:00:00", "1"},
        {"2008022002B", "222002", "C002", "2009-04-02 10:30:00", "2"},
        {"2008022003B", "222003", "C003", "2009-02-10 08:15:00", "1"},
        {"2008022004B", "222001", "C001", "2009-01-20 13:00:00", "1"},
    };
    // Every visit gets all six lines, so there is no flag as in the earlier visits. They make
    // 2020.75 for drugs (1640.75 + 380), 1270 for laboratory and X-ray (320 + 950) and 4412.5 for
    // the O.R. (3800 + 612.5).
    const struct
    {
        const char *item, *revenue;
        double amount;
    } earliestVisitLines[] = {{"PH-AMOX", "PH", 1640.75}, {"PH-IVF", "PH", 380},    {"LB-CBC", "LB", 320},
                              {"XR-ORBIT", "XR", 950},    {"OR-MINOR", "OR", 3800}, {"OR-SUPPL", "OR", 612.5}};
    for (const auto &v : earliestVisits) {
        const QString id = txt(v.idNum);
        put(cn,
            "INSERT INTO Patient_Data.tbOutPatient (IDNum, HospNum, AccountNum, AdmDate, DcrDate, isAdjust, "
            "BillingDate) VALUES (?, ?, ?, ?, ?, 0, ?)",
            {id, txt(v.hospNum), txt(v.account), txt(v.registered), txt(v.registered), txt(v.registered)});
        put(cn, "INSERT INTO Patient_Data.tbOutPatientHistory (IDNum, Findings, DiagnosisID1) VALUES (?, ?, ?)",
            {id, QStringLiteral("SENILE CATARACT, LEFT EYE"), QStringLiteral("H25.9")});
        // Case "O" and RVS 66984 are written into the statement for all four visits; only the
        // membership type is bound from the table.
        put(cn,
            "INSERT INTO Solvanta.tbMedPatient (IDNum, HospNum, LastName, FirstName, MiddleName, Street, Barangay, "
            "ZipCode, Age, Sex, Relationship, PatientCondition, CaseType, PTB, AdmDate, DcrDate, MemberNumber, "
            "MemberType, RVS, AdmittingDiagnosis, EncoderID, DateEncoded, isFiled) "
            "SELECT v.IDNum, v.HospNum, m.LastName, m.FirstName, m.MiddleName, m.HouseStreet, m.Barangay, m.ZipCode, "
            "'', m.Sex, '', 'D', 'O', 0, v.AdmDate, v.DcrDate, m.SSSGSIS, ?, '66984', 'SENILE CATARACT', "
            "'CLERK', v.AdmDate, 0 FROM Patient_Data.tbOutPatient v JOIN Patient_Data.tbMaster m "
            "ON m.HospNum = v.HospNum WHERE v.IDNum = ?",
            {txt(v.memberType), id});
        // Gives EO-2001-1 to EO-2001-6 for visit 2008022001B, the digits again taken from the
        // middle of the id to leave out its letter.
        int ref = 0;
        for (const auto &l : earliestVisitLines)
            put(cn,
                "INSERT INTO Billing.tbBillOPDailyOut (RefNum, IDNum, ItemID, RevenueID, TransDate, Amount) "
                "VALUES (?, ?, ?, ?, ?, ?)",
                {QStringLiteral("EO-%1-%2").arg(id.mid(6, 4)).arg(++ref), id, txt(l.item), txt(l.revenue),
                 txt(v.registered), l.amount});
        // Must equal the totals of the lines above. None is zero, so the loop writes all three
        // without the test used for the earlier visits: six rows a visit, three for each user.
        const double claimable[][2] = {{2, 2020.75}, {3, 1270}, {4, 4412.5}};
        for (const char *user : {"CLERK", "ADMIN"})
            for (const auto &c : claimable)
                put(cn,
                    "INSERT INTO Solvanta.tbMedTempActual (UserID, IDNum, Category, ActualAmount, MedAmount) "
                    "VALUES (?, ?, ?, ?, ?)",
                    {txt(user), id, QString::number(int(c[0])), c[1], c[1]});
        put(cn,
            "INSERT INTO Solvanta.tbMedDoctors (IDNum, DocCode, DocType, ActualPF, SolvantaPF, UserID) VALUES "
            "(?, 'D002', 'S', 5000, 0, 'CLERK'), (?, 'D006', 'A', 1200, 0, 'CLERK')",
            {id, id});
    }
    // Med and Patient amounts add up to the bill in both rows. Of the 4412.5 for the O.R., the
    // first takes 1200 and leaves 3212.5, the second takes 2400 and leaves 2012.5; drugs and
    // others are covered in full. Both have RVS 66984, so isCataract and the case are what tell
    // the two kinds apart.
    put(cn,
        "INSERT INTO Solvanta.tbMedActual (IDNum, HospNum, UserID, DateComputed, PackageID, PackageIDSecondary, isPTB, "
        "isCataract, isMaximize, CaseType, RVS, RUV, FilingCode, PatientKind, ActualRoomBoard, ActualDrug, "
        "ActualOthers, ActualOR, MedRoomBoard, MedDrug, MedOthers, MedOR, PatientRoomBoard, PatientDrug, "
        "PatientOthers, PatientOR) VALUES "
        "('2008022003B', '222003', 'ADMIN', '2009-02-10 15:00:00', '1', '1', 'Y', 1, 0, 'O', '66984', 55, 1, 2, "
        "0, 2020.75, 1270, 4412.5, 0, 2020.75, 1270, 1200, 0, 0, 0, 3212.5), "
        "('2008022004B', '222001', 'ADMIN', '2009-01-20 17:00:00', '1', '1', 'N', 0, 0, 'I', '66984', 55, 2, 2, "
        "0, 2020.75, 1270, 4412.5, 0, 2020.75, 1270, 2400, 0, 0, 0, 2012.5)");
    // Both computations give the surgeon the RVS fee (55 units at 40.00 a unit), the anaesthetist 30 % of it.
    put(cn, "UPDATE Solvanta.tbMedDoctors SET SolvantaPF = CASE DocType WHEN 'S' THEN 2200 ELSE 660 END, "
            "UserID = 'ADMIN' WHERE IDNum IN ('2008022003B', '2008022004B')");
    // Written for 2008022004B only; the fees repeat the ActualPF that the loop gave to each visit.
    put(cn, "INSERT INTO Solvanta.tbMedActualDoctor (IDNum, DoctorID, Actual, UserID) VALUES "
            "('2008022004B', 'D002', 5000, 'ADMIN'), ('2008022004B', 'D006', 1200, 'ADMIN')");
    // Matches the claim to its computation stored under "I", as the loop wrote "O" for all visits;
    // it must therefore follow the loop.
    put(cn, "UPDATE Solvanta.tbMedPatient SET CaseType = 'I' WHERE IDNum = '2008022004B'");
    put(cn, "INSERT INTO Solvanta.tbMedComputedLog (IDNum, UserID, Remarks, DateLogged) VALUES "
            "('2008022003B', 'ADMIN', 'Computed!', '2009-02-10 15:00:00'), "
            "('2008022004B', 'ADMIN', 'Computed!', '2009-01-20 17:00:00')");
    // Reaches patient 222002 through the member number built above; the confinement of January
    // 2009 comes before the visit of 2 April in the same year.
    put(cn, "INSERT INTO Solvanta.tbPHICOtherHospital (MemberNumber, OrderNum, ConfinementPeriod, HospitalName, "
            "RoomAndBoard, Drugs, Others, ORFee) VALUES ('22-0222002', 1, '01/12/2009 - 01/15/2009', "
            "'SAN PABLO DOCTORS HOSPITAL', 1200, 1900, 650, 0)");
}

} // namespace database::demo
