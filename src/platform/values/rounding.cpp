/*
 * Rounds doubles on their decimal digits and takes fractions of money in integer arithmetic.
 * percentOf is scaled with a denominator of 10000; scaled multiplies in 128 bits, divides toward
 * zero, corrects by at most one centavo from the remainder and clamps the result to 64 bits.
 */
#include "platform/values/rounding.h"

#include "platform/values/decimal.h"
#include "platform/values/money.h"

#include <cmath>
#include <limits>

namespace values {

namespace rounding_impl {

__extension__ typedef __int128 Wide; // amount * numerator may pass 64 bits before the division

qint64 saturated(Wide v)
{
    constexpr qint64 high = std::numeric_limits<qint64>::max();
    constexpr qint64 low = std::numeric_limits<qint64>::min();
    return v > Wide(high) ? high : v < Wide(low) ? low : qint64(v);
}

} // namespace rounding_impl

double roundTo(double value, int decimals, Rounding rounding)
{
    if (!std::isfinite(value))
        return value;
    return decimal::toDouble(decimal::rounded(decimal::fromDouble(value), decimals, rounding));
}

Money scaled(Money amount, qint64 numerator, qint64 denominator, Rounding rounding)
{
    using rounding_impl::Wide;
    if (denominator == 0)
        return Money{};
    Wide product = Wide(amount.centavos) * numerator;
    Wide divisor = denominator;
    // Moving the sign to the product keeps the divisor positive, which the comparisons with twice
    // the remainder rely on.
    if (divisor < 0) {
        divisor = -divisor;
        product = -product;
    }
    Wide quotient = product / divisor; // truncates toward zero
    const Wide remainder = product % divisor;
    if (remainder != 0) {
        // 5 centavos times 1/2 leave quotient 2, remainder 1 and twice 2, an exact half:
        // HalfAwayFromZero gives 3, HalfEven stays at 2.
        const Wide twice = 2 * (remainder < 0 ? -remainder : remainder);
        // The sign is taken from the product because a quotient of 0 has lost it: -1 times 1/2
        // must become -1 under HalfAwayFromZero.
        const Wide away = product < 0 ? -1 : 1;
        switch (rounding) {
        case Rounding::HalfAwayFromZero:
            if (twice >= divisor)
                quotient += away;
            break;
        case Rounding::HalfEven:
            if (twice > divisor || (twice == divisor && quotient % 2 != 0))
                quotient += away;
            break;
        case Rounding::TowardZero:
            break;
        }
    }
    return Money{rounding_impl::saturated(quotient)};
}

Money percentOf(Money amount, qint64 basisPoints, Rounding rounding)
{
    return scaled(amount, basisPoints, 10000, rounding);
}

} // namespace values
