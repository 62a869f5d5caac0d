#pragma once

#include "app/sessionfixture.h"

#include "platform/ui/form.h"
#include "registration.h"
#include "reports/viewers/viewercontext.h"

namespace screenstest {

// The program started on the demonstration rows, CLERK signed in, its main window open, every
// screen registered as at start and the report definitions read from the source tree.
class DemoDesk : public apptest::SessionTest
{
protected:
    void SetUp() override
    {
        apptest::SessionTest::SetUp();
        if (IsSkipped())
            return;
        apptest::startOnDemo(cn(), QStringLiteral("CLERK"), QStringLiteral("clerk123"));
        program::registerScreens();
        // What the program hands the report viewers when it applies the menu rights.
        reports::ViewerContext &viewers = reports::viewerContext();
        m_viewers = viewers;
        UserSession::clsSessionUser &user = app::session();
        viewers.connection = &user.SQLConnection();
        viewers.company = app::run().Company;
        viewers.address1 = app::run().Address1;
        viewers.clientCode = app::clientCode();
        viewers.employeeName = user.EmployeeName();
        viewers.employeeCode = user.EmployeeCode();
        viewers.userID = user.UserID();
        viewers.reportsFolder = QStringLiteral(SOLVANTA_REPORTS);
    }
    void TearDown() override
    {
        reports::viewerContext() = m_viewers;
        ui::setModalHandler({});
        if (mainWindowExists())
            releaseMainWindow();
        ui::releaseScreens();
        app::startupParts() = app::StartupParts{};
        apptest::SessionTest::TearDown();
    }

private:
    reports::ViewerContext m_viewers;
};

} // namespace screenstest
