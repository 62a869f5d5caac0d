#include "database/procedures/procedures.h"

// Procedures of direct filing.
namespace database::procs {

void registerDirectFiling(db::ProcedureRegistry &r)
{}

} // namespace database::procs
