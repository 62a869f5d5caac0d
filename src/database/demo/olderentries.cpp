#include "database/demo/demo.h"

#include "platform/db/connection.h"
#include "platform/db/procedures.h"

#include <QDateTime>

namespace database::demo {

namespace {

void exec(db::Connection &cn, const char *sql, const QVariantList &args = {})
{
    cn.Execute(QString::fromUtf8(sql), args);
}

QVariant when(const char *iso)
{
    return QDateTime::fromString(QString::fromLatin1(iso), Qt::ISODate);
}

} // namespace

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
    exec(cn, "INSERT INTO Patient_Data.tbPatientHistory (IDNum, AdmDiagnosis, FinalDiagnosis) VALUES "
             "('2010006001', 'CHOLELITHIASIS', 'CHRONIC CALCULOUS CHOLECYSTITIS (K80.1); HYPERTENSION (I10)'), "
             "('2010006002', 'PNEUMONIA', 'COMMUNITY ACQUIRED PNEUMONIA, MODERATE RISK (J18.9); TYPE 2 DIABETES "
             "MELLITUS (E11.9); CHRONIC KIDNEY DISEASE (N18.3)')");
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
    exec(cn,
         "INSERT INTO Solvanta.tbMedPatient (IDNum, HospNum, LastName, FirstName, MiddleName, Street, Barangay, "
         "ZipCode, Age, Sex, Relationship, PatientCondition, CaseType, PTB, AdmDate, DcrDate, ClaimDate, "
         "MemberNumber, MemberType, AdmittingDiagnosis, EncoderID, DateEncoded, isFiled, IllnessCode, RVS, "
         "PatientDays) VALUES (?, '206001', 'VILLANUEVA', 'ROSARIO', 'BAUTISTA', '8 BONIFACIO ST.', 'POBLACION', "
         "'4000', '48', 'F', 'S', 'D', 'C', 0, ?, ?, ?, '0323456789', '1', 'CHOLELITHIASIS', 'CLERK', ?, 0, "
         "'K80', '47562', 5)",
         {stored, when("2010-06-01T08:00:00"), when("2010-06-06T10:30:00"), when("2010-06-06T10:30:00"),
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
    exec(cn,
         "INSERT INTO Solvanta.tbMedActual (IDNum, HospNum, UserID, DateComputed, PackageID, PackageIDSecondary, "
         "isPTB, CaseType, RUV, RVS, ActualRoomBoard, ActualDrug, ActualOthers, ActualOR, MedRoomBoard, MedDrug, "
         "MedOthers, MedOR, PatientRoomBoard, PatientDrug, PatientOthers, PatientOR) VALUES "
         "(?, '206001', 'CLERK', ?, '2', '1', 'Y', 'C', 0, '47562', 4500, 8200.5, 0, 15000, 4500, 6000, 0, 9000, "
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
    exec(cn, "INSERT INTO Solvanta.tbMedActualDoctor (IDNum, DoctorID, Actual, UserID) VALUES "
             "('2010006002', 'D003', 2500, 'CLERK'), ('2010006002', 'D007', 1500, 'CLERK')");

    const bool procedures = cn.procedures() != nullptr;
    if (procedures && cn.procedures()->contains(QStringLiteral("Medic_SaveCardiologistInfo")))
        cn.Call(QStringLiteral("Medic_SaveCardiologistInfo"),
                {stored, QStringLiteral("D007"), QStringLiteral("CARDIAC CLEARANCE"), QStringLiteral("06/01/2010"),
                 QStringLiteral("1500"), QStringLiteral("1000"), QStringLiteral("500"), 3});
    if (procedures && cn.procedures()->contains(QStringLiteral("Medic_UpdateAdmSolvantaType"))) {
        cn.Call(QStringLiteral("Medic_UpdateAdmSolvantaType"), {stored, QStringLiteral("1")});
        cn.Call(QStringLiteral("Medic_UpdateAdmSolvantaType"), {QStringLiteral("2010006002"), QStringLiteral("1")});
    }
}

} // namespace database::demo
