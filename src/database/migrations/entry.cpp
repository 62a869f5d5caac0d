#include "database/migrations/migrations.h"
#include "database/migrations/steps.h"

#include "platform/db/connection.h"

// Tables of the claim entry screens: case-rate, direct filing, single-package and oldest entry. Numbered 800, 1400, 1700, 1800 in each database.
namespace database::steps {

void addEntry(std::vector<db::Migration> &out)
{
}

} // namespace database::steps
