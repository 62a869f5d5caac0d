#pragma once

#include "computation/core/scheduleRules.h"
#include "computation/shared/doctorRoles.h"

#include <vector>

// The earliest out-patient computation's decisions that need no database.
namespace earliestVisit {

// The seven entries of the "Doctors" menu: no role, the first physician, surgeon and anaesthetist,
// then the second of each, which a row takes only when another row holds the first, none the second,
// and the row itself is not the first. There is no cardiologist on a visit of this period.
const std::vector<doctorRoles::RoleEntry> &roleMenu();

// The earliest rates of a case as a visit applies them: the O.R. ceiling is the O.R. list's item of the
// case, 0.00 for a membership type without a list, and the relative value never sets it.
moneyRules::RateSet visitRates(moneyRules::RateSet earliest);

} // namespace earliestVisit
