#include "database/migrations/migrations.h"
#include "database/migrations/steps.h"

#include "platform/db/connection.h"

// Tables of the mandatory monthly hospital report and the monthly summary. Numbered 1600 in each database.
namespace database::steps {

void addMandatory(std::vector<db::Migration> &out)
{}

} // namespace database::steps
