#include "database/demo/demo.h"

#include "platform/db/connection.h"

namespace database::demo {

// Demonstration rows of payments and claim follow-up.
void fillPayments(db::Connection &cn)
{
}

} // namespace database::demo
