/*
 * Holds a query's rows in memory and turns their loosely typed values into text, booleans, dates
 * and numbers. Reads by row number answer an invalid value outside the rows, while reads at the
 * current position throw when there is no current row; a column name that matches nothing throws
 * on both paths. The converters test for Null first and answer a default (false, 0, an invalid
 * date) for what they cannot read, so their result alone does not tell unreadable text from Null.
 */
#include "platform/db/recordset.h"

#include "platform/db/error.h"

namespace db {

namespace {

// The number of `count` digits at `at`, or -1 when one of them is not a digit.
int digits(const QString &s, int at, int count)
{
    // Only '0' to '9' count, so a sign or a space gives -1. The caller must have checked that the
    // text reaches at + count, since at() needs a valid position.
    int n = 0;
    for (int i = at; i < at + count; ++i) {
        const char16_t c = s.at(i).unicode();
        if (c < u'0' || c > u'9')
            return -1;
        n = n * 10 + int(c - u'0');
    }
    return n;
}

// "yyyy-MM-dd HH:mm:ss" or "yyyy-MM-dd" as the date-time the general parser would make of it;
// invalid for any other text or an impossible date or time (the caller then tries every form).
QDateTime readStoredForm(const QString &s)
{
    // The length test comes first because every fixed position read below relies on it: 10
    // characters for a date, 19 with a time.
    if (s.size() != 10 && s.size() != 19)
        return {};
    if (s.at(4) != QLatin1Char('-') || s.at(7) != QLatin1Char('-'))
        return {};
    const int year = digits(s, 0, 4), month = digits(s, 5, 2), day = digits(s, 8, 2);
    if (year < 0 || month < 0 || day < 0)
        return {};
    // Digits alone do not make a date: "2023-02-30" gets this far and is turned away by isValid().
    const QDate date(year, month, day);
    if (!date.isValid())
        return {};
    if (s.size() == 10)
        return QDateTime(date, QTime(0, 0));
    if (s.at(10) != QLatin1Char(' ') || s.at(13) != QLatin1Char(':') || s.at(16) != QLatin1Char(':'))
        return {};
    const int hour = digits(s, 11, 2), minute = digits(s, 14, 2), second = digits(s, 17, 2);
    if (hour < 0 || minute < 0 || second < 0)
        return {};
    const QTime time(hour, minute, second);
    return time.isValid() ? QDateTime(date, time) : QDateTime();
}

} // namespace

Recordset::Recordset(QStringList columns, std::vector<QVariantList> rows)
    : m_columns(std::move(columns)), m_rows(std::move(rows))
{}

int Recordset::fieldIndex(const QString &name) const
{
    // When two columns share a name, as after a join, the first one wins.
    for (int i = 0; i < m_columns.size(); ++i)
        if (m_columns.at(i).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QVariant Recordset::Fields(const QString &name) const
{
    const int col = fieldIndex(name);
    if (col < 0)
        throw Error(QStringLiteral("Item cannot be found in the collection: field '%1'").arg(name));
    return Fields(col);
}

QVariant Recordset::Fields(int col) const
{
    if (Eof() || m_pos < 0)
        throw Error(QStringLiteral("Either BOF or EOF is True, or the current record has been deleted."));
    if (col < 0 || col >= fieldCount())
        throw Error(QStringLiteral("Item cannot be found in the collection: field %1").arg(col));
    return m_rows.at(size_t(m_pos)).value(col);
}

QVariant Recordset::value(int row, int col) const
{
    if (row < 0 || row >= rowCount() || col < 0 || col >= fieldCount())
        return {};
    return m_rows.at(size_t(row)).value(col);
}

QVariant Recordset::value(int row, const QString &name) const
{
    const int col = fieldIndex(name);
    // The name is checked before the row, so a misspelt column throws even when the recordset is
    // empty.
    if (col < 0)
        throw Error(QStringLiteral("Item cannot be found in the collection: field '%1'").arg(name));
    return value(row, col);
}

QString Recordset::toText(const QVariant &v)
{
    if (isNullValue(v))
        return {};
    // Milliseconds are dropped here; the 19-character text is the form readStoredForm() takes
    // back.
    if (v.typeId() == QMetaType::QDateTime) {
        const QDateTime dt = v.toDateTime();
        return dt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    }
    if (v.typeId() == QMetaType::QDate)
        return v.toDate().toString(QStringLiteral("yyyy-MM-dd"));
    return v.toString();
}

bool toBool(const QVariant &v)
{
    if (Recordset::isNullValue(v))
        return false;
    switch (v.typeId()) {
    case QMetaType::Bool:
        return v.toBool();
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Double:
        return v.toDouble() != 0.0;
    default:
        break;
    }
    // "true" matches in any case, but "t" and "Y" only as written. Other text counts by its
    // number: "-1" is true, while "0", "y" and "yes" are false.
    const QString s = v.toString().trimmed();
    if (s.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 || s == QLatin1String("t") ||
        s == QLatin1String("Y"))
        return true;
    bool ok = false;
    const double d = s.toDouble(&ok);
    return ok && d != 0.0;
}

QDateTime toDateTime(const QVariant &v)
{
    if (Recordset::isNullValue(v))
        return {};
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime();
    if (v.typeId() == QMetaType::QDate)
        return v.toDate().startOfDay();
    QString s = v.toString().trimmed();
    if (s.isEmpty())
        return {};
    // The form every stored date has ("yyyy-MM-dd HH:mm:ss" or "yyyy-MM-dd") is read by hand:
    // the general parser costs far more, and a long list reads thousands of dates.
    if (const QDateTime dt = readStoredForm(s); dt.isValid())
        return dt;
    // Each format must fit the whole text: "2009-04-05 10:00" has 16 characters, so
    // readStoredForm() refuses it and the fifth format reads it.
    for (const char *fmt : {"yyyy-MM-dd HH:mm:ss.zzz", "yyyy-MM-dd HH:mm:ss", "yyyy-MM-ddTHH:mm:ss.zzz",
                            "yyyy-MM-ddTHH:mm:ss", "yyyy-MM-dd HH:mm", "yyyy-MM-dd"}) {
        const QDateTime dt = QDateTime::fromString(s, QLatin1String(fmt));
        if (dt.isValid())
            return dt;
    }
    // A fraction of other precision ("2009-04-05 10:00:00.5") or an offset.
    QDateTime dt = QDateTime::fromString(s, Qt::ISODateWithMs);
    // The last try cuts off whatever follows the seconds, so an unreadable tail costs only itself
    // and not the date.
    if (!dt.isValid())
        dt = QDateTime::fromString(s.left(19), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    return dt;
}

QDate toDate(const QVariant &v)
{
    return toDateTime(v).date();
}

double toDouble(const QVariant &v)
{
    if (Recordset::isNullValue(v))
        return 0.0;
    bool ok = false;
    const double d = v.toDouble(&ok);
    return ok ? d : 0.0;
}

qint64 toInt(const QVariant &v)
{
    if (Recordset::isNullValue(v))
        return 0;
    bool ok = false;
    const qint64 i = v.toLongLong(&ok);
    if (ok)
        return i;
    // Text with a fraction fails as an integer and is cut toward zero: "12.7" gives 12 and "-3.9"
    // gives -3.
    const double d = v.toDouble(&ok);
    return ok ? qint64(d) : 0;
}

} // namespace db
