#include "database/procedures/procedures.h"

// Procedures of Claim Form 2 assembly and claim-form printing.
namespace database::procs {

void registerClaimForm(db::ProcedureRegistry &r)
{
}

} // namespace database::procs
