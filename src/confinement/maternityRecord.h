#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The text forms in which the maternity care package record travels: semicolon lists of a
// fixed number of boxes, flag strings of check boxes, visit dates and date-and-time texts.
namespace maternityRecord {

// The visit-date box's mask and the text of a box left blank.
inline const QString VisitMask = QStringLiteral("99/99/99; ");
inline const QString BlankVisit = QStringLiteral("  /  /  ");

// The boxes' texts joined by ";" (n boxes give n-1 separators), no escaping.
QString joinList(const QStringList &boxes);
// Split from the left: box i < n-1 takes the text before the next ";", the last box all that
// remains, separators included. Throws std::runtime_error when fewer than n-1 separators.
QStringList splitList(const QString &text, int n);
// One digit per box, "0" unticked, "1" ticked.
QString flagString(const std::vector<bool> &ticks);
// The first n digits; throws std::runtime_error when the text is shorter.
std::vector<bool> parseFlags(const QString &text, int n);
// "MM/dd/yyyy hh:mm:ss" of a date and a time of day (hour 00-23).
QString dateTimeText(const QDate &date, const QTime &time);
// A stored date or date-and-time text: "MM/dd/yyyy", with "HH:mm:ss" or "HH:mm" (hour 00-23) or
// "hh:mm AP" (12-hour) after a blank; invalid when it reads as none of them.
QDateTime readDateTime(const QString &text);
// What a visit-date box shows of a stored visit: the text as typed ("MM/dd/yy", blanks where
// nothing was typed), a date stored with a four-digit year as the same date in "MM/dd/yy";
// none when the box cannot show the text.
std::optional<QString> visitBoxText(const QString &stored);

} // namespace maternityRecord
