#include "database/schema.h"

#include "database/migrations/migrations.h"

namespace database {

const std::vector<db::Migration> &migrations()
{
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

} // namespace database
