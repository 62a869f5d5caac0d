#include "database/procedures/procedures.h"

namespace database::procs {

void registerReports(db::ProcedureRegistry &r)
{
}

} // namespace database::procs
