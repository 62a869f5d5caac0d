#pragma once

#include "app/clsSessionUser.h"
#include "app/hospitalsettings.h"
#include "platform/components/claiminfo.h"
#include "platform/components/patientlib.h"
#include "platform/db/connection.h"
#include "platform/ui/form.h"
#include "support/database.h"
#include "support/rows.h"
#include "support/screens.h"

namespace computationtest {

// The demonstration set on a fresh database per backend, CLERK signed in and the components connected
// as start-up connects them; screens are released after each test.
class DemoScreenTest : public support::DatabaseTest
{
protected:
    void SetUp() override
    {
        support::DatabaseTest::SetUp();
        if (IsSkipped())
            return;
        support::rows::addDemoData(cn());
        signIn(QStringLiteral("CLERK"));
        PatientLib::clsPatient::instance().Connect(cn());
        ClaimInfo::instance().Connect(cn());
    }
    void TearDown() override
    {
        ui::releaseScreens();
        app::setSession(nullptr);
        app::resetRun();
        support::DatabaseTest::TearDown();
    }
    // `user` signed in afresh, the run's settings reset and the server's date read
    void signIn(const QString &user)
    {
        app::setSession(UserSession::clsSessionUser::signedIn(cn(), user));
        app::resetRun();
        app::run().ServerDate = cn().serverNow();
    }
    template<class Screen> Screen &openOn(const QString &idNum)
    {
        Screen &f = ui::single<Screen>();
        f.setIdNum(idNum);
        support::open(f);
        return f;
    }
};

} // namespace computationtest
