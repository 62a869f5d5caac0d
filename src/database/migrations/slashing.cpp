#include "database/migrations/migrations.h"
#include "database/migrations/steps.h"

#include "platform/db/connection.h"

// Tables of slashing and medication checks. Numbered 1100 in each database.
namespace database::steps {

void addSlashing(std::vector<db::Migration> &out)
{}

} // namespace database::steps
