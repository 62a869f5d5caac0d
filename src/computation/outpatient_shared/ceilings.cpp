#include "computation/outpatient_shared/ceilings.h"

#include "app/clsSessionUser.h"
#include "app/mdlMembers.h"
#include "computation/outpatient_shared/computeGrid.h"
#include "platform/values/number.h"
#include "reference/clsNewRates.h"

namespace mr = moneyRules;

namespace outpatient {

std::optional<mr::RateSet> scheduleCeilings(mr::CaseBand band, const QString &membership, const QString &date)
{
    const QString letter = mr::scheduleCaseCode(band);
    const QString memberType = QString::number(mdlMembers::GetMemberType(membership.trimmed()));
    const QString applied = mdlMembers::GetRatesAppliedDate(date.trimmed());
    clsNewRates rates(&app::cn());
    if (!rates.LoadNewRates(letter, memberType, applied))
        return std::nullopt;
    mr::RateSet set;
    set.drugs = rates.Drugs();
    set.others = rates.Others();
    set.hasOrRates = rates.ORRatesCount() > 0;
    for (int k = 1; k <= 4; ++k)
        set.orByBand[size_t(k)] = rates.ORRate(k);
    return set;
}

namespace {

// The schedule's ceilings of the case with the O.R. rate of the RUV label's units.
std::array<mr::CellChange, 5> ceilingsOfRuv(const mr::RateSet &rates, mr::CaseBand band, const QString &ruvText)
{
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
    writeCeilingRow(g, 3, ceilingsOfRuv(rates, band, ruvText)[mr::OperatingRoom], emptyActualEmptiesInsurer);
}

} // namespace outpatient
