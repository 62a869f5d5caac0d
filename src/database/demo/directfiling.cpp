/*
 * Fills the database with three saved direct filings, the people they name, and four stays that
 * have no claim yet. fillDirectFiling runs people, then confinements, then filings on one
 * connection. The order matters because filings copies each patient's address out of
 * Patient_Data.tbMaster, where people has just put it. The steps share no variables: their rows
 * are tied together only by literal stay numbers, hospital numbers, member numbers and doctor
 * codes, which must be spelled alike wherever they occur.
 */
#include "database/demo/demo.h"

#include "platform/db/connection.h"

namespace database::demo {

namespace directfiling_demo {

// Binds the arguments to the question marks in order. The empty default list serves the statements
// whose values are all written into the SQL text.
void exec(db::Connection &cn, const char *sql, const QVariantList &args = {})
{
    cn.Execute(QString::fromUtf8(sql), args);
}

// Turns a cell of the tables below into text, read as UTF-8. An empty cell becomes an empty
// string, not a null value; a missing employer or member number is bound that way.
QString t(const char *s)
{
    return QString::fromUtf8(s);
}

// Keeps a date-time as text instead of parsing it, so it is bound exactly as written. A null
// pointer gives an invalid QVariant, Qt's form of no value, rather than an empty string.
QVariant when(const char *text)
{
    return text ? QVariant(QString::fromLatin1(text)) : QVariant();
}

// The people, members, employer and doctors the direct filings name.
void people(db::Connection &cn)
{
    exec(cn, "INSERT INTO Patient_Data.tbZipCode (ZipCode, Town, Province) VALUES ('4033', 'BAY', 'LAGUNA')");
    // Two of the members below carry the employer code E301, so it has to stay the same in both
    // places.
    exec(cn, "INSERT INTO Solvanta.tbMedEmployer (EmployerNum, EmployerName, EmployerAddress) VALUES "
             "('E301', 'LAKESIDE RESORT AND SPA, INC.', 'NATIONAL HIGHWAY, BAY, LAGUNA')");
    // The cells follow the placeholders of the first insert, from member number to employer code.
    // Cells 0, 2 and 3 are used again by the second insert.
    const char *members[][10] = {
        {"0399300101", "1", "TORRES", "LEONARDO", "SANTOS", "21 MAGSAYSAY ST.", "TAGUMPAY", "4033", "1968-04-10",
         "E301"},
        {"2099300102", "2", "AQUINO", "MARIBEL", "FLORES", "3 LUNA ST.", "SAN ANTONIO", "4033", "1975-08-22", ""},
        {"0399300103", "1", "VILLAR", "ERNESTO", "GOMEZ", "88 RIZAL AVE.", "MAITIM", "4000", "1959-02-02", "E301"}};
    for (const auto &m : members) {
        // The birth date is listed as a bare day and gets midnight appended: 1968-04-10 is bound
        // as 1968-04-10 00:00:00. The patient table further down already carries the time, so
        // nothing is appended there.
        exec(cn,
             "INSERT INTO Solvanta.tbMedMember (MemberNumber, MemberType, LastName, FirstName, MiddleName, Street, "
             "Barangay, ZipCode, BirthDate, EmployerNum) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
             {t(m[0]), t(m[1]), t(m[2]), t(m[3]), t(m[4]), t(m[5]), t(m[6]), t(m[7]),
              t(m[8]) + QStringLiteral(" 00:00:00"), t(m[9])});
        exec(cn,
             "INSERT INTO Solvanta.tbMedEClaimsMember (MemberNumber, LastName, FirstName, isActive) "
             "VALUES (?, ?, ?, 1)",
             {t(m[0]), t(m[2]), t(m[3])});
    }
    exec(cn, "INSERT INTO Build_File.tbcoDoctor (DoctorID, LastName, FirstName, MiddleName, Specialization, "
             "PHICNumber, TinNumber, PMCC, taxwithheld) VALUES "
             "('DF01', 'CRUZ', 'FERNANDO', 'L.', 'ORTHOPEDIC SURGERY', '1100-0093001-1', '930-001-001', '1', 10), "
             "('DF02', 'VILLANUEVA', 'TERESA', 'M.', 'VASCULAR SURGERY', '1100-0093002-2', '930-002-002', '1', 10)");
    // The last cell is the patient's own member number. It is empty for 203003, whose filing
    // instead names member 0399300103 and fills in a relationship; the other two file under their
    // own numbers with the relationship left empty.
    const char *patients[][10] = {
        {"203001", "TORRES", "LEONARDO", "SANTOS", "M", "1968-04-10 00:00:00", "21 MAGSAYSAY ST.", "TAGUMPAY", "4033",
         "0399300101"},
        {"203002", "AQUINO", "MARIBEL", "FLORES", "F", "1975-08-22 00:00:00", "3 LUNA ST.", "SAN ANTONIO", "4033",
         "2099300102"},
        {"203003", "LIM", "ANGELICA", "TAN", "F", "1983-11-30 00:00:00", "9 MABINI ST.", "POBLACION", "4000", ""}};
    for (const auto &p : patients)
        exec(cn,
             "INSERT INTO Patient_Data.tbMaster (HospNum, LastName, FirstName, MiddleName, Sex, BirthDate, "
             "HouseStreet, Barangay, ZipCode, SSSGSIS) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
             {t(p[0]), t(p[1]), t(p[2]), t(p[3]), t(p[4]), t(p[5]), t(p[6]), t(p[7]), t(p[8]), t(p[9])});
}

// Admissions and visits without a claim, so that the screen pre-fills them, with the bill lines
// that each waiver kind reads.
void confinements(db::Connection &cn)
{
    // One stay is closed and the other still open: 2024003011 has a null discharge date, and its
    // final diagnosis in the next insert is null as well.
    exec(cn, "INSERT INTO Patient_Data.tbPatient (IDNum, HospNum, AccountNum, AdmDate, DcrDate, RoomID, AttendingDr1, "
             "PatientCondition, InvoiceNumber, isAdjust) VALUES "
             "('2024003010', '203001', 'PHIC', '2024-05-02 08:15:00', '2024-05-06 10:30:00', '201', 'D001', '1', "
             "'INV-2024003010', 0), "
             "('2024003011', '203003', 'PHIC', '2024-06-10 14:00:00', NULL, '305', 'D005', '1', 'INV-2024003011', 0)");
    exec(cn, "INSERT INTO Patient_Data.tbPatientHistory (IDNum, AdmDiagnosis, FinalDiagnosis) VALUES "
             "('2024003010', 'FEVER AND COUGH FOR 5 DAYS', 'COMMUNITY ACQUIRED PNEUMONIA, MODERATE RISK'), "
             "('2024003011', 'BREAST MASS, LEFT, FOR CHEMOTHERAPY', NULL)");
    // The first visit has a hemodialysis number. The second has neither that nor an emergency-room
    // number.
    exec(cn,
         "INSERT INTO Patient_Data.tbOutPatient (IDNum, HospNum, AdmDate, DcrDate, HemoNum, ERNum, InvoiceNumber, "
         "isAdjust) VALUES "
         "('2024003501B', '203002', '2024-05-20 07:00:00', '2024-05-20 11:00:00', 'HD-3501', NULL, "
         "'INV-2024003501B', 0), "
         "('2024003502B', '203003', '2024-06-03 09:00:00', '2024-06-03 15:00:00', NULL, NULL, 'INV-2024003502B', 0)");
    exec(cn, "INSERT INTO Patient_Data.tbOutPatientHistory (IDNum, Findings, DiagnosisID1) VALUES "
             "('2024003501B', 'END STAGE RENAL DISEASE ON PERITONEAL DIALYSIS', 'N18.0'), "
             "('2024003502B', 'LIPOMA, BACK; EXCISION DONE', 'D17.1')");
    // The insert binds the reference number before the stay number, so cells 1 and 0 change
    // places. The item is the revenue code with 01 added, RB giving RB01. The four lines of
    // 2024003010 add up to 13,120.75.
    const char *inPatient[][5] = {{"2024003010", "OR-900101", "RB", "2024-05-02 08:15:00", "6000.00"},
                                  {"2024003010", "OR-900101", "PH", "2024-05-03 09:00:00", "4850.75"},
                                  {"2024003010", "OR-900102", "LB", "2024-05-03 10:00:00", "1320.00"},
                                  {"2024003010", "OR-900102", "XR", "2024-05-04 11:00:00", "950.00"},
                                  {"2024003011", "OR-900111", "PH", "2024-06-10 15:00:00", "18500.00"},
                                  {"2024003011", "OR-900112", "PH", "2024-06-17 15:00:00", "18500.00"}};
    for (const auto &b : inPatient)
        exec(cn,
             "INSERT INTO Billing.tbBillDailyBill (RefNum, IDNum, ItemID, RevenueID, TransDate, Amount) "
             "VALUES (?, ?, ?, ?, ?, ?)",
             {t(b[1]), t(b[0]), t(b[2]) + QStringLiteral("01"), t(b[2]), t(b[3]), t(b[4]).toDouble()});
    // Same cell order as the in-patient lines, but these go to the out-patient billing table. The
    // two lines of 2024003502B share one reference and add up to 3,950.00.
    const char *outPatient[][5] = {{"2024003501B", "OR-900501", "HD", "2024-05-20 07:30:00", "2600.00"},
                                   {"2024003502B", "OR-900502", "OR", "2024-06-03 10:00:00", "3500.00"},
                                   {"2024003502B", "OR-900502", "LB", "2024-06-03 09:30:00", "450.00"}};
    for (const auto &b : outPatient)
        exec(cn,
             "INSERT INTO Billing.tbBillOPDailyOut (RefNum, IDNum, ItemID, RevenueID, TransDate, Amount) "
             "VALUES (?, ?, ?, ?, ?, ?)",
             {t(b[1]), t(b[0]), t(b[2]) + QStringLiteral("01"), t(b[2]), t(b[3]), t(b[4]).toDouble()});
}

// The values of one claim row that are bound; the address comes from the patient's master row
// instead. Entries are filled by position, so moving a field means moving its value in each of
// them.
struct Filing
{
    const char *idNum, *hospNum, *last, *first, *middle, *sex, *age, *relationship, *condition, *caseType;
    const char *admitted, *discharged, *member, *memberType, *admDx;
    // tbDots is stored as the 0 or 1 of isTBDotsPatient. days is typed in, not computed, and
    // equals the discharge day less the admission day: 4 to 18 March gives 14. A changed date
    // needs a new count.
    int tbDots, days;
    const char *transMemberType;
};

// Saved direct filings: a TB-DOTS patient, an operation with four surgeons, and a member of the
// social security system who is a pensioner.
void filings(db::Connection &cn)
{
    const Filing filings[] = {
        {"2024003001D", "203001", "TORRES", "LEONARDO", "SANTOS", "M", "56", "", "D", "O", "2024-03-04 09:00:00",
         "2024-03-18 16:00:00", "0399300101", "1", "PULMONARY TUBERCULOSIS", 1, 14, "E"},
        {"2024003002D", "203003", "LIM", "ANGELICA", "TAN", "F", "40", "S", "D", "C", "2024-04-08 06:30:00",
         "2024-04-15 12:00:00", "0399300103", "1", "OPEN FRACTURE, LEFT FEMUR", 0, 7, ""},
        {"2024003003D", "203002", "AQUINO", "MARIBEL", "FLORES", "F", "48", "", "D", "I", "2024-05-12 21:00:00",
         "2024-05-16 09:00:00", "2099300102", "1", "ACUTE GASTROENTERITIS", 0, 4, "P"}};
    for (const Filing &f : filings) {
        // Selecting from tbMaster supplies street, barangay and postal code. The hospital number
        // is therefore bound twice, second for its column and last for the WHERE. If no master row
        // has that number, no claim row is written and no error follows from that, while the
        // diagnoses, doctors and charges below still go in. The claim date is the discharge day
        // alone; DateEncoded keeps the time.
        exec(cn,
             "INSERT INTO Solvanta.tbMedPatient (IDNum, HospNum, LastName, FirstName, MiddleName, Street, Barangay, "
             "ZipCode, Age, Sex, Relationship, PatientCondition, CaseType, PTB, AdmDate, DcrDate, ClaimDate, "
             "MemberNumber, MemberType, AdmittingDiagnosis, EncoderID, DateEncoded, isFiled, isTBDotsPatient, "
             "PatientDays, TransMemberType) "
             "SELECT ?, ?, ?, ?, ?, HouseStreet, Barangay, ZipCode, ?, ?, ?, ?, ?, 0, ?, ?, ?, ?, ?, ?, 'CLERK', ?, "
             "0, ?, ?, ? FROM Patient_Data.tbMaster WHERE HospNum = ?",
             {t(f.idNum),          t(f.hospNum),  t(f.last),        t(f.first),
              t(f.middle),         t(f.age),      t(f.sex),         t(f.relationship),
              t(f.condition),      t(f.caseType), when(f.admitted), when(f.discharged),
              dayOf(f.discharged), t(f.member),   t(f.memberType),  t(f.admDx),
              when(f.discharged),  f.tbDots,      f.days,           t(f.transMemberType),
              t(f.hospNum)});
    }

    const char *diagnoses[][3] = {{"2024003001D", "PULMONARY TUBERCULOSIS, SMEAR POSITIVE", "A15.0"},
                                  {"2024003002D", "OPEN FRACTURE, SHAFT OF FEMUR, LEFT", "S72.3"},
                                  {"2024003002D", "LACERATED WOUND, LEFT THIGH", "S71.1"},
                                  {"2024003002D", "ACUTE BLOOD LOSS ANEMIA", "D62"},
                                  {"2024003002D", "HYPERTENSION, STAGE 1", "I10"},
                                  {"2024003002D", "TYPE 2 DIABETES MELLITUS", "E11.9"},
                                  {"2024003003D", "ACUTE GASTROENTERITIS WITH MODERATE DEHYDRATION", "A09"}};
    int line = 0;
    QString last;
    for (const auto &d : diagnoses) {
        // Counts the diagnoses of a claim from 1 and starts again when the stay number changes:
        // 2024003002D gets 1 to 5, then 2024003003D gets 1. Rows of one claim must stay together,
        // or a later group would repeat numbers already used.
        line = last == t(d[0]) ? line + 1 : 1;
        last = t(d[0]);
        exec(cn, "INSERT INTO Solvanta.tbMedDiagnosis (IDNum, DiagID, Diagnosis, ICDCode) VALUES (?, ?, ?, ?)",
             {t(d[0]), line, t(d[1]), t(d[2])});
    }

    // The line number in the third cell is typed in and runs separately for each doctor type
    // within a claim: 2024003002D has P 1 and 2, S 1 to 4, and A 1 and 2. One doctor may fill
    // several lines, as D002 does on S 2 and S 4.
    const char *doctors[][9] = {
        {"2024003001D", "P", "1", "D005", "LACSON, RAFAEL T.", "DAILY VISIT 03/04-03/18/2024", "2024-03-18", "6000",
         "4200"},
        {"2024003002D", "P", "1", "D001", "DELA ROSA, ANTONIO B.", "DAILY VISIT", "2024-04-15", "3000", "2100"},
        {"2024003002D", "P", "2", "D007", "OSMENA, SERGIO P.", "CARDIAC CLEARANCE", "2024-04-08", "1500", "1000"},
        {"2024003002D", "S", "1", "DF01", "CRUZ, FERNANDO L.", "OPEN REDUCTION, INTERNAL FIXATION", "2024-04-09",
         "35000", "14000"},
        {"2024003002D", "S", "2", "D002", "SALVADOR, MIGUEL C.", "DEBRIDEMENT", "2024-04-09", "8000", "3200"},
        {"2024003002D", "S", "3", "DF02", "VILLANUEVA, TERESA M.", "VASCULAR REPAIR", "2024-04-09", "15000", "6000"},
        {"2024003002D", "S", "4", "D002", "SALVADOR, MIGUEL C.", "WOUND CLOSURE", "2024-04-12", "5000", "2000"},
        {"2024003002D", "A", "1", "D006", "MARCOS, ISABEL R.", "GENERAL ANESTHESIA", "2024-04-09", "12000", "4800"},
        {"2024003002D", "A", "2", "D006", "MARCOS, ISABEL R.", "SPINAL ANESTHESIA", "2024-04-12", "4000", "1600"},
        {"2024003003D", "P", "1", "D003", "PANGILINAN, ELENA D.", "DAILY VISIT", "2024-05-16", "2500", "1750"}};
    for (const auto &d : doctors) {
        // The table lists the full fee and the insurer's part; the patient's part is the
        // remainder. For DF01, 35,000 less 14,000 leaves 21,000.
        const double actual = t(d[7]).toDouble();
        const double insurer = t(d[8]).toDouble();
        exec(cn,
             "INSERT INTO Solvanta.tbMedClaimDoctors (IDNum, DocType, LineNo, DocCode, DoctorName, Services, "
             "DatePerformed, ActualPF, SolvantaPF, PatientPF) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
             {t(d[0]), t(d[1]), t(d[2]).toInt(), t(d[3]), t(d[4]), t(d[5]), t(d[6]) + QStringLiteral(" 00:00:00"),
              actual, insurer, actual - insurer});
    }

    const struct
    {
        const char *idNum;
        // Three groups of five: actual, hospital, patient. Nothing computes the split, so for each
        // kind of charge the last two groups must add up to the first: drugs of 24,300 are 14,600
        // plus 9,700. The outside charge of 1,200 falls wholly on the patient.
        double amounts[15];
    } charges[] = {
        {"2024003001D", {14000, 9800, 2600, 0, 0, 8400, 6100, 1600, 0, 0, 5600, 3700, 1000, 0, 0}},
        {"2024003002D", {10500, 24300, 8200, 30000, 1200, 6300, 14600, 4900, 18000, 0, 4200, 9700, 3300, 12000, 1200}},
        {"2024003003D", {4000, 3150.5, 1200, 0, 0, 2400, 1890.3, 720, 0, 0, 1600, 1260.2, 480, 0, 0}}};
    for (const auto &c : charges) {
        // The stay number and then the fifteen amounts make sixteen values for sixteen
        // placeholders, so the array order must follow the column list.
        QVariantList values{t(c.idNum)};
        for (double a : c.amounts)
            values << a;
        exec(cn,
             "INSERT INTO Solvanta.tbMedClaim (IDNum, ActualRoomBoard, ActualDrug, ActualOthers, ActualOR, "
             "ActualOutside, HospitalRoomBoard, HospitalDrug, HospitalOthers, HospitalOR, HospitalOutside, "
             "PatientRoomBoard, PatientDrug, PatientOthers, PatientOR, PatientOutside) "
             "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
             values);
    }
}

} // namespace directfiling_demo

// Demonstration rows of direct filing.
void fillDirectFiling(db::Connection &cn)
{
    directfiling_demo::people(cn);
    directfiling_demo::confinements(cn);
    directfiling_demo::filings(cn);
}

} // namespace database::demo
