#include "database/migrations/migrations.h"
#include "database/migrations/steps.h"

#include "platform/db/connection.h"

// Tables of benefit reference data, manual allocation and charge classification. Numbered 900 in each database.
namespace database::steps {

void addReference(std::vector<db::Migration> &out)
{
}

} // namespace database::steps
