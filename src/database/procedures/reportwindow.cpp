#include "database/procedures/procedures.h"

// Procedures of the report and logbook window.
namespace database::procs {

void registerReportWindow(db::ProcedureRegistry &r)
{}

} // namespace database::procs
