/*
 * Converts database values, doubles and typed text to whole centavos and writes them back as text.
 * Text and doubles are first taken as decimal digits and rounded to two places, then scaled to an
 * integer. The two text readers differ in strictness: fromVariant also tries an exponent form and
 * reports failure through a flag, while boxAmount takes only what its pattern allows and returns
 * nullopt for the rest.
 */
#include "platform/values/money.h"

#include "platform/values/decimal.h"

#include <QRegularExpression>

#include <cmath>
#include <limits>
#include <ostream>

namespace values {

Money Money::fromVariant(const QVariant &value, bool *ok)
{
    if (ok)
        *ok = true;
    if (!value.isValid() || value.isNull())
        return Money{};
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort: {
        const qint64 pesos = value.toLongLong();
        qint64 centavos = 0;
        // Pesos times 100 can pass 64 bits; the value then counts as unreadable and gives 0 with
        // *ok false.
        if (!qMulOverflow(pesos, qint64(100), &centavos))
            return Money{centavos};
        break;
    }
    case QMetaType::Double:
    case QMetaType::Float: {
        const double d = value.toDouble();
        // 9.0e16 pesos are 9.0e18 centavos, just under the qint64 limit of about 9.22e18, so
        // fromDouble does not have to saturate here.
        if (std::isfinite(d) && std::fabs(d) < 9.0e16)
            return fromDouble(d);
        break;
    }
    default: {
        const QString text = value.toString().trimmed();
        if (text.isEmpty())
            return Money{};
        decimal::Digits digits;
        qint64 centavos = 0;
        if (decimal::fromText(text, false, &digits)) {
            if (decimal::toScaled(decimal::rounded(digits, 2, Rounding::HalfAwayFromZero), 2, &centavos))
                return Money{centavos};
            // Digits that were read but do not fit in centavos are a failure; the exponent form
            // below is tried only for text the digit reader refused.
            break;
        }
        // A driver that writes a double as text may use an exponent ("1.5e+06").
        bool readable = false;
        const double d = text.toDouble(&readable);
        if (readable && std::isfinite(d) && std::fabs(d) < 9.0e16)
            return fromDouble(d);
        break;
    }
    }
    if (ok)
        *ok = false;
    return Money{};
}

Money Money::fromDouble(double value, Rounding rounding)
{
    qint64 centavos = 0;
    if (!decimal::toScaled(decimal::rounded(decimal::fromDouble(value), 2, rounding), 2, &centavos))
        return Money{value < 0 ? std::numeric_limits<qint64>::min() : std::numeric_limits<qint64>::max()};
    return Money{centavos};
}

QString Money::toText() const
{
    return QString::fromStdString(decimal::toPlainText(decimal::fromCentavos(centavos)));
}

void PrintTo(const Money &money, std::ostream *os)
{
    *os << money.toText().toStdString();
}

std::optional<Money> boxAmount(const QString &text)
{
    // "1,234.50", "1234" and "12." match the first branch and ".5" the second; "1,50" fails
    // because three digits must follow each comma.
    static const QRegularExpression amount(QStringLiteral("^[+-]?(\\d{1,3}(,\\d{3})+|\\d+)(\\.\\d*)?$|^[+-]?\\.\\d+$"));
    const QString t = text.trimmed();
    if (t.isEmpty())
        return Money{};
    if (!amount.match(t).hasMatch())
        return std::nullopt;
    decimal::Digits digits;
    qint64 centavos = 0;
    // The pattern has already checked where the commas stand, so they are dropped and the rest is
    // read without grouping.
    if (!decimal::fromText(QString(t).remove(QLatin1Char(',')), false, &digits) ||
        !decimal::toScaled(decimal::rounded(digits, 2, Rounding::HalfAwayFromZero), 2, &centavos))
        return std::nullopt;
    return Money{centavos};
}

} // namespace values
