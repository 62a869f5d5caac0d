/*
 * Copies the session's and the hospital's values into the context, except the connection, which is
 * a pointer to the session's own. The context must therefore be filled again when the session is
 * replaced or ended.
 */
#include "app/viewerSession.h"

#include "app/clsSessionUser.h"
#include "app/hospitalsettings.h"

namespace app {

void fillViewerContext(report::ViewerContext &context)
{
    UserSession::clsSessionUser &user = session();
    context.connection = user.Connected() ? &user.SQLConnection() : nullptr;
    context.company = run().Company;
    context.address1 = run().Address1;
    context.clientCode = clientCode();
    context.employeeName = user.EmployeeName();
    context.employeeCode = user.EmployeeCode();
    context.userID = user.UserID();
}

} // namespace app
