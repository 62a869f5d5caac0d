#include "computation/outpatient_earliest/earliestVisitRules.h"

#include "computation/outpatient_shared/outpatientRules.h"

namespace earliestVisit {

const std::vector<doctorRoles::RoleEntry> &roleMenu()
{
    static const std::vector<doctorRoles::RoleEntry> menu = [] {
        std::vector<doctorRoles::RoleEntry> out;
        for (const doctorRoles::RoleEntry &e : outpatientRules::roleMenu())
            if (!e.code.startsWith(QLatin1Char('C')))
                out.push_back(e);
        return out;
    }();
    return menu;
}

moneyRules::RateSet visitRates(moneyRules::RateSet earliest)
{
    // the out-patient ceilings take the case band's O.R. rate of a schedule without relative-value
    // bands; an empty list left every band at 0.00
    earliest.hasOrRates = false;
    return earliest;
}

} // namespace earliestVisit
