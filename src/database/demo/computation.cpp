#include "database/demo/demo.h"

#include "platform/db/connection.h"

namespace database::demo {

// Demonstration rows of the computation screens of every generation and their shared money rules.
void fillComputation(db::Connection &cn)
{}

} // namespace database::demo
