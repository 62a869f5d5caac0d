#include "database/demo/demo.h"

#include "platform/db/connection.h"

namespace database::demo {

// Demonstration rows of direct filing.
void fillDirectFiling(db::Connection &cn)
{}

} // namespace database::demo
