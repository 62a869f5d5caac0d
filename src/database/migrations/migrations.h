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
// A later area takes the next free hundred and is added to database::migrations().
namespace database::steps {

void addFoundation(std::vector<db::Migration> &out);
void addClaims(std::vector<db::Migration> &out);
void addSession(std::vector<db::Migration> &out);
void addAdmin(std::vector<db::Migration> &out);
void addMainWindow(std::vector<db::Migration> &out);
void addReports(std::vector<db::Migration> &out);

} // namespace database::steps
