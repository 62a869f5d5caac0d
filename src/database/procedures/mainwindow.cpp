#include "database/procedures/procedures.h"

namespace database::procs {

void registerMainWindow(db::ProcedureRegistry &r)
{
}

} // namespace database::procs
