#include "database/migrations/migrations.h"
#include "database/migrations/steps.h"

#include "platform/db/connection.h"

// Tables of benefit reference data, manual allocation and charge classification. Numbered 900 in each database.
namespace database::steps {

namespace reference_steps {

void buildFileLogAndDumpTable(db::Connection &cn)
{
    run(cn, {
                // Every classification change of a chargeable item: who changed what, and when.
                R"(CREATE TABLE Solvanta.tbMedBuildFileLog (
                    LogID {ID},
                    Code TEXT,
                    Section TEXT,
                    EmployeeID TEXT,
                    Description TEXT,
                    LogDate TIMESTAMP))",
                R"(CREATE INDEX ixMedBuildFileLogSection ON tbMedBuildFileLog (Section, LogDate))",
                // A confinement's charged items as the computation classified them (Position "1" to "4",
                // "N" for none); the computation's charge procedures fill it.
                R"(CREATE TABLE Solvanta.medic_dumptable (
                    DumpTableID {ID},
                    IDNum TEXT NOT NULL,
                    RevenueID TEXT,
                    Code TEXT,
                    Position TEXT))",
                R"(CREATE INDEX ixMedicDumpTableIDNum ON medic_dumptable (IDNum))",
            });
}

void examListing(db::Connection &cn)
{
    // The benefit mark of an examination item.
    run(cn, {R"(CREATE TABLE Billing.tbBillExamListing (
                    ItemID TEXT NOT NULL,
                    RevenueID TEXT NOT NULL,
                    NM_SolvantaType TEXT,
                    PRIMARY KEY (ItemID, RevenueID)))"});
}

void compensableMarkAsText(db::Connection &cn)
{
    // Which items of the Drugs section are supplies, for the classification screen's Supplies list.
    cn.Execute(QStringLiteral("ALTER TABLE Build_File.tbcoBuildFileItem ADD COLUMN isSupply INTEGER DEFAULT 0"));
    // The older classification screen writes "Y"/"N"; the stored 1 reads "Y", anything else "N".
    if (cn.driver() == db::Driver::SQLite) {
        cn.Execute(QStringLiteral("UPDATE Build_File.tbcoOtherRevenue SET NM_Compensable = "
                                  "CASE WHEN NM_Compensable = 1 THEN 'Y' ELSE 'N' END"));
    } else {
        cn.Execute(QStringLiteral("ALTER TABLE Build_File.tbcoOtherRevenue ALTER COLUMN NM_Compensable TYPE TEXT "
                                  "USING CASE WHEN NM_Compensable = 1 THEN 'Y' ELSE 'N' END"));
    }
}

void itemListOrder(db::Connection &cn)
{
    // The classification lists read one section in the order of the description: walked in that
    // order, a keystroke's reload of a long section needs no sort.
    cn.Execute(cn.driver() == db::Driver::SQLite
                   ? QStringLiteral("CREATE INDEX Build_File.ixBuildFileItemList ON tbcoBuildFileItem "
                                    "(SectionCode, Description, ItemID)")
                   : QStringLiteral("CREATE INDEX ixBuildFileItemList ON Build_File.tbcoBuildFileItem "
                                    "(SectionCode, Description, ItemID)"));
}

// The lists show each item's marks too: held in the index beside the order, a reload of a long
// section reads the index alone and never the items themselves.
void itemListWithMarks(db::Connection &cn)
{
    cn.Execute(QStringLiteral("DROP INDEX Build_File.ixBuildFileItemList"));
    createIndex(cn, QStringLiteral("Build_File"), QStringLiteral("ixBuildFileItemList"),
                QStringLiteral("tbcoBuildFileItem"),
                QStringLiteral("SectionCode, Description, ItemID, isCovered, SolvantaType, Category"));
}

} // namespace reference_steps

void addReference(std::vector<db::Migration> &out)
{
    using namespace reference_steps;
    add(out, "Solvanta", 900, "build file change log and classified charges", buildFileLogAndDumpTable);
    add(out, "Billing", 900, "examination benefit marks", examListing);
    add(out, "Build_File", 900, "supplies mark; other revenue compensable mark as Y or N", compensableMarkAsText);
    add(out, "Build_File", 901, "classification lists in the order of the description", itemListOrder);
    add(out, "Build_File", 902, "classification lists with their marks", itemListWithMarks);
}

} // namespace database::steps
