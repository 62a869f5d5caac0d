#include "database/demo/demo.h"

#include "platform/db/connection.h"
#include "platform/db/procedures.h"

namespace database::demo {

namespace {

void exec(db::Connection &cn, const char *sql, const QVariantList &args = {})
{
    cn.Execute(QString::fromUtf8(sql), args);
}

bool has(db::Connection &cn, const char *procedure)
{
    return cn.procedures() && cn.procedures()->contains(QString::fromLatin1(procedure));
}

} // namespace

// Demonstration rows of the claim entry screens: case-rate, direct filing, single-package and oldest entry.
void fillEntry(db::Connection &cn)
{
    // Packages beside the active case rates: one no longer active, one that is no case rate.
    exec(cn, "INSERT INTO Solvanta.tbMedPackage (PackageID, Package, Amount, PF, Status, Type, isACR, "
             "isAllowSecondCR) VALUES ('98', 'TONSILLECTOMY (2013 RATES)', 12000, 3600, 0, 'S', 1, 1), "
             "('99', 'OUTPATIENT MALARIA PACKAGE', 600, 0, 1, 'S', 0, 0)");

    // The appendectomy of 2024000302: a stored claim that fills every page.
    const QString stored = QStringLiteral("2024000302");
    exec(cn,
         "UPDATE Solvanta.tbMedPatient SET FirstICDRVS = 'K35.8', SecondICDRVS = '', IllnessCode = 'K35', "
         "RVS = '44950', PatientDays = 5, isCashMeds = 0, TrackingNumber = NULL WHERE IDNum = ?",
         {stored});
    exec(cn,
         "UPDATE Solvanta.tbMedActual SET PackageID = '5', PackageIDSecondary = '1', PaidBy = 'M', "
         "DrugsOutside = 850.5, LabOutside = 0, RVS = '44950', RUV = 60 WHERE IDNum = ?",
         {stored});
    exec(cn,
         "UPDATE Solvanta.tbMedDiagnosis SET RVSCode = '44950', RelatedOperation = 'APPENDECTOMY', "
         "DateOfOperation = '02/06/2024', Laterality = 'R' WHERE IDNum = ? AND DiagID = 1",
         {stored});
    exec(cn,
         "INSERT INTO Solvanta.tbMedClaimDoctors (IDNum, DocType, LineNo, DocCode, DoctorName, Services, "
         "DatePerformed, ActualPF, SolvantaPF, PatientPF) VALUES "
         "(?, 'S', 1, 'D002', 'SALVADOR, MIGUEL C.', 'APPENDECTOMY', '2024-02-06 00:00:00', 12000, 7200, "
         "4800), "
         "(?, 'A', 1, 'D006', 'MARCOS, ISABEL R.', 'GENERAL ANESTHESIA', '2024-02-06 00:00:00', 4000, 2000, 2000), "
         "(?, 'C', 1, 'D007', 'OSMENA, SERGIO P.', 'CARDIAC CLEARANCE', '2024-02-05 00:00:00', 1500, 1000, 500)",
         {stored, stored, stored});
    exec(cn,
         "UPDATE Solvanta.tbMedClaimDoctors SET DoctorName = 'SALVADOR, MIGUEL C.' WHERE IDNum = ? "
         "AND DocType = 'P'",
         {stored});
    exec(cn, "INSERT INTO Solvanta.tbMedFooterRemarks (IDNum, FooterRemarks) VALUES (?, ?)",
         {stored, QStringLiteral("PATIENT ADVISED FOLLOW-UP AFTER ONE WEEK")});

    // The pneumonia of 2024000303 has no claim yet: medical records wrote its final diagnosis
    // with the codes in brackets.
    exec(cn, "UPDATE Patient_Data.tbPatientHistory SET FinalDiagnosis = ? WHERE IDNum = '2024000303'",
         {QStringLiteral("COMMUNITY ACQUIRED PNEUMONIA, MODERATE RISK (J18.9); ESSENTIAL HYPERTENSION (I10)")});
    exec(cn, "INSERT INTO Solvanta.tbMedFooterRemarks (IDNum, FooterRemarks) VALUES ('2024000303', ?)",
         {QStringLiteral("FOR PHILHEALTH CLAIM")});
    // Its computation is saved, so the main window lists it among the computed claims.
    exec(cn, "INSERT INTO Solvanta.tbMedActual (IDNum, HospNum, UserID, DateComputed, PackageID, PackageIDSecondary, "
             "isPTB, CaseType, RUV, FilingCode, PatientKind, ActualRoomBoard, ActualDrug, ActualOthers, ActualOR, "
             "MedRoomBoard, MedDrug, MedOthers, MedOR, PatientRoomBoard, PatientDrug, PatientOthers, PatientOR) "
             "VALUES ('2024000303', '100008', 'CLERK', '2024-03-16 09:00:00', '2', '1', 'Y', 'O', 0, 1, 1, "
             "6000, 8450, 5400, 0, 4800, 7000, 0, 0, 1200, 1450, 5400, 0)");

    // An out-patient visit with its emergency-room number (2024000401B) and one with a
    // hemodialysis number (2024000402B) stay unclaimed, so they open pre-filled; the second has
    // its computation saved.
    exec(cn, "INSERT INTO Solvanta.tbMedActual (IDNum, HospNum, UserID, DateComputed, PackageID, PackageIDSecondary, "
             "isPTB, CaseType, RUV, FilingCode, PatientKind, ActualRoomBoard, ActualDrug, ActualOthers, ActualOR, "
             "MedRoomBoard, MedDrug, MedOthers, MedOR, PatientRoomBoard, PatientDrug, PatientOthers, PatientOR) "
             "VALUES ('2024000402B', '100009', 'CLERK', '2024-03-02 17:30:00', '1', '1', 'Y', 'O', 0, 1, 2, "
             "0, 1150, 2600, 0, 0, 900, 2600, 0, 0, 250, 0, 0)");

    // Confinement details and the admitting type are stored through their owners' procedures.
    if (has(cn, "Medic_SaveConfinementInfo")) {
        QVariantList details{stored,    QStringLiteral("0"), QString(),          QString(),
                             QString(), QStringLiteral("I"), QStringLiteral("P")};
        for (int i = 0; i < 8; ++i)
            details << (i == 4 ? QStringLiteral("1") : QStringLiteral("0"));
        for (int i = 0; i < 8; ++i)
            details << (i == 4 ? QStringLiteral("02-06-2024") : QString());
        details << QString();
        for (int i = 0; i < 9; ++i)
            details << QStringLiteral("01/01/1900");
        for (int i = 0; i < 9; ++i)
            details << QStringLiteral("0");
        details << QString() << QString() << QString();
        cn.Call(QStringLiteral("Medic_SaveConfinementInfo"), details);
    }
    if (has(cn, "Medic_UpdateAdmSolvantaType"))
        cn.Call(QStringLiteral("Medic_UpdateAdmSolvantaType"), {stored, QStringLiteral("1")});
}

} // namespace database::demo
