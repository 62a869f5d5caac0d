#pragma once

#include <QString>

namespace db {
class Connection;
}

// What the rights and settings screens take from the signed-in session.
namespace admin {

db::Connection &connection(); // throws db::Error while nobody is signed in
QString employeeCode();       // as the session holds it (untrimmed)

} // namespace admin
