/*
 * Writes dates through formatDate with fixed masks and reads them by matching the whole trimmed
 * text against a month-first and an ISO pattern. Both patterns keep the time in groups 4 to 7, so
 * one path checks and builds the value whichever of them matched. Text that fails at any step
 * comes back as an invalid value.
 */
#include "platform/values/dates.h"

#include "platform/values/format.h"

#include <QRegularExpression>

namespace values {

bool isNoDate(const QDate &date)
{
    return !date.isValid() || date <= NoDate;
}

QString dateText(const QDate &date)
{
    return formatDate(date, QStringLiteral("MM/dd/yyyy"));
}

QString dateTimeText(const QDateTime &value)
{
    return formatDate(value, QStringLiteral("MM/dd/yyyy HH:mm:ss"));
}

QString periodEnd(const QDate &date)
{
    return date.isValid() ? dateText(date) + QStringLiteral(" 23:59:59.99") : QString();
}

QDateTime parseDateTime(const QString &text)
{
    static const QRegularExpression monthFirst(QStringLiteral(
        R"(^(\d{1,2})/(\d{1,2})/(\d{4})(?:\s+(\d{1,2}):(\d{2})(?::(\d{2})(?:\.(\d{1,3}))?)?(?:\s*([AaPp][Mm]))?)?$)"));
    static const QRegularExpression isoDate(
        QStringLiteral(R"(^(\d{4})-(\d{2})-(\d{2})(?:[ T](\d{2}):(\d{2})(?::(\d{2})(?:\.(\d{1,3}))?)?)?$)"));
    const QString t = text.trimmed();
    int year = 0, month = 0, day = 0;
    QRegularExpressionMatch m = monthFirst.match(t);
    if (m.hasMatch()) {
        month = m.captured(1).toInt();
        day = m.captured(2).toInt();
        year = m.captured(3).toInt();
    } else {
        m = isoDate.match(t);
        if (!m.hasMatch())
            return {};
        year = m.captured(1).toInt();
        month = m.captured(2).toInt();
        day = m.captured(3).toInt();
    }
    const QDate date(year, month, day);
    if (!date.isValid())
        return {};
    // Without a time these groups are empty and toInt() gives 0 for them, so a bare date reads as
    // midnight.
    int hour = m.captured(4).toInt();
    const int minute = m.captured(5).toInt();
    const int second = m.captured(6).toInt();
    // ".99" is 990 ms: the fraction is read as decimals of a second.
    const int ms = m.captured(7).isEmpty() ? 0 : m.captured(7).leftJustified(3, u'0').toInt();
    // The AM/PM group exists in the month-first pattern alone.
    const QString designator = m.lastCapturedIndex() >= 8 ? m.captured(8).toUpper() : QString();
    if (!designator.isEmpty()) {
        if (hour < 1 || hour > 12)
            return {};
        // The remainder turns hour 12 into 0 first: 12 AM is 0, 12 PM is 12 and 1 PM is 13.
        hour = hour % 12 + (designator == QLatin1String("PM") ? 12 : 0);
    }
    const QTime time(hour, minute, second, ms);
    if (!time.isValid())
        return {};
    return QDateTime(date, time);
}

QDate parseDate(const QString &text)
{
    return parseDateTime(text).date();
}

} // namespace values
