#pragma once

#include <QString>

#include <functional>

namespace db {
class Connection;
}

namespace database {

// True when the databases hold no hospital yet (a new embedded installation).
bool isEmpty(db::Connection &cn);

// Fills a new installation with the demonstration data set: one hospital, users, patients,
// confinements and out-patient visits with their bills. `encipher` turns a demo user's
// password into the stored form of the user-accounts module.
void fillDemoData(db::Connection &cn, const std::function<QString(const QString &)> &encipher);

} // namespace database
