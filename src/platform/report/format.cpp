#include "platform/report/format.h"

#include "platform/report/formula.h"
#include "platform/values/format.h"

#include <QDate>
#include <QDateTime>

namespace report {

namespace format_impl {

QDateTime asDateTime(const QVariant &v)
{
    if (v.typeId() == QMetaType::QDate)
        return QDateTime(v.toDate(), QTime(0, 0));
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime();
    const QString t = v.toString().trimmed();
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
