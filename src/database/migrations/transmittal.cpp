#include "database/migrations/migrations.h"
#include "database/migrations/steps.h"

#include "platform/db/connection.h"

// Tables of transmittals. Numbered 1200 in each database.
namespace database::steps {

void addTransmittal(std::vector<db::Migration> &out)
{
}

} // namespace database::steps
