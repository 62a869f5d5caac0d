#include "database/migrations/migrations.h"
#include "database/migrations/steps.h"

#include "platform/db/connection.h"

// Tables of Claim Form 2 assembly and claim-form printing. Numbered 600 in each database.
namespace database::steps {

void addClaimForm(std::vector<db::Migration> &out)
{
}

} // namespace database::steps
