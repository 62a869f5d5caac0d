#pragma once

#include "platform/values/roundingmode.h"

#include <QStringView>

#include <string>
#include <string_view>

// Decimal digits of a number, so that rounding and formatting work on the digits the user typed
// (2.675) and not on the nearest binary double (2.67499999...). Used inside platform/values only.
namespace values::decimal {

struct Digits
{
    bool negative = false;
    std::string integer;  // ASCII digits without leading zeros; empty for a zero integer part
    std::string fraction; // ASCII digits, trailing zeros allowed
};

// The shortest digits that read back as the same double; NaN and infinities give zero.
Digits fromDouble(double value);
// The double rounded to `significant` digits (1..17).
Digits fromDouble(double value, int significant);
// Exact digits of whole centavos.
Digits fromCentavos(qint64 centavos);
// [sign] digits [. digits] with at least one digit and nothing else; ',' between integer digits is skipped
// when grouping is allowed. False for anything else.
bool fromText(QStringView text, bool allowGrouping, Digits *out);

// Exactly `decimals` fraction digits; a result of zero is never negative.
Digits rounded(Digits d, int decimals, Rounding rounding);
// Trailing fraction zeros removed.
Digits trimmed(Digits d);
bool isZero(const Digits &d);

double toDouble(const Digits &d);
// integer * 10^decimals (extra fraction digits are cut: round first). False when it does not fit.
bool toScaled(const Digits &d, int decimals, qint64 *out);
// "-12.5", "0", "0.25": no grouping; the point only when there are fraction digits.
std::string toPlainText(const Digits &d);

} // namespace values::decimal
