#include "database/demo/demo.h"

#include "platform/db/connection.h"

namespace database::demo {

// Demonstration rows of the single-package and oldest claim entry screens.
void fillOlderEntries(db::Connection &cn)
{}

} // namespace database::demo
