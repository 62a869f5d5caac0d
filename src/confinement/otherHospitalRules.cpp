/*
 * Checks periods, normalizes amounts and decides which rows may be entered, without keeping any
 * state.
 */
#include "confinement/otherHospitalRules.h"

#include "confinement/doctorRules.h"

#include <QDate>

namespace otherHospitalRules {

// 21 is two ten-character dates and the dash. A stay within one day passes.
bool isValidPeriod(const QString &period)
{
    const QString text = period.trimmed();
    if (text.size() < 21)
        return false;
    const QDate start = QDate::fromString(text.left(10), QStringLiteral("MM/dd/yyyy"));
    const QDate end = QDate::fromString(text.right(10), QStringLiteral("MM/dd/yyyy"));
    return start.isValid() && end.isValid() && start <= end;
}

QString amountText(const QString &typed)
{
    QString kept;
    // Dropping other characters first lets "1,250.5" become "1250.50"; a minus sign is dropped
    // too.
    for (const QChar c : typed)
        if (c.isDigit() || c == QLatin1Char('.'))
            kept += c;
    return QString::number(doctorRules::leadingNumber(kept), 'f', 2);
}

// The last row is open even without a name; rows beyond it are refused.
bool completeRow(int row, int lastRow, bool hospitalNameFilled)
{
    if (row == lastRow)
        return true;
    return row < lastRow && hospitalNameFilled;
}

} // namespace otherHospitalRules
