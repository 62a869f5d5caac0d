#include "database/demo/demo.h"

#include "platform/db/connection.h"

namespace database::demo {

// Demonstration rows of confinement details: Form 1, member records, clinical records, a confinement's doctors.
void fillConfinement(db::Connection &cn)
{
}

} // namespace database::demo
