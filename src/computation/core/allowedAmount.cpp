#include "computation/core/allowedAmount.h"

#include "platform/values/rounding.h"

#include <cmath>

namespace moneyRules {

namespace {

// A quantity in ten-thousandths, exact for the quantities a bill holds.
qint64 tenThousandths(double value)
{
    return std::isfinite(value) ? qint64(std::llround(value * 10000.0)) : 0;
}

} // namespace

Allowance allowedAmount(double allowedQty, double quantity, Money amount, Money typedAmount)
{
    const qint64 q = tenThousandths(allowedQty);
    const qint64 Q = tenThousandths(quantity);
    if (q > 0 && q < Q)
        return {double(q) / 10000.0, values::scaled(amount, q, Q, values::Rounding::HalfAwayFromZero)};
    return {double(Q) / 10000.0, typedAmount};
}

} // namespace moneyRules
