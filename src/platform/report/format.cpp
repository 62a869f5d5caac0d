#include "platform/report/format.h"

#include "platform/report/formula.h"
#include "platform/values/format.h"

#include <QDate>
#include <QDateTime>

namespace report {

namespace format_impl {

// The digits of t from `from`, `count` of them; -1 when any is not a digit.
int digitsAt(QStringView t, qsizetype from, qsizetype count)
{
    int n = 0;
    for (qsizetype i = from; i < from + count; ++i) {
        const char16_t c = t[i].unicode();
        if (c < u'0' || c > u'9')
            return -1;
        n = n * 10 + (c - u'0');
    }
    return n;
}

// The stored form of a date, "yyyy-MM-dd" or "yyyy-MM-dd HH:mm:ss" (or with "T"), read
// directly: most dates of a report's rows arrive so, and the general reading below is
// slow. Invalid (the general reading decides) for any other text or an impossible date.
QDateTime storedDateTime(QStringView t)
{
    if ((t.size() != 10 && t.size() != 19) || t[4] != u'-' || t[7] != u'-')
        return {};
    const QDate date(digitsAt(t, 0, 4), digitsAt(t, 5, 2), digitsAt(t, 8, 2));
    if (!date.isValid())
        return {};
    if (t.size() == 10)
        return QDateTime(date, QTime(0, 0), Qt::UTC);
    if ((t[10] != u' ' && t[10] != u'T') || t[13] != u':' || t[16] != u':')
        return {};
    const int hour = digitsAt(t, 11, 2), minute = digitsAt(t, 14, 2), second = digitsAt(t, 17, 2);
    if (hour < 0 || minute < 0 || second < 0)
        return {};
    const QTime time(hour, minute, second);
    return time.isValid() ? QDateTime(date, time, Qt::UTC) : QDateTime();
}

// A value as a date and time. Only the date and the time of day are printed, so plain
// dates and date texts are held without a time zone (UTC), sparing the local time rules.
QDateTime asDateTime(const QVariant &v)
{
    if (v.typeId() == QMetaType::QDate)
        return QDateTime(v.toDate(), QTime(0, 0), Qt::UTC);
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime();
    const QString t = v.toString().trimmed();
    if (const QDateTime stored = storedDateTime(t); stored.isValid())
        return stored;
    for (const char *f : {"MM/dd/yyyy", "M/d/yyyy", "MM/dd/yyyy hh:mm:ss", "yyyy-MM-dd", "yyyy-MM-dd HH:mm:ss",
                          "yyyy-MM-ddTHH:mm:ss"}) {
        const QDateTime dt = QDateTime::fromString(t, QLatin1String(f));
        if (dt.isValid())
            return dt;
    }
    return {};
}

} // namespace format_impl

bool isDateMask(const QString &mask)
{
    for (const QChar c : mask) {
        const QChar l = c.toLower();
        if (l == QLatin1Char('d') || l == QLatin1Char('y') || l == QLatin1Char('h') || l == QLatin1Char('m') ||
            l == QLatin1Char('s'))
            return true;
    }
    return false;
}

QString formatValue(const QVariant &value, const QString &mask)
{
    if (value.typeId() == QMetaType::QVariantList) {
        QStringList lines;
        for (const QVariant &v : value.toList())
            lines << formatValue(v, mask);
        return lines.join(QLatin1Char('\n'));
    }
    if (mask.isEmpty() || !value.isValid() || value.isNull())
        return plainText(value);
    if (isDateMask(mask)) {
        const QDateTime dt = format_impl::asDateTime(value);
        return dt.isValid() ? values::formatDate(dt, mask) : plainText(value);
    }
    bool ok = false;
    const double d = value.typeId() == QMetaType::QString
                         ? value.toString().trimmed().remove(QLatin1Char(',')).toDouble(&ok)
                         : value.toDouble(&ok);
    if (!ok || value.typeId() == QMetaType::Bool)
        return plainText(value);
    return values::formatMask(d, mask);
}

} // namespace report
