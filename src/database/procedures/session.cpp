#include "database/procedures/procedures.h"

namespace database::procs {

void registerSession(db::ProcedureRegistry &r)
{
}

} // namespace database::procs
