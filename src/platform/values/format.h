#pragma once

#include "platform/values/money.h"

#include <QDate>
#include <QDateTime>
#include <QString>

// Numbers and dates made into text with the old Format masks, and the plain number text.
namespace values {

// The value written with a number mask:
//   '0'  a digit, written even when it is a leading or trailing zero;
//   '#'  a digit, left out when it is a leading zero (or a trailing zero after the point);
//   ','  anywhere in the integer part: group the integer digits by three with ",";
//   '.'  the decimal point; the number of placeholders after it is the number of decimals.
// Integer digits beyond the mask's placeholders are all written. Halves round away from zero on the
// decimal digits. A negative value gets a leading "-", unless every written digit is zero ("-0.001" with
// "0.00" gives "0.00"). Text before the first and after the last placeholder is copied.
// So "###,##0.00" gives "1,234.50", "#######.00" gives ".00" for zero, "#########" gives "" for zero.
// An empty mask gives plainNumber(value). Not supported (no screen uses them): ';' sections, '%',
// scaling commas and literals between the placeholders.
QString formatMask(double value, const QString &mask);
QString formatMask(Money amount, const QString &mask);

// Format applied to a text: a numeric text (as isNumeric reads it, grouping allowed) is formatted with
// the mask; any other text, the empty one included, comes back unchanged. A cell read as
// val(formatMaskText(cell, "######0.00")) is thus rounded to two decimals, grouping allowed, and a
// non-numeric cell gives its leading number.
QString formatMaskText(const QString &text, const QString &mask);

// The plain number text of the old Str/CStr, without the leading blank: at most 15 significant digits,
// no grouping, no trailing zeros, never an exponent. 1500 -> "1500", 1250.5 -> "1250.5", 0.1 + 0.2 -> "0.3".
QString plainNumber(double value);
QString plainNumber(Money amount);

// The date or time written with a date mask. Letters are read without regard to case:
//   d dd ddd dddd  day, two-digit day, short and long weekday name;
//   m mm mmm mmmm  month, two-digit month, short and long month name; "m"/"mm" right after an hour
//                  ("hh:mm") is the minute;
//   y yy yyyy      day of the year, two-digit and four-digit year;
//   h hh           hour (0-23, or 1-12 when the mask has AM/PM, am/pm, A/P, a/p or AMPM);
//   n nn, s ss     minute, second.
// Any other character is copied ("/" and ":" as they are, not the regional separators); "\x" copies x
// and "..." copies the quoted text. Names are English. An invalid date gives "".
// So "MM/DD/YYYY" and "mm/dd/yyyy" both give 03/07/2010 and "HH:MM:SS" gives 14:05:09.
QString formatDate(const QDateTime &value, const QString &mask);
QString formatDate(const QDate &value, const QString &mask);

} // namespace values
