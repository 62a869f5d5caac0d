#include "database/migrations/migrations.h"
#include "database/migrations/steps.h"

#include "platform/db/connection.h"

// Tables of slashing and medication checks. Numbered 1100 in each database.
namespace database::steps {

namespace slashing_steps {

void workTables(db::Connection &cn)
{
    // The slashing work rows keep what the inserts pass besides the item: its benefit position, the
    // case type and benefit type of the slashing, and the item's class from the build file.
    for (const char *column : {"Position TEXT", "CaseType TEXT", "MedType TEXT", "ItemClass TEXT"})
        cn.Execute(
            QStringLiteral("ALTER TABLE Solvanta.Medic_DumpCompensable ADD COLUMN %1").arg(QLatin1String(column)));
    // A bill line's rows of every user are found by the line's key; no unique key, since the manual
    // allocation's rows share it.
    run(cn, {"CREATE INDEX ixMedicDumpCompensableLine ON Medic_DumpCompensable (IDNum, Code, RevenueID, RefNum)",
             // One row per charge line of a confinement after slashing, with the insurer's amounts.
             R"(CREATE TABLE Solvanta.Medic_DumpCharges (
            ChargeID {ID},
            Code TEXT,
            Description TEXT,
            Quantity NUMERIC(18,2),
            Amount NUMERIC(18,2),
            RevenueID TEXT,
            Position TEXT,
            IDNum TEXT NOT NULL,
            UserID TEXT,
            ActualDrug NUMERIC(18,2),
            ActualOthers NUMERIC(18,2),
            PatDrug NUMERIC(18,2),
            PatOthers NUMERIC(18,2),
            MedDrug NUMERIC(18,2),
            MedOthers NUMERIC(18,2),
            TotalActualDed NUMERIC(18,2),
            ClaimMedDrug NUMERIC(18,2),
            ClaimMedOthers NUMERIC(18,2),
            Category TEXT,
            Counter INTEGER,
            TotalAmount NUMERIC(18,2) DEFAULT 0,
            PHICAmount NUMERIC(18,2) DEFAULT 0,
            PHICAmount2 NUMERIC(18,2) DEFAULT 0))",
             "CREATE INDEX ixMedicDumpChargesIDNum ON Medic_DumpCharges (IDNum, Position)",
             // The case type and membership type that the pharmacy recorded for a confinement.
             R"(CREATE TABLE Solvanta.tbMedSlashingCase (
            IDNum TEXT PRIMARY KEY,
            CaseType TEXT,
            MedType TEXT,
            UserID TEXT,
            RecordedDate TIMESTAMP))",
             // The medicines the insurer compensates.
             R"(CREATE TABLE Solvanta.tbMedCompensableMed (
            ItemCode TEXT PRIMARY KEY,
            Description TEXT,
            MedicineType TEXT,
            GenericName TEXT))"});
}

// What stays claimable of a compensable item beside the insurer amount the distribution writes:
// the amount over-medication allowed where it lowered the billed amount, Null for the billed amount.
void compensableAllowedAmount(db::Connection &cn)
{
    cn.Execute(QStringLiteral("ALTER TABLE Solvanta.Medic_Compensable ADD COLUMN AmountAllowed NUMERIC(18,2)"));
}

} // namespace slashing_steps

void addSlashing(std::vector<db::Migration> &out)
{
    add(out, "Solvanta", 1100, "slashing work rows, charge lines, pharmacy case types and compensable medicines",
        slashing_steps::workTables);
    add(out, "Solvanta", 1101, "the amount that stays claimable of a compensable item",
        slashing_steps::compensableAllowedAmount);
}

} // namespace database::steps
