#include "database/procedures/procedures.h"

// Procedures of the mandatory monthly hospital report and the monthly summary.
namespace database::procs {

void registerMandatory(db::ProcedureRegistry &r)
{}

} // namespace database::procs
