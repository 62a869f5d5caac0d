#include "database/demo/demo.h"

#include "platform/db/connection.h"

namespace database::demo {

// Demonstration rows of the claim entry screens: case-rate, direct filing, single-package and oldest entry.
void fillEntry(db::Connection &cn)
{
}

} // namespace database::demo
