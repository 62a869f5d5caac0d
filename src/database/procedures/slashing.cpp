#include "database/procedures/procedures.h"

// Procedures of slashing and medication checks.
namespace database::procs {

void registerSlashing(db::ProcedureRegistry &r)
{}

} // namespace database::procs
