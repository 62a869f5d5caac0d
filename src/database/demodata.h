#pragma once

#include <QString>

#include <functional>

namespace db {
class Connection;
}

namespace database {

// True when the databases hold no hospital yet (a new embedded installation).
bool isEmpty(db::Connection &cn);

// True when the databases hold a patient or a user: a database in use, which no fill may touch.
bool holdsPatientsOrUsers(db::Connection &cn);

// The rows a new database cannot start without: the membership types (the program runs without
// a settings row and without menu rows; a hospital enters its own settings on the Hospital
// Information screen). Adds only what is missing.
void fillReferenceRows(db::Connection &cn);

// Fills a new installation with the demonstration data set: one hospital, users, patients,
// confinements and out-patient visits with their bills. `encipher` turns a demo user's
// password into the stored form of the user-accounts module.
void fillDemoData(db::Connection &cn, const std::function<QString(const QString &)> &encipher);

} // namespace database
