/*
 * Works out the figures and key decisions behind payment entry without keeping any state between
 * calls. A caller takes the status from paymentStatus and hands it, with the same amounts, to
 * balanceText and newPaymentAllowed, which do not work it out again. Box text becomes money
 * through boxValue, which falls back to typedAmount, and the tax functions differ only in how they
 * round half a centavo. The key tests look at the text as it stands before the typed character
 * goes in.
 */
#include "payments/paymentRules.h"

#include "platform/values/format.h"
#include "platform/values/number.h"
#include "platform/values/rounding.h"

#include <QDate>

namespace paymentRules {

namespace {
constexpr qint64 TaxBasisPoints = 200; // 2 %
const QString AmountMask = QStringLiteral("#########0.00");
} // namespace

PaymentStatus paymentStatus(Money hospitalClaim, Money paymentsTotal)
{
    // The sign of this difference settles the status with no tolerance: a claim of 1,000.00 with
    // 999.99 paid leaves 0.01 and is still UnderPaid.
    const Money d = hospitalClaim - paymentsTotal;
    if (d > Money{})
        return PaymentStatus::UnderPaid;
    if (d == Money{})
        return PaymentStatus::FullyPaid;
    return PaymentStatus::OverPaid;
}

QString amountLabel(Money amount)
{
    return QLatin1Char(' ') + values::formatMask(amount, AmountMask);
}

QString balanceText(PaymentStatus status, Money hospitalClaim, Money paymentsTotal, Money totalRefunded)
{
    switch (status) {
    case PaymentStatus::UnderPaid:
        return amountLabel(hospitalClaim - paymentsTotal);
    case PaymentStatus::FullyPaid:
        return QStringLiteral(" 0.00 ");
    case PaymentStatus::OverPaid:
        break;
    }
    // Refunds count only here. A claim of 1,000.00 with 1,200.00 paid and 150.00 refunded gives
    // -200.00 + 150.00 = -50.00, and a full refund brings it to 0.00.
    return amountLabel(hospitalClaim - paymentsTotal + totalRefunded);
}

bool newPaymentAllowed(Money hospitalClaim, PaymentStatus status)
{
    // A claim of zero with no payments is also FullyPaid by paymentStatus, so the test for a
    // positive claim is what keeps payments open for it.
    return !(hospitalClaim > Money{} && status == PaymentStatus::FullyPaid);
}

Money withholdingTax(Money base)
{
    // Only exact halves differ from liveTax: 2 % of 0.25 is 0.005, which becomes 0.00 here and
    // 0.01 there.
    return values::percentOf(base, TaxBasisPoints, values::Rounding::HalfEven);
}

Money liveTax(Money base)
{
    return values::percentOf(base, TaxBasisPoints, values::Rounding::HalfAwayFromZero);
}

Money typedAmount(const QString &text)
{
    return Money::fromDouble(values::val(text), values::Rounding::HalfAwayFromZero);
}

Money boxValue(const QString &text)
{
    // The whole text is tried first because the fallback reads only a leading number, which would
    // cut a grouped amount short at its comma.
    if (const auto amount = values::boxAmount(text))
        return *amount;
    return typedAmount(text);
}

bool PressedDecimal(const QString &text)
{
    return text.trimmed().contains(QLatin1Char('.'));
}

int PosAfterDecimal(const QString &text)
{
    const QString t = text.trimmed();
    const int dot = int(t.indexOf(QLatin1Char('.')));
    // For "12.5" the dot is at 2 and the size is 4, so 4 - 2 - 1 = 1 decimal.
    return dot < 0 ? -1 : int(t.size()) - dot - 1;
}

bool BeforeDecimal(int caret, const QString &text)
{
    // The text is not trimmed here, because the caret counts positions in the raw text. In "12.34"
    // carets 0 to 2 are before the point and 3 is after it.
    const int dot = int(text.indexOf(QLatin1Char('.')));
    return dot >= 0 && caret < dot + 1;
}

bool paymentKeyAccepted(QChar key, int caret, const QString &text)
{
    if (text.trimmed().size() >= 10)
        return true; // the box's own length limit applies
    if (key == QLatin1Char('.'))
        return !PressedDecimal(text);
    if (!key.isDigit())
        return false;
    // A text without a point gives -1 and so passes. In "12.34" a digit is taken at caret 1 but
    // refused at caret 5, where it would be a third decimal.
    return BeforeDecimal(caret, text) || PosAfterDecimal(text) <= 1;
}

bool categoryKeyAccepted(QChar key, const QString &text)
{
    if (key == QLatin1Char('.'))
        return !text.contains(QLatin1Char('.'));
    return key.isDigit();
}

ClaimKind claimKind(const QString &idNum)
{
    const QString id = idNum.trimmed();
    if (values::isAllDigits(id))
        return ClaimKind::InPatient;
    // The match is case-sensitive: an id ending in a small "d" is taken as OutPatient.
    if (id.endsWith(QLatin1Char('D')))
        return ClaimKind::DirectFiling;
    return ClaimKind::OutPatient;
}

QString membershipTypeName(const QString &code)
{
    const QString c = code.trimmed();
    return c == QLatin1String("1")   ? QStringLiteral("SSS")
           : c == QLatin1String("2") ? QStringLiteral("GSIS")
           : c == QLatin1String("3") ? QStringLiteral("OWWA")
           : c == QLatin1String("4") ? QStringLiteral("INDIGENT")
                                     : QString();
}

QString voucherAmountText(Money amount)
{
    const qint64 cents = amount.centavos;
    // The sign is set apart before dividing, so that it survives a whole part of zero: -5 centavos
    // gives "-00.05", and -550 gives "-05.50".
    const qint64 whole = (cents < 0 ? -cents : cents) / 100;
    return (cents < 0 ? QStringLiteral("-") : QString()) +
           QStringLiteral("%1.%2")
               .arg(whole, 2, 10, QLatin1Char('0'))
               .arg((cents < 0 ? -cents : cents) % 100, 2, 10, QLatin1Char('0'));
}

bool dateBoxEmpty(const QString &text)
{
    for (QChar ch : text)
        if (ch.isDigit())
            return false;
    return true;
}

bool denialDateValid(const QString &text)
{
    if (dateBoxEmpty(text))
        return true;
    const QDate d = QDate::fromString(text.trimmed(), QStringLiteral("MM/dd/yyyy"));
    // A text that does not parse, such as "02/30/2020" or a half-typed date, gives an invalid
    // QDate and is refused. 01/01/1995 itself passes.
    return d.isValid() && d >= QDate(1995, 1, 1);
}

} // namespace paymentRules
