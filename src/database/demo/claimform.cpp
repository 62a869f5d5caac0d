#include "database/demo/demo.h"

#include "platform/db/connection.h"

namespace database::demo {

// Demonstration rows of Claim Form 2 assembly and claim-form printing.
void fillClaimForm(db::Connection &cn)
{
}

} // namespace database::demo
