#include "platform/ui/numberBoxes.h"

namespace ui {

QString invalidAmountText(const QString &box)
{
    return QStringLiteral("Please enter a valid amount in %1.").arg(box);
}

QString invalidCountText(const QString &box)
{
    return QStringLiteral("Please enter a valid number in %1.").arg(box);
}

} // namespace ui
