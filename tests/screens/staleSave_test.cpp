#include "claimSteps.h"
#include "staleSave.h"

#include "database/procedures.h"

#include <gtest/gtest.h>

// Every screen that writes back rows it loaded, on two workstations: see staleSave.h. Each area's
// cases are a suite of their own, on a demo database of their own.
namespace {

// The program's screens registered, as its sub-screens and prints open them.
class StaleSaveDesk : public screenstest::ClaimDesk
{
protected:
    void meet(const std::vector<stalesave::Case> &cases)
    {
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
};

#define STALE_SAVE_AREA(Suite, cases)                                                                                  \
    class Suite : public StaleSaveDesk                                                                                 \
    {                                                                                                                  \
    };                                                                                                                 \
    TEST_P(Suite, a_save_never_undoes_what_another_workstation_saved_after_the_screen_opened)                          \
    {                                                                                                                  \
        meet(stalesave::cases());                                                                                      \
    }                                                                                                                  \
    INSTANTIATE_TEST_SUITE_P(Db, Suite, support::backends(), support::backendName)

STALE_SAVE_AREA(StaleSaveConfinement, confinementCases);
STALE_SAVE_AREA(StaleSaveForm1, form1Cases);
STALE_SAVE_AREA(StaleSavePayment, paymentCases);
STALE_SAVE_AREA(StaleSaveFollowUp, followUpCases);
STALE_SAVE_AREA(StaleSaveSlashing, slashingCases);
STALE_SAVE_AREA(StaleSaveTransmittal, transmittalCases);
STALE_SAVE_AREA(StaleSaveClaimRecord, claimRecordCases);
STALE_SAVE_AREA(StaleSaveComputation, computationCases);
STALE_SAVE_AREA(StaleSaveEntry, entryCases);
STALE_SAVE_AREA(StaleSaveStatement, statementCases);
STALE_SAVE_AREA(StaleSaveReference, referenceCases);
STALE_SAVE_AREA(StaleSaveAdmin, adminCases);
STALE_SAVE_AREA(StaleSaveMainLists, mainListCases);
STALE_SAVE_AREA(StaleSaveReports, reportCases);

} // namespace
