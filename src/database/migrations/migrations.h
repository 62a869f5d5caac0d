#pragma once

#include "platform/db/migrations.h"

#include <vector>

// Schema steps by area. Each area numbers its steps in its own range per database, so
// that areas written side by side never take the same number:
//   foundation   1 ..  99   settings, users, rights, logs, rates, the sibling modules' tables
//   claims     100 .. 199   the claim record and the patient, doctor, member and zip tables
//   session    200 .. 299   start-up and shared queries
//   admin      300 .. 399   user rights, signatories
//   mainwindow 400 .. 499   the main window's lists and pickers
//   reports    500 .. 599   report viewers and their work tables
//   reportwindow 1500 .. 1599 the report and logbook window
//   mandatory  1600 .. 1699 the mandatory monthly hospital report
//   claimform  600 .. 699   Claim Form 2 assembly and printing
//   confinement 700 .. 799  confinement details
//   entry      800 .. 899   case-rate entry
//   directfiling 1400 .. 1499 direct filing
//   olderentries 1700 .. 1899 single-package entry (1700..), oldest entry (1800..)
//   reference  900 .. 999   benefit reference data, allocation, classification
//   computation 1000 .. 1049 in-patient case-rate computation
//   outpatientcomputation 1050 .. 1099 out-patient case-rate computation
//   oldercomputations 1900 .. 2299 the dated and earliest computations, a hundred each
//   slashing  1100 .. 1199  slashing and medication checks
//   transmittal 1200 .. 1299 transmittals
//   payments  1300 .. 1399  payments and claim follow-up
// A step's number and name are never changed once released, and a released number is never
// given to another step: a database knows a step by both, and the program refuses to start on
// a database that recorded one of its numbers under another name.
namespace database::steps {

void addFoundation(std::vector<db::Migration> &out);
void addClaims(std::vector<db::Migration> &out);
void addSession(std::vector<db::Migration> &out);
void addAdmin(std::vector<db::Migration> &out);
void addMainWindow(std::vector<db::Migration> &out);
void addReports(std::vector<db::Migration> &out);
void addClaimForm(std::vector<db::Migration> &out);
void addConfinement(std::vector<db::Migration> &out);
void addEntry(std::vector<db::Migration> &out);
void addReference(std::vector<db::Migration> &out);
void addComputation(std::vector<db::Migration> &out);
void addSlashing(std::vector<db::Migration> &out);
void addTransmittal(std::vector<db::Migration> &out);
void addPayments(std::vector<db::Migration> &out);
void addReportWindow(std::vector<db::Migration> &out);
void addMandatory(std::vector<db::Migration> &out);
void addDirectFiling(std::vector<db::Migration> &out);
void addOlderEntries(std::vector<db::Migration> &out);
void addOlderComputations(std::vector<db::Migration> &out);
void addOutPatientComputation(std::vector<db::Migration> &out);

} // namespace database::steps
