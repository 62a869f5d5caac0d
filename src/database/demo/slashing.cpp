#include "database/demo/demo.h"

#include "platform/db/connection.h"

namespace database::demo {

// Demonstration rows of slashing and medication checks.
void fillSlashing(db::Connection &cn)
{}

} // namespace database::demo
