#include "computation/outpatient_earliest/earliestVisitRules.h"

#include "computation/outpatient_case_rate/outpatientRules.h"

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

moneyRules::RateSet visitRates(double drugsCeiling, double othersCeiling, const std::vector<double> &orCeilings)
{
    moneyRules::RateSet rates;
    rates.drugs = values::Money::fromDouble(drugsCeiling);
    rates.others = values::Money::fromDouble(othersCeiling);
    // the O.R. takes the rate of its case band (outPatientCeilings' rule for a schedule without
    // relative-value rows); an empty list leaves every band at 0.00
    rates.hasOrRates = false;
    for (size_t k = 1; k <= 4 && k <= orCeilings.size(); ++k)
        rates.orByBand[k] = values::Money::fromDouble(orCeilings[k - 1]);
    return rates;
}

} // namespace earliestVisit
