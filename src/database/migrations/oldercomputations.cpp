#include "database/migrations/migrations.h"
#include "database/migrations/steps.h"

#include "platform/db/connection.h"

// Tables of the dated-schedule and earliest computations. Numbered 1900 to 2200 in each database.
namespace database::steps {

void addOlderComputations(std::vector<db::Migration> &out)
{}

} // namespace database::steps
