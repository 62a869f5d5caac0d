#pragma once

#include <QString>

#include <optional>

// Reading numbers out of typed text and grid cells. The screens use three readers:
//   val           typed numbers: the number the text begins with ("2.50abc" is 2.5, "1,500" is 1);
//   leadingAmount cells that may hold grouped amounts: the same, but "1,500.00" is 1500;
//   parseAmount   a whole cell or label that must be an amount ("1,234.56"); anything else is an error.
// Only ASCII digits, "." as the decimal point and "," as the grouping separator count: the texts are
// fixed formats, never the workstation's regional ones.
namespace values {

// The leading number of the text (the old Val): leading blanks skipped, an optional sign, digits with
// one ".", reading stops at the first other character; 0 when the text begins with no number.
// Unlike the old Val, blanks inside the number, an exponent ("1E3") and hexadecimal ("&H1A") end the
// reading: the screens only ever read amounts, days and points typed as plain decimals.
double val(const QString &text);

// As val, but a "," between digits of the integer part is a grouping separator and is skipped.
double leadingAmount(const QString &text);

// The whole text (surrounding blanks ignored) as an amount: optional sign, digits with grouping commas,
// one ".". Empty or blank text is 0 with *ok true; any other non-number is 0 with *ok false.
double parseAmount(const QString &text, bool *ok = nullptr);

// True when the whole text (surrounding blanks ignored) is a number as parseAmount reads it; "" is not.
bool isNumeric(const QString &text);

// The whole text of a box meant for a count (surrounding blanks ignored): digits only, grouped by
// thousands with "," or not; a blank box is 0. Any other text ("1O", "2 WEEKS", "1.5", "-3") is no
// count: nullopt, never the number it begins with. Every save that stores a typed count or a number
// of days reads it so.
std::optional<qint64> boxCount(const QString &text);

// True when the text is not empty and every character is a digit 0-9: the test for an in-patient
// admission number. Blanks are not digits; trim first where the rule reads the trimmed number.
bool isAllDigits(const QString &text);

} // namespace values
