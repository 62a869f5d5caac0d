#pragma once

#include "admin/UserSetting.h"
#include "app/sessionfixture.h"

#include "platform/ui/form.h"

namespace screenstest {

// The program started on the demonstration rows, CLERK signed in, its main window open.
class DemoDesk : public apptest::SessionTest
{
protected:
    std::shared_ptr<support::TempDatabase> database(support::Backend backend) override
    {
        return std::make_shared<support::TempDatabase>(backend, apptest::fillDemo);
    }
    void SetUp() override
    {
        apptest::SessionTest::SetUp();
        if (IsSkipped())
            return;
        admin::installMenuProcedures(); // the signed-in user's menu rights, as the program applies them
        apptest::startSignedIn(QStringLiteral("CLERK"), QStringLiteral("clerk123"));
    }
    void TearDown() override
    {
        ui::setModalHandler({});
        if (mainWindowExists())
            releaseMainWindow();
        ui::releaseScreens();
        app::startupParts() = app::StartupParts{};
        apptest::SessionTest::TearDown();
    }
};

} // namespace screenstest
