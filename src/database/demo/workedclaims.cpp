// One worked claim of every kind, each with its whole bill and no computation saved yet: the
// clerk computes it, enters it, prints Claim Form 2, transmits it and posts the insurer's payment.
// Billing has posted the hospital's claim on the insurer ("SS") and left the bill's closing date
// open (no late-submission warning when the clerk computes), so the payment screens show the claim. The figures each
// claim must come to are worked out beside it from the benefit rules and the demo's own schedule and case-rate rows:
//
//   schedule of 1 January 2010, membership type 1 (reference demo, 110 % of 2009):
//     case A ("O"): room and board 330.00 a day, drugs 2,970.00, X-ray/lab/others 1,650.00;
//     O.R. band 1 (relative value 0 to 30) 1,320.00
//   earliest rates, every membership type (claims demo): case A room and board 300.00 a day,
//     drugs 2,700.00, X-ray/lab/others 1,600.00; O.R. list item 1 of type 1: 1,200.00
//   case rates (claims and reference demos): hospital part = amount - professional fee, split
//     over the categories as the package row gives it
//     "4" NORMAL SPONTANEOUS DELIVERY 6,500.00 - 1,950.00 = 4,550.00: 1,500 / 1,500 / 550 / 1,000
//     "5" APPENDECTOMY 24,000.00 - 7,200.00 = 16,800.00: 3,000 / 5,000 / 2,800 / 6,000
//     "7" CATARACT SURGERY 16,000.00 - 5,600.00 = 10,400.00 (seventh entry of the case-rate list)
//
// Each insurer share is the lesser of its ceiling and the claimable amount (the bill of the
// category, nothing slashed); each patient share is the bill less the insurer share.
#include "database/demo/demo.h"

#include "platform/db/connection.h"

#include <QDateTime>

