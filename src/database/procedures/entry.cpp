#include "database/procedures/procedures.h"

// Procedures of the claim entry screens: case-rate, direct filing, single-package and oldest entry.
namespace database::procs {

void registerEntry(db::ProcedureRegistry &r)
{
}

} // namespace database::procs
