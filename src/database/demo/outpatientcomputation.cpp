#include "database/demo/demo.h"

#include "platform/db/connection.h"

namespace database::demo {

// Demonstration rows of the out-patient case-rate computation.
void fillOutPatientComputation(db::Connection &cn)
{}

} // namespace database::demo
