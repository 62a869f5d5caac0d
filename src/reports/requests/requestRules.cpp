/*
 * Turns dates, list positions and fixed-width list texts into the values that report requests
 * carry, with functions that keep no state.
 */
#include "reports/requests/requestRules.h"

#include <QLocale>

namespace reports::requests {

DescriptionParts splitDescription(const QString &description)
{
    // Only the first dash splits: "12-Daily-List" gives the text "12" and the caption
    // "Daily-List".
    const qsizetype dash = description.indexOf(QLatin1Char('-'));
    if (dash < 0)
        return {}; // no report of that number: nothing to name
    return {description.left(dash), description.mid(dash + 1)};
}

QString periodText(const QDate &date)
{
    return date.toString(QStringLiteral("MM/dd/yyyy"));
}

std::pair<QDate, QDate> monthBounds(int year, int month)
{
    const QDate first(year, month, 1);
    // Stepping back from the next month's first day handles leap years: 2024-02-01, 2024-03-01,
    // 2024-02-29.
    return {first, first.addMonths(1).addDays(-1)};
}

QString logbookMonthCaption(const QDate &end)
{
    return QLatin1Char(' ') + QLocale(QLocale::English).standaloneMonthName(end.month()) + QLatin1Char(' ') +
           QString::number(end.year());
}

std::optional<qint64> startingNumber(const QString &text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    // The loop refuses signs and inner blanks, which leaves overflow and zero to the test below: "
    // 007 " gives 7, "0" and "+5" give nothing.
    for (const QChar c : t)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    bool ok = false;
    const qint64 n = t.toLongLong(&ok);
    if (!ok || n < 1)
        return std::nullopt;
    return n;
}

int memberTypeCode(int listIndex)
{
    return listIndex + 1;
}

QString memberTypeText(int listIndex)
{
    return QString::number(memberTypeCode(listIndex));
}

int patientTypeCode(int chosenIndex, const QString &shownText, const QString &chosenItemText)
{
    // Text that differs from the chosen item counts as typed, even though an index is still set.
    if (chosenIndex < 0 || shownText != chosenItemText)
        return 0;
    return chosenIndex + 1;
}

QString sectionCode(const QString &item)
{
    return item.left(2).trimmed();
}

CompanyItem companyItem(const QString &item)
{
    // An item of 100 characters or fewer has no account; otherwise the padding that
    // companyItemText adds is trimmed off again.
    return {item.left(100).trimmed(), item.size() > 100 ? item.right(10).trimmed() : QString()};
}

QString companyItemText(const QString &name, const QString &account)
{
    return name.left(100).leftJustified(100, QLatin1Char(' ')) + account.left(10).leftJustified(10, QLatin1Char(' '));
}

} // namespace reports::requests
