#pragma once

#include <QString>

// Pure rules of the hospital information screen.
namespace hospInfoRules {

// Stored texts carry a grave accent (U+0060) where an apostrophe was typed; the rest of the
// installation's data relies on it.
QString withGraveAccents(const QString &text);

// The leading number of a text, as the old Val read it: leading blanks skipped, then an
// optional sign, digits and one decimal point; 0 when the text starts with no number.
double leadingNumber(const QString &text);

// The beds box's arrows: up adds 1 (a text without a number gives "1"); down takes 1 off
// while the value is above 0 and otherwise leaves the text as it is.
QString bedsUp(const QString &text);
QString bedsDown(const QString &text);

} // namespace hospInfoRules
