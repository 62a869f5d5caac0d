#include "database/demo/demo.h"

#include "platform/db/connection.h"

namespace database::demo {

void fillClaims(db::Connection &cn)
{
}

} // namespace database::demo
