/*
 * Fills the shared tables the program starts from: screens by name, and the parts held by
 * app::databaseParts() and app::startupParts(). installStartupParts runs installDatabaseParts
 * itself, while registerScreens is called by neither and needs its own call.
 */
#include "registration.h"

#include "admin/UserSetting.h"
#include "admin/screens.h"
#include "app/database.h"
#include "app/startup.h"
#include "claimform/screens.h"
#include "computation/screens.h"
#include "confinement/screens.h"
#include "database/demodata.h"
#include "database/procedures.h"
#include "database/schema.h"
#include "entry/screens.h"
#include "mainwindow/frmSolvanta.h"
#include "payments/screens.h"
#include "reference/screens.h"
#include "reports/screens.h"
#include "slashing/screens.h"
#include "transmittal/screens.h"

namespace program {

void registerScreens()
{
    admin::registerScreens();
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

void installDatabaseParts()
{
    app::DatabaseParts &parts = app::databaseParts();
    // The addresses are kept, not copies, so the objects behind them must live as long as the
    // parts are used.
    parts.procedures = &database::procedures();
    parts.migrations = &database::migrations();
    parts.isEmpty = database::isEmpty;
    parts.fillDemoData = database::fillDemoData;
}

void installStartupParts()
{
    installDatabaseParts();
    app::StartupParts &parts = app::startupParts();
    parts.components = app::standardComponents();
    parts.closePatientConnection = app::closeStandardPatientConnection;
    // Wrapped in a lambda so that installing the parts does not itself call mainWindow(); that
    // happens when the start-up asks for it.
    parts.mainWindow = []() -> app::MainShell * { return &mainWindow(); };
    admin::installMenuProcedures();
}

} // namespace program
