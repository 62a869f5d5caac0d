#pragma once

#include <QString>

class QKeyEvent;

// What a save tells the clerk when a box or cell meant for a number holds none, read whole
// (values::boxAmount, values::boxCount): a number typed with a letter in it or pasted from another
// program is refused, naming the box, and nothing is stored.
namespace ui {

// The box named by its caption: "Please enter a valid amount in Professional Fee." / "Please enter
// a valid number in 7. Referrals, row 2, NHIP."
QString invalidAmountText(const QString &box);
QString invalidCountText(const QString &box);

// Whether the key is one of the platform's editing shortcuts (select-all, copy, cut, paste, undo,
// redo): a box's key filter, which judges typed characters, lets these through, and what they put in
// the box is read whole at the save.
bool editingShortcut(const QKeyEvent *key);

} // namespace ui
