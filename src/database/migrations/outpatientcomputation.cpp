#include "database/migrations/migrations.h"
#include "database/migrations/steps.h"

#include "platform/db/connection.h"

// Tables of the out-patient case-rate computation. Numbered 1050 to 1099 in each database.
namespace database::steps {

void addOutPatientComputation(std::vector<db::Migration> &out)
{}

} // namespace database::steps
