#include "database/procedures/procedures.h"

// Procedures of transmittals.
namespace database::procs {

void registerTransmittal(db::ProcedureRegistry &r)
{
}

} // namespace database::procs
