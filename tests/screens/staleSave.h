#pragma once

#include "platform/db/connection.h"
#include "support/messages.h"

#include <functional>
#include <memory>
#include <vector>

// Two workstations meet on one record: B opens a screen, A (another connection on the same database)
// changes one value and saves, then B changes another value and saves. A's value stands; B's own
// change is stored where B wrote only what B changed, or B is told and nothing of B's save is written.
namespace stalesave {

struct Desk
{
    db::Connection &b;                // the signed-in desk's connection, which B's screen uses
    db::Connection &a;                // another workstation on the same database
    support::MessageScript &messages; // the boxes B's screen shows
};

// One screen's meeting, in its four steps; the object keeps B's screen open between them.
class Meeting
{
public:
    virtual ~Meeting() = default;
    virtual void openOnB(Desk &desk) = 0;
    virtual void saveOnA(Desk &desk) = 0;
    virtual void changeAndSaveOnB(Desk &desk) = 0;
    // Expectations (EXPECT_*), reading what is stored after both saves and what B was told.
    virtual void check(Desk &desk) = 0;
};

struct Case
{
    const char *name; // its test is named so: letters and digits kept, every other run one "_"
    std::function<std::unique_ptr<Meeting>()> make;
};

// A case whose meeting is a class of its own, made afresh each time the case runs.
template<class M> Case meeting(const char *name)
{
    return Case{name, [] { return std::unique_ptr<Meeting>(new M); }};
}

// Each subsystem's cases, in a file of its own beside staleSave_test.cpp.
std::vector<Case> confinementCases();
std::vector<Case> paymentCases();
std::vector<Case> followUpCases();
std::vector<Case> slashingCases();
std::vector<Case> transmittalCases();
std::vector<Case> claimRecordCases();
std::vector<Case> computationCases();
std::vector<Case> entryCases();
std::vector<Case> statementCases();
std::vector<Case> form1Cases();
std::vector<Case> referenceCases();
std::vector<Case> adminCases();
std::vector<Case> mainListCases();
std::vector<Case> reportCases();

} // namespace stalesave
