#include "database/procedures/procedures.h"

// Procedures of the computation screens of every generation and their shared money rules.
namespace database::procs {

void registerComputation(db::ProcedureRegistry &r)
{}

} // namespace database::procs
