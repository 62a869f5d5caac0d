#pragma once

#include <QString>
#include <QVariant>

// How a catalogue entry hands a request property to a report parameter. The properties are
// texts as the requesters send them; each parameter takes the kind its entry names.
namespace reports::kinds {

QVariant text(const QString &value);
// The number the text begins with (blanks ignored, "." the decimal point, 0 when the text
// begins with no digit), as a double.
QVariant number(const QString &value);
// As number, less one: the last case or page number before the first one printed.
QVariant numberMinusOne(const QString &value);
// The leading amount of an amount text, grouping commas skipped ("1,500.50" is 1500.5).
QVariant amount(const QString &value);
QVariant int16(qint16 value);
QVariant boolean(bool value);
// A date written "yyyy/mm/dd"; empty text is no value. Throws report::Error for any other text.
QVariant date(const QString &value);

} // namespace reports::kinds
