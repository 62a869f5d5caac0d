#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

// Dates as the screens send and read them: fixed "MM/dd/yyyy" texts, never the regional format.
// Compare dates as QDate/QDateTime, never as these texts ("12/31/2009" sorts after "01/01/2010").
namespace values {

// The zero date of the old date type: what an empty date reads as.
inline constexpr QDate ZeroDate = QDate::fromJulianDay(2415019); // 1899-12-30
// The "no date" that the screens store for a date left empty.
inline constexpr QDate NoDate = QDate::fromJulianDay(2415021); // 1900-01-01

// True for an invalid date and for any date on or before NoDate (the zero date included).
bool isNoDate(const QDate &date);

// "MM/dd/yyyy"; "" for an invalid date.
QString dateText(const QDate &date);
// "MM/dd/yyyy HH:mm:ss" on the 24-hour clock; "" for an invalid value.
QString dateTimeText(const QDateTime &value);

// The end of a period as sent to the database: the end date and " 23:59:59.99" ("03/31/2010 23:59:59.99").
QString periodEnd(const QDate &date);

// Reads "M/d/yyyy" (one or two digits for month and day), optionally followed by a time "H:mm",
// "H:mm:ss" or "H:mm:ss.ff" and an optional "AM"/"PM"; also the database's "yyyy-MM-dd[ HH:mm:ss[.zzz]]".
// Surrounding blanks are ignored. Anything else, an impossible date (02/30/2010) and the empty mask text
// "  /  /    " give an invalid value. A period end reads back as 23:59:59.990 of its day.
QDateTime parseDateTime(const QString &text);
// The date of parseDateTime.
QDate parseDate(const QString &text);

} // namespace values
