#include "database/migrations/migrations.h"
#include "database/migrations/steps.h"

#include "platform/db/connection.h"

// Tables of confinement details: Form 1, member records, clinical records, a confinement's doctors. Numbered 700 in each database.
namespace database::steps {

void addConfinement(std::vector<db::Migration> &out)
{
}

} // namespace database::steps
