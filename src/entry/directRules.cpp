/*
 * Turns the direct-filing options and dates into texts, layout numbers and waiver kinds, from the
 * arguments alone. waiverTransDate takes the code from waiverKind and, for anything but a
 * confinement, hands the dates to transactionDatesText. An option outside 1 to 3 counts as a
 * confinement throughout.
 */
#include "entry/directRules.h"

#include "platform/values/number.h"

namespace entry {

QString transactionDatesText(const QList<QDate> &dates)
{
    if (dates.isEmpty())
        return {};
    const QString full = QStringLiteral("MM/dd/yyyy");
    if (dates.size() == 1)
        return dates.front().toString(full);
    // The loop stops before the last date, which is added with its year: 3, 5 and 9 March 2024
    // give "03/03, 03/05 & 03/09/2024". The dates keep the caller's order.
    QStringList shortDates;
    for (qsizetype i = 0; i + 1 < dates.size(); ++i)
        shortDates << dates.at(i).toString(QStringLiteral("MM/dd"));
    return shortDates.join(QStringLiteral(", ")) + QStringLiteral(" & ") + dates.back().toString(full);
}

Form2Layout form2Layout(bool preprinted, bool tbDots)
{
    if (preprinted)
        return {tbDots ? 8 : 4, true};
    return {tbDots ? 7 : 3, false};
}

WaiverKind waiverKind(int option)
{
    switch (option) {
    case 1:
        return {QStringLiteral("CH"), 2, QStringLiteral("CHEMOTHERAPY WAIVER")};
    case 2:
        return {QStringLiteral("CA"), 3, QStringLiteral("CAPD WAIVER")};
    case 3:
        return {QStringLiteral("OPD"), 4, QStringLiteral("OPD WAIVER")};
    default:
        return {QStringLiteral("CO"), 1, QStringLiteral("CONFINEMENT WAIVER")};
    }
}

bool waiverShowsDates(int option)
{
    return option >= 1 && option <= 3;
}

bool waiverShowsExaminations(int option)
{
    return option == 3;
}

QString waiverTransDate(int option, const QDate &admitted, const QDate &discharged, const QList<QDate> &dates)
{
    if (waiverKind(option).code == QLatin1String("CO"))
        return admitted.toString(QStringLiteral("MM/dd/yyyy")) + QStringLiteral(" - ") +
               discharged.toString(QStringLiteral("MM/dd/yyyy"));
    return transactionDatesText(dates);
}

double waiverAmount(const QString &text)
{
    return values::val(text);
}

} // namespace entry
