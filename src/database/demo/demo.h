#pragma once

#include <QString>

#include <functional>

namespace db {
class Connection;
}

// The demonstration data set, by area, filled in this order on a new embedded installation.
namespace database::demo {

bool isEmpty(db::Connection &cn); // no hospital settings row yet
void fillFoundation(db::Connection &cn, const std::function<QString(const QString &)> &encipher);
void fillClaims(db::Connection &cn); // patients, confinements, visits, bills, doctors, members

} // namespace database::demo
