#pragma once

#include "support/database.h"
#include "support/messages.h"
#include "support/screens.h"

#include "app/clsSessionUser.h"
#include "app/hospitalsettings.h"
#include "platform/components/patientlib.h"
#include "platform/ui/form.h"

#include <gtest/gtest.h>

namespace confinementTest {

// A signed-in clerk on a fresh database, the patient object connected to it.
class Screen : public testing::Test
{
protected:
    void SetUp() override
    {
        app::resetRun();
        app::setSession(UserSession::clsSessionUser::signedIn(db.cn(), QStringLiteral("EMP1")));
        PatientLib::clsPatient::instance().Connect(db.cn());
    }
    void TearDown() override
    {
        ui::releaseScreens();
        PatientLib::clsPatient::instance().CloseConnection();
        app::setSession(nullptr);
        app::resetRun();
    }
    void exec(const QString &sql, const QVariantList &values = {}) { db.cn().Execute(sql, values); }

    support::TempDatabase db;
    support::MessageScript messages;
    support::ModalScript modals;
};

// The same on each backend: a signed-in clerk on a fresh database of its own.
class ScreenOnBackends : public support::DatabaseTest
{
protected:
    void SetUp() override
    {
        support::DatabaseTest::SetUp();
        if (IsSkipped())
            return;
        app::resetRun();
        app::setSession(UserSession::clsSessionUser::signedIn(cn(), userCode()));
        PatientLib::clsPatient::instance().Connect(cn());
    }
    virtual QString userCode() const { return QStringLiteral("EMP1"); }
    void TearDown() override
    {
        ui::releaseScreens();
        PatientLib::clsPatient::instance().CloseConnection();
        app::setSession(nullptr);
        app::resetRun();
        support::DatabaseTest::TearDown();
    }

    support::MessageScript messages;
};

} // namespace confinementTest
