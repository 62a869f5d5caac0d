#include "database/procedures/procedures.h"

namespace database::procs {

void registerFoundation(db::ProcedureRegistry &r)
{
}

} // namespace database::procs
