/*
 * Looks up the dated out-patient ceilings and puts them into the grid. A screen gets a rate set
 * from scheduleCeilings, then hands it to one of the two writers. Both work out the O.R. ceiling
 * from the RUV text passed at that moment, so a changed RUV needs another write to show.
 */
#include "computation/outpatient_shared/ceilings.h"

#include "app/clsSessionUser.h"
#include "app/mdlMembers.h"
#include "computation/outpatient_shared/computeGrid.h"
#include "computation/shared/computationQueries.h"
#include "platform/values/number.h"

namespace mr = moneyRules;

namespace outpatient {

std::optional<mr::RateSet> scheduleCeilings(mr::CaseBand band, const QString &membership, const QString &date)
{
    return computationQueries::scheduleRates(app::cn(), mr::scheduleCaseCode(band),
                                             QString::number(mdlMembers::GetMemberType(membership.trimmed())),
                                             mdlMembers::GetRatesAppliedDate(date.trimmed()));
}

namespace {

// The schedule's ceilings of the case with the O.R. rate of the RUV label's units.
std::array<mr::CellChange, 5> ceilingsOfRuv(const mr::RateSet &rates, mr::CaseBand band, const QString &ruvText)
{
    // Stays unset without O.R. rates, a ticked case or a numeric RUV, and also when the looked-up
    // rate is blank, which cellMoney would otherwise turn into a rate of 0.
    std::optional<values::Money> ruvRate;
    const QString ruv = ruvText.trimmed();
    if (rates.hasOrRates && band != mr::CaseBand::None && values::isNumeric(ruv)) {
        const QString rate = mdlMembers::GetNewORRate(ruv, QStringLiteral("1"));
        if (!rate.trimmed().isEmpty())
            ruvRate = cellMoney(rate);
    }
    return mr::outPatientCeilings(rates, band, ruvRate);
}

} // namespace

void writeScheduleCeilings(ui::GridEntry &g, const mr::RateSet &rates, mr::CaseBand band, const QString &ruvText,
                           bool emptyActualEmptiesInsurer)
{
    writeCeilings(g, ceilingsOfRuv(rates, band, ruvText), emptyActualEmptiesInsurer);
}

void writeOperatingRoomCeiling(ui::GridEntry &g, const mr::RateSet &rates, mr::CaseBand band, const QString &ruvText,
                               bool emptyActualEmptiesInsurer)
{
    // Has to be the same element that writeCeilings gives to row 3, index 4.
    writeCeilingRow(g, 3, ceilingsOfRuv(rates, band, ruvText)[mr::OperatingRoom], emptyActualEmptiesInsurer);
}

} // namespace outpatient
