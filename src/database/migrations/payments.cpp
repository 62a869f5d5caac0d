#include "database/migrations/migrations.h"
#include "database/migrations/steps.h"

#include "platform/db/connection.h"

// Tables of payments and claim follow-up. Numbered 1300 in each database.
namespace database::steps {

void addPayments(std::vector<db::Migration> &out)
{
}

} // namespace database::steps
