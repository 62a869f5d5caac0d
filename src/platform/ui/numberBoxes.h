#pragma once

#include "platform/values/money.h"

#include <QString>

#include <optional>

class QLineEdit;

// The check a save makes of a box meant for a number before it stores it: the text read whole
// (values::boxAmount, values::boxCount), so a number typed with a letter in it or pasted from
// another program is refused, naming the box, and nothing is stored.
namespace ui {

// What the clerk is told, the box named by its caption: "Please enter a valid amount in
// Professional Fee." / "Please enter a valid number in Days."
QString invalidAmountText(const QString &box);
QString invalidCountText(const QString &box);

// The box's amount or count; nullopt after the clerk was told (information icon, title "MESSAGE")
// and the focus put on the box.
std::optional<values::Money> checkedAmount(QLineEdit *box, const QString &caption);
std::optional<qint64> checkedCount(QLineEdit *box, const QString &caption);

} // namespace ui
