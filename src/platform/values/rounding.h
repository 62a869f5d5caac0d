#pragma once

#include "platform/values/roundingmode.h"

#include <QtGlobal>

// Rounding rules. Each rule names its rounding (roundingmode.h).
namespace values {

struct Money;

// The value rounded to `decimals` places (0 or more) on its decimal digits: 2.675 is taken as typed, so
// roundTo(2.675, 2, HalfAwayFromZero) is 2.68 although the nearest double lies just below 2.675.
// NaN and infinities come back unchanged.
double roundTo(double value, int decimals, Rounding rounding);

// amount * numerator / denominator, rounded to the centavo; exact for any amount (no double in between).
// A zero denominator gives 0: a share of nothing is nothing.
Money scaled(Money amount, qint64 numerator, qint64 denominator, Rounding rounding);

// Share of an amount in basis points (1/100 of a percent): percentOf(x, 2000, ...) is 20% of x.
Money percentOf(Money amount, qint64 basisPoints, Rounding rounding);

} // namespace values
