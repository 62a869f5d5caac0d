#pragma once

#include <QDateTime>
#include <QString>

// The hospital's settings as the program holds them for the whole run: loaded once at
// start, read everywhere, partly refreshed after the hospital information screen saves.
namespace app {

// The date value zero of the settings: what a missing or Null date reads as.
QDateTime zeroDate();

struct HospitalSettings
{
    // From the row of Medic_ValidateHospitalInfo, in the order read.
    QString Administrator;
    QString AdminTitle;
    bool isAllowCashMeds = false;
    bool isAllowOperationDate = false;
    bool isAllowUpdateSlashingCharges = false;
    bool isAllowDistributeSlashing = false;
    bool isAllowPrintOutDiagnosis = false;
    qint16 AllowedPrintOutDiagnosis = 0;
    bool isAllowTentativeTransmittal = false;
    bool isAllowShowElapsedClaims = false;
    bool isAllowShowRTHClaims = false;
    bool isAllowMaximize = false;
    bool isAllowPrintPartV = false;
    bool isAllowUpdateDoctorPF = false;
    bool isAllowLateSubmission = false;
    bool isAllowTransmittalRefiled = false;
    QString SlashingForm;
    bool isAllowSlashing = false;
    bool isAllowSignatoryUserAccount = false;
    bool isAllowPatientAutomaticCompute = false;
    bool isAllowEntryAutomaticCompute = false;
    bool isAllowBuildFileNew = false;
    bool IsAllowIndexNumber = false;
    bool isAllowDirectAutomaticCompute = false;
    bool IsAllowDeleteTransmittal = false;
    bool IsAllowShowPerformedDate = false;
    bool IsAllowLockedFormsPrinting = false;
    QDateTime FormsImplementationDate = zeroDate();
    QDateTime ACRFormsImplementationDate = zeroDate();
    bool IsAllowSeparatePart45 = false;
    bool IsAllowEditPatientDays = false;
    bool IsAllowPart23Signatory = false;
    QString AccountNum;
    QDateTime BenefitsImplementationDate = zeroDate();

    // From tbMedHospital.
    double PCF = 0;
    QString HospitalCode;
    bool ActivatePhase1 = false;
    bool ActivatePhase1_2 = false;
    bool isAllowShowReportDescription = false;
    QString DeletedReportEmployeeCode; // the one user who sees the deleted-claims report; "": nobody

    // From Build_File.tbcoBuildFileSetting.
    bool isAllowUserVerification = false;
};

// Everything the settings loaders set, with the values they start from.
struct RunSettings
{
    HospitalSettings hospital;
    QString Company; // hospital header texts
    QString Address1;
    QString ClientCode; // compared as exact text with the client codes
    QDateTime ServerDate = zeroDate();
    bool UserValidated = true; // the user validation flag of the guarded operations
    QString CurrentIdNum;      // the main window's current confinement number (IdNum)
};

RunSettings &run(); // the running values; only the loaders and the named writers change them
inline HospitalSettings &hospital()
{
    return run().hospital;
}
inline const QString &clientCode()
{
    return run().ClientCode;
}
void resetRun(); // back to the start values (a new run, and tests)

// Exact-text client code comparison: case and spaces count.
bool isClient(const QString &code);

} // namespace app
