#include "database/demo/demo.h"

#include "platform/db/connection.h"

namespace database::demo {

// Demonstration rows of the mandatory monthly hospital report and the monthly summary.
void fillMandatory(db::Connection &cn)
{}

} // namespace database::demo
