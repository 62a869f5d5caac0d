#include "database/demo/demo.h"

#include "platform/db/connection.h"

namespace database::demo {

// Demonstration rows of the dated-schedule and earliest computations.
void fillOlderComputations(db::Connection &cn)
{}

} // namespace database::demo
