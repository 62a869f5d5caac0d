#include "database/procedures/procedures.h"

// Procedures of the out-patient case-rate computation.
namespace database::procs {

void registerOutPatientComputation(db::ProcedureRegistry &r)
{}

} // namespace database::procs
