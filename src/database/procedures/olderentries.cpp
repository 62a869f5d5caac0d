#include "database/procedures/procedures.h"

// Procedures of the single-package and oldest claim entry screens.
namespace database::procs {

void registerOlderEntries(db::ProcedureRegistry &r)
{}

} // namespace database::procs
