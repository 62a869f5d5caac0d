/*
 * Extends the demo claims of claims.cpp with what claim-form assembly and printing read: rooms,
 * case-rate details, doctors in further roles, a fourth claim and more bill lines. fillClaimForm
 * runs the steps, which send their SQL through exec with texts and dates converted by t, when and
 * dayOf. Several steps are UPDATEs on rows that fillClaims inserts, so fillClaims has to run
 * first; otherwise they match nothing and raise no error. doctorTexts closes the run by copying
 * member and doctor data into the claims of both files.
 */
#include "database/demo/demo.h"

#include "platform/db/connection.h"

#include <QDateTime>

namespace database::demo {

namespace claimform_demo {

// Values are bound by position, so args must follow the order of the question marks in sql.
// Statements without placeholders use the empty default.
void exec(db::Connection &cn, const char *sql, const QVariantList &args = {})
{
    cn.Execute(QString::fromUtf8(sql), args);
}

QString t(const char *text)
{
    return QString::fromUtf8(text);
}

// Keeps the time of day, unlike dayOf, which cuts it off. Text that is not an ISO date gives a
// QVariant holding an invalid QDateTime, not an error.
QVariant when(const char *iso)
{
    return QDateTime::fromString(QString::fromLatin1(iso), Qt::ISODate);
}

// The rooms of the demo admissions and their classes.
void rooms(db::Connection &cn)
{
    // The nine RoomIDs are those of the nine admissions in claims.cpp, one each, so an admission
    // moved to a new room there needs a row here. Admission 2011000202, for instance, lies in room
    // 110.
    const char *rooms[][3] = {{"201", "WARD 2 BED 1", "WARD"},
                              {"202", "WARD 2 BED 2", "WARD"},
                              {"204", "SEMI-PRIVATE 204", "SEMI-PRIVATE"},
                              {"206", "PRIVATE 206", "PRIVATE"},
                              {"208", "WARD 2 BED 8", "WARD"},
                              {"210", "PRIVATE 210", "PRIVATE"},
                              {"301", "SUITE 301", "SUITE"},
                              {"305", "PRIVATE 305", "PRIVATE"},
                              {"110", "ICU 110", "ICU"}};
    for (const auto &r : rooms)
        exec(cn, "INSERT INTO Build_File.tbcoRoom (RoomID, Description, RoomClass) VALUES (?, ?, ?)",
             {t(r[0]), t(r[1]), t(r[2])});
}

// The doctors of every role of one claim, with the surgeon's performed date.
void doctors(db::Connection &cn, const char *idNum, const char *date)
{
    const struct
    {
        const char *role;
        int line;
        const char *code, *name, *services;
        double actual, insurer, patient;
    } rows[] = {
        {"S", 1, "D002", "SALVADOR, MIGUEL C.", "APPENDECTOMY", 20000, 7200, 12800},
        {"A", 1, "D006", "MARCOS, ISABEL R.", "GENERAL ANESTHESIA", 8000, 3000, 5000},
        {"C", 1, "D007", "OSMENA, SERGIO P.", "PRE-OPERATIVE CARDIAC CLEARANCE", 2500, 1000, 1500},
    };
    for (const auto &r : rows) {
        exec(cn,
             "INSERT INTO Solvanta.tbMedClaimDoctors (IDNum, DocType, LineNo, DocCode, DoctorName, Services, "
             "DatePerformed, ActualPF, SolvantaPF, PatientPF) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
             {t(idNum), t(r.role), r.line, t(r.code), t(r.name), t(r.services), dayOf(date), r.actual, r.insurer,
              r.patient});
        // The fee is stored a second time here, without line, name or patient share, so a changed
        // amount in rows reaches both tables.
        exec(cn,
             "INSERT INTO Solvanta.tbMedDoctors (IDNum, DocCode, DocType, ActualPF, SolvantaPF, UserID) "
             "VALUES (?, ?, ?, ?, ?, 'CLERK')",
             {t(idNum), t(r.code), t(r.role), r.actual, r.insurer});
    }
}

// The case-rate claim: confinement details, diagnosis lines with their operations and both
// case-rate codes (the case-rate entry's demo later saves the claim's own details over them).
void caseRateClaim(db::Connection &cn)
{
    // The codes are those of package 5 in claims.cpp, which has K35.8 as its ICD code and 44950 as
    // its RVS code.
    exec(cn, "UPDATE Solvanta.tbMedPatient SET FirstICDRVS = 'K35.8', SecondICDRVS = '44950', RVS = '44950', "
             "IllnessCode = 'K35', TrackingNumber = 'EC2024000302A' WHERE IDNum = '2024000302'");
    exec(cn, "UPDATE Solvanta.tbMedActual SET CountPrinting = 2 WHERE IDNum = '2024000302'");
    // savedClaims gave this claim a single diagnosis with DiagID 1, so the update finds it and the
    // next insert can take DiagID 2.
    exec(cn,
         "UPDATE Solvanta.tbMedDiagnosis SET Laterality = 'R', RelatedOperation = 'APPENDECTOMY', "
         "RVSCode = '44950', DateOfOperation = ? WHERE IDNum = '2024000302' AND DiagID = 1",
         {when("2024-02-06T08:00:00")});
    exec(cn,
         "INSERT INTO Solvanta.tbMedDiagnosis (IDNum, DiagID, Diagnosis, ICDCode, Laterality, RelatedOperation, "
         "DateOfOperation, RVSCode) VALUES ('2024000302', 2, 'LOCALIZED PERITONITIS', 'K35.3', 'B', "
         "'PERITONEAL LAVAGE', ?, '49000')",
         {when("2024-02-06T08:00:00")});
    // Its doctors of every role come with the case-rate entry's demo claim.
    exec(cn,
         "INSERT INTO Solvanta.tbMedConfinementInfo (IDNum, isPatientReferred, NameOfReferralHCI, ReferralAddress, "
         "ReferralReason, PatientDisposition, AccomodationType, isHemoProcedure, isPDProcedure, isRLINACProcedure, "
         "isRCOBALTProcedure, isBTProcedure, isBrachyProcedure, isChemoProcedure, isSDProcedure, "
         "HemoProcedureDates, PDProcedureDates, RLINACProcedureDates, RCOBALTProcedureDates, BTProcedureDates, "
         "BrachyProcedureDates, ChemoProcedureDates, SDProcedureDates, ZBPCode, ABPackageDayZero, "
         "ABPackageDayThree, ABPackageDaySeven, ABPackageRIG, ABPackageOthers, MCPPackageFirst, MCPPackageSecond, "
         "MCPPackageThird, MCPPackageFourth, ENewbornCareIDON, ENewbornCareEStSC, ENewbornCareTCC, ENewbornCareEP, "
         "ENewbornCareWotN, ENewbornCareVkA, ENewbornCareBCGV, ENewbornCareNsoMBfEBFI, ENewbornCareHepaB, "
         "TBDotsPackge, NewbornCarePackge, LaboratoryNumber) VALUES ('2024000302', 1, 'SAN PABLO DISTRICT "
         "HOSPITAL', 'BRGY. SAN ROQUE, SAN PABLO CITY, LAGUNA 4000', 'NEEDS SURGICAL MANAGEMENT', 'R', 'P', 0, 0, "
         "0, 0, 1, 0, 0, 0, '', '', '', '', '02-07-2024', '', '', '', '', ?, ?, ?, ?, ?, ?, ?, ?, ?, '0', '0', "
         "'0', '0', '0', '0', '0', '0', '0', '', '', '')",
         {when("1900-01-01T00:00:00"), when("1900-01-01T00:00:00"), when("1900-01-01T00:00:00"),
          when("1900-01-01T00:00:00"), when("1900-01-01T00:00:00"), when("1900-01-01T00:00:00"),
          when("1900-01-01T00:00:00"), when("1900-01-01T00:00:00"), when("1900-01-01T00:00:00")});
}

// The forms-period claim: a tracking number, a surgeon, an anaesthetist and a cardiologist,
// and a list of out-patient service dates.
void formsClaim(db::Connection &cn)
{
    exec(cn, "UPDATE Solvanta.tbMedPatient SET TrackingNumber = '0010245318', RVS = '', IllnessCode = 'A91' "
             "WHERE IDNum = '2010000201'");
    // savedClaims leaves CountPrinting out of its insert, so the count is set afterwards.
    exec(cn, "UPDATE Solvanta.tbMedActual SET CountPrinting = 1 WHERE IDNum = '2010000201'");
    doctors(cn, "2010000201", "2010-05-04T10:00:00");
    const char *dates[] = {"2010-05-10T09:00:00", "2010-05-17T09:00:00", "2010-05-24T09:00:00"};
    // Raised before it is bound, so the three dates get OrderNum 1, 2 and 3 in list order.
    int order = 0;
    for (const char *d : dates)
        exec(cn,
             "INSERT INTO Solvanta.tbMedicOutDischarges (IDNum, DocID, OrderNum, DateDischarges, GroupNum) "
             "VALUES ('2010000201', 'D003', ?, ?, 1)",
             {++order, when(d)});
}

// A filed package-4 claim (normal delivery), never printed.
void deliveryClaim(db::Connection &cn)
{
    // The admission and its bill lines come from claims.cpp, but savedClaims has no claim for it,
    // so each claim row is inserted here. The member's name and address columns are left out;
    // doctorTexts fills them through MemberNumber.
    exec(cn,
         "INSERT INTO Solvanta.tbMedPatient (IDNum, HospNum, LastName, FirstName, MiddleName, Street, Barangay, "
         "ZipCode, Age, Sex, Relationship, PatientCondition, CaseType, PTB, AdmDate, DcrDate, ClaimDate, "
         "MemberNumber, MemberType, AdmittingDiagnosis, EncoderID, DateEncoded, isFiled, FirstICDRVS) VALUES "
         "('2024000301', '100006', 'VILLANUEVA', 'CARMELA', 'REYES', '12 RIZAL ST.', "
         "'SAN JOSE', '4000', '28', 'F', 'S', 'D', 'O', 0, ?, ?, ?, '0356789012', '1', 'G1P0 PREGNANCY UTERINE', "
         "'CLERK', ?, 1, 'O80')",
         {when("2024-01-15T10:00:00"), when("2024-01-18T13:00:00"), dayOf("2024-01-18T13:00:00"),
          when("2024-01-18T13:00:00")});
    exec(cn, "INSERT INTO Solvanta.tbMedDiagnosis (IDNum, DiagID, Diagnosis, ICDCode) VALUES ('2024000301', 1, "
             "'NORMAL SPONTANEOUS DELIVERY', 'O80')");
    // Each actual amount is the hospital share plus the patient share: 4500 = 2000 + 2500, 3200 =
    // 1800 + 1400, 8000 = 2700 + 5300. The actual amounts repeat the admission's bill lines, and
    // the hospital shares add up to 6500, the amount of package 4. The tbMedActual row below
    // repeats the figures, so both must change together.
    exec(cn, "INSERT INTO Solvanta.tbMedClaim (IDNum, ActualRoomBoard, ActualDrug, ActualOthers, ActualOR, "
             "ActualOutside, HospitalRoomBoard, HospitalDrug, HospitalOthers, HospitalOR, HospitalOutside, "
             "PatientRoomBoard, PatientDrug, PatientOthers, PatientOR, PatientOutside) VALUES ('2024000301', 4500, "
             "3200, 0, 8000, 0, 2000, 1800, 0, 2700, 0, 2500, 1400, 0, 5300, 0)");
    exec(cn,
         "INSERT INTO Solvanta.tbMedActual (IDNum, HospNum, UserID, DateComputed, PackageID, PackageIDSecondary, "
         "isPTB, CaseType, RUV, CountPrinting, ActualRoomBoard, ActualDrug, ActualOthers, ActualOR, MedRoomBoard, "
         "MedDrug, MedOthers, MedOR, PatientRoomBoard, PatientDrug, PatientOthers, PatientOR) VALUES "
         "('2024000301', '100006', 'CLERK', ?, '4', '1', 'Y', 'O', 0, 0, 4500, 3200, 0, 8000, 2000, 1800, 0, "
         "2700, 2500, 1400, 0, 5300)",
         {when("2024-01-18T13:00:00")});
    // The fee splits as 6000 = 1950 + 4050, and 1950 is the PF of package 4.
    exec(cn,
         "INSERT INTO Solvanta.tbMedClaimDoctors (IDNum, DocType, LineNo, DocCode, DoctorName, Services, "
         "DatePerformed, ActualPF, SolvantaPF, PatientPF) VALUES ('2024000301', 'P', 1, 'D004', "
         "'ESTRADA, GLORIA M.', 'NORMAL SPONTANEOUS DELIVERY', ?, 6000, 1950, 4050)",
         {dayOf("2024-01-15T18:00:00")});
}

// Bill and stock-card lines for the dialysis, blood-bag and blood-component queries.
void billLines(db::Connection &cn)
{
    // The revenue codes of claims.cpp do not include KS, which the stock-card lines below use.
    exec(cn, "INSERT INTO Build_File.tbcoRevenueCode (RevenueID, ItemName, LGRP, LocationID) VALUES "
             "('KS', 'DIALYSIS KIT', '3', 'KS')");
    // The amount covers the whole line, not one unit: 3600 for 2 of BB01 is 1800 each.
    const struct
    {
        const char *item;
        double quantity, amount;
    } lines[] = {{"BB01", 2, 3600}, {"1938", 1, 1800}};
    for (const auto &l : lines)
        exec(cn,
             "INSERT INTO Billing.tbBillDailyBill (RefNum, IDNum, ItemID, RevenueID, TransDate, Quantity, Amount) "
             "VALUES ('LB-0303', '2024000303', ?, 'LB', ?, ?, ?)",
             {t(l.item), when("2024-02-06T12:00:00"), l.quantity, l.amount});
    // The two lines share RefNum and item, so only TransDate tells them apart.
    for (const char *d : {"2024-03-02T13:00:00", "2024-03-09T13:00:00"})
        exec(cn,
             "INSERT INTO Inventory.TBINVSTOCKCARD (IDNUM, TransDate, RefNum, LocationID, RevenueID, ItemID, "
             "Quantity) VALUES ('2024000402B', ?, 'KS-0402', '', 'KS', 'HD01', 1)",
             {when(d)});
}

} // namespace claimform_demo

// The doctor master's texts copied into the claims' doctor lines: accreditation and tax numbers.
void doctorTexts(db::Connection &cn)
{
    // The member block of the saved claims, as the entry screens copy it from the member record.
    claimform_demo::exec(cn, "UPDATE Solvanta.tbMedPatient SET "
                             "MemberLastName = (SELECT m.LastName FROM Solvanta.tbMedMember m WHERE m.MemberNumber = "
                             "tbMedPatient.MemberNumber), "
                             "MemberFirstName = (SELECT m.FirstName FROM Solvanta.tbMedMember m WHERE m.MemberNumber = "
                             "tbMedPatient.MemberNumber), "
                             "MemberMiddleName = (SELECT m.MiddleName FROM Solvanta.tbMedMember m WHERE m.MemberNumber "
                             "= tbMedPatient.MemberNumber), "
                             "MemberStreet = (SELECT m.Street FROM Solvanta.tbMedMember m WHERE m.MemberNumber = "
                             "tbMedPatient.MemberNumber), "
                             "MemberBarangay = (SELECT m.Barangay FROM Solvanta.tbMedMember m WHERE m.MemberNumber = "
                             "tbMedPatient.MemberNumber), "
                             "MemberZipCode = (SELECT m.ZipCode FROM Solvanta.tbMedMember m WHERE m.MemberNumber = "
                             "tbMedPatient.MemberNumber) "
                             "WHERE COALESCE(MemberLastName, '') = ''");
    // A name already present is kept; NULLIF turns an empty one into NULL so that COALESCE takes
    // the master's. The savedClaims row for D001 has no name and becomes "DELA ROSA, ANTONIO B.".
    // The two text columns are overwritten on every row, and become NULL where DocCode has no
    // doctor.
    claimform_demo::exec(
        cn,
        "UPDATE Solvanta.tbMedClaimDoctors SET "
        "DoctorName = COALESCE(NULLIF(DoctorName, ''), (SELECT d.LastName || ', ' || d.FirstName || ' ' || "
        "d.MiddleName FROM Build_File.tbcoDoctor d WHERE d.DoctorID = tbMedClaimDoctors.DocCode)), "
        "DoctorText2 = (SELECT d.PHICNumber FROM Build_File.tbcoDoctor d WHERE d.DoctorID = "
        "tbMedClaimDoctors.DocCode), "
        "DoctorText1 = (SELECT d.TinNumber FROM Build_File.tbcoDoctor d WHERE d.DoctorID = tbMedClaimDoctors.DocCode)");
}

// Demonstration rows of Claim Form 2 assembly and claim-form printing.
void fillClaimForm(db::Connection &cn)
{
    using namespace claimform_demo;
    // doctorTexts has to stay last: it works on whatever claim rows exist at that moment,
    // including those that formsClaim and deliveryClaim have just added. A step placed after it
    // would leave its claims without member names and doctor numbers.
    rooms(cn);
    caseRateClaim(cn);
    formsClaim(cn);
    deliveryClaim(cn);
    billLines(cn);
    doctorTexts(cn);
}

} // namespace database::demo
