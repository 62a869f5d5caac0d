#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>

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

// The follow-up visit i (0 to 10): "2nd" to "12th", the consultation it records.
QString consultation(int i);

// The record's values, in the order of the save, and how the screen shows each.
enum class Kind {
    Date,     // a date picker: "MM/dd/yyyy"
    DateTime, // a date and a time picker: "MM/dd/yyyy HH:mm:00"
    Flag,     // a check box or the Yes/No pair: "1" or "0"
    Text,     // a box: the text trimmed
    List,     // `count` boxes: their texts trimmed, joined by ";"
    Flags,    // `count` check boxes: flagString
    Visits,   // the visit-date boxes: each as visitBoxText shows it, a box left blank empty
};
struct Field
{
    const char *column;
    Kind kind;
    int count = 1;
};
const std::vector<Field> &fields(); // 31 of them
// What the screen's boxes give back of a stored value (a field of fields()), as values() of the
// screen reads them. Throws std::runtime_error naming the value when the screen cannot show it: a
// missing value, a date it cannot read, fewer parts or flags than its boxes.
QString shownText(int field, const QVariant &stored);

} // namespace maternityRecord
