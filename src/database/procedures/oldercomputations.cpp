#include "database/procedures/procedures.h"

// Procedures of the dated-schedule and earliest computations.
namespace database::procs {

void registerOlderComputations(db::ProcedureRegistry &r)
{}

} // namespace database::procs
