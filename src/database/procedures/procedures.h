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
void registerClaimForm(db::ProcedureRegistry &r);
void registerConfinement(db::ProcedureRegistry &r);
void registerEntry(db::ProcedureRegistry &r);
void registerReference(db::ProcedureRegistry &r);
void registerComputation(db::ProcedureRegistry &r);
void registerSlashing(db::ProcedureRegistry &r);
void registerTransmittal(db::ProcedureRegistry &r);
void registerPayments(db::ProcedureRegistry &r);
void registerReportWindow(db::ProcedureRegistry &r);
void registerMandatory(db::ProcedureRegistry &r);
void registerDirectFiling(db::ProcedureRegistry &r);
void registerOlderEntries(db::ProcedureRegistry &r);
void registerOlderComputations(db::ProcedureRegistry &r);
void registerOutPatientComputation(db::ProcedureRegistry &r);

} // namespace database::procs
