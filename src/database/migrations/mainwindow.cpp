#include "database/migrations/migrations.h"
#include "database/migrations/steps.h"

#include "platform/db/connection.h"

// The main window's own tables. Numbered 400..499.
namespace database::steps {

namespace mainwindow_steps {

// The charges statement's work rows: the bill lines of one confinement, copied for one user
// (the employee code) so that two clerks printing the same claim never see each other's rows.
// Filled by Medic_ChargesPatient or Medic_ChargesPatientOP, emptied by Medic_ChargesClearTable.
void chargeLines(db::Connection &cn)
{
    run(cn, {R"(
        CREATE TABLE tbMedChargesLine (
            ChargeLineID {ID},
            UserID TEXT NOT NULL,
            IDNum TEXT NOT NULL,
            LineNo INTEGER NOT NULL,
            TransDate TIMESTAMP,
            RefNum TEXT,
            RevenueID TEXT,
            RevenueName TEXT,
            ItemID TEXT,
            Quantity NUMERIC(18,2),
            Amount NUMERIC(18,2)))",
             R"(CREATE INDEX ixMedChargesLineUser ON tbMedChargesLine (UserID, IDNum))"});
}

} // namespace mainwindow_steps

void addMainWindow(std::vector<db::Migration> &out)
{
    using namespace mainwindow_steps;
    add(out, "Solvanta", 400, "charges statement work rows", chargeLines);
}

} // namespace database::steps
