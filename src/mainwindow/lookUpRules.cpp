/*
 * Splits a case-rate package between hospital and doctors and turns typed or stored number texts
 * into usable numbers, keeping no state.
 */
#include "mainwindow/lookUpRules.h"

#include "platform/values/format.h"
#include "platform/values/number.h"
#include "platform/values/rounding.h"

#include <limits>

namespace lookUpRules {

Shares caseRateShares(const PackageAmounts &p, bool firstCaseRate)
{
    if (firstCaseRate)
        return {p.amount - p.pf, p.pf};
    // With amount 10000, medRoomBoard 4000 and hciPercentage 100 the hospital gets 4000; at 60 it
    // gets 6000, because the base is then the whole amount.
    const double hospitalBase = p.hciPercentage == 100 ? p.medRoomBoard : p.amount;
    return {hospitalBase * p.hciPercentage / 100.0, p.amount * p.pfPercentage / 100.0};
}

std::optional<int> repetitionMultiplier(const QString &text)
{
    const QString typed = text.isEmpty() ? QStringLiteral("1") : text;
    const double n = values::roundTo(values::val(typed), 0, values::Rounding::HalfEven);
    if (n < std::numeric_limits<qint16>::min() || n > std::numeric_limits<qint16>::max())
        return std::nullopt;
    return int(n);
}

QString packageArgument(const QString &packageId)
{
    return values::plainNumber(values::val(packageId) - 1);
}

} // namespace lookUpRules
