#include "database/demo/demo.h"

#include "platform/db/connection.h"

namespace database::demo {

namespace outpatient_computation_demo {

void put(db::Connection &cn, const char *sql, const QVariantList &args = {})
{
    cn.Execute(QString::fromUtf8(sql), args);
}

QString txt(const char *text)
{
    return QString::fromUtf8(text);
}

struct Visit
{
    const char *idNum;
    const char *hospNum;
    const char *registered;
    const char *billingClosed; // "" while billing has not closed the bill
    const char *invoice;       // "" not endorsed
};

struct BillLine
{
    const char *item, *revenue;
    double amount;
};

} // namespace outpatient_computation_demo

// Demonstration rows of the out-patient case-rate computation: visits of their own (2024010001B to
// 2024010005B, patients 210001 to 210003) after the case-rate dates, with drugs, X-ray/laboratory and
// O.R. lines, a surgeon and an anaesthetist, the visit's RVS code; one patient with two computed visits
// and a third within 90 days; one stored computation; one endorsed visit.
void fillOutPatientComputation(db::Connection &cn)
{
    using namespace outpatient_computation_demo;
    const char *people[][6] = {{"210001", "SANTIAGO", "FELIPE", "R", "M", "1971-02-14 00:00:00"},
                               {"210002", "BAUTISTA", "CORAZON", "M", "F", "1964-08-21 00:00:00"},
                               {"210003", "AQUINO", "TERESITA", "G", "F", "1982-12-03 00:00:00"}};
    for (const auto &p : people)
        put(cn,
            "INSERT INTO Patient_Data.tbMaster (HospNum, LastName, FirstName, MiddleName, Sex, BirthDate, HouseStreet, "
            "Barangay, ZipCode, SSSGSIS) VALUES (?, ?, ?, ?, ?, ?, 'M. PAULINO ST.', 'SAN JOSE', '4000', ?)",
            {txt(p[0]), txt(p[1]), txt(p[2]), txt(p[3]), txt(p[4]), txt(p[5]), QStringLiteral("33-0") + txt(p[0])});

    const Visit visits[] = {
        // a day-surgery visit not computed yet; billing has not closed its bill
        {"2024010001B", "210001", "2024-06-05 08:30:00", "", ""},
        // the patient with two computed visits and a third one within 90 days, closed late by billing
        {"2024010002B", "210002", "2024-05-10 09:00:00", "2024-05-10 15:00:00", ""},
        {"2024010003B", "210002", "2024-07-01 10:00:00", "2024-07-01 16:00:00", ""},
        {"2024010004B", "210002", "2024-03-15 13:00:00", "2024-03-15 17:00:00", ""},
        // an account billing has endorsed and not released for adjustment
        {"2024010005B", "210003", "2024-06-20 07:45:00", "", "INV-2024010005B"},
    };
    const BillLine lines[] = {{"PH-CEFTR", "PH", 1850.5}, {"PH-IVF", "PH", 420},    {"LB-CBC", "LB", 350},
                              {"XR-CHEST", "XR", 780},    {"OR-MINOR", "OR", 4200}, {"OR-SUPPL", "OR", 965.25}};
    for (const Visit &v : visits) {
        put(cn,
            "INSERT INTO Patient_Data.tbOutPatient (IDNum, HospNum, AccountNum, AdmDate, DcrDate, InvoiceNumber, "
            "isAdjust, BillingDate) VALUES (?, ?, ?, ?, ?, ?, 0, ?)",
            {txt(v.idNum), txt(v.hospNum), QStringLiteral("OPD-") + txt(v.idNum).mid(6, 4), txt(v.registered),
             txt(v.registered), *v.invoice ? QVariant(txt(v.invoice)) : QVariant(),
             *v.billingClosed ? QVariant(txt(v.billingClosed)) : QVariant()});
        put(cn, "INSERT INTO Patient_Data.tbOutPatientHistory (IDNum, Findings, DiagnosisID1) VALUES (?, ?, ?)",
            {txt(v.idNum), QStringLiteral("INGUINAL HERNIA, RIGHT"), QStringLiteral("K40.9")});
        // the claim record as the entry screen leaves it: the patient is the member, case "O", membership
        // type 1, the procedure's RVS code; the age follows from the birth date (settled with the records)
        put(cn,
            "INSERT INTO Solvanta.tbMedPatient (IDNum, HospNum, LastName, FirstName, MiddleName, Street, Barangay, "
            "ZipCode, Age, Sex, Relationship, PatientCondition, CaseType, PTB, AdmDate, DcrDate, MemberNumber, "
            "MemberType, RVS, AdmittingDiagnosis, EncoderID, DateEncoded, isFiled) "
            "SELECT v.IDNum, v.HospNum, m.LastName, m.FirstName, m.MiddleName, m.HouseStreet, m.Barangay, m.ZipCode, "
            "'', m.Sex, '', 'D', 'O', 0, v.AdmDate, v.DcrDate, m.SSSGSIS, '1', '44950', 'INGUINAL HERNIA', "
            "'CLERK', v.AdmDate, 0 FROM Patient_Data.tbOutPatient v JOIN Patient_Data.tbMaster m "
            "ON m.HospNum = v.HospNum WHERE v.IDNum = ?",
            {txt(v.idNum)});
        int ref = 0;
        for (const BillLine &l : lines)
            put(cn,
                "INSERT INTO Billing.tbBillOPDailyOut (RefNum, IDNum, ItemID, RevenueID, TransDate, Amount) "
                "VALUES (?, ?, ?, ?, ?, ?)",
                {QStringLiteral("OC-%1-%2").arg(txt(v.idNum).mid(6, 4)).arg(++ref), txt(v.idNum), txt(l.item),
                 txt(l.revenue), txt(v.registered), l.amount});
        // the claimable charges per category as the charge work table holds them for both clerks
        const double claimable[][2] = {{2, 2270.5}, {3, 1130}, {4, 5165.25}};
        for (const char *user : {"CLERK", "ADMIN"})
            for (const auto &c : claimable)
                put(cn,
                    "INSERT INTO Solvanta.tbMedTempActual (UserID, IDNum, Category, ActualAmount, MedAmount) "
                    "VALUES (?, ?, ?, ?, ?)",
                    {txt(user), txt(v.idNum), QString::number(int(c[0])), c[1], c[1]});
        // the surgeon and the anaesthetist of the visit with their actual fees
        put(cn,
            "INSERT INTO Solvanta.tbMedDoctors (IDNum, DocCode, DocType, ActualPF, SolvantaPF, UserID) VALUES "
            "(?, 'D002', 'S', 6000, 0, 'CLERK'), (?, 'D006', 'A', 1500, 0, 'CLERK')",
            {txt(v.idNum), txt(v.idNum)});
    }

    // Computations stored by ADMIN for the patient's two earlier visits; the May one under case "I",
    // which its claim carries too.
    put(cn,
        "INSERT INTO Solvanta.tbMedActual (IDNum, HospNum, UserID, DateComputed, PackageID, PackageIDSecondary, isPTB, "
        "CaseType, RVS, RUV, FilingCode, PatientKind, ActualRoomBoard, ActualDrug, ActualOthers, ActualOR, "
        "MedRoomBoard, MedDrug, MedOthers, MedOR, PatientRoomBoard, PatientDrug, PatientOthers, PatientOR) VALUES "
        "('2024010002B', '210002', 'ADMIN', '2024-05-10 16:00:00', '1', '1', 'Y', 'I', '44950', 60, 1, 2, "
        "0, 2270.5, 1130, 5165.25, 0, 2270.5, 1130, 3600, 0, 0, 0, 1565.25), "
        "('2024010004B', '210002', 'ADMIN', '2024-03-15 18:00:00', '1', '1', 'Y', 'O', '44950', 60, 1, 2, "
        "0, 2270.5, 1130, 5165.25, 0, 2000, 1130, 3600, 0, 270.5, 0, 1565.25)");
    // The surgeon's share is the RVS fee (60 units at 40.00 a unit), the anaesthetist's 30 % of it.
    put(cn, "UPDATE Solvanta.tbMedDoctors SET SolvantaPF = CASE DocType WHEN 'S' THEN 2400 ELSE 720 END, "
            "UserID = 'ADMIN' WHERE IDNum IN ('2024010002B', '2024010004B')");
    put(cn, "UPDATE Solvanta.tbMedPatient SET CaseType = 'I' WHERE IDNum = '2024010002B'");
    put(cn, "INSERT INTO Solvanta.tbMedComputedLog (IDNum, UserID, Remarks, DateLogged) VALUES "
            "('2024010002B', 'ADMIN', 'Computed!', '2024-05-10 16:00:00'), "
            "('2024010004B', 'ADMIN', 'Computed!', '2024-03-15 18:00:00')");
}

} // namespace database::demo
