#include "registration.h"

#include "app/clsSessionUser.h"
#include "app/database.h"
#include "app/hospitalsettings.h"
#include "app/modTemp.h"
#include "claimform/screens.h"
#include "computation/screens.h"
#include "confinement/screens.h"
#include "database/demodata.h"
#include "database/procedures.h"
#include "database/schema.h"
#include "entry/screens.h"
#include "payments/screens.h"
#include "reference/screens.h"
#include "reports/screens.h"
#include "reports/viewers/viewercontext.h"
#include "slashing/screens.h"
#include "transmittal/screens.h"

namespace program {

void registerScreens()
{
    reports::registerScreens();
    claimform::registerScreens();
    confinement::registerScreens();
    entry::registerScreens();
    reference::registerScreens();
    computation::registerScreens();
    slashing::registerScreens();
    transmittal::registerScreens();
    payments::registerScreens();
}

void refreshViewerContext()
{
    reports::ViewerContext &context = reports::viewerContext();
    UserSession::clsSessionUser &user = app::session();
    context.connection = user.Connected() ? &user.SQLConnection() : nullptr;
    context.company = app::run().Company;
    context.address1 = app::run().Address1;
    context.clientCode = app::clientCode();
    context.employeeName = user.EmployeeName();
    context.employeeCode = user.EmployeeCode();
    context.userID = user.UserID();
    context.reportLogOnUser = app::installation().reportLogOnUser;
    context.exportFolder = app::installation().exportFolder;
}

void installDatabaseParts()
{
    app::DatabaseParts &parts = app::databaseParts();
    parts.procedures = &database::procedures();
    parts.migrations = &database::migrations();
    parts.isEmpty = database::isEmpty;
    parts.fillDemoData = database::fillDemoData;
}

} // namespace program
