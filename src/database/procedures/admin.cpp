#include "database/procedures/procedures.h"

#include "platform/db/error.h"

namespace database::procs {

namespace admin_procs {

// The menu rights of one group and level, with the employee's state: "1" granted, "0" not.
db::Recordset getUserMenu(db::Connection &cn, const db::ProcArgs &a)
{
    return cn.Open(QStringLiteral(R"(
        SELECT m.MenuGroup AS "MenuGroup",
               m.MenuID AS "Code",
               m.Description AS "Menu Description",
               CASE WHEN u.Status = 1 THEN '1' ELSE '0' END AS "Status"
          FROM Solvanta.tbMedUserMenu m
          LEFT JOIN Solvanta.tbMedUserSetting u ON u.MenuID = m.MenuID AND u.EmployeeID = :employee
         WHERE m.MenuGroup = :grp AND m.MenuLevel = :lvl
         ORDER BY m.SortOrder, m.MenuID)"),
                   {{QStringLiteral(":employee"), a.trimmed(0)},
                    {QStringLiteral(":grp"), a.text(1)},
                    {QStringLiteral(":lvl"), a.text(2)}});
}

// One right of one employee: the row is updated, or added when the employee has none for
// that number.
db::Recordset saveUserRights(db::Connection &cn, const db::ProcArgs &a)
{
    const QString employee = a.trimmed(0);
    const QString menuId = a.text(1);
    if (employee.isEmpty() || menuId.isEmpty())
        throw db::Error(QStringLiteral("A right needs an employee and a menu number."));
    const int status = db::toInt(a.value(2)) == 1 ? 1 : 0;
    const db::Params values{{QStringLiteral(":employee"), employee},
                            {QStringLiteral(":menu"), menuId},
                            {QStringLiteral(":status"), status}};
    db::Transaction tx(cn);
    if (cn.Execute(QStringLiteral(R"(
            UPDATE Solvanta.tbMedUserSetting SET Status = :status
             WHERE EmployeeID = :employee AND MenuID = :menu)"),
                   values) == 0)
        cn.Execute(QStringLiteral(R"(
            INSERT INTO Solvanta.tbMedUserSetting (EmployeeID, MenuID, Status)
            VALUES (:employee, :menu, :status))"),
                   values);
    tx.commit();
    return {};
}

// The display name of an employee of the password database, "LAST, FIRST MIDDLE" as stored,
// one row with the column "EmployeeName"; no row for an unknown employee.
db::Recordset getEmployeeName(db::Connection &cn, const db::ProcArgs &a)
{
    return cn.Open(QStringLiteral(R"(
        SELECT TRIM(COALESCE(m.LastName, '') ||
                    CASE WHEN COALESCE(m.FirstName, '') = '' THEN '' ELSE ', ' || m.FirstName END ||
                    CASE WHEN COALESCE(m.MiddleName, '') = '' THEN '' ELSE ' ' || m.MiddleName END) AS "EmployeeName"
          FROM Password.tbPasswordMaster m
         WHERE m.EmployeeID = :employee)"),
                   {{QStringLiteral(":employee"), a.text(0)}});
}

// A signatory code as the list sends it; a text that is not a whole number matches no signatory.
QVariant signatoryCode(const db::ProcArgs &a, int i)
{
    bool ok = false;
    const qlonglong code = a.trimmed(i).toLongLong(&ok);
    return ok ? QVariant(code) : QVariant();
}

db::Recordset signatoryList(db::Connection &cn, const db::ProcArgs &)
{
    return cn.Open(QStringLiteral(R"(
        SELECT Name AS "Name",
               Capacity AS "Official Capacity",
               CASE WHEN isActive = 1 THEN 'Yes' ELSE '' END AS "Active",
               SignatoryID AS "Code"
          FROM Solvanta.tbMedSignatory
         ORDER BY Name, SignatoryID)"));
}

db::Recordset signatoryAdd(db::Connection &cn, const db::ProcArgs &a)
{
    cn.Execute(QStringLiteral("INSERT INTO Solvanta.tbMedSignatory (Name, Capacity, isActive) VALUES (?, ?, 0)"),
               QVariantList{a.text(0), a.text(1)});
    return {};
}

db::Recordset signatoryEdit(db::Connection &cn, const db::ProcArgs &a)
{
    cn.Execute(QStringLiteral("UPDATE Solvanta.tbMedSignatory SET Name = ?, Capacity = ? WHERE SignatoryID = ?"),
               QVariantList{a.text(0), a.text(1), signatoryCode(a, 2)});
    return {};
}

db::Recordset signatoryDelete(db::Connection &cn, const db::ProcArgs &a)
{
    cn.Execute(QStringLiteral("DELETE FROM Solvanta.tbMedSignatory WHERE SignatoryID = ?"),
               QVariantList{signatoryCode(a, 0)});
    return {};
}

// Makes one signatory the active one; the mark leaves the others in the same transaction,
// so there is never more than one. An unknown code changes nothing.
db::Recordset signatoryUpdate(db::Connection &cn, const db::ProcArgs &a)
{
    const QVariant code = signatoryCode(a, 0);
    db::Transaction tx(cn);
    const bool known =
        db::toInt(cn.Open(QStringLiteral("SELECT COUNT(*) FROM Solvanta.tbMedSignatory WHERE SignatoryID = ?"),
                          QVariantList{code})
                      .value(0, 0)) > 0;
    if (known) {
        cn.Execute(
            QStringLiteral("UPDATE Solvanta.tbMedSignatory SET isActive = 0 WHERE isActive <> 0 OR isActive IS NULL"));
        cn.Execute(QStringLiteral("UPDATE Solvanta.tbMedSignatory SET isActive = 1 WHERE SignatoryID = ?"),
                   QVariantList{code});
    }
    tx.commit();
    return {};
}

} // namespace admin_procs

void registerAdmin(db::ProcedureRegistry &r)
{
    r.add(QStringLiteral("Medic_GetUserMenu"), admin_procs::getUserMenu);
    r.add(QStringLiteral("Medic_SaveUserRights"), admin_procs::saveUserRights);
    r.add(QStringLiteral("fn_GetEmployeeName"), admin_procs::getEmployeeName);
    r.add(QStringLiteral("Medic_SignatoryList"), admin_procs::signatoryList);
    r.add(QStringLiteral("Medic_SignatoryAdd"), admin_procs::signatoryAdd);
    r.add(QStringLiteral("Medic_SignatoryEdit"), admin_procs::signatoryEdit);
    r.add(QStringLiteral("Medic_SignatoryDelete"), admin_procs::signatoryDelete);
    r.add(QStringLiteral("Medic_SignatoryUpdate"), admin_procs::signatoryUpdate);
}

} // namespace database::procs
