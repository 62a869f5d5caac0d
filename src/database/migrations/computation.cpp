#include "database/migrations/migrations.h"
#include "database/migrations/steps.h"

#include "platform/db/connection.h"

// Tables of the computation screens of every generation and their shared money rules. Numbered 1000, 1900 .. 2200 in
// each database.
namespace database::steps {

namespace computation_steps {

void computationLog(db::Connection &cn)
{
    run(cn, {
                // One line per save of a computation: who saved it and whether it replaced another's.
                R"(CREATE TABLE Solvanta.tbMedComputedLog (
                    LogID {ID},
                    IDNum TEXT NOT NULL,
                    UserID TEXT,
                    Remarks TEXT,
                    DateLogged TIMESTAMP))",
                R"(CREATE INDEX ixMedComputedLogIDNum ON tbMedComputedLog (IDNum))",
                // The membership type chosen on the computation of a claim that has no claim record yet.
                R"(CREATE TABLE Solvanta.tbMedComputedMemberType (
                    IDNum TEXT PRIMARY KEY,
                    MemberType TEXT))",
            });
}

void billingDate(db::Connection &cn)
{
    // The day billing closed the confinement's bill: a computation after it is a late submission.
    cn.Execute(QStringLiteral("ALTER TABLE Patient_Data.tbPatient ADD COLUMN BillingDate TIMESTAMP"));
}

} // namespace computation_steps

void addComputation(std::vector<db::Migration> &out)
{
    using namespace computation_steps;
    add(out, "Solvanta", 1000, "computation log, credit memo and the computation's membership type", computationLog);
    add(out, "Patient_Data", 1000, "the day billing closed the bill", billingDate);
}

} // namespace database::steps
