#pragma once

#include "app/sessionfixture.h"
#include "claimform/printForm2.h"
#include "platform/components/claiminfo.h"
#include "platform/report/form2report.h"
#include "platform/report/viewercontext.h"
#include "support/rows.h"

namespace claimformtest {

// The demo database with a signed-in session, the start-up's settings loaded and the
// layouts of Reports/ in reach. Demo claims: 2008000101 (old period), 2010000201 (forms
// period, tracking number, every doctor role), 2024000302 (case rates, confinement details).
class DemoTest : public apptest::SessionTest
{
protected:
    void SetUp() override
    {
        apptest::SessionTest::SetUp();
        if (IsSkipped())
            return;
        support::rows::addDemoData(cn());
        mdlMembers::LoadHospitalSettings();
        mdlMembers::LoadServerDate();
        modTemp::LoadHospitalInfo();
        ClaimInfo::instance().Connect(cn());
        report::ViewerContext &c = report::viewerContext();
        c.connection = &cn();
        c.reportsFolder = QStringLiteral(SOLVANTA_REPORTS);
        modTemp::form2() = {};
    }
    void TearDown() override
    {
        report::form2::release();
        apptest::SessionTest::TearDown();
    }
};

} // namespace claimformtest
