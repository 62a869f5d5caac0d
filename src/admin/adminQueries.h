#pragma once

#include "platform/db/recordset.h"

#include <QString>

namespace db {
class Connection;
}

// Every statement and procedure call of the rights, hospital information and signatory screens.
namespace adminQueries {

// Employees of departments "00" and "8" whose last name (upper-cased) begins with the search
// text, ordered by it: EmployeeID, "Employee Name" (upper-cased), DepartmentID.
db::Recordset employeeList(db::Connection &cn, const QString &searchText);

// The rights of one menu group and level for the employee: a first column, the menu number,
// its description and the employee's state ("1" granted).
db::Recordset userMenu(db::Connection &cn, const QString &employeeId, const QString &group, const QString &level);
void saveUserRight(db::Connection &cn, const QString &employeeId, const QString &menuId, bool granted);

// The settings the hospital information screen edits besides the hospital header.
db::Recordset hospitalSettings(db::Connection &cn);
// The sixteen values of the hospital information screen, in the order of the call.
void updateHospitalInfo(db::Connection &cn, const QVariantList &values);

db::Recordset signatoryList(db::Connection &cn);
void addSignatory(db::Connection &cn, const QString &name, const QString &capacity);
void editSignatory(db::Connection &cn, const QString &name, const QString &capacity, int code);
void deleteSignatory(db::Connection &cn, const QString &code);
void activateSignatory(db::Connection &cn, const QString &code);

} // namespace adminQueries
