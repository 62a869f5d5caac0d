#include "database/procedures/procedures.h"

// Procedures of confinement details: Form 1, member records, clinical records, a confinement's doctors.
namespace database::procs {

void registerConfinement(db::ProcedureRegistry &r)
{
}

} // namespace database::procs
