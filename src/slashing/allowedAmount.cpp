/*
 * Computes the claimable share of a billed line in integers: quantities become ten-thousandths and
 * amounts centavos, and their product is held in 128 bits so that it cannot overflow before the
 * division. Both results leave as display text.
 */
#include "slashing/allowedAmount.h"

#include "platform/values/format.h"
#include "platform/values/number.h"

#include <cmath>

namespace slashing {

namespace {

// Wide enough for centavos times a quantity in ten-thousandths.
__extension__ typedef __int128 Wide;

// A quantity in ten-thousandths, exact for the quantities the bill holds.
qint64 tenThousandths(double value)
{
    return qint64(std::llround(value * 10000.0));
}

} // namespace

QString quantityText(double value)
{
    QString t = QString::number(value, 'f', 4);
    while (t.contains(QLatin1Char('.')) && (t.endsWith(QLatin1Char('0')) || t.endsWith(QLatin1Char('.'))))
        t.chop(1);
    return t == QLatin1String("-0") ? QStringLiteral("0") : t;
}

Allowance allowedAmount(const QString &allowedQty, const QString &quantity, const QString &amount,
                        const QString &allowedAmount)
{
    const qint64 q = tenThousandths(values::val(allowedQty));
    const qint64 Q = tenThousandths(values::val(quantity));
    if (q > 0 && q < Q) {
        const values::Money a = values::Money::fromDouble(values::val(amount));
        const Wide num = Wide(a.centavos) * q;
        Wide whole = num / Q;
        const Wide rest = num % Q;
        // The remainder takes the sign of the dividend, so its size is compared and the step goes
        // away from zero: 2 of 3 on 100.00 gives 6666 rest 20000, and 40000 >= 30000 makes it
        // 66.67.
        if (rest != 0 && (rest < 0 ? -rest : rest) * 2 >= Q)
            whole += num < 0 ? -1 : 1;
        return {quantityText(double(q) / 10000.0),
                values::formatMask(values::Money{qint64(whole)}, QStringLiteral("#######0.00"))};
    }
    return {quantityText(double(Q) / 10000.0),
            values::formatMask(values::Money::fromDouble(values::val(allowedAmount)), QStringLiteral("#######0.00"))};
}

} // namespace slashing
