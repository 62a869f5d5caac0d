#include "database/demo/demo.h"

#include "platform/db/connection.h"

#include <QDate>

namespace database::demo {

namespace computation_demo {

void put(db::Connection &cn, const char *sql, const QVariantList &args = {})
{
    cn.Execute(QString::fromUtf8(sql), args);
}

QString txt(const char *text)
{
    return QString::fromUtf8(text);
}

struct Confinement
{
    const char *idNum;
    const char *hospNum;
    QString adm;
    QString dcr; // empty: still confined
    const char *invoice;
};

} // namespace computation_demo

// Demonstration rows of the computation screens of every generation and their shared money rules.
// In-patient case-rate confinements of their own (2024001001 to 2024001007, patients 201001 to
// 201004): bills in the four categories, a "CF" line, surgeons and anaesthetists with an RVS code, a
// computation stored by another user with a credit memo, an endorsed account, a previous confinement
// within 90 days, another hospital's confinement and a patient near the 45-day limit.
void fillComputation(db::Connection &cn)
{
    using namespace computation_demo;
    const char *people[][6] = {{"201001", "VILLANUEVA", "ROMEO", "S", "M", "1968-04-12 00:00:00"},
                               {"201002", "CASTILLO", "ERLINDA", "P", "F", "1975-09-30 00:00:00"},
                               {"201003", "DIMAGIBA", "ARTURO", "L", "M", "1959-01-22 00:00:00"},
                               {"201004", "MENDOZA", "LOURDES", "A", "F", "1988-11-05 00:00:00"}};
    for (const auto &p : people)
        put(cn,
            "INSERT INTO Patient_Data.tbMaster (HospNum, LastName, FirstName, MiddleName, Sex, BirthDate, HouseStreet, "
            "Barangay, ZipCode, SSSGSIS) VALUES (?, ?, ?, ?, ?, ?, 'RIZAL AVE.', 'SAN ROQUE', '4000', ?)",
            {txt(p[0]), txt(p[1]), txt(p[2]), txt(p[3]), txt(p[4]), txt(p[5]), QStringLiteral("19-0") + txt(p[0])});

    // The year's days of the patient near the 45-day limit are counted in the current year.
    const QDate today = QDate::currentDate();
    const auto day = [](const QDate &d) {
        return d.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 08:00:00");
    };
    const Confinement confinements[] = {
        {"2024001001", "201001", QStringLiteral("2024-06-03 09:00:00"), QStringLiteral("2024-06-07 14:00:00"), ""},
        {"2024001002", "201002", QStringLiteral("2024-06-10 21:30:00"), QStringLiteral("2024-06-14 10:00:00"), ""},
        {"2024001003", "201004", QStringLiteral("2024-07-01 08:15:00"), QStringLiteral("2024-07-04 16:00:00"),
         "INV-2024001003"},
        {"2024001004", "201002", QStringLiteral("2024-08-02 11:00:00"), QStringLiteral("2024-08-06 09:00:00"), ""},
        {"2024001005", "201002", QStringLiteral("2024-03-01 07:00:00"), QStringLiteral("2024-03-05 12:00:00"), ""},
        {"2024001006", "201003", day(today.addDays(-1)), QString(), ""},
        {"2024001007", "201003", day(QDate(today.year(), 1, 2)), day(QDate(today.year(), 2, 14)), ""},
    };
    for (const Confinement &c : confinements) {
        put(cn,
            "INSERT INTO Patient_Data.tbPatient (IDNum, HospNum, AccountNum, AdmDate, DcrDate, RoomID, AttendingDr1, "
            "PatientCondition, InvoiceNumber, isAdjust, BillingDate) VALUES (?, ?, ?, ?, ?, '305', 'D002', '1', ?, 0, "
            "?)",
            {txt(c.idNum), txt(c.hospNum), QStringLiteral("A-") + txt(c.idNum).right(4), c.adm,
             c.dcr.isEmpty() ? QVariant() : c.dcr, *c.invoice ? QVariant(txt(c.invoice)) : QVariant(),
             c.dcr.isEmpty() ? QVariant() : c.dcr});
        put(cn, "INSERT INTO Patient_Data.tbPatientHistory (IDNum, AdmDiagnosis, FinalDiagnosis) VALUES (?, ?, ?)",
            {txt(c.idNum), QStringLiteral("ACUTE APPENDICITIS"), QStringLiteral("ACUTE APPENDICITIS (K35.8)")});
        // the claim record as the entry screen leaves it: the patient is the member, case "O", membership
        // type 1, the procedure's RVS code; the age follows from the birth date (settled with the records)
        put(cn,
            "INSERT INTO Solvanta.tbMedPatient (IDNum, HospNum, LastName, FirstName, MiddleName, Street, Barangay, "
            "ZipCode, "
            "Age, Sex, Relationship, PatientCondition, CaseType, PTB, AdmDate, DcrDate, MemberNumber, MemberType, RVS, "
            "AdmittingDiagnosis, EncoderID, DateEncoded, isFiled) "
            "SELECT p.IDNum, p.HospNum, m.LastName, m.FirstName, m.MiddleName, m.HouseStreet, m.Barangay, m.ZipCode, "
            "'', m.Sex, '', 'D', 'O', 0, p.AdmDate, p.DcrDate, m.SSSGSIS, '1', '44950', 'ACUTE APPENDICITIS', "
            "'CLERK', p.AdmDate, 0 FROM Patient_Data.tbPatient p JOIN Patient_Data.tbMaster m ON m.HospNum = p.HospNum "
            "WHERE p.IDNum = ?",
            {txt(c.idNum)});
        put(cn,
            "INSERT INTO Solvanta.tbMedRelationship (IDNum, MemberNumber, Relationship) "
            "SELECT IDNum, MemberNumber, '' FROM Solvanta.tbMedPatient WHERE IDNum = ?",
            {txt(c.idNum)});
        // bills in all four categories
        const struct
        {
            const char *item, *revenue;
            double amount;
        } lines[] = {{"RB-WARD", "RB", 1500},  {"RB-WARD", "RB", 1500},   {"PH-CEFTR", "PH", 4250.75},
                     {"PH-IVF", "PH", 1380},   {"LB-CBC", "LB", 450},     {"XR-CHEST", "XR", 780},
                     {"OR-MAJOR", "OR", 9800}, {"OR-SUPPL", "OR", 2150.5}};
        int ref = 0;
        for (const auto &l : lines)
            put(cn,
                "INSERT INTO Billing.tbBillDailyBill (RefNum, IDNum, ItemID, RevenueID, TransDate, Amount) "
                "VALUES (?, ?, ?, ?, ?, ?)",
                {QStringLiteral("CR-%1-%2").arg(txt(c.idNum).right(4)).arg(++ref), txt(c.idNum), txt(l.item),
                 txt(l.revenue), c.adm, l.amount});
    }
    // A professional-fee credit ("CF") on the stored computation's bill.
    put(cn, "INSERT INTO Billing.tbBillDailyBill (RefNum, IDNum, ItemID, RevenueID, TransDate, Amount) "
            "VALUES ('CR-1002-CF', '2024001002', 'CF', 'CF', '2024-06-14 10:00:00', -2500)");

    // Computations stored by ADMIN: the June confinement (with its surgeon, anaesthetist and credit
    // memo) and the March one, so that August finds a previous confinement within 90 days.
    put(cn,
        "INSERT INTO Solvanta.tbMedActual (IDNum, HospNum, UserID, DateComputed, PackageID, PackageIDSecondary, isPTB, "
        "CaseType, RVS, RUV, FilingCode, PatientKind, OperationType, ActualRoomBoard, ActualDrug, ActualOthers, "
        "ActualOR, "
        "MedRoomBoard, MedDrug, MedOthers, MedOR, PatientRoomBoard, PatientDrug, PatientOthers, PatientOR) VALUES "
        "('2024001002', '201002', 'ADMIN', '2024-06-14 15:00:00', '1', '1', 'Y', 'O', '44950', 60, 2, 1, '2', "
        "3000, 5630.75, 1230, 11950.5, 3000, 4500, 1230, 8000, 0, 1130.75, 0, 3950.5), "
        "('2024001005', '201002', 'ADMIN', '2024-03-05 15:00:00', '1', '1', 'Y', 'O', '', 0, 1, 1, '', "
        "3000, 5630.75, 1230, 11950.5, 2400, 3600, 1230, 0, 600, 2030.75, 0, 11950.5)");
    put(cn, "INSERT INTO Solvanta.tbMedDoctors (IDNum, DocCode, DocType, ActualPF, SolvantaPF, UserID) VALUES "
            "('2024001002', 'D002', 'S', 12000, 12000, 'ADMIN'), ('2024001002', 'D006', 'A', 4000, 3600, 'ADMIN')");
    put(cn, "INSERT INTO Solvanta.tbMedActualDoctor (IDNum, DoctorID, Actual, UserID) VALUES "
            "('2024001002', 'D002', 12000, 'ADMIN'), ('2024001002', 'D006', 4000, 'ADMIN')");
    put(cn, "INSERT INTO Solvanta.tbMedCM (IdNum, CMNumber, RoomBoard, Drug, Others, ORFee, EmployeeCode, DateCreated) "
            "VALUES ('2024001002', 'CM-24-0107', 0, 0, 0, 0, 'ADMIN', '2024-06-14 15:00:00')");
    put(cn, "INSERT INTO Solvanta.tbMedComputedLog (IDNum, UserID, Remarks, DateLogged) VALUES "
            "('2024001002', 'ADMIN', 'Computed!', '2024-06-14 15:00:00')");
    // A claim with a credit memo is saved as a late submission.
    put(cn, "INSERT INTO Solvanta.tbMedLateSubmission (IDNum, LateSubmission, UpdatedDate) "
            "VALUES ('2024001002', 1, '2024-06-14 15:00:00')");

    // The August patient was also confined in another hospital this year.
    put(cn, "INSERT INTO Solvanta.tbPHICOtherHospital (MemberNumber, OrderNum, ConfinementPeriod, HospitalName, "
            "RoomAndBoard, "
            "Drugs, Others, ORFee) VALUES ('19-0201002', 1, '05/02/2024 - 05/06/2024', 'SAN PABLO DOCTORS HOSPITAL', "
            "2000, 3500, 900, 0)");
}

} // namespace database::demo
