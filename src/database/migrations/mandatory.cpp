#include "database/migrations/migrations.h"
#include "database/migrations/steps.h"

#include "platform/db/connection.h"

// Tables of the mandatory monthly hospital report and the monthly summary. Numbered 1600 in each database.
namespace database::steps {

namespace mandatory_steps {

// The month's counts read admissions by their discharge and admission days.
void dischargeIndexes(db::Connection &cn)
{
    createIndex(cn, QStringLiteral("Patient_Data"), QStringLiteral("ixPatientDcrDate"), QStringLiteral("tbPatient"),
                QStringLiteral("DcrDate"));
    createIndex(cn, QStringLiteral("Patient_Data"), QStringLiteral("ixPatientAdmDate"), QStringLiteral("tbPatient"),
                QStringLiteral("AdmDate"));
}

} // namespace mandatory_steps

void addMandatory(std::vector<db::Migration> &out)
{
    add(out, "Patient_Data", 1600, "admissions by discharge and admission day", mandatory_steps::dischargeIndexes);
}

} // namespace database::steps
