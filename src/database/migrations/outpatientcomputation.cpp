#include "database/migrations/migrations.h"
#include "database/migrations/steps.h"

#include "platform/db/connection.h"

// Tables of the out-patient case-rate computation. Numbered 1050 to 1099 in each database.
namespace database::steps {

namespace outpatient_computation_steps {

void visitBillingDate(db::Connection &cn)
{
    // The day billing closed the visit's bill: a computation after it is a late submission.
    cn.Execute(QStringLiteral("ALTER TABLE Patient_Data.tbOutPatient ADD COLUMN BillingDate TIMESTAMP"));
}

} // namespace outpatient_computation_steps

void addOutPatientComputation(std::vector<db::Migration> &out)
{
    using namespace outpatient_computation_steps;
    add(out, "Patient_Data", 1050, "the day billing closed the visit's bill", visitBillingDate);
}

} // namespace database::steps
