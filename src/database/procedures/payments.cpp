#include "database/procedures/procedures.h"

// Procedures of payments and claim follow-up.
namespace database::procs {

void registerPayments(db::ProcedureRegistry &r)
{
}

} // namespace database::procs
