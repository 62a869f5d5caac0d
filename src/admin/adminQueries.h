#pragma once

#include "platform/db/recordset.h"

#include <QString>

#include <optional>
#include <vector>

namespace db {
class Connection;
class LoadedRows;
} // namespace db

// Every statement and procedure call of the rights, hospital information and signatory screens.
namespace adminQueries {

// Employees of departments "00" and "8" whose last name (upper-cased) begins with the search
// text, ordered by it: EmployeeID, "Employee Name" (upper-cased), DepartmentID.
db::Recordset employeeList(db::Connection &cn, const QString &searchText);

// The rights of one menu group and level for the employee: a first column, the menu number,
// its description and the employee's state ("1" granted).
db::Recordset userMenu(db::Connection &cn, const QString &employeeId, const QString &group, const QString &level);
void saveUserRight(db::Connection &cn, const QString &employeeId, const QString &menuId, bool granted);

// Records the employee's stored rights (every row of tbMedUserSetting of the employee), in place of
// what was recorded before; read before the rights grids are filled, so that nothing the grids
// show is newer than the record.
void recordStoredRights(db::LoadedRows &loaded, db::Connection &cn, const QString &employeeId);
// Whether the record holds no stored right of the employee.
bool holdsNoRights(const db::LoadedRows &loaded);
// Whether the right was granted as the record loaded it (a right without a row is not): what the
// grid showed, to tell what the administrator changed.
bool grantedAsLoaded(const db::LoadedRows &loaded, const QString &employeeId, const QString &menuId);
struct RightWritten
{
    QString menuId; // as the grid shows it
    bool granted = false;
    bool changed = false; // the administrator changed it; else written only while its row is as loaded
};
// Writes the rights in one transaction, each only while its row holds what was loaded: a changed
// right whose row moved refuses the whole save (answers false, writing nothing); an unchanged one
// whose row moved is left as stored. The rights written are then recorded as stored.
bool saveRights(db::Connection &cn, db::LoadedRows &loaded, const QString &employeeId,
                const std::vector<RightWritten> &rights);

// The columns the hospital information screen shows and saves, in the order of the call of
// Medic_UpdateHospitalInfo.
namespace hospitalColumn {
enum Column : int {
    HospitalName,
    HospitalAddress,
    AccreditationNo,
    Beds,
    Category,
    PCF,
    AccountNum,
    NewBornPackageID,
    Administrator,
    AdminTitle,
    FormsImplementationDate,
    BenefitsImplementationDate,
    ActivatePhase1,
    ActivatePhase1_2,
    isAllowShowReportDescription,
    MSSD
};
} // namespace hospitalColumn
// Reads and records the settings rows the screen saves (the save writes every row), in place of
// what was recorded; answers the first row's values by hospitalColumn, nothing without a row.
std::optional<QVariantList> readHospitalInfo(db::LoadedRows &loaded, db::Connection &cn);
// The sixteen values of the hospital information screen, in the order of the call, stored only
// while the settings rows hold what was read; answers false, storing nothing, when they moved.
bool updateHospitalInfo(db::Connection &cn, db::LoadedRows &loaded, const QVariantList &values);

db::Recordset signatoryList(db::Connection &cn);
void addSignatory(db::Connection &cn, const QString &name, const QString &capacity);
void editSignatory(db::Connection &cn, const QString &name, const QString &capacity, int code);
void deleteSignatory(db::Connection &cn, const QString &code);
void activateSignatory(db::Connection &cn, const QString &code);

// A signatory as the list shows it, recorded by its code: the edit compares the name and the
// capacity it was handed, the delete those and the "Active" mark ("" when not active).
void recordEditedSignatory(db::LoadedRows &loaded, int code, const QString &name, const QString &capacity);
void recordListedSignatory(db::LoadedRows &listed, const QString &code, const QString &name, const QString &capacity,
                           const QString &active);
// The edit and the delete, each only while the signatory holds what was recorded of it; false,
// writing nothing, when it was changed or deleted since.
bool editRecordedSignatory(db::Connection &cn, db::LoadedRows &loaded, const QString &name, const QString &capacity,
                           int code);
bool deleteListedSignatory(db::Connection &cn, db::LoadedRows &listed, const QString &code);

} // namespace adminQueries
