#include "database/procedures/procedures.h"

#include "platform/db/connection.h"
#include "platform/db/recordset.h"

// Procedures of the dated-schedule and earliest computations.
namespace database::procs {

void registerOlderComputations(db::ProcedureRegistry &r)
{
    // The tentative Part 3 and 4 (Medic_InsertDumpActual) and the benefits list (Medic_GetBenefitsList)
    // are the case-rate computation's procedures, shared by every generation.
    static_cast<void>(r);
}

} // namespace database::procs
