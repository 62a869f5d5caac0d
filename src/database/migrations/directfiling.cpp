#include "database/migrations/migrations.h"
#include "database/migrations/steps.h"

#include "platform/db/connection.h"

// Tables of direct filing. Numbered 1400 in each database.
namespace database::steps {

namespace directfiling_steps {

// Which bill lines each waiver kind covers, by revenue code: a confinement waiver the whole
// stay's room, medicines, laboratory, imaging and operating room; chemotherapy the pharmacy;
// CAPD the dialysis; an out-patient operation the operating room with its laboratory and
// imaging.
void waiverRevenues(db::Connection &cn)
{
    run(cn, {R"(
        CREATE TABLE Solvanta.tbMedWaiverRevenue (
            WaiverType TEXT NOT NULL,
            RevenueID TEXT NOT NULL,
            PRIMARY KEY (WaiverType, RevenueID)))"});
    const char *rows[][2] = {{"CO", "RB"},  {"CO", "PH"},  {"CO", "LB"}, {"CO", "XR"}, {"CO", "CT"},
                             {"CO", "OR"},  {"CH", "PH"},  {"CA", "HD"}, {"CA", "PD"}, {"OPD", "OR"},
                             {"OPD", "LB"}, {"OPD", "XR"}, {"OPD", "CT"}};
    for (const auto &row : rows)
        cn.Execute(QStringLiteral("INSERT INTO Solvanta.tbMedWaiverRevenue (WaiverType, RevenueID) VALUES (?, ?)"),
                   QVariantList{QString::fromLatin1(row[0]), QString::fromLatin1(row[1])});
}

// The last direct-filing number drawn in each year: the claim record writes the year's row
// before it reads it, so two workstations saving new direct filings at once draw apart.
void directFilingNumbers(db::Connection &cn)
{
    run(cn, {R"(
        CREATE TABLE Solvanta.tbMedDirectFilingNumber (
            FilingYear TEXT PRIMARY KEY,
            Sequence INTEGER NOT NULL))"});
}

} // namespace directfiling_steps

void addDirectFiling(std::vector<db::Migration> &out)
{
    add(out, "Solvanta", 1400, "revenue codes of each waiver kind", directfiling_steps::waiverRevenues);
    add(out, "Solvanta", 1401, "direct-filing number counters", directfiling_steps::directFilingNumbers);
}

} // namespace database::steps
