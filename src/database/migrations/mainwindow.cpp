#include "database/migrations/migrations.h"

#include "platform/db/connection.h"

namespace database::steps {

void addMainWindow(std::vector<db::Migration> &out)
{}

} // namespace database::steps
