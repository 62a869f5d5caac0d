#pragma once

#include "computation/core/scheduleRules.h"
#include "computation/inpatient_case_rate/doctorRoles.h"

#include <vector>

// The earliest out-patient computation's decisions that need no database.
namespace earliestVisit {

// The seven entries of the "Doctors" menu: no role, the first physician, surgeon and anaesthetist,
// then the second of each, which a row takes only when another row holds the first, none the second,
// and the row itself is not the first. There is no cardiologist on a visit of this period.
const std::vector<doctorRoles::RoleEntry> &roleMenu();

// The rates of one case for a visit under the earliest tables: the case's drugs and others ceilings
// and the O.R. ceiling of each case from the membership type's O.R. list (1 to 4). A type without an
// O.R. list pays no O.R. (0.00 whatever the relative value); the relative value never sets it.
moneyRules::RateSet visitRates(double drugsCeiling, double othersCeiling, const std::vector<double> &orCeilings);

} // namespace earliestVisit
