#include "database/migrations/migrations.h"
#include "database/migrations/steps.h"

#include "platform/db/connection.h"

// Tables of the report and logbook window. Numbered 1500 in each database.
namespace database::steps {

void addReportWindow(std::vector<db::Migration> &out)
{}

} // namespace database::steps
