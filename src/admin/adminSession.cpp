/*
 * Hands the administration screens the signed-in session's database connection and employee code.
 */
#include "admin/adminSession.h"

#include "app/clsSessionUser.h"

namespace admin {

db::Connection &connection()
{
    return app::cn();
}

QString employeeCode()
{
    return app::hasSession() ? app::session().EmployeeCode() : QString();
}

} // namespace admin
