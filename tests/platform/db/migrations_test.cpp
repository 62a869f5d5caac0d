#include "support/database.h"

#include "platform/db/connection.h"
#include "platform/db/migrations.h"

#include <gtest/gtest.h>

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

INSTANTIATE_TEST_SUITE_P(Db, Migrations, support::backends(), support::backendName);

} // namespace
