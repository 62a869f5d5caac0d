#include "database/procedures/procedures.h"

namespace database::procs {

void registerClaims(db::ProcedureRegistry &r)
{
}

} // namespace database::procs
