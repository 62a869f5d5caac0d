/*
 * Reads numbers from text in two ways: the longest number at the start, or the whole trimmed text.
 * val and leadingAmount share one scanner and differ only in whether commas may group, while
 * parseAmount and isNumeric give the whole text to decimal::fromText. boxCount checks a pattern of
 * its own before it converts.
 */
#include "platform/values/number.h"

#include "platform/values/decimal.h"

#include <QRegularExpression>

namespace values {

namespace number_impl {

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// The longest number at the start of the text after leading blanks.
double leading(const QString &text, bool allowGrouping)
{
    qsizetype i = 0;
    while (i < text.size() && text[i].isSpace())
        ++i;
    const qsizetype start = i;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+'))
        ++i;
    bool point = false;
    bool anyDigit = false;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (isDigit(c)) {
            anyDigit = true;
        } else if (c == u'.' && !point) {
            point = true;
        } else if (c == u',' && allowGrouping && !point && anyDigit && i + 1 < text.size() && isDigit(text[i + 1])) {
            // A comma is passed over only before the point and between two digits: "1,500.00"
            // reads on to the end, while "1500, x" stops at the comma.
            continue;
        } else {
            break;
        }
    }
    decimal::Digits digits;
    // The slice runs from the sign to the stopping place; a lone sign or point holds no digit and
    // gives 0.
    if (!anyDigit || !decimal::fromText(QStringView(text).sliced(start, i - start), allowGrouping, &digits))
        return 0.0;
    return decimal::toDouble(digits);
}

} // namespace number_impl

double val(const QString &text)
{
    return number_impl::leading(text, false);
}

double leadingAmount(const QString &text)
{
    return number_impl::leading(text, true);
}

double parseAmount(const QString &text, bool *ok)
{
    const QString t = text.trimmed();
    decimal::Digits digits;
    const bool empty = t.isEmpty();
    const bool readable = empty || decimal::fromText(t, true, &digits);
    if (ok)
        *ok = readable;
    return readable && !empty ? decimal::toDouble(digits) : 0.0;
}

bool isNumeric(const QString &text)
{
    decimal::Digits digits;
    return decimal::fromText(text.trimmed(), true, &digits);
}

bool isAllDigits(const QString &text)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text)
        if (!number_impl::isDigit(c))
            return false;
    return true;
}

std::optional<qint64> boxCount(const QString &text)
{
    static const QRegularExpression count(QStringLiteral("^(\\d{1,3}(,\\d{3})+|\\d+)$"));
    const QString t = text.trimmed();
    if (t.isEmpty())
        return qint64(0);
    if (!count.match(t).hasMatch())
        return std::nullopt;
    bool ok = false;
    // The pattern limits the form and not the length, so a run of digits beyond 64 bits fails here
    // and gives nullopt.
    const qint64 n = QString(t).remove(QLatin1Char(',')).toLongLong(&ok);
    return ok ? std::optional<qint64>(n) : std::nullopt;
}

} // namespace values
