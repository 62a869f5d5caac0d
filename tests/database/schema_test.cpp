#include "support/database.h"

#include "database/procedures.h"
#include "database/schema.h"
#include "platform/db/error.h"
#include "platform/db/migrations.h"
#include "transmittal/transmittalQueries.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace {

using support::DatabaseTest;

class Schema : public DatabaseTest
{
};

// The highest step written for each database.
std::map<QString, int> latestSteps()
{
    std::map<QString, int> latest;
    for (const db::Migration &m : database::migrations())
        latest[m.database] = std::max(latest[m.database], m.number);
    return latest;
}

TEST_P(Schema, every_database_is_at_its_latest_step_and_migrating_again_changes_nothing)
{
    const auto latest = latestSteps();
    for (const QString &name : db::allDatabases()) {
        ASSERT_TRUE(latest.count(name)) << "no schema step for " << name.toStdString();
        EXPECT_EQ(db::schemaVersion(cn(), name), latest.at(name)) << name.toStdString();
    }
    EXPECT_EQ(db::migrate(cn(), database::migrations()), 0);
    for (const auto &[name, number] : latest)
        EXPECT_EQ(db::schemaVersion(cn(), name), number) << name.toStdString();
}

TEST_P(Schema, step_numbers_are_unique_per_database)
{
    std::map<std::pair<QString, int>, QString> seen;
    for (const db::Migration &m : database::migrations()) {
        const auto key = std::make_pair(m.database, m.number);
        EXPECT_FALSE(seen.count(key)) << m.database.toStdString() << " step " << m.number << " \""
                                      << m.name.toStdString() << "\" repeats \"" << seen[key].toStdString() << "\"";
        seen[key] = m.name;
    }
}

// Two areas registering one procedure name would leave only the later body, silently.
TEST(Procedures, each_name_is_registered_by_one_area)
{
    EXPECT_EQ(database::procedures().replaced(), QStringList{});
}

// The tables the settings, users, rates and shared queries read, each by the name the
// statements use, with a column the lookups rely on.
TEST_P(Schema, the_foundation_tables_answer_by_their_cross_database_names)
{
    const char *const tables[][2] = {
        {"Solvanta.tbMedHospital", "PCF"},
        {"tbMedHospital", "HospitalCode"},
        {"tbMedLogs", "Remarks"},
        {"tbMedMenu", "MenuID"},
        {"tbMedUserSetting", "EmployeeID"},
        {"tbReportsDescription", "Description"},
        {"tbMedSignatory", "Capacity"},
        {"tbMedORRates", "RUVRate"},
        {"tbMedNewORRates", "AppliedDate"},
        {"tbMedNewRates", "RoomAndBoard"},
        {"tbMedSOA", "IDNum"},
        {"tbMedicOutDischarges", "DateDischarges"},
        {"tbMedForm1", "Cancelled"},
        {"Medic_Compensable", "isDistribute"},
        {"Medic_DumpCompensable", "UserID"},
        {"tbMedLateSubmission", "LateSubmission"},
        {"tbMedPettyCash", "PaymentFor"},
        {"tbMedDoctorPFPaymentLog", "DocCode"},
        {"tbMedPurgeLog", "PurgedDate"},
        {"Patient_Data.tbHospitalInfo", "ClientName"},
        {"Build_File.tbcoBuildFileSetting", "isAllowUserVerification"},
        {"Password.tbPasswordMain", "Right_Code2"},
        {"Password.tbPasswordMaster", "Initial"},
        {"Billing.tbCashORMaster", "CheckAmount"},
        {"Billing.tbCashLumpSum", "RefNum"},
        {"Station.tbNurseDischargeNotice", "OperationDate"},
        {"Inventory.TBINVSTOCKCARD", "Quantity"},
        {"REPORTS.tbAdmissionLogbook", "LogDate"},
        {"REPORTS.tbERLogbook", "LogDate"},
    };
    for (const auto &t : tables) {
        SCOPED_TRACE(t[0]);
        EXPECT_NO_THROW(cn().Open(QStringLiteral("SELECT %1 FROM %2").arg(QLatin1String(t[1]), QLatin1String(t[0]))));
    }
}

// The log's three columns are filled in table order, without naming them.
TEST_P(Schema, the_transaction_log_takes_its_three_values_in_table_order)
{
    cn().Execute(QStringLiteral("INSERT INTO tbMedLogs VALUES (?, ?, {NOW})"),
                 QVariantList{QStringLiteral("ADMIN"), QStringLiteral("Save Doctor's Payment")});
    const db::Recordset r = cn().Open(QStringLiteral("SELECT UserID, Remarks, LogDate FROM tbMedLogs"));
    ASSERT_EQ(r.RecordCount(), 1);
    EXPECT_EQ(r.text("UserID"), "ADMIN");
    EXPECT_EQ(r.text("Remarks"), "Save Doctor's Payment");
    EXPECT_TRUE(db::toDateTime(r.Fields("LogDate")).isValid());
}

db::Migration step(const char *database, int number, const char *name, std::function<void(db::Connection &)> apply)
{
    return {QString::fromLatin1(database), number, QString::fromLatin1(name), std::move(apply)};
}

