#pragma once

#include "platform/db/connection.h"
#include "platform/db/procedures.h"

// The bodies of the stored procedures, by area. Each area registers its procedures under
// the names the screens call them by.
namespace database::procs {

void registerFoundation(db::ProcedureRegistry &r); // settings, hospital information
void registerClaims(db::ProcedureRegistry &r);     // claim record, patients, doctors, members
void registerSession(db::ProcedureRegistry &r);    // the shared queries of start-up and every screen
void registerAdmin(db::ProcedureRegistry &r);      // user rights, signatories
void registerMainWindow(db::ProcedureRegistry &r); // the main window's lists and pickers
void registerReports(db::ProcedureRegistry &r);    // report preparations of the viewers

} // namespace database::procs
