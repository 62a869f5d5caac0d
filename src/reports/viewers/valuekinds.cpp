/*
 * Turns request texts and plain values into the QVariant kinds the report parameters take, leaving
 * number parsing to platform/values and rejecting a badly written date by a throw.
 */
#include "reports/viewers/valuekinds.h"

#include "platform/report/definition.h"
#include "platform/values/number.h"

#include <QDate>

namespace reports::kinds {

QVariant text(const QString &value)
{
    return value;
}

QVariant number(const QString &value)
{
    return values::val(value);
}

QVariant numberMinusOne(const QString &value)
{
    return values::val(value) - 1;
}

QVariant amount(const QString &value)
{
    return values::leadingAmount(value);
}

// Widened to int, so the variant holds an ordinary integer rather than a short.
QVariant int16(qint16 value)
{
    return QVariant::fromValue<int>(value);
}

QVariant boolean(bool value)
{
    return value;
}

QVariant date(const QString &value)
{
    const QString t = value.trimmed();
    // Blank text gives a null variant that still has the date type.
    if (t.isEmpty())
        return QVariant(QMetaType::fromType<QDate>());
    const QDate d = QDate::fromString(t, QStringLiteral("yyyy/MM/dd"));
    // "2024/02/30" ends here too: well formed, but no such day.
    if (!d.isValid())
        throw report::Error(QStringLiteral("\"%1\" is not a date written yyyy/mm/dd.").arg(value));
    return d;
}

} // namespace reports::kinds
