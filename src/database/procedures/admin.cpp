#include "database/procedures/procedures.h"

namespace database::procs {

void registerAdmin(db::ProcedureRegistry &r)
{
}

} // namespace database::procs
