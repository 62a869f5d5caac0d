#include "support/database.h"
#include "support/lockWait.h"

#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/db/migrations.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <latch>
#include <string>
#include <thread>

namespace {

using support::DatabaseTest;

class Migrations : public DatabaseTest
{
};

db::Migration probeStep(int number)
{
    return {QStringLiteral("Solvanta"), number, QStringLiteral("probe %1").arg(number), [number](db::Connection &cn) {
                if (number == 9001)
                    cn.Execute(QStringLiteral("CREATE TABLE Solvanta.tbStepProbe (Step INTEGER)"));
                else
                    cn.Execute(QStringLiteral("INSERT INTO Solvanta.tbStepProbe (Step) VALUES (?)"),
                               QVariantList{number});
            }};
}

// An area's new step may be numbered below a step of another area that the database already
// holds: it is applied all the same, once.
TEST_P(Migrations, a_step_below_the_highest_recorded_one_is_applied_when_the_database_lacks_it)
{
    EXPECT_EQ(db::migrate(cn(), {probeStep(9001), probeStep(9003)}), 2);
    EXPECT_EQ(db::migrate(cn(), {probeStep(9001), probeStep(9002), probeStep(9003)}), 1);
    EXPECT_EQ(db::migrate(cn(), {probeStep(9001), probeStep(9002), probeStep(9003)}), 0);
    EXPECT_EQ(db().count(QStringLiteral("Solvanta.tbStepProbe")), 2);
    EXPECT_EQ(db().count(QStringLiteral("Solvanta.tbStepProbe"), QStringLiteral("Step = 9002")), 1);
    EXPECT_EQ(db::schemaVersion(cn(), QStringLiteral("Solvanta")), 9003);
}

// A database that recorded a number under another name holds another step than this program's
// of that number: the program refuses it, names both, and applies nothing.
TEST_P(Migrations, a_step_recorded_under_another_name_stops_and_changes_nothing)
{
    ASSERT_EQ(db::migrate(cn(), {probeStep(9001)}), 1);
    db::Migration renamed = probeStep(9001);
    renamed.name = QStringLiteral("probe under a new name");
    try {
        db::migrate(cn(), {renamed, probeStep(9002)});
        FAIL() << "a step recorded under another name was accepted";
    } catch (const db::Error &e) {
        const QString text = e.message();
        EXPECT_TRUE(text.contains(QLatin1String("Solvanta"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QLatin1String("9001"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QLatin1String("\"probe 9001\""))) << text.toStdString();
        EXPECT_TRUE(text.contains(QLatin1String("\"probe under a new name\""))) << text.toStdString();
    }
    EXPECT_EQ(db().count(QStringLiteral("Solvanta.tbStepProbe")), 0);
    EXPECT_EQ(db::schemaVersion(cn(), QStringLiteral("Solvanta")), 9001);
}

// Two workstations started together after an upgrade: the second waits while the first applies
// the steps, and then finds them applied. The step that the first holds open creates a table, so
// a second application would fail.
TEST_P(Migrations, two_workstations_starting_together_both_start_and_apply_each_step_once)
{
    const auto table = [](const QString &name) {
        return [name](db::Connection &c) {
            c.Execute(QStringLiteral("CREATE TABLE Solvanta.%1 (Step INTEGER)").arg(name));
        };
    };
    std::promise<void> inside;
    std::latch go(1);
    std::atomic<int> entered{0};
    const std::vector<db::Migration> steps{
        {QStringLiteral("Solvanta"), 9001, QStringLiteral("first probe table"), table(QStringLiteral("tbStepProbeA"))},
        {QStringLiteral("Solvanta"), 9002, QStringLiteral("second probe table"),
         [&, create = table(QStringLiteral("tbStepProbeB"))](db::Connection &c) {
             create(c);
             if (entered++ == 0) {
                 inside.set_value();
                 go.wait();
             }
         }},
    };
    const db::Config config = db().config();
    int applied[2] = {-1, -1};
    std::string failure[2];
    support::LockWait secondWaits;
    const auto workstation = [&](int n) {
        try {
            db::Connection c;
            c.open(config);
            if (n == 1)
                secondWaits.named(c);
            applied[n] = db::migrate(c, steps);
        } catch (const std::exception &e) {
            failure[n] = e.what();
        }
    };
    std::thread first(workstation, 0);
    if (inside.get_future().wait_for(std::chrono::minutes(1)) != std::future_status::ready) {
        go.count_down();
        first.join();
        FAIL() << "the first workstation did not reach its second step: " << failure[0];
    }
    std::thread second(workstation, 1);
    // The second workstation reaches its wait (on PostgreSQL, until the server shows it waiting)
    // before the first goes on.
    EXPECT_TRUE(secondWaits.seen(cn(), std::chrono::seconds(10), std::chrono::milliseconds(500)))
        << "the second workstation never waited on the first";
    go.count_down();
    first.join();
    second.join();
    EXPECT_EQ(failure[0], "");
    EXPECT_EQ(failure[1], "");
    EXPECT_EQ(applied[0], 2);
    EXPECT_EQ(applied[1], 0);
    EXPECT_EQ(entered.load(), 1);
    EXPECT_EQ(db::schemaVersion(cn(), QStringLiteral("Solvanta")), 9002);
}

INSTANTIATE_TEST_SUITE_P(Db, Migrations, support::backends(), support::backendName);

} // namespace
