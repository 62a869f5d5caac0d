/*
 * Fills the database with fixed demonstration confinements of 2008 to 2010, at stages from a bare
 * admission to a stored claim. fillOlderEntries inserts its own two patients and then calls
 * fillOldestEntries for four more, so one call brings in both sets. The rows of a confinement go
 * from patient and admission through diagnoses and charges to the computation or claim, tied
 * together by HospNum and IDNum. Amounts are typed in and not calculated, so a charge changed in
 * one table has to be changed by hand wherever it is repeated. Nothing checks for rows already
 * present.
 */
#include "database/demo/demo.h"

#include "platform/db/connection.h"
#include "platform/db/procedures.h"

#include <QDateTime>

namespace database::demo {

namespace {

// Values are bound by position, the first to the first question mark in the SQL. In the multi-row
// inserts below the list therefore runs row by row, admission before discharge, and a new row
// needs its dates at the matching place in the list.
void exec(db::Connection &cn, const char *sql, const QVariantList &args = {})
{
    cn.Execute(QString::fromUtf8(sql), args);
}

// Reads an ISO text such as 2008-11-03T09:00:00; as it names no zone, Qt takes it as local time. A
// text that does not parse raises no error but gives an invalid QDateTime, so a mistyped literal
// would only show in the stored row.
QVariant when(const char *iso)
{
    return QDateTime::fromString(QString::fromLatin1(iso), Qt::ISODate);
}

} // namespace

// Confinements admitted before the forms implementation date (5 April 2009), each complete on its
// own: a stored claim with six diagnoses and five surgeons, a computed admission not yet
// claimed, an admission with only its attending doctor, and a computed out-patient visit.
void fillOldestEntries(db::Connection &cn)
{
    exec(cn,
         "INSERT INTO Patient_Data.tbMaster (HospNum, LastName, FirstName, MiddleName, Sex, BirthDate, HouseStreet, "
         "Barangay, ZipCode, SSSGSIS) VALUES "
         "('212001', 'MANALO', 'CORAZON', 'DIZON', 'F', ?, '14 MABINI ST.', 'SAN ROQUE', '4000', '0312012001'), "
         "('212002', 'BAUTISTA', 'RODOLFO', 'CRUZ', 'M', ?, '9 GOMEZ ST.', 'SAN JOSE', '4001', '0312012002'), "
         "('212003', 'FERRER', 'LOURDES', 'SANTOS', 'F', ?, '27 RIZAL ST.', 'POBLACION', '4002', ''), "
         "('212004', 'GALANG', 'ARNEL', 'REYES', 'M', ?, '5 LAUREL ST.', 'SAN LUCAS', '4003', '')",
         {when("1955-03-14T00:00:00"), when("1962-07-30T00:00:00"), when("1948-12-05T00:00:00"),
          when("1980-10-21T00:00:00")});
    // Patient 212001 is covered through another person: member 0312012001 has another first name
    // and birth date, and her claim carries the relationship 'S'. Patient 212002 is his own
    // member, so name, address and birth date have to agree with his tbMaster row.
    exec(cn,
         "INSERT INTO Solvanta.tbMedMember (MemberNumber, MemberType, LastName, FirstName, MiddleName, Street, "
         "Barangay, ZipCode, BirthDate, EmployerNum) VALUES "
         "('0312012001', '1', 'MANALO', 'ERNESTO', 'PAZ', '14 MABINI ST.', 'SAN ROQUE', '4000', ?, 'E001'), "
         "('0312012002', '2', 'BAUTISTA', 'RODOLFO', 'CRUZ', '9 GOMEZ ST.', 'SAN JOSE', '4001', ?, 'E003')",
         {when("1953-01-09T00:00:00"), when("1962-07-30T00:00:00")});
    // Six dates for three rows, as pairs of admission and discharge. 2007012003 gets no more than
    // this row, its diagnoses and one bill line, so its only doctor is the attending D004.
    exec(cn,
         "INSERT INTO Patient_Data.tbPatient (IDNum, HospNum, AccountNum, AdmDate, DcrDate, RoomID, AttendingDr1, "
         "PatientCondition, InvoiceNumber, isAdjust) VALUES "
         "('2007012001', '212001', '', ?, ?, '301', 'D001', '1', 'INV-2007012001', 0), "
         "('2007012002', '212002', '', ?, ?, '302', 'D003', '1', 'INV-2007012002', 0), "
         "('2007012003', '212003', '', ?, ?, '303', 'D004', '1', 'INV-2007012003', 0)",
         {when("2008-11-03T09:00:00"), when("2008-11-10T14:00:00"), when("2009-02-16T20:30:00"),
          when("2009-02-20T11:00:00"), when("2009-03-02T07:45:00"), when("2009-03-05T16:00:00")});
    exec(cn,
         "INSERT INTO Patient_Data.tbOutPatient (IDNum, HospNum, AdmDate, DcrDate, HemoNum, ERNum, InvoiceNumber, "
         "isAdjust) VALUES ('2007012004B', '212004', ?, ?, '', 'ER-12004', 'INV-2007012004B', 0)",
         {when("2009-01-12T10:20:00"), when("2009-01-12T13:00:00")});
    // FinalDiagnosis is one text with the diagnoses separated by semicolons, some with an ICD code
    // in brackets and some without. 2007012002 shows both: A09 and E86 are given, HYPOKALEMIA has
    // none. It lists three diagnoses here against four coded rows further down.
    exec(cn, "INSERT INTO Patient_Data.tbPatientHistory (IDNum, AdmDiagnosis, FinalDiagnosis) VALUES "
             "('2007012001', 'ACUTE CHOLECYSTITIS', 'ACUTE CALCULOUS CHOLECYSTITIS (K80.0); HYPERTENSION (I10)'), "
             "('2007012002', 'ACUTE GASTROENTERITIS', "
             "'ACUTE GASTROENTERITIS (A09); MODERATE DEHYDRATION (E86); HYPOKALEMIA'), "
             "('2007012003', 'COMMUNITY ACQUIRED PNEUMONIA', 'COMMUNITY ACQUIRED PNEUMONIA, MODERATE RISK; "
             "HYPERTENSIVE CARDIOVASCULAR DISEASE')");
    exec(cn, "INSERT INTO Patient_Data.tbOutPatientHistory (IDNum, Findings, DiagnosisID1) VALUES "
             "('2007012004B', 'LACERATED WOUND, LEFT HAND', 'S61.4')");
    // The coded records of the medical records; those beyond the written diagnoses have no row
    // of their own and join the one above.
    exec(cn, "INSERT INTO Patient_Data.tbMRDiagnosis (IDNum, LineNo, ICDDiagnosis, ICDCode, ICDDescription) VALUES "
             "('2007012002', 1, 'GASTROENTERITIS', 'A09', 'DIARRHOEA AND GASTROENTERITIS'), "
             "('2007012002', 2, 'DEHYDRATION', 'E86', 'VOLUME DEPLETION'), "
             "('2007012002', 3, 'HYPOKALEMIA', 'E87.6', 'HYPOKALAEMIA'), "
             "('2007012002', 4, 'ACIDOSIS', 'E87.2', 'ACIDOSIS'), "
             "('2007012003', 1, 'PNEUMONIA', 'J18.9', 'PNEUMONIA, UNSPECIFIED'), "
             "('2007012003', 2, 'HYPERTENSIVE HEART DISEASE', 'I11.9', 'HYPERTENSIVE HEART DISEASE'), "
             "('2007012003', 3, 'HYPERTENSION', 'I10', 'ESSENTIAL HYPERTENSION')");
    // The computations repeat these charges per category: RB as ActualRoomBoard, PH as ActualDrug,
    // OR as ActualOR. For 2007012001 the 5,600, 9,350.25 and 18,000 stand again in both tbMedClaim
    // and tbMedActual.
    exec(cn,
         "INSERT INTO Billing.tbBillDailyBill (RefNum, IDNum, ItemID, RevenueID, TransDate, Amount) VALUES "
         "('CH-2001', '2007012001', 'RB01', 'RB', ?, 5600), ('CH-2001', '2007012001', 'PH01', 'PH', ?, 9350.25), "
         "('CH-2001', '2007012001', 'OR01', 'OR', ?, 18000), ('CH-2002', '2007012002', 'RB01', 'RB', ?, 3200), "
         "('CH-2002', '2007012002', 'PH01', 'PH', ?, 4100.5), ('CH-2003', '2007012003', 'RB01', 'RB', ?, 2400)",
         {when("2008-11-03T09:00:00"), when("2008-11-03T09:00:00"), when("2008-11-04T08:00:00"),
          when("2009-02-16T20:30:00"), when("2009-02-16T20:30:00"), when("2009-03-02T07:45:00")});
    exec(cn,
         "INSERT INTO Billing.tbBillOPDailyOut (RefNum, IDNum, ItemID, RevenueID, TransDate, Amount) VALUES "
         "('OP-12004', '2007012004B', 'OR01', 'OR', ?, 2500), ('OP-12004', '2007012004B', 'PH01', 'PH', ?, 640)",
         {when("2009-01-12T10:20:00"), when("2009-01-12T10:20:00")});

    // 2007012001: the stored claim.
    const QString stored = QStringLiteral("2007012001");
    // Age is stored as text and fixed at admission: born 14 March 1955 and admitted 3 November
    // 2008 gives 53. Name, address, sex and the stay are copies of the tbMaster and tbPatient
    // rows, so a change there has to be made here as well.
    exec(cn,
         "INSERT INTO Solvanta.tbMedPatient (IDNum, HospNum, LastName, FirstName, MiddleName, Street, Barangay, "
         "ZipCode, Age, Sex, Relationship, PatientCondition, CaseType, PTB, AdmDate, DcrDate, ClaimDate, "
         "MemberNumber, MemberType, AdmittingDiagnosis, EncoderID, DateEncoded, isFiled, IllnessCode, RVS) VALUES "
         "(?, '212001', 'MANALO', 'CORAZON', 'DIZON', '14 MABINI ST.', 'SAN ROQUE', '4000', '53', 'F', 'S', 'D', "
         "'C', 0, ?, ?, ?, '0312012001', '1', 'ACUTE CHOLECYSTITIS', 'CLERK', ?, 0, 'K80', '47600')",
         {stored, when("2008-11-03T09:00:00"), when("2008-11-10T14:00:00"), dayOf("2008-11-10T14:00:00"),
          when("2008-11-11T09:00:00")});
    exec(cn, "INSERT INTO Solvanta.tbMedRelationship (IDNum, MemberNumber, Relationship) VALUES (?, '0312012001', 'S')",
         {stored});
    const char *diagnoses[][2] = {
        {"ACUTE CALCULOUS CHOLECYSTITIS", "K80.0"}, {"HYPERTENSION", "I10"}, {"TYPE 2 DIABETES MELLITUS", "E11.9"},
        {"URINARY TRACT INFECTION", "N39.0"},       {"ANEMIA", "D64.9"},     {"HYPOKALEMIA", "E87.6"}};
    // The bound 6 has to equal the number of pairs in the array: a larger one would read past its
    // end, a smaller one would leave diagnoses out. DiagID starts at 1, so i = 3 stores URINARY
    // TRACT INFECTION with N39.0 as DiagID 4.
    for (int i = 0; i < 6; ++i)
        exec(cn, "INSERT INTO Solvanta.tbMedDiagnosis (IDNum, DiagID, Diagnosis, ICDCode) VALUES (?, ?, ?, ?)",
             {stored, i + 1, QString::fromLatin1(diagnoses[i][0]), QString::fromLatin1(diagnoses[i][1])});
    // LineNo counts within a DocType: the 'S' rows run from 1 to 5, while 'P' and 'A' start again
    // at 1. In each row ActualPF is SolvantaPF plus PatientPF, for example 16,000 = 6,000 +
    // 10,000. The arguments alternate confinement number and date performed, one pair per doctor.
    exec(cn,
         "INSERT INTO Solvanta.tbMedClaimDoctors (IDNum, DocType, LineNo, DocCode, DoctorName, Services, "
         "DatePerformed, ActualPF, SolvantaPF, PatientPF) VALUES "
         "(?, 'P', 1, 'D001', 'DELA ROSA, ANTONIO B.', 'DAILY VISIT', ?, 3500, 2800, 700), "
         "(?, 'S', 1, 'D002', 'SALVADOR, MIGUEL C.', 'OPEN CHOLECYSTECTOMY', ?, 16000, 6000, 10000), "
         "(?, 'S', 2, 'D005', 'LACSON, RAFAEL T.', 'ASSIST', ?, 4000, 1500, 2500), "
         "(?, 'S', 3, 'D007', 'OSMENA, SERGIO P.', 'ASSIST', ?, 3000, 1000, 2000), "
         "(?, 'S', 4, 'D003', 'PANGILINAN, ELENA D.', 'WOUND CARE', ?, 1500, 500, 1000), "
         "(?, 'S', 5, 'D004', 'ESTRADA, GLORIA M.', 'DRAIN REMOVAL', ?, 1000, 0, 1000), "
         "(?, 'A', 1, 'D006', 'MARCOS, ISABEL R.', 'GENERAL ANESTHESIA', ?, 6000, 2400, 3600)",
         {stored, when("2008-11-10T00:00:00"), stored, when("2008-11-04T00:00:00"), stored, when("2008-11-04T00:00:00"),
          stored, when("2008-11-04T00:00:00"), stored, when("2008-11-07T00:00:00"), stored, when("2008-11-09T00:00:00"),
          stored, when("2008-11-04T00:00:00")});
    // Each actual amount splits into a hospital and a patient part: 5,600 = 4,200 + 1,400,
    // 9,350.25 = 6,300 + 3,050.25 and 18,000 = 10,000 + 8,000. The outside 420 falls wholly on the
    // patient and has no line in the bill rows above.
    exec(cn,
         "INSERT INTO Solvanta.tbMedClaim (IDNum, ActualRoomBoard, ActualDrug, ActualOthers, ActualOR, "
         "ActualOutside, HospitalRoomBoard, HospitalDrug, HospitalOthers, HospitalOR, HospitalOutside, "
         "PatientRoomBoard, PatientDrug, PatientOthers, PatientOR, PatientOutside) "
         "VALUES (?, 5600, 9350.25, 0, 18000, 420, 4200, 6300, 0, 10000, 0, 1400, 3050.25, 0, 8000, 420)",
         {stored});
    // Same figures as the claim under other column names: MedRoomBoard 4,200 here is
    // HospitalRoomBoard 4,200 there. The outside charges are not part of the computation row.
    exec(cn,
         "INSERT INTO Solvanta.tbMedActual (IDNum, HospNum, UserID, DateComputed, PackageID, PackageIDSecondary, "
         "isPTB, CaseType, RUV, RVS, ActualRoomBoard, ActualDrug, ActualOthers, ActualOR, MedRoomBoard, MedDrug, "
         "MedOthers, MedOR, PatientRoomBoard, PatientDrug, PatientOthers, PatientOR) VALUES "
         "(?, '212001', 'CLERK', ?, '1', '1', 'Y', 'C', 0, '47600', 5600, 9350.25, 0, 18000, 4200, 6300, 0, 10000, "
         "1400, 3050.25, 0, 8000)",
         {stored, when("2008-11-10T14:00:00")});
    exec(cn, "INSERT INTO Solvanta.tbMedFooterRemarks (IDNum, FooterRemarks) VALUES (?, ?)",
         {stored, QStringLiteral("SEE ATTACHED OPERATIVE RECORD")});

    // 2007012002: computed with its doctors, no claim yet; PTB "N" on the computation.
    exec(cn,
         "INSERT INTO Solvanta.tbMedActual (IDNum, HospNum, UserID, DateComputed, PackageID, PackageIDSecondary, "
         "isPTB, CaseType, RUV, RVS, ActualRoomBoard, ActualDrug, ActualOthers, ActualOR, MedRoomBoard, MedDrug, "
         "MedOthers, MedOR, PatientRoomBoard, PatientDrug, PatientOthers, PatientOR) VALUES "
         "('2007012002', '212002', 'CLERK', ?, '1', '1', 'N', 'I', 0, '', 3200, 4100.5, 0, 0, 2400, 3000, 0, 0, "
         "800, 1100.5, 0, 0)",
         {when("2009-02-20T11:00:00")});
    // With no claim row to carry it, the member type of this confinement is kept here; '2' agrees
    // with the type of member 0312012002.
    exec(cn, "INSERT INTO Solvanta.tbMedComputedMemberType (IDNum, MemberType) VALUES ('2007012002', '2')");
    // The four 'P' doctors are told apart by suffix (P, P2, P3, P4), where tbMedClaimDoctors uses
    // one letter with a LineNo. The patient's part is not stored and follows only as the
    // difference, for D003 2,400 - 1,600 = 800.
    exec(cn, "INSERT INTO Solvanta.tbMedDoctors (IDNum, DocCode, DocType, ActualPF, SolvantaPF, UserID) VALUES "
             "('2007012002', 'D003', 'P', 2400, 1600, 'CLERK'), ('2007012002', 'D001', 'P2', 1200, 800, 'CLERK'), "
             "('2007012002', 'D007', 'P3', 900, 600, 'CLERK'), ('2007012002', 'D005', 'P4', 900, 600, 'CLERK'), "
             "('2007012002', 'D002', 'S', 3000, 1500, 'CLERK'), ('2007012002', 'D006', 'A', 1500, 900, 'CLERK')");

    // 2007012004B: a computed visit with a surgeon and an anaesthetist.
    exec(cn,
         "INSERT INTO Solvanta.tbMedActual (IDNum, HospNum, UserID, DateComputed, PackageID, PackageIDSecondary, "
         "isPTB, CaseType, RUV, RVS, ActualRoomBoard, ActualDrug, ActualOthers, ActualOR, MedRoomBoard, MedDrug, "
         "MedOthers, MedOR, PatientRoomBoard, PatientDrug, PatientOthers, PatientOR) VALUES "
         "('2007012004B', '212004', 'CLERK', ?, '1', '1', 'Y', 'O', 0, '12001', 0, 640, 0, 2500, 0, 500, 0, 1500, "
         "0, 140, 0, 1000)",
         {when("2009-01-12T13:00:00")});
    exec(cn, "INSERT INTO Solvanta.tbMedDoctors (IDNum, DocCode, DocType, ActualPF, SolvantaPF, UserID) VALUES "
             "('2007012004B', 'D002', 'S', 1500, 900, 'CLERK'), ('2007012004B', 'D006', 'A', 800, 400, 'CLERK')");

    // procedures() is tested for null before it is asked for the name. Without the procedure both
    // calls are skipped and the inserted rows stay as they are. The calls come last, when the rows
    // of both confinements exist.
    if (cn.procedures() && cn.procedures()->contains(QStringLiteral("Medic_UpdateAdmSolvantaType"))) {
        cn.Call(QStringLiteral("Medic_UpdateAdmSolvantaType"), {stored, QStringLiteral("E")});
        cn.Call(QStringLiteral("Medic_UpdateAdmSolvantaType"), {QStringLiteral("2007012002"), QStringLiteral("SE")});
    }
}

// Demonstration rows of the single-package and oldest claim entry screens.
void fillOlderEntries(db::Connection &cn)
{
    // Two patients of the single-package era: a saved claim and a computed one not yet claimed.
    exec(cn,
         "INSERT INTO Patient_Data.tbMaster (HospNum, LastName, FirstName, MiddleName, Sex, BirthDate, HouseStreet, "
         "Barangay, ZipCode, SSSGSIS) VALUES "
         "('206001', 'VILLANUEVA', 'ROSARIO', 'BAUTISTA', 'F', ?, '8 BONIFACIO ST.', 'POBLACION', '4000', "
         "'0323456789'), "
         "('206002', 'DEL ROSARIO', 'ERNESTO', 'CRUZ', 'M', ?, '21 LUNA ST.', 'SAN ISIDRO', '4001', '0312345678')",
         {when("1961-09-02T00:00:00"), when("1950-01-17T00:00:00")});
    exec(cn,
         "INSERT INTO Patient_Data.tbPatient (IDNum, HospNum, AccountNum, AdmDate, DcrDate, RoomID, AttendingDr1, "
         "PatientCondition, InvoiceNumber, isAdjust) VALUES "
         "('2010006001', '206001', '', ?, ?, '203', 'D001', '1', 'INV-2010006001', 0), "
         "('2010006002', '206002', '', ?, ?, '204', 'D003', '1', 'INV-2010006002', 0)",
         {when("2010-06-01T08:00:00"), when("2010-06-06T10:30:00"), when("2010-08-09T14:15:00"),
          when("2010-08-13T09:00:00")});
    // The two diagnoses of 2010006001 are repeated as separate claim rows in tbMedDiagnosis. The
    // three of 2010006002 exist only in this text, as it has no claim yet.
    exec(cn, "INSERT INTO Patient_Data.tbPatientHistory (IDNum, AdmDiagnosis, FinalDiagnosis) VALUES "
             "('2010006001', 'CHOLELITHIASIS', 'CHRONIC CALCULOUS CHOLECYSTITIS (K80.1); HYPERTENSION (I10)'), "
             "('2010006002', 'PNEUMONIA', 'COMMUNITY ACQUIRED PNEUMONIA, MODERATE RISK (J18.9); TYPE 2 DIABETES "
             "MELLITUS (E11.9); CHRONIC KIDNEY DISEASE (N18.3)')");
    // The operating room line is dated 2 June, the day on which the claim below has the surgeon
    // and the anaesthetist perform their services.
    exec(cn,
         "INSERT INTO Billing.tbBillDailyBill (RefNum, IDNum, ItemID, RevenueID, TransDate, Amount) VALUES "
         "('CH-6001', '2010006001', 'RB01', 'RB', ?, 4500), ('CH-6001', '2010006001', 'PH01', 'PH', ?, 8200.5), "
         "('CH-6001', '2010006001', 'OR01', 'OR', ?, 15000), ('CH-6002', '2010006002', 'RB01', 'RB', ?, 3600), "
         "('CH-6002', '2010006002', 'PH01', 'PH', ?, 5400.75)",
         {when("2010-06-01T08:00:00"), when("2010-06-01T08:00:00"), when("2010-06-02T08:00:00"),
          when("2010-08-09T14:15:00"), when("2010-08-09T14:15:00")});

    // 2010006001: the stored claim, with a cholecystectomy package, two diagnoses, a physician,
    // a surgeon, an anaesthetist and a cardiologist.
    const QString stored = QStringLiteral("2010006001");
    // Unlike the 2008 claim this one also stores PatientDays: 1 June to 6 June gives 5, the nights
    // and not both end days. Age is 48 because the birthday on 2 September had not yet come at
    // admission.
    exec(cn,
         "INSERT INTO Solvanta.tbMedPatient (IDNum, HospNum, LastName, FirstName, MiddleName, Street, Barangay, "
         "ZipCode, Age, Sex, Relationship, PatientCondition, CaseType, PTB, AdmDate, DcrDate, ClaimDate, "
         "MemberNumber, MemberType, AdmittingDiagnosis, EncoderID, DateEncoded, isFiled, IllnessCode, RVS, "
         "PatientDays) VALUES (?, '206001', 'VILLANUEVA', 'ROSARIO', 'BAUTISTA', '8 BONIFACIO ST.', 'POBLACION', "
         "'4000', '48', 'F', 'S', 'D', 'C', 0, ?, ?, ?, '0323456789', '1', 'CHOLELITHIASIS', 'CLERK', ?, 0, "
         "'K80', '47562', 5)",
         {stored, when("2010-06-01T08:00:00"), when("2010-06-06T10:30:00"), dayOf("2010-06-06T10:30:00"),
          when("2010-06-07T09:00:00")});
    exec(cn, "INSERT INTO Solvanta.tbMedRelationship (IDNum, MemberNumber, Relationship) VALUES (?, '0323456789', 'S')",
         {stored});
    exec(cn,
         "INSERT INTO Solvanta.tbMedDiagnosis (IDNum, DiagID, Diagnosis, ICDCode) VALUES "
         "(?, 1, 'CHRONIC CALCULOUS CHOLECYSTITIS', 'K80.1'), (?, 2, 'HYPERTENSION', 'I10')",
         {stored, stored});
    exec(cn,
         "INSERT INTO Solvanta.tbMedClaimDoctors (IDNum, DocType, LineNo, DocCode, DoctorName, Services, "
         "DatePerformed, ActualPF, SolvantaPF, PatientPF) VALUES "
         "(?, 'P', 1, 'D001', 'DELA ROSA, ANTONIO B.', 'DAILY VISIT', ?, 3000, 2800, 200), "
         "(?, 'S', 1, 'D002', 'SALVADOR, MIGUEL C.', 'CHOLECYSTECTOMY', ?, 15000, 5600, 9400), "
         "(?, 'A', 1, 'D006', 'MARCOS, ISABEL R.', 'GENERAL ANESTHESIA', ?, 5000, 2800, 2200)",
         {stored, when("2010-06-06T00:00:00"), stored, when("2010-06-02T00:00:00"), stored,
          when("2010-06-02T00:00:00")});
    exec(cn,
         "INSERT INTO Solvanta.tbMedClaim (IDNum, ActualRoomBoard, ActualDrug, ActualOthers, ActualOR, "
         "ActualOutside, HospitalRoomBoard, HospitalDrug, HospitalOthers, HospitalOR, HospitalOutside, "
         "PatientRoomBoard, PatientDrug, PatientOthers, PatientOR, PatientOutside) "
         "VALUES (?, 4500, 8200.5, 0, 15000, 350, 4500, 6000, 0, 9000, 0, 0, 2200.5, 0, 6000, 350)",
         {stored});
    // PackageID '2' and RUV 90 set this computation apart from the others in these two functions,
    // which have '1' and 0. Its charges and shares have to stay equal to the claim row above.
    exec(cn,
         "INSERT INTO Solvanta.tbMedActual (IDNum, HospNum, UserID, DateComputed, PackageID, PackageIDSecondary, "
         "isPTB, CaseType, RUV, RVS, ActualRoomBoard, ActualDrug, ActualOthers, ActualOR, MedRoomBoard, MedDrug, "
         "MedOthers, MedOR, PatientRoomBoard, PatientDrug, PatientOthers, PatientOR) VALUES "
         "(?, '206001', 'CLERK', ?, '2', '1', 'Y', 'C', 90, '47562', 4500, 8200.5, 0, 15000, 4500, 6000, 0, 9000, "
         "0, 2200.5, 0, 6000)",
         {stored, when("2010-06-06T10:30:00")});
    exec(cn, "INSERT INTO Solvanta.tbMedFooterRemarks (IDNum, FooterRemarks) VALUES (?, ?)",
         {stored, QStringLiteral("LAPAROSCOPIC PROCEDURE")});

    // 2010006002: computed, not yet claimed; its listed doctors come from the computation.
    exec(cn,
         "INSERT INTO Solvanta.tbMedActual (IDNum, HospNum, UserID, DateComputed, PackageID, PackageIDSecondary, "
         "isPTB, CaseType, RUV, RVS, ActualRoomBoard, ActualDrug, ActualOthers, ActualOR, MedRoomBoard, MedDrug, "
         "MedOthers, MedOR, PatientRoomBoard, PatientDrug, PatientOthers, PatientOR) VALUES "
         "('2010006002', '206002', 'CLERK', ?, '1', '1', 'Y', 'I', 0, '', 3600, 5400.75, 0, 0, 3000, 4200, 0, 0, "
         "600, 1200.75, 0, 0)",
         {when("2010-08-13T09:00:00")});
    // Only the actual fees are stored here, with neither a doctor type nor an insurer share. D003
    // is also the attending doctor of the admission.
    exec(cn, "INSERT INTO Solvanta.tbMedActualDoctor (IDNum, DoctorID, Actual, UserID) VALUES "
             "('2010006002', 'D003', 2500, 'CLERK'), ('2010006002', 'D007', 1500, 'CLERK')");

    const bool procedures = cn.procedures() != nullptr;
    // Adds the cardiologist, whom the tbMedClaimDoctors insert leaves out. Date and amounts go as
    // text, unlike the dates and numbers bound in the inserts, and the date is month first:
    // 06/01/2010 is the admission day, 1 June. The fee splits as 1,500 = 1,000 + 500.
    if (procedures && cn.procedures()->contains(QStringLiteral("Medic_SaveCardiologistInfo")))
        cn.Call(QStringLiteral("Medic_SaveCardiologistInfo"),
                {stored, QStringLiteral("D007"), QStringLiteral("CARDIAC CLEARANCE"), QStringLiteral("06/01/2010"),
                 QStringLiteral("1500"), QStringLiteral("1000"), QStringLiteral("500"), 3});
    if (procedures && cn.procedures()->contains(QStringLiteral("Medic_UpdateAdmSolvantaType"))) {
        cn.Call(QStringLiteral("Medic_UpdateAdmSolvantaType"), {stored, QStringLiteral("1")});
        cn.Call(QStringLiteral("Medic_UpdateAdmSolvantaType"), {QStringLiteral("2010006002"), QStringLiteral("1")});
    }
    // Stands outside the checks above, so the oldest entries are filled even when neither
    // procedure is there; that function makes its own check again.
    fillOldestEntries(cn);
}

} // namespace database::demo
