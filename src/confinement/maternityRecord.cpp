#include "confinement/maternityRecord.h"

#include <QRegularExpression>

#include <stdexcept>

namespace maternityRecord {

QString joinList(const QStringList &boxes)
{
    return boxes.join(QLatin1Char(';'));
}

QStringList splitList(const QString &text, int n)
{
    QStringList out;
    QString rest = text;
    for (int i = 0; i < n - 1; ++i) {
        const qsizetype at = rest.indexOf(QLatin1Char(';'));
        if (at < 0)
            throw std::runtime_error("The stored list has fewer parts than the screen's boxes.");
        out << rest.left(at);
        rest = rest.mid(at + 1);
    }
    out << rest;
    return out;
}

QString flagString(const std::vector<bool> &ticks)
{
    QString s;
    for (bool t : ticks)
        s += t ? QLatin1Char('1') : QLatin1Char('0');
    return s;
}

std::vector<bool> parseFlags(const QString &text, int n)
{
    if (text.size() < n)
        throw std::runtime_error("The stored flags are fewer than the screen's check boxes.");
    std::vector<bool> out;
    for (int i = 0; i < n; ++i)
        out.push_back(text.at(i) != QLatin1Char('0'));
    return out;
}

QString dateTimeText(const QDate &date, const QTime &time)
{
    return date.toString(QStringLiteral("MM/dd/yyyy")) + QLatin1Char(' ') + time.toString(QStringLiteral("HH:mm:ss"));
}

QDateTime readDateTime(const QString &text)
{
    const QString t = text.trimmed();
    for (const char *form : {"MM/dd/yyyy HH:mm:ss", "MM/dd/yyyy HH:mm", "MM/dd/yyyy hh:mm AP", "MM/dd/yyyy"}) {
        const QString format = QString::fromLatin1(form);
        const QDateTime d = QDateTime::fromString(t, format);
        // Only the whole form: a two-digit year or a one-digit hour is not taken for another date.
        if (d.isValid() && d.toString(format).compare(t, Qt::CaseInsensitive) == 0)
            return d;
    }
    return {};
}

std::optional<QString> visitBoxText(const QString &stored)
{
    static const QRegularExpression typed(QStringLiteral("^[0-9 ]{2}/[0-9 ]{2}/[0-9 ]{2}$"));
    static const QRegularExpression fullYear(QStringLiteral("^[0-9]{2}/[0-9]{2}/[0-9]{4}$"));
    if (typed.match(stored).hasMatch())
        return stored;
    if (fullYear.match(stored).hasMatch()) {
        const QDate d = QDate::fromString(stored, QStringLiteral("MM/dd/yyyy"));
        if (d.isValid())
            return d.toString(QStringLiteral("MM/dd/yy"));
    }
    return std::nullopt;
}

} // namespace maternityRecord
