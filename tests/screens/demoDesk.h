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
        m_viewers = reports::viewerContext();
        program::refreshViewerContext(); // as the program does once the menu rights are applied
        reports::viewerContext().reportsFolder = QStringLiteral(SOLVANTA_REPORTS);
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
