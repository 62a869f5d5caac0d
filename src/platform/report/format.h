#pragma once

#include <QString>
#include <QVariant>

namespace report {

// A value printed through a format mask of the report files: a mask with date or time
// letters (d, m, y, h, s: "mm/dd/yyyy", "hh:mm AMPM") prints dates and date texts, any other
// mask prints numbers and numeric texts ("##,###,##0.00"), as values::formatMask and
// values::formatDate write them. Other text passes unchanged; an empty mask prints the value
// plainly; each value of a list prints on its own line.
QString formatValue(const QVariant &value, const QString &mask);
// Whether a mask prints dates and times rather than numbers.
bool isDateMask(const QString &mask);

} // namespace report
