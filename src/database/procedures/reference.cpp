#include "database/procedures/procedures.h"

// Procedures of benefit reference data, manual allocation and charge classification.
namespace database::procs {

void registerReference(db::ProcedureRegistry &r)
{
}

} // namespace database::procs
