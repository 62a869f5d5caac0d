#include "claimSteps.h"
#include "staleSave.h"

#include "database/procedures.h"
#include "support/laterTests.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>

// Every screen that writes back rows it loaded, on two workstations: see staleSave.h. Each case is a
// test of its own, "Db/StaleSave<Area>.<case>/<backend>", so that one case runs alone:
//   --gtest_filter='Db/StaleSavePayment.payment_edit/SQLite'
// The cases of an area share one demo database per backend, and the other workstation's connection
// to it, made for the area's first case and dropped when the area's cases are done; the signed-in
// desk, its main window and screens are started again for each case. So a case finds the demo rows as the cases before
// it left them, in whatever order they ran, and sets up what it needs itself.
namespace {

using support::Backend;

class StaleSaveDesk : public screenstest::ClaimDesk
{
public:
    StaleSaveDesk(std::string area, Backend backend, stalesave::Case meeting)
        : m_area(std::move(area)), m_backend(backend), m_case(std::move(meeting))
    {}

    static void TearDownTestSuite() { shared().clear(); }

protected:
    Backend backend() const override { return m_backend; }

    std::shared_ptr<support::TempDatabase> database(Backend backend) override
    {
        Shared &area = shared()[{m_area, backend}];
        if (!area.db)
            area.db = ClaimDesk::database(backend);
        return area.db;
    }

    void TestBody() override
    {
        Shared &area = shared()[{m_area, m_backend}];
        if (!area.other) {
            area.other = std::make_unique<db::Connection>(&database::procedures());
            area.other->open(db().config());
        }
        support::MessageScript boxes; // what B's screen shows from its opening on
        stalesave::Desk desk{cn(), *area.other, boxes};
        const std::unique_ptr<stalesave::Meeting> meeting = m_case.make();
        meeting->openOnB(desk);
        meeting->saveOnA(desk);
        meeting->changeAndSaveOnB(desk);
        meeting->check(desk);
    }

private:
    // An area's demo database and the other workstation's connection to it, kept while its cases run.
    struct Shared
    {
        std::shared_ptr<support::TempDatabase> db;
        std::unique_ptr<db::Connection> other; // closed before the database is dropped
    };
    static std::map<std::pair<std::string, Backend>, Shared> &shared()
    {
        static std::map<std::pair<std::string, Backend>, Shared> areas;
        return areas;
    }

    std::string m_area;
    Backend m_backend;
    stalesave::Case m_case;
};

// A case's name as a test's: letters and digits, every other run of characters one underscore
// ("user rights, the same right" is "user_rights_the_same_right").
std::string testName(const char *caseName)
{
    std::string out;
    for (const char *c = caseName; *c; ++c) {
        if ((*c >= 'a' && *c <= 'z') || (*c >= 'A' && *c <= 'Z') || (*c >= '0' && *c <= '9'))
            out += *c;
        else if (!out.empty() && out.back() != '_')
            out += '_';
    }
    while (!out.empty() && out.back() == '_')
        out.pop_back();
    return out;
}

struct Area
{
    const char *suite;
    std::vector<stalesave::Case> (*cases)();
};

const Area areas[] = {
    {"StaleSaveConfinement", stalesave::confinementCases},
    {"StaleSaveForm1", stalesave::form1Cases},
    {"StaleSavePayment", stalesave::paymentCases},
    {"StaleSaveFollowUp", stalesave::followUpCases},
    {"StaleSaveSlashing", stalesave::slashingCases},
    {"StaleSaveTransmittal", stalesave::transmittalCases},
    {"StaleSaveClaimRecord", stalesave::claimRecordCases},
    {"StaleSaveComputation", stalesave::computationCases},
    {"StaleSaveEntry", stalesave::entryCases},
    {"StaleSaveStatement", stalesave::statementCases},
    {"StaleSaveReference", stalesave::referenceCases},
    {"StaleSaveAdmin", stalesave::adminCases},
    {"StaleSaveMainLists", stalesave::mainListCases},
    {"StaleSaveReports", stalesave::reportCases},
};

// The areas' tables are read once the program runs (a case's own table may be built as its file
// starts), each case registered on each backend.
[[maybe_unused]] const bool registered = support::registerLater([] {
    for (const Area &area : areas) {
        const std::string suite = std::string("Db/") + area.suite;
        std::set<std::string> names;
        for (const stalesave::Case &c : area.cases()) {
            const std::string name = testName(c.name);
            if (!names.insert(name).second)
                throw std::logic_error(suite + " has two cases named " + name);
            for (const Backend backend : {Backend::SQLite, Backend::PostgreSQL}) {
                const char *backendName = backend == Backend::SQLite ? "SQLite" : "PostgreSQL";
                testing::RegisterTest(suite.c_str(), (name + '/' + backendName).c_str(), nullptr, nullptr, __FILE__,
                                      __LINE__, [area = area.suite, backend, c]() -> StaleSaveDesk * {
                                          return new StaleSaveDesk(area, backend, c);
                                      });
            }
        }
    }
});

} // namespace
