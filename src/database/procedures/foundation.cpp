/*
 * Reads and saves the single settings row of the hospital, kept in Solvanta.tbMedHospital. The
 * read is one fixed SELECT that takes the row with the lowest HospitalID. The save turns its
 * positional arguments into named, typed values through small helpers that throw on bad dates and
 * numbers, then updates the table or inserts a first row within one transaction. Of the columns
 * saved, five come back from the read: the account number, the administrator, the title and two
 * implementation dates. Both operations are reached through the names registered at the end.
 */
#include "database/procedures/procedures.h"

#include "platform/db/error.h"

#include <QDate>

namespace database::procs {

namespace foundation_procs {

// The settings row as the start-up loader reads it: 34 columns, named and ordered as the
// settings record. Quoted aliases keep the names' letter case on both databases.
const char *const validateHospitalInfoSql = R"(
    SELECT Administrator AS "Administrator",
           AdminTitle AS "AdminTitle",
           isAllowCashMeds AS "isAllowCashMeds",
           isAllowOperationDate AS "isAllowOperationDate",
           isAllowUpdateSlashingCharges AS "isAllowUpdateSlashingCharges",
           isAllowDistributeSlashing AS "isAllowDistributeSlashing",
           isAllowPrintOutDiagnosis AS "isAllowPrintOutDiagnosis",
           AllowedPrintOutDiagnosis AS "AllowedPrintOutDiagnosis",
           isAllowTentativeTransmittal AS "isAllowTentativeTransmittal",
           isAllowShowElapsedClaims AS "isAllowShowElapsedClaims",
           isAllowShowRTHClaims AS "isAllowShowRTHClaims",
           isAllowMaximize AS "isAllowMaximize",
           isAllowPrintPartV AS "isAllowPrintPartV",
           isAllowUpdateDoctorPF AS "isAllowUpdateDoctorPF",
           isAllowLateSubmission AS "isAllowLateSubmission",
           isAllowTransmittalRefiled AS "isAllowTransmittalRefiled",
           SlashingForm AS "SlashingForm",
           isAllowSlashing AS "isAllowSlashing",
           isAllowSignatoryUserAccount AS "isAllowSignatoryUserAccount",
           isAllowPatientAutomaticCompute AS "isAllowPatientAutomaticCompute",
           isAllowEntryAutomaticCompute AS "isAllowEntryAutomaticCompute",
           isAllowBuildFileNew AS "isAllowBuildFileNew",
           IsAllowIndexNumber AS "IsAllowIndexNumber",
           isAllowDirectAutomaticCompute AS "isAllowDirectAutomaticCompute",
           IsAllowDeleteTransmittal AS "IsAllowDeleteTransmittal",
           IsAllowShowPerformedDate AS "IsAllowShowPerformedDate",
           IsAllowLockedFormsPrinting AS "IsAllowLockedFormsPrinting",
           FormsImplementationDate AS "FormsImplementationDate",
           ACRFormsImplementationDate AS "ACRFormsImplementationDate",
           IsAllowSeparatePart45 AS "IsAllowSeparatePart45",
           IsAllowEditPatientDays AS "IsAllowEditPatientDays",
           IsAllowPart23Signatory AS "IsAllowPart23Signatory",
           AccountNum AS "AccountNum",
           BenefitsImplementationDate AS "BenefitsImplementationDate"
      FROM Solvanta.tbMedHospital
     ORDER BY HospitalID
     LIMIT 1)";

// A date argument as the hospital information screen sends it ("MM/dd/yyyy"); empty is Null.
QVariant settingsDate(const db::ProcArgs &a, int i, const char *what)
{
    const QString text = a.trimmed(i);
    // A Null goes into the UPDATE like any other value, so clearing the box on the screen clears
    // the stored date.
    if (text.isEmpty())
        return {};
    // The format is matched against the whole text and the calendar: "02/28/2024" passes, while
    // "02/30/2024" and "2024-02-28" give an invalid date and end in the error below.
    const QDate d = QDate::fromString(text, QStringLiteral("MM/dd/yyyy"));
    if (!d.isValid())
        throw db::Error(QStringLiteral("The %1 \"%2\" is not a date (MM/dd/yyyy).").arg(QLatin1String(what), text));
    return d;
}

// The PCF is sent as the text typed in its box; it must be a plain number.
QVariant settingsNumber(const db::ProcArgs &a, int i, const char *what)
{
    const QVariant v = a.value(i);
    bool ok = false;
    const double d = v.toString().trimmed().toDouble(&ok);
    if (!ok)
        throw db::Error(QStringLiteral("The %1 \"%2\" is not a number.").arg(QLatin1String(what), a.text(i)));
    return d;
}

// Reduces a switch argument to the integer 1 or 0, so the column never receives the form in which
// the caller sent it.
int settingsSwitch(const db::ProcArgs &a, int i)
{
    return db::toBool(a.value(i)) ? 1 : 0;
}

// Saves the hospital information screen: the header data, PCF, account, newborn package,
// administrator and title, both implementation dates, three switches and the MSSD officer.
// Updates the settings row, or adds it when the table has none.
db::Recordset updateHospitalInfo(db::Connection &cn, const db::ProcArgs &a)
{
    // The argument positions 0 to 15 are the contract with the caller; moving one here shifts data
    // into another column without an error. The names are shared by the UPDATE and the INSERT, so
    // each must appear in both. The conversions run before the transaction opens, so a bad date or
    // number throws with nothing written.
    const db::Params values{
        {QStringLiteral(":name"), a.text(0)},
        {QStringLiteral(":address"), a.text(1)},
        {QStringLiteral(":accreditation"), a.text(2)},
        {QStringLiteral(":beds"), a.text(3)},
        {QStringLiteral(":category"), a.text(4)},
        {QStringLiteral(":pcf"), settingsNumber(a, 5, "PCF")},
        {QStringLiteral(":account"), a.text(6)},
        {QStringLiteral(":newborn"), a.text(7)},
        {QStringLiteral(":administrator"), a.text(8)},
        {QStringLiteral(":adminTitle"), a.text(9)},
        {QStringLiteral(":formsDate"), settingsDate(a, 10, "forms implementation date")},
        {QStringLiteral(":benefitsDate"), settingsDate(a, 11, "benefit package implementation date")},
        {QStringLiteral(":phase1"), settingsSwitch(a, 12)},
        {QStringLiteral(":phase1_2"), settingsSwitch(a, 13)},
        {QStringLiteral(":reportDescription"), settingsSwitch(a, 14)},
        {QStringLiteral(":mssd"), a.text(15)},
    };
    db::Transaction tx(cn);
    // There is no WHERE: every row of the table takes these values, whichever one the loader then
    // picks.
    const int changed = cn.Execute(QStringLiteral(R"(
        UPDATE Solvanta.tbMedHospital
           SET HospitalName = :name, HospitalAddress = :address, AccreditationNo = :accreditation,
               Beds = :beds, Category = :category, PCF = :pcf, AccountNum = :account,
               NewBornPackageID = :newborn, Administrator = :administrator, AdminTitle = :adminTitle,
               FormsImplementationDate = :formsDate, BenefitsImplementationDate = :benefitsDate,
               ActivatePhase1 = :phase1, ActivatePhase1_2 = :phase1_2,
               isAllowShowReportDescription = :reportDescription, MSSD = :mssd)"),
                                   values);
    // Both databases count the rows matched, not those whose values differ, so saving an unchanged
    // screen doesn't come here. Zero means an empty table. The INSERT names only the screen's
    // columns; HospitalID and the remaining settings are left to the table's own defaults.
    if (changed == 0)
        cn.Execute(QStringLiteral(R"(
            INSERT INTO Solvanta.tbMedHospital
                   (HospitalName, HospitalAddress, AccreditationNo, Beds, Category, PCF, AccountNum,
                    NewBornPackageID, Administrator, AdminTitle, FormsImplementationDate,
                    BenefitsImplementationDate, ActivatePhase1, ActivatePhase1_2,
                    isAllowShowReportDescription, MSSD)
            VALUES (:name, :address, :accreditation, :beds, :category, :pcf, :account, :newborn,
                    :administrator, :adminTitle, :formsDate, :benefitsDate, :phase1, :phase1_2,
                    :reportDescription, :mssd))"),
                   values);
    // Reached only when neither statement has thrown.
    tx.commit();
    return {};
}

} // namespace foundation_procs

void registerFoundation(db::ProcedureRegistry &r)
{
    // The lambda adapts a constant query to the procedure signature; arguments sent by the caller
    // are ignored.
    r.add(QStringLiteral("Medic_ValidateHospitalInfo"), [](db::Connection &cn, const db::ProcArgs &) {
        return cn.Open(QString::fromUtf8(foundation_procs::validateHospitalInfoSql));
    });
    r.add(QStringLiteral("Medic_UpdateHospitalInfo"), foundation_procs::updateHospitalInfo);
}

} // namespace database::procs
