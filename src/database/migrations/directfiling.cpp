#include "database/migrations/migrations.h"
#include "database/migrations/steps.h"

#include "platform/db/connection.h"

// Tables of direct filing. Numbered 1400 in each database.
namespace database::steps {

void addDirectFiling(std::vector<db::Migration> &out)
{}

} // namespace database::steps
