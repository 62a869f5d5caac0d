/*
 * Words the refusals for boxes that hold no valid number, and recognises editing shortcuts so that
 * a key filter can let them through.
 */
#include "platform/ui/numberBoxes.h"

#include <QKeyEvent>
#include <QKeySequence>

namespace ui {

QString invalidAmountText(const QString &box)
{
    return QStringLiteral("Please enter a valid amount in %1.").arg(box);
}

QString invalidCountText(const QString &box)
{
    return QStringLiteral("Please enter a valid number in %1.").arg(box);
}

bool editingShortcut(const QKeyEvent *key)
{
    // matches() compares with the platform's own bindings, so no key combination is fixed here.
    for (const QKeySequence::StandardKey k : {QKeySequence::SelectAll, QKeySequence::Copy, QKeySequence::Cut,
                                              QKeySequence::Paste, QKeySequence::Undo, QKeySequence::Redo})
        if (key->matches(k))
            return true;
    return false;
}

} // namespace ui
