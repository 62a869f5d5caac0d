#include "database/migrations/migrations.h"
#include "database/migrations/steps.h"

#include "platform/db/connection.h"

// Tables of the computation screens of every generation and their shared money rules. Numbered 1000, 1900 .. 2200 in
// each database.
namespace database::steps {

void addComputation(std::vector<db::Migration> &out)
{}

} // namespace database::steps
