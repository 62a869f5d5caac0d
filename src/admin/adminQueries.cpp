#include "admin/adminQueries.h"

#include "platform/db/connection.h"

namespace adminQueries {

db::Recordset employeeList(db::Connection &cn, const QString &searchText)
{
    // A prefix compared as text, so that "%" or "_" typed in the search box are plain characters.
    const db::Recordset staff =
        cn.Open(QStringLiteral(R"(
        SELECT m.EmployeeID AS "EmployeeID", p.DepartmentID AS "DepartmentID"
          FROM Password.tbPasswordMaster m
          JOIN Password.tbPasswordMain p ON p.EmployeeID = m.EmployeeID
         WHERE p.LastName IS NOT NULL
           AND SUBSTR(UPPER(p.LastName), 1, :length) = :prefix
           AND TRIM(p.DepartmentID) IN ('00', '8')
         ORDER BY UPPER(p.LastName), m.EmployeeID)"),
                {{QStringLiteral(":length"), int(searchText.size())}, {QStringLiteral(":prefix"), searchText}});
    std::vector<QVariantList> rows;
    rows.reserve(size_t(staff.rowCount()));
    for (int i = 0; i < staff.rowCount(); ++i) {
        const QVariant id = staff.value(i, 0);
        const db::Recordset name = cn.Call(QStringLiteral("fn_GetEmployeeName"), {id});
        const QVariant display =
            name.Eof() ? QVariant() : QVariant(name.text(QStringLiteral("EmployeeName")).toUpper());
        rows.push_back({id, display, staff.value(i, 1)});
    }
    return db::Recordset(
        {QStringLiteral("EmployeeID"), QStringLiteral("Employee Name"), QStringLiteral("DepartmentID")},
        std::move(rows));
}

db::Recordset userMenu(db::Connection &cn, const QString &employeeId, const QString &group, const QString &level)
{
    return cn.Call(QStringLiteral("Medic_GetUserMenu"), {employeeId.trimmed(), group, level});
}

void saveUserRight(db::Connection &cn, const QString &employeeId, const QString &menuId, bool granted)
{
    cn.Call(QStringLiteral("Medic_SaveUserRights"), {employeeId.trimmed(), menuId, granted ? 1 : 0});
}

db::Recordset hospitalSettings(db::Connection &cn)
{
    return cn.Open(QStringLiteral(R"(
        SELECT PCF, AccountNum, NewBornPackageID, Administrator, AdminTitle, FormsImplementationDate,
               BenefitsImplementationDate, ActivatePhase1, ActivatePhase1_2, isAllowShowReportDescription, MSSD
          FROM Solvanta.tbMedHospital
         ORDER BY HospitalID
         LIMIT 1)"));
}

void updateHospitalInfo(db::Connection &cn, const QVariantList &values)
{
    cn.Call(QStringLiteral("Medic_UpdateHospitalInfo"), values);
}

db::Recordset signatoryList(db::Connection &cn)
{
    return cn.Call(QStringLiteral("Medic_SignatoryList"));
}

void addSignatory(db::Connection &cn, const QString &name, const QString &capacity)
{
    cn.Call(QStringLiteral("Medic_SignatoryAdd"), {name, capacity});
}

void editSignatory(db::Connection &cn, const QString &name, const QString &capacity, int code)
{
    cn.Call(QStringLiteral("Medic_SignatoryEdit"), {name, capacity, QString::number(code)});
}

void deleteSignatory(db::Connection &cn, const QString &code)
{
    cn.Call(QStringLiteral("Medic_SignatoryDelete"), {code});
}

void activateSignatory(db::Connection &cn, const QString &code)
{
    cn.Call(QStringLiteral("Medic_SignatoryUpdate"), {code});
}

} // namespace adminQueries
