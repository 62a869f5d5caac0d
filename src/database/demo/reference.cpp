#include "database/demo/demo.h"

#include "platform/db/connection.h"

namespace database::demo {

// Demonstration rows of benefit reference data, manual allocation and charge classification.
void fillReference(db::Connection &cn)
{
}

} // namespace database::demo