TEST_P(Schema, a_failing_step_rolls_back_names_itself_and_keeps_the_steps_before_it)
{
    // Numbered above every area's own steps, so that they are new to a migrated database.
    const std::vector<db::Migration> steps{
        step("Station", 9900, "probe table",
             [](db::Connection &c) { c.Execute(QStringLiteral("CREATE TABLE Station.tbProbeA (Code TEXT)")); }),
        step("Station", 9901, "broken probe",
             [](db::Connection &c) {
                 c.Execute(QStringLiteral("CREATE TABLE Station.tbProbeB (Code TEXT)"));
                 c.Execute(QStringLiteral("INSERT INTO Station.tbProbeB (Code) VALUES ('kept?')"));
                 c.Execute(QStringLiteral("INSERT INTO Station.tbNoSuchTable (Code) VALUES ('x')"));
             }),
        step("Station", 9902, "never reached",
             [](db::Connection &c) { c.Execute(QStringLiteral("CREATE TABLE Station.tbProbeC (Code TEXT)")); }),
    };
    try {
        db::migrate(cn(), steps);
        FAIL() << "the broken step did not fail";
    } catch (const db::Error &e) {
        const QString text = e.message();
        EXPECT_TRUE(text.contains(QLatin1String("Station"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QLatin1String("9901"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QLatin1String("\"broken probe\""))) << text.toStdString();
        EXPECT_TRUE(text.contains(QLatin1String("rolled back"))) << text.toStdString();
    }
    EXPECT_FALSE(cn().inTransaction());
    EXPECT_EQ(db::schemaVersion(cn(), QStringLiteral("Station")), 9900);
    EXPECT_NO_THROW(cn().Open(QStringLiteral("SELECT Code FROM Station.tbProbeA")));
    EXPECT_THROW(cn().Open(QStringLiteral("SELECT Code FROM Station.tbProbeB")), db::Error);
    EXPECT_THROW(cn().Open(QStringLiteral("SELECT Code FROM Station.tbProbeC")), db::Error);

    // Mended, the list goes on from the failed step.
    std::vector<db::Migration> mended = steps;
    mended[1].apply = [](db::Connection &c) { c.Execute(QStringLiteral("CREATE TABLE Station.tbProbeB (Code TEXT)")); };
    EXPECT_EQ(db::migrate(cn(), mended), 2);
    EXPECT_EQ(db::schemaVersion(cn(), QStringLiteral("Station")), 9902);
    EXPECT_EQ(db().count(QStringLiteral("Station.tbProbeB")), 0);
}

// A table that holds a claim's rows under its admission number is either purged with the claim
// or kept on purpose: a table added later without a decision fails here, as does a listed table
// that no longer holds such rows.
TEST_P(Schema, every_table_holding_a_claims_rows_is_purged_or_kept)
{
    QStringList holding;
    for (const support::TableColumns &t : support::allTables(cn()))
        if (t.columns.contains(QStringLiteral("IDNum"), Qt::CaseInsensitive))
            holding << t.table.toLower();
    QStringList listed;
    for (const database::PurgedTable &t : database::purgedClaimTables())
        listed << t.table.toLower();
    for (const QString &t : database::keptClaimTables()) {
        EXPECT_FALSE(listed.contains(t.toLower())) << t.toStdString() << " is both purged and kept";
        listed << t.toLower();
    }
    for (const QString &t : holding)
        EXPECT_TRUE(listed.contains(t)) << t.toStdString() << " holds claims' rows but is neither purged nor kept";
    for (const QString &t : listed)
        EXPECT_TRUE(holding.contains(t)) << t.toStdString() << " is listed but holds no claim's rows";
    EXPECT_EQ(listed.size(), holding.size());
}

// A tentative run keeps the held rows it takes off the held list in a table of its own and puts
// them back by a list of columns: a column the held list gains later must reach both, or a run
// would fail or drop it at its give-back.
TEST_P(Schema, a_tentative_run_keeps_every_column_of_the_held_list)
{
    const auto columnsOf = [this](const char *table) {
        for (const support::TableColumns &t : support::allTables(cn()))
            if (t.table.compare(QLatin1String(table), Qt::CaseInsensitive) == 0)
                return t.columns;
        return QStringList{};
    };
    const QStringList held = columnsOf("Solvanta.Medic_DumpTransmittal");
    const QStringList kept = columnsOf("Solvanta.tbMedTentativeHeld");
    ASSERT_FALSE(held.isEmpty());
    const QStringList &givenBack = transmittalQueries::heldColumns();
    for (const QString &c : held) {
        EXPECT_TRUE(kept.contains(c, Qt::CaseInsensitive)) << "tbMedTentativeHeld lacks " << c.toStdString();
        EXPECT_TRUE(givenBack.contains(c, Qt::CaseInsensitive)) << "the give-back lacks " << c.toStdString();
    }
    for (const QString &c : givenBack)
        EXPECT_TRUE(held.contains(c, Qt::CaseInsensitive)) << c.toStdString() << " is no column of the held list";
}

INSTANTIATE_TEST_SUITE_P(Db, Schema, support::backends(), support::backendName);

} // namespace
