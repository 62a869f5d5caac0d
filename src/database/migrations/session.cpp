#include "database/migrations/migrations.h"

#include "platform/db/connection.h"

// The tables behind the shared queries' procedures that no other area keeps: the users'
// computation totals by category, the insurer computations of the hospital's billing, and
// the member's confinements in other hospitals.
namespace database::steps {

namespace session_steps {

void add(std::vector<db::Migration> &out, const char *database, int number, const char *name,
         std::function<void(db::Connection &)> apply)
{
    out.push_back({QString::fromLatin1(database), number, QString::fromLatin1(name), std::move(apply)});
}

void computationTotals(db::Connection &cn)
{
    // One row per user, claim and benefit category ("1" to "4") of the computation being
    // worked on: the actual charges and the insurer's share.
    cn.Execute(QStringLiteral(R"(CREATE TABLE Solvanta.tbMedTempActual (
                    TempActualID {ID},
                    UserID TEXT NOT NULL,
                    IDNum TEXT NOT NULL,
                    Category TEXT NOT NULL,
                    ActualAmount NUMERIC(18,2) DEFAULT 0,
                    MedAmount NUMERIC(18,2) DEFAULT 0))"));
    cn.Execute(QStringLiteral("CREATE INDEX ixMedTempActualUser ON tbMedTempActual (UserID, IDNum)"));
}

void otherHospitalConfinements(db::Connection &cn)
{
    cn.Execute(QStringLiteral(R"(CREATE TABLE Solvanta.tbMedOtherHospitalConfinement (
                    ConfinementID {ID},
                    MemberNumber TEXT NOT NULL,
                    HospitalName TEXT,
                    AdmDate TIMESTAMP,
                    DcrDate TIMESTAMP,
                    Days INTEGER DEFAULT 0))"));
    cn.Execute(QStringLiteral("CREATE INDEX ixMedOtherHospitalMember ON tbMedOtherHospitalConfinement (MemberNumber)"));
}

void billingComputations(db::Connection &cn)
{
    // A bill whose insurer share the hospital's billing has computed.
    cn.Execute(QStringLiteral(R"(CREATE TABLE Billing.tbBillPHICComputation (
                    ComputationID {ID},
                    IDNum TEXT NOT NULL,
                    ComputedBy TEXT,
                    ComputedDate TIMESTAMP))"));
}

} // namespace session_steps

void addSession(std::vector<db::Migration> &out)
{
    using session_steps::add;
    add(out, "Solvanta", 200, "computation totals by category", session_steps::computationTotals);
    add(out, "Solvanta", 201, "confinements in other hospitals", session_steps::otherHospitalConfinements);
    add(out, "Billing", 200, "insurer computations of billing", session_steps::billingComputations);
}

} // namespace database::steps