namespace database::demo {

namespace worked_demo {

QString t(const char *s)
{
    return QString::fromUtf8(s);
}

QVariant when(const char *iso)
{
    return QDateTime::fromString(t(iso), Qt::ISODate);
}

void exec(db::Connection &cn, const char *sql, const QVariantList &values = {})
{
    cn.Execute(t(sql), values);
}

struct Person
{
    const char *hospNum, *last, *first, *middle, *sex, *birth, *member;
};

// The patients, each the member of the claim (relationship Self).
const Person people[] = {
    {"230001", "DELA CRUZ", "ROBERTO", "MANALO", "M", "1979-05-20T00:00:00", "0323000101"},
    {"230002", "SORIANO", "LETICIA", "BAUTISTA", "F", "1956-10-03T00:00:00", "0323000102"},
    {"230003", "PASCUAL", "RENATO", "OCAMPO", "M", "1962-07-14T00:00:00", "0323000103"},
    {"230004", "NAVARRO", "GLORIA", "TAN", "F", "1984-03-02T00:00:00", "0323000104"},
    {"230005", "BELTRAN", "ALFREDO", "CRUZ", "M", "1951-12-08T00:00:00", "0323000105"},
    {"230006", "GALVEZ", "PRISCILLA", "REYES", "F", "1973-09-25T00:00:00", "0323000106"},
    {"230007", "MORALES", "JOANNA", "DIAZ", "F", "1994-04-11T00:00:00", "0323000107"},
};

struct Stay
{
    const char *idNum, *hospNum, *adm, *dcr, *doctor, *admDx, *finalDx;
};

struct Line
{
    const char *idNum, *item, *revenue;
    double amount;
};

// In-patient admissions (numbers of digits only) and out-patient visits (ending in "B").
const Stay stays[] = {
    // In-patient case rate (case-rate screens: admitted after the benefit packages of 1 January 2013).
    // Bill: room and board 7,500.00; drugs 5,800.50 + 4,000.00 = 9,800.50; X-ray/lab/others
    // 2,450.00 + 780.00 = 3,230.00; O.R. 18,000.00 + 2,150.50 = 20,150.50; total 40,681.00.
    // First case rate "5" APPENDECTOMY: insurer 3,000.00 / 5,000.00 / 2,800.00 / 6,000.00 = 16,800.00;
    // patient 4,500.00 / 4,800.50 / 430.00 / 14,150.50 = 23,881.00; 16,800.00 + 23,881.00 = 40,681.00.
    // Before a case rate is chosen, case A on the 2010 schedule for 5 days gives the insurer
    // 1,650.00 / 2,970.00 / 1,650.00 / 1,320.00 = 7,590.00 (every ceiling below its bill).
    {"2026040001", "230001", "2026-11-23T08:00:00", "2026-11-28T10:00:00", "D002", "ACUTE APPENDICITIS",
     "ACUTE APPENDICITIS (K35.8)"},
    // Out-patient case rate (day surgery). Bill: drugs 2,650.00 + 1,350.00 = 4,000.00; X-ray/lab/others
    // 1,800.00 + 1,200.00 = 3,000.00; O.R. 11,500.00 + 1,500.00 = 13,000.00; total 20,000.00.
    // First case rate "7" CATARACT SURGERY: its hospital part 10,400.00 is not above the bill of
    // 20,000.00, so it is spread by the bill's shares 4,000/20,000 = 0.20, 3,000/20,000 = 0.15 and
    // 13,000/20,000 = 0.65 (exact at two decimals): insurer 2,080.00 / 1,560.00 / 6,760.00 = 10,400.00;
    // patient 1,920.00 / 1,440.00 / 6,240.00 = 9,600.00; 10,400.00 + 9,600.00 = 20,000.00.
    {"2026040002B", "230002", "2026-12-01T07:30:00", "2026-12-01T15:00:00", "D002", "SENILE CATARACT, LEFT EYE",
     "H25.9"},
    // Dated in-patient (admitted between 5 April 2009 and the case rates of 1 September 2011), 5 days.
    // Bill: room and board 4,000.00; drugs 3,850.50; X-ray/lab/others 980.00 + 560.00 = 1,540.00;
    // O.R. 6,500.00; total 15,890.50. Case A, 2010 schedule: room and board 5 x 330.00 = 1,650.00;
    // drugs 2,970.00; X-ray/lab/others 1,540.00 (its bill, below the 1,650.00 ceiling); O.R. band 1
    // 1,320.00 (no relative value): insurer 7,480.00; patient 2,350.00 / 880.50 / 0.00 / 5,180.00 =
    // 8,410.50; 7,480.00 + 8,410.50 = 15,890.50.
    {"2010040003", "230003", "2010-06-14T08:00:00", "2010-06-19T11:00:00", "D001", "DENGUE FEVER",
     "DENGUE FEVER WITHOUT WARNING SIGNS (A90)"},
    // Dated out-patient. Bill: drugs 2,450.75; X-ray/lab/others 1,200.00 + 650.00 = 1,850.00; no O.R.;
    // total 4,300.75. Case A, 2010 schedule: drugs 2,450.75 (its bill, below 2,970.00); X-ray/lab/others
    // 1,650.00; O.R. none: insurer 4,100.75; patient 0.00 / 200.00 / 0.00 = 200.00;
    // 4,100.75 + 200.00 = 4,300.75.
    {"2010040004B", "230004", "2010-08-16T09:00:00", "2010-08-16T13:00:00", "D003", "URINARY TRACT INFECTION", "N39.0"},
    // Earliest in-patient (admitted before 5 April 2009), 4 days. Bill: room and board 3,200.00; drugs
    // 2,450.75; X-ray/lab/others 980.00 + 560.00 = 1,540.00; O.R. 3,800.00 + 950.50 = 4,750.50; total
    // 11,941.25. Case A: room and board 4 x 300.00 = 1,200.00; drugs 2,450.75 (below 2,700.00);
    // X-ray/lab/others 1,540.00 (below 1,600.00); O.R. list item 1 1,200.00: insurer 6,390.75;
    // patient 2,000.00 / 0.00 / 0.00 / 3,550.50 = 5,550.50; 6,390.75 + 5,550.50 = 11,941.25.
    {"2009040005", "230005", "2009-02-16T08:00:00", "2009-02-20T10:00:00", "D002", "ACUTE CHOLECYSTITIS",
     "ACUTE CALCULOUS CHOLECYSTITIS (K80.0)"},
    // Earliest out-patient. Bill: drugs 1,640.75 + 380.00 = 2,020.75; X-ray/lab/others 320.00 + 950.00 =
    // 1,270.00; O.R. 3,800.00 + 612.50 = 4,412.50; total 7,703.25. Case A: drugs 2,020.75 (below
    // 2,700.00); X-ray/lab/others 1,270.00 (below 1,600.00); O.R. list item 1 1,200.00: insurer 4,490.75;
    // patient 0.00 / 0.00 / 3,212.50 = 3,212.50; 4,490.75 + 3,212.50 = 7,703.25.
    {"2009040006B", "230006", "2009-03-09T09:00:00", "2009-03-09T14:00:00", "D002", "LACERATED WOUND, LEFT FOREARM",
     "S51.8"},
};

const Line lines[] = {
    {"2026040001", "RB01", "RB", 7500.00},  {"2026040001", "PH01", "PH", 5800.50},
    {"2026040001", "PH02", "PH", 4000.00},  {"2026040001", "LB01", "LB", 2450.00},
    {"2026040001", "XR01", "XR", 780.00},   {"2026040001", "OR01", "OR", 18000.00},
    {"2026040001", "OR02", "OR", 2150.50},  {"2026040002B", "PH01", "PH", 2650.00},
    {"2026040002B", "PH02", "PH", 1350.00}, {"2026040002B", "LB01", "LB", 1800.00},
    {"2026040002B", "XR01", "XR", 1200.00}, {"2026040002B", "OR01", "OR", 11500.00},
    {"2026040002B", "OR02", "OR", 1500.00}, {"2010040003", "RB01", "RB", 4000.00},
    {"2010040003", "PH01", "PH", 3850.50},  {"2010040003", "LB01", "LB", 980.00},
    {"2010040003", "XR01", "XR", 560.00},   {"2010040003", "OR01", "OR", 6500.00},
    {"2010040004B", "PH01", "PH", 2450.75}, {"2010040004B", "LB02", "LB", 1200.00},
    {"2010040004B", "XR01", "XR", 650.00},  {"2009040005", "RB01", "RB", 3200.00},
    {"2009040005", "PH01", "PH", 2450.75},  {"2009040005", "LB01", "LB", 980.00},
    {"2009040005", "XR01", "XR", 560.00},   {"2009040005", "OR01", "OR", 3800.00},
    {"2009040005", "OR02", "OR", 950.50},   {"2009040006B", "PH01", "PH", 1640.75},
    {"2009040006B", "PH02", "PH", 380.00},  {"2009040006B", "LB01", "LB", 320.00},
    {"2009040006B", "XR01", "XR", 950.00},  {"2009040006B", "OR01", "OR", 3800.00},
    {"2009040006B", "OR02", "OR", 612.50},
};

// The hospital's claim on the insurer that billing posted when it closed each bill: the insurer
// share worked out above (the case rate's for the case-rate kinds, case A's for the others).
const std::pair<const char *, double> hospitalClaims[] = {
    {"2026040001", 16800.00}, {"2026040002B", 10400.00}, {"2010040003", 7480.00},
    {"2010040004B", 4100.75}, {"2009040005", 6390.75},   {"2009040006B", 4490.75},
};

bool isVisit(const char *idNum)
{
    return t(idNum).endsWith(QLatin1Char('B'));
}

void patients(db::Connection &cn)
{
    for (const Person &p : people) {
        exec(cn,
             "INSERT INTO Patient_Data.tbMaster (HospNum, LastName, FirstName, MiddleName, Sex, BirthDate, "
             "HouseStreet, Barangay, ZipCode, SSSGSIS) VALUES (?, ?, ?, ?, ?, ?, '18 MABINI ST.', 'SAN ROQUE', "
             "'4000', ?)",
             {t(p.hospNum), t(p.last), t(p.first), t(p.middle), t(p.sex), when(p.birth), t(p.member)});
        exec(cn,
             "INSERT INTO Solvanta.tbMedMember (MemberNumber, MemberType, LastName, FirstName, MiddleName, Street, "
             "Barangay, ZipCode, BirthDate, EmployerNum) VALUES (?, '1', ?, ?, ?, '18 MABINI ST.', 'SAN ROQUE', "
             "'4000', ?, 'E002')",
             {t(p.member), t(p.last), t(p.first), t(p.middle), when(p.birth)});
        exec(cn,
             "INSERT INTO Solvanta.tbMedEClaimsMember (MemberNumber, LastName, FirstName, isActive) "
             "VALUES (?, ?, ?, 1)",
             {t(p.member), t(p.last), t(p.first)});
    }
}

void confinements(db::Connection &cn)
{
    for (const Stay &s : stays) {
        const QString account = QStringLiteral("W-") + t(s.idNum).right(5);
        if (isVisit(s.idNum)) {
            exec(cn,
                 "INSERT INTO Patient_Data.tbOutPatient (IDNum, HospNum, AccountNum, AdmDate, DcrDate, isAdjust) "
                 "VALUES (?, ?, ?, ?, ?, 0)",
                 {t(s.idNum), t(s.hospNum), account, when(s.adm), when(s.dcr)});
            exec(cn, "INSERT INTO Patient_Data.tbOutPatientHistory (IDNum, Findings, DiagnosisID1) VALUES (?, ?, ?)",
                 {t(s.idNum), t(s.admDx), t(s.finalDx)});
        } else {
            exec(cn,
                 "INSERT INTO Patient_Data.tbPatient (IDNum, HospNum, AccountNum, AdmDate, DcrDate, RoomID, "
                 "AttendingDr1, PatientCondition, isAdjust) VALUES (?, ?, ?, ?, ?, '204', ?, '1', 0)",
                 {t(s.idNum), t(s.hospNum), account, when(s.adm), when(s.dcr), t(s.doctor)});
            exec(cn, "INSERT INTO Patient_Data.tbPatientHistory (IDNum, AdmDiagnosis, FinalDiagnosis) VALUES (?, ?, ?)",
                 {t(s.idNum), t(s.admDx), t(s.finalDx)});
        }
    }
    // Bill lines are dated on the day of admission or visit.
    int ref = 0;
    for (const Line &l : lines) {
        QVariant day;
        for (const Stay &s : stays)
            if (t(s.idNum) == t(l.idNum))
                day = when(s.adm);
        exec(cn,
             isVisit(l.idNum) ? "INSERT INTO Billing.tbBillOPDailyOut (RefNum, IDNum, ItemID, RevenueID, TransDate, "
                                "Amount) VALUES (?, ?, ?, ?, ?, ?)"
                              : "INSERT INTO Billing.tbBillDailyBill (RefNum, IDNum, ItemID, RevenueID, TransDate, "
                                "Amount) VALUES (?, ?, ?, ?, ?, ?)",
             {QStringLiteral("WK-%1").arg(++ref, 3, 10, QLatin1Char('0')), t(l.idNum), t(l.item), t(l.revenue), day,
              l.amount});
    }
    for (const auto &[idNum, amount] : hospitalClaims) {
        QVariant day;
        for (const Stay &s : stays)
            if (t(s.idNum) == t(idNum))
                day = when(s.dcr);
        exec(cn,
             isVisit(idNum) ? "INSERT INTO Billing.tbBillOPDailyOut (RefNum, IDNum, ItemID, RevenueID, TransDate, "
                              "Amount) VALUES (?, ?, 'SS01', 'SS', ?, ?)"
                            : "INSERT INTO Billing.tbBillDailyBill (RefNum, IDNum, ItemID, RevenueID, TransDate, "
                              "Amount) VALUES (?, ?, 'SS01', 'SS', ?, ?)",
             {QStringLiteral("SS-") + t(idNum).right(5), t(idNum), day, amount});
    }
}

// Direct filing: a normal delivery in another hospital that the member files herself, saved with
// the charges of her official receipts and no computation. Actual charges: room and board 4,500.00;
// drugs 3,200.00; X-ray/lab/others 1,250.00; O.R. (delivery room) 8,000.00; outside 0.00; total
// 16,950.00. Hospital claim under case rate "4" NORMAL SPONTANEOUS DELIVERY: 1,500.00 / 1,500.00 /
// 550.00 / 1,000.00 / 0.00 = 4,550.00; patient claim 3,000.00 / 1,700.00 / 700.00 / 7,000.00 /
// 0.00 = 12,400.00; 4,550.00 + 12,400.00 = 16,950.00. The payment screens take a direct filing's
// hospital claim from its actual charges: 16,950.00.
void directFiling(db::Connection &cn)
{
    const QString idNum = QStringLiteral("2026040007D");
    // Age 32: born 11 April 1994, admitted 2 November 2026.
    exec(cn,
         "INSERT INTO Solvanta.tbMedPatient (IDNum, HospNum, LastName, FirstName, MiddleName, Street, Barangay, "
         "ZipCode, Age, Sex, Relationship, PatientCondition, CaseType, PTB, AdmDate, DcrDate, ClaimDate, "
         "MemberNumber, MemberType, MemberLastName, MemberFirstName, MemberMiddleName, MemberStreet, "
         "MemberBarangay, MemberZipCode, MemberBirthDate, EmployerNum, AdmittingDiagnosis, EncoderID, DateEncoded, "
         "isFiled, FirstICDRVS, PatientDays) VALUES (?, '230007', 'MORALES', 'JOANNA', 'DIAZ', '18 MABINI ST.', "
         "'SAN ROQUE', '4000', '32', 'F', '', 'D', 'O', 0, ?, ?, ?, '0323000107', '1', 'MORALES', 'JOANNA', 'DIAZ', "
         "'18 MABINI ST.', 'SAN ROQUE', '4000', ?, 'E002', 'PREGNANCY UTERINE, 39 WEEKS AOG, IN LABOR', 'CLERK', ?, "
         "0, 'O80', 3)",
         {idNum, when("2026-11-02T21:00:00"), when("2026-11-05T10:00:00"), dayOf("2026-11-05T10:00:00"),
          when("1994-04-11T00:00:00"), when("2026-11-09T09:00:00")});
    exec(cn, "INSERT INTO Solvanta.tbMedRelationship (IDNum, MemberNumber, Relationship) VALUES (?, '0323000107', '')",
         {idNum});
    exec(cn,
         "INSERT INTO Solvanta.tbMedDiagnosis (IDNum, DiagID, Diagnosis, ICDCode) VALUES "
         "(?, 1, 'SINGLE SPONTANEOUS DELIVERY', 'O80')",
         {idNum});
    exec(cn,
         "INSERT INTO Solvanta.tbMedClaimDoctors (IDNum, DocType, LineNo, DocCode, DoctorName, Services, "
         "DatePerformed, ActualPF, SolvantaPF, PatientPF) VALUES (?, 'P', 1, 'D004', 'ESTRADA, GLORIA M.', "
         "'NORMAL SPONTANEOUS DELIVERY', ?, 6000, 1950, 4050)",
         {idNum, dayOf("2026-11-03T04:30:00")});
    exec(cn,
         "INSERT INTO Solvanta.tbMedClaim (IDNum, ActualRoomBoard, ActualDrug, ActualOthers, ActualOR, "
         "ActualOutside, HospitalRoomBoard, HospitalDrug, HospitalOthers, HospitalOR, HospitalOutside, "
         "PatientRoomBoard, PatientDrug, PatientOthers, PatientOR, PatientOutside) "
         "VALUES (?, 4500, 3200, 1250, 8000, 0, 1500, 1500, 550, 1000, 0, 3000, 1700, 700, 7000, 0)",
         {idNum});
}

} // namespace worked_demo

// Demonstration rows of the worked claims, one of each kind (2026040001 to 2026040007D, patients
// 230001 to 230007).
void fillWorkedClaims(db::Connection &cn)
{
    worked_demo::patients(cn);
    worked_demo::confinements(cn);
    worked_demo::directFiling(cn);
}

} // namespace database::demo
