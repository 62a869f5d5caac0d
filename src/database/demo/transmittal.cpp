#include "database/demo/demo.h"

#include "platform/db/connection.h"

namespace database::demo {

// Demonstration rows of transmittals.
void fillTransmittal(db::Connection &cn)
{
}

} // namespace database::demo
