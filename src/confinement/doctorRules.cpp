/*
 * Four independent conversions of order, amount and cell text that keep no changing state, so they
 * can be called in any order.
 */
#include "confinement/doctorRules.h"

#include <QRegularExpression>

#include <cmath>

namespace doctorRules {

QString roleSlot(const QString &order)
{
    static const char *const roleSlots[] = {"P", "S", "A", "P2", "S2", "A2", "P3", "S3", "A3", "P4", "S4", "A4"};
    for (int k = 1; k <= 12; ++k)
        if (order == QString::number(k))
            return QString::fromLatin1(roleSlots[k - 1]);
    return {};
}

double netOfPayment(double payment, double rate)
{
    // A payment of 1120 at rate 95 gives 950 - 1120 = -170, returned as 170. The 1e-9 below lifts
    // a half that floating point left just short of it.
    const double signedNet = payment / 112.0 * rate - payment;
    // Rounded on whole centavos, halves away from zero (std::round), before the absolute value.
    const double centavos = std::round(signedNet * 100.0 + (signedNet >= 0 ? 1e-9 : -1e-9));
    return std::fabs(centavos / 100.0);
}

double leadingNumber(const QString &text)
{
    // Matching stops at a comma, so "1,200" reads as 1.
    static const QRegularExpression number(QStringLiteral(R"(^\s*[-+]?(\d+\.?\d*|\.\d+))"));
    const QRegularExpressionMatch m = number.match(text);
    return m.hasMatch() ? m.captured(0).trimmed().toDouble() : 0.0;
}

QString plainNumber(double value)
{
    QString text = QString::number(value, 'f', 2);
    // 10.00 loses its zeros, then its point, which ends the loop and keeps the zero of 10.
    while (text.contains(QLatin1Char('.')) && (text.endsWith(QLatin1Char('0')) || text.endsWith(QLatin1Char('.'))))
        text.chop(1);
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

} // namespace doctorRules
