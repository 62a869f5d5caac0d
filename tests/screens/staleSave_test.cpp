#include "claimSteps.h"
#include "staleSave.h"

#include "database/procedures.h"

#include <gtest/gtest.h>

// Every screen that writes back rows it loaded, on two workstations: see staleSave.h.
namespace {

// The program's screens registered, as its sub-screens and prints open them.
class StaleSave : public screenstest::ClaimDesk
{
};

TEST_P(StaleSave, a_save_never_undoes_what_another_workstation_saved_after_the_screen_opened)
{
    std::vector<stalesave::Case> cases;
    for (const auto &part : {stalesave::confinementCases(), stalesave::paymentCases(), stalesave::followUpCases(),
                             stalesave::slashingCases(), stalesave::transmittalCases(), stalesave::claimRecordCases(),
                             stalesave::computationCases(), stalesave::entryCases(), stalesave::statementCases()})
        cases.insert(cases.end(), part.begin(), part.end());
    db::Connection other(&database::procedures());
    other.open(db().config());
    for (const stalesave::Case &c : cases) {
        SCOPED_TRACE(c.name);
        support::MessageScript messages;
        stalesave::Desk desk{cn(), other, messages};
        const std::unique_ptr<stalesave::Meeting> meeting = c.make();
        meeting->openOnB(desk);
        meeting->saveOnA(desk);
        meeting->changeAndSaveOnB(desk);
        meeting->check(desk);
    }
}

INSTANTIATE_TEST_SUITE_P(Db, StaleSave, support::backends(), support::backendName);

} // namespace
