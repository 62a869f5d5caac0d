#include "support/database.h"
#include "support/messages.h"

#include "app/clsSessionUser.h"
#include "app/hospitalsettings.h"
#include "mainwindow/frmSolvanta.h"
#include "mainwindow/screenRequests.h"
#include "platform/components/claiminfo.h"
#include "platform/ui/form.h"
#include "platform/ui/screenNames.h"
#include "registration.h"

#include <gtest/gtest.h>

namespace {

// The registry as the program starts with it: nothing of another test's stand-ins.
class Registration : public testing::Test
{
protected:
    void SetUp() override
    {
        clearRegistry();
        app::resetRun();
    }
    void TearDown() override
    {
        window.reset();
        ui::releaseScreens();
        app::setSession(nullptr);
        app::resetRun();
        clearRegistry();
    }
    static void clearRegistry()
    {
        for (const screens::Name name : screens::all)
            screenRequests::unregisterScreen(name);
    }

    std::unique_ptr<frmSolvanta> window;
};

// Start-up registers every subsystem's screens and the main window adds its own: then every
// name a screen may be opened by is there.
TEST_F(Registration, every_name_is_registered_once_the_program_has_started)
{
    support::TempDatabase db;
    app::setSession(UserSession::clsSessionUser::signedIn(db.cn(), QStringLiteral("EMP1")));
    ClaimInfo::instance().Connect(db.cn());
    program::registerScreens();
    window = std::make_unique<frmSolvanta>();

    QStringList missing;
    for (const screens::Name name : screens::all) {
        // The computation screens validate their user through app::validateUser.
        if (name == screens::frmTransaction_UserValidation)
            continue;
        if (!screenRequests::available(name))
            missing << name.text();
    }
    EXPECT_EQ(missing, QStringList{});
}

// The results viewer opens only on a connected session; without one it answers "not opened"
// and the registry shows no message of its own.
TEST_F(Registration, the_results_viewer_without_a_connection_declines_in_silence)
{
    screenRequests::registerLandedScreens();
    support::MessageScript messages;
    const screenRequests::Result result = screenRequests::open(
        {screens::ResultsViewer_clsPatientResults, {{QStringLiteral("mvarIDNum"), QStringLiteral("70000001")}}});
    EXPECT_FALSE(result.opened);
    EXPECT_EQ(messages.shownCount(), 0);
}

} // namespace
