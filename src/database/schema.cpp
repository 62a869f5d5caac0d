/*
 * Assembles three fixed lists: the migrations in their order, the tables a claim purge empties,
 * and the claim tables it leaves alone. Each list is built on first call and then shared by
 * reference for the life of the program, so callers must not expect changes at run time. A purged
 * table may carry a condition for rows that stay; the kept tables are plain names.
 */
#include "database/schema.h"

#include "database/migrations/migrations.h"
#include "platform/components/claiminfo.h"

namespace database {

const std::vector<db::Migration> &migrations()
{
    // A function-local static is initialised once, even when threads call at the same time. The
    // steps stand in the vector in the order of these calls, so moving a line changes the sequence
    // that is handed out.
    static const std::vector<db::Migration> all = [] {
        std::vector<db::Migration> m;
        steps::addFoundation(m);
        steps::addClaims(m);
        steps::addSession(m);
        steps::addAdmin(m);
        steps::addMainWindow(m);
        steps::addReports(m);
        steps::addClaimForm(m);
        steps::addConfinement(m);
        steps::addEntry(m);
        steps::addReference(m);
        steps::addComputation(m);
        steps::addOutPatientComputation(m);
        steps::addSlashing(m);
        steps::addTransmittal(m);
        steps::addPayments(m);
        steps::addReportWindow(m);
        steps::addMandatory(m);
        steps::addDirectFiling(m);
        steps::addOlderEntries(m);
        steps::addOlderComputations(m);
        return m;
    }();
    return all;
}

const std::vector<PurgedTable> &purgedClaimTables()
{
    static const std::vector<PurgedTable> tables = [] {
        std::vector<PurgedTable> t;
        // The names stand here without their database; the loop puts "Solvanta." in front and
        // gives them an empty condition, so all rows of the claim go. A table that must keep some
        // rows cannot join this list and needs an entry of its own, as tbMedDoctors has below.
        for (const char *name :
             {// the claim and its computation
              "tbMedClaim", "tbMedDiagnosis", "tbMedClaimDoctors", "tbMedActual", "tbMedActualDoctor", "tbMedSOA",
              "tbMedCM", "Medic_Compensable", "tbMedRelationship", "tbMedForm1", "tbMedLateSubmission",
              "tbMedComputedLog", "tbMedComputedMemberType", "tbMedSlashingCase", "tbMedClaimPrintLog",
              // confinement details, remarks and follow-up
              "tbMedConfinementInfo", "tbMedMaternity", "tbMedAdmSolvantaType", "tbMedFooterRemarks", "tbMedDenied",
              "tbMedicOutDischarges", "tbMedLetterOfUnderpaid", "tbQualityObjective",
              // transmittal
              "Medic_DumpTransmittal", "tbMedTransmittalLog", "tbMedTentativeClaim", "tbMedTentativeHeld",
              // the users' work rows of the claim
              "Medic_DumpActual", "Medic_DumpCompensable", "Medic_DumpCharges", "medic_dumptable", "tbMedTempActual",
              "tbMedTempCharges", "tbmedQO", "tbMedRepReceivable", "tbMedRepPaymentStatus", "tbMedRepSectionLogBook",
              "tbMedRepLogBook", "tbMedRepDailySolvanta"})
            t.push_back({QStringLiteral("Solvanta.") + QLatin1String(name), QString()});
        // The doctors' fee rows that hold a payment are the receipts' posted money.
        t.push_back({QStringLiteral("Solvanta.tbMedDoctors"), doctorFeeRowHoldsPayment()});
        // Add new tables above this entry: the list's order is the order of deletion, and the
        // claim record has to outlast the rows that belong to it.
        t.push_back({QStringLiteral("Solvanta.tbMedPatient"), QString()});
        return t;
    }();
    return tables;
}

// Names are written out with their database, since these tables lie in several. A table belongs
// here when a purge leaves it whole; one that loses just some of its rows goes on the purge list
// with a condition.
const QStringList &keptClaimTables()
{
    static const QStringList tables{
        QStringLiteral("Solvanta.tbMedPayment"),
        QStringLiteral("Solvanta.tbMedPettyCash"),
        QStringLiteral("Solvanta.tbMedDoctorPFPaymentLog"),
        QStringLiteral("Solvanta.tbMedPurgeLog"),
        QStringLiteral("Patient_Data.tbPatient"),
        QStringLiteral("Patient_Data.tbPatientHistory"),
        QStringLiteral("Patient_Data.tbOutPatient"),
        QStringLiteral("Patient_Data.tbOutPatientHistory"),
        QStringLiteral("Patient_Data.tbAdmDailyDischarges"),
        QStringLiteral("Patient_Data.tbMRDiagnosis"),
        QStringLiteral("Patient_Data.tbMRProcedure"),
        QStringLiteral("Patient_Data.tbMRWrittenProcedure"),
        QStringLiteral("Billing.tbBillDailyBill"),
        QStringLiteral("Billing.tbBillOPDailyOut"),
        QStringLiteral("Billing.tbBillHMOChargesDetailed"),
        QStringLiteral("Billing.tbBillPHICComputation"),
        QStringLiteral("Billing.tbBillSOAClaim"),
        QStringLiteral("Billing.tbBillSOALines"),
        QStringLiteral("Billing.tbCashORMaster"),
        QStringLiteral("Station.tbNurseDischargeNotice"),
        QStringLiteral("Station.tbORMasterFile"),
        QStringLiteral("Inventory.TBINVSTOCKCARD"),
        QStringLiteral("REPORTS.tbAdmissionLogbook"),
        QStringLiteral("REPORTS.tbERLogbook"),
    };
    return tables;
}

} // namespace database
