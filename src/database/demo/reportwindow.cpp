#include "database/demo/demo.h"

#include "platform/db/connection.h"

namespace database::demo {

// Demonstration rows of the report and logbook window.
void fillReportWindow(db::Connection &cn)
{}

} // namespace database::demo
