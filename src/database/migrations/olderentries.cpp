#include "database/migrations/migrations.h"
#include "database/migrations/steps.h"

#include "platform/db/connection.h"

// Tables of the single-package and oldest claim entry screens. Numbered 1700 and 1800 in each database.
namespace database::steps {

void addOlderEntries(std::vector<db::Migration> &out)
{}

} // namespace database::steps
