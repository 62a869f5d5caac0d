/*
 * Turns numbers and dates into text by masks. Numbers of all kinds become decimal::Digits first
 * and meet in formatDigits, which rounds to the places parseMask found and then lays out sign,
 * prefix, digits and suffix; with an empty mask they are written plainly. formatDate walks its
 * mask from left to right, taking a run of equal letters as a token and copying what it does not
 * know. The one state it carries between tokens is whether an hour came last, which decides if "m"
 * is a month or a minute.
 */
#include "platform/values/format.h"

#include "platform/values/decimal.h"

#include <QLocale>

namespace values {

namespace format_impl {

// The parts of a number mask. "#,##0.00" has one required integer digit, grouping, a point and two
// decimals, both required.
struct NumberMask
{
    QString prefix;
    QString suffix;
    int minInteger = 0; // placeholders from the first '0' of the integer part to the point
    bool grouping = false;
    bool point = false;
    int decimals = 0;    // placeholders after the point
    int minDecimals = 0; // up to the last '0' after the point
};

bool isPlaceholder(QChar c)
{
    return c == u'0' || c == u'#';
}

// Text up to the first placeholder or point is the prefix; the scan then runs until a character
// that cannot belong to the number, and the rest is the suffix. "000.0#" gives minInteger 3,
// decimals 2 and minDecimals 1.
NumberMask parseMask(const QString &mask)
{
    NumberMask m;
    qsizetype first = 0;
    while (first < mask.size() && !isPlaceholder(mask[first]) && mask[first] != u'.')
        ++first;
    qsizetype end = first;
    // A comma does not move this mark, so one that follows the last placeholder turns grouping on
    // and is also kept in the suffix.
    qsizetype lastUsed = first; // one past the last placeholder or point
    bool inFraction = false;
    int integerPlaceholders = 0;
    int firstZero = -1;
    for (; end < mask.size(); ++end) {
        const QChar c = mask[end];
        if (isPlaceholder(c)) {
            if (inFraction) {
                ++m.decimals;
                if (c == u'0')
                    m.minDecimals = m.decimals;
            } else {
                if (c == u'0' && firstZero < 0)
                    firstZero = integerPlaceholders;
                ++integerPlaceholders;
            }
            lastUsed = end + 1;
        } else if (c == u'.' && !inFraction) {
            inFraction = true;
            m.point = true;
            lastUsed = end + 1;
        } else if (c == u',' && !inFraction) {
            m.grouping = true;
        } else {
            break;
        }
    }
    m.prefix = mask.left(first);
    m.suffix = mask.mid(lastUsed);
    // Placeholders after the first '0' count as required too, even a '#': "#0#" asks for two
    // digits.
    m.minInteger = firstZero < 0 ? 0 : integerPlaceholders - firstZero;
    return m;
}

// 1234.5 with "#,##0.00" is rounded to "1234" and "50", grouped to "1,234" and written as
// "1,234.50". A zero integer part is an empty string, so without a '0' before the point 0.25 comes
// out as ".25".
QString formatDigits(const decimal::Digits &value, const QString &mask)
{
    if (mask.isEmpty())
        return QString::fromStdString(decimal::toPlainText(decimal::trimmed(value)));
    const NumberMask m = parseMask(mask);
    const decimal::Digits d = decimal::rounded(value, m.decimals, Rounding::HalfAwayFromZero);

    std::string integer = d.integer;
    if (integer.size() < size_t(m.minInteger))
        integer.insert(0, size_t(m.minInteger) - integer.size(), '0');
    // Works from the right, so that a comma put in does not shift the places still to come:
    // 1234567 takes commas at 4 and then at 1.
    if (m.grouping)
        for (qsizetype at = qsizetype(integer.size()) - 3; at > 0; at -= 3)
            integer.insert(size_t(at), 1, ',');
    std::string fraction = d.fraction;
    // Drops zeros that stand on '#' places: 1.5 with "0.0#" is "1.5". The point is written
    // whenever the mask has one, so 2 with "0.##" gives "2.".
    while (fraction.size() > size_t(m.minDecimals) && fraction.back() == '0')
        fraction.pop_back();

    QString out;
    // The sign stands before the prefix, not between the prefix and the digits.
    if (d.negative)
        out += u'-';
    out += m.prefix;
    out += QString::fromStdString(integer);
    if (m.point) {
        out += u'.';
        out += QString::fromStdString(fraction);
    }
    out += m.suffix;
    return out;
}

QString twoDigits(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// Counts how many times the letter (any case) repeats from position i.
qsizetype runOf(const QString &mask, qsizetype i, char16_t lower)
{
    qsizetype k = 0;
    while (i + k < mask.size() && mask[i + k].toLower() == QChar(lower))
        ++k;
    return k;
}

bool startsWithAt(const QString &mask, qsizetype i, QLatin1StringView token)
{
    // mid() stops at the end of the mask, so a token cut short there compares as unequal.
    return QStringView(mask).mid(i, token.size()).compare(token, Qt::CaseInsensitive) == 0;
}

} // namespace format_impl

QString formatMask(double value, const QString &mask)
{
    if (mask.isEmpty())
        return plainNumber(value);
    // The shortest digits that read back as the value are used here, so 2.675 rounds from its 5
    // and gives 2.68 with "0.00".
    return format_impl::formatDigits(decimal::fromDouble(value), mask);
}

QString formatMask(Money amount, const QString &mask)
{
    return format_impl::formatDigits(decimal::fromCentavos(amount.centavos), mask);
}

QString formatMaskText(const QString &text, const QString &mask)
{
    decimal::Digits digits;
    // Text that is not a number comes back as it was given, its outer blanks included.
    if (!decimal::fromText(text.trimmed(), true, &digits))
        return text;
    return format_impl::formatDigits(digits, mask);
}

QString plainNumber(double value)
{
    // 15 significant digits hide the binary tail of sums such as 0.1 + 0.2.
    return QString::fromStdString(decimal::toPlainText(decimal::trimmed(decimal::fromDouble(value, 15))));
}

QString plainNumber(Money amount)
{
    return QString::fromStdString(decimal::toPlainText(decimal::trimmed(decimal::fromCentavos(amount.centavos))));
}

QString formatDate(const QDateTime &value, const QString &mask)
{
    using namespace Qt::Literals::StringLiterals;
    using format_impl::runOf;
    using format_impl::startsWithAt;
    using format_impl::twoDigits;
    if (!value.isValid())
        return {};
    const QDate date = value.date();
    const QTime time = value.time();
    const QLocale c = QLocale::c();
    // Looked up in the whole mask beforehand, because the hour usually stands before the
    // designator that puts it on the 12-hour clock.
    const bool twelveHour = mask.contains("AM/PM"_L1, Qt::CaseInsensitive) ||
                            mask.contains("A/P"_L1, Qt::CaseInsensitive) ||
                            mask.contains("AMPM"_L1, Qt::CaseInsensitive);
    const bool morning = time.hour() < 12;
    bool afterHour = false; // the last token written was an hour: "m" now means minutes
    QString out;
    for (qsizetype i = 0; i < mask.size();) {
        const QChar ch = mask[i];
        const char16_t lower = ch.toLower().unicode();
        // A backslash writes the next character as it is; at the end of the mask it writes
        // nothing.
        if (ch == u'\\') {
            if (i + 1 < mask.size())
                out += mask[i + 1];
            i += 2;
            continue;
        }
        if (ch == u'"') {
            const qsizetype close = mask.indexOf(u'"', i + 1);
            // A quote that is not closed runs to the end of the mask.
            const qsizetype stop = close < 0 ? mask.size() : close;
            out += QStringView(mask).sliced(i + 1, stop - i - 1);
            i = stop + 1;
            continue;
        }
        // The designators are tested before the single letters; otherwise their "M" would be read
        // as a month or a minute. The case of the first letter sets the case of the output here
        // and for "A/P", while "AMPM" gives capitals.
        if (startsWithAt(mask, i, "AM/PM"_L1)) {
            const QString designator = morning ? u"AM"_s : u"PM"_s;
            out += ch.isUpper() ? designator : designator.toLower();
            i += 5;
            continue;
        }
        if (startsWithAt(mask, i, "AMPM"_L1)) {
            out += morning ? u"AM"_s : u"PM"_s;
            i += 4;
            continue;
        }
        if (startsWithAt(mask, i, "A/P"_L1)) {
            const QString designator = morning ? u"A"_s : u"P"_s;
            out += ch.isUpper() ? designator : designator.toLower();
            i += 3;
            continue;
        }
        const qsizetype run = runOf(mask, i, lower);
        qsizetype used = 0;
        switch (lower) {
        case u'd':
            // A longer run is cut at four and the rest starts a new token: "ddddd" gives the day's
            // name and then its number.
            used = std::min<qsizetype>(run, 4);
            out += used == 1   ? QString::number(date.day())
                   : used == 2 ? twoDigits(date.day())
                               : c.dayName(date.dayOfWeek(), used == 3 ? QLocale::ShortFormat : QLocale::LongFormat);
            afterHour = false;
            break;
        case u'm':
            // In "MM/dd/yyyy HH:mm" the first pair is the month and the last the minutes, because
            // the colon between leaves afterHour set. Minutes have two forms only, so a third "m"
            // starts a new token and is a month again.
            used = std::min<qsizetype>(run, afterHour ? 2 : 4);
            if (afterHour)
                out += used == 1 ? QString::number(time.minute()) : twoDigits(time.minute());
            else
                out += used == 1   ? QString::number(date.month())
                       : used == 2 ? twoDigits(date.month())
                                   : c.monthName(date.month(), used == 3 ? QLocale::ShortFormat : QLocale::LongFormat);
            afterHour = false;
            break;
        case u'y':
            // A single "y" is the day of the year. Three are read as two and one: the short year
            // followed by the day of the year.
            used = run >= 4 ? 4 : run >= 2 ? 2 : 1;
            out += used == 4   ? QStringLiteral("%1").arg(date.year(), 4, 10, QLatin1Char('0'))
                   : used == 2 ? twoDigits(date.year() % 100)
                               : QString::number(date.dayOfYear());
            afterHour = false;
            break;
        case u'h': {
            used = std::min<qsizetype>(run, 2);
            int hour = time.hour();
            if (twelveHour)
                hour = hour % 12 == 0 ? 12 : hour % 12;
            out += used == 1 ? QString::number(hour) : twoDigits(hour);
            afterHour = true;
            break;
        }
        case u'n':
            used = std::min<qsizetype>(run, 2);
            out += used == 1 ? QString::number(time.minute()) : twoDigits(time.minute());
            afterHour = false;
            break;
        case u's':
            used = std::min<qsizetype>(run, 2);
            out += used == 1 ? QString::number(time.second()) : twoDigits(time.second());
            afterHour = false;
            break;
        // Copied characters do not touch afterHour, so separators may stand between the hour and
        // its minutes.
        default:
            out += ch;
            used = 1;
            break;
        }
        i += used;
    }
    return out;
}

QString formatDate(const QDate &value, const QString &mask)
{
    // UTC: a day without a local midnight (a clock change) still has its date.
    return value.isValid() ? formatDate(QDateTime(value, QTime(0, 0), Qt::UTC), mask) : QString();
}

} // namespace values
