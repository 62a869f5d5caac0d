/*
 * Fills one registry by passing it through the register function of each procedure group, then
 * hands every caller the same read-only instance.
 */
#include "database/procedures.h"

#include "database/procedures/procedures.h"

namespace database {

const db::ProcedureRegistry &procedures()
{
    // Built on the first call and kept until program exit, so the returned reference stays valid;
    // threads arriving during the fill wait for it.
    static const db::ProcedureRegistry registry = [] {
        db::ProcedureRegistry r;
        // A new group joins this registry only through its own call here.
        procs::registerFoundation(r);
        procs::registerClaims(r);
        procs::registerSession(r);
        procs::registerAdmin(r);
        procs::registerMainWindow(r);
        procs::registerReports(r);
        procs::registerClaimForm(r);
        procs::registerConfinement(r);
        procs::registerEntry(r);
        procs::registerReference(r);
        procs::registerComputation(r);
        procs::registerOutPatientComputation(r);
        procs::registerSlashing(r);
        procs::registerTransmittal(r);
        procs::registerPayments(r);
        procs::registerReportWindow(r);
        procs::registerMandatory(r);
        procs::registerDirectFiling(r);
        procs::registerOlderEntries(r);
        procs::registerOlderComputations(r);
        return r;
    }();
    return registry;
}

} // namespace database
