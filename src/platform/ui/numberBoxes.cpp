#include "platform/ui/numberBoxes.h"

#include "platform/ui/msgbox.h"
#include "platform/values/number.h"

#include <QLineEdit>

namespace ui {

namespace {

template<class T> std::optional<T> refused(QLineEdit *box, const QString &text)
{
    msgBox(text, Information, QStringLiteral("MESSAGE"));
    box->setFocus();
    return std::nullopt;
}

} // namespace

QString invalidAmountText(const QString &box)
{
    return QStringLiteral("Please enter a valid amount in %1.").arg(box);
}

QString invalidCountText(const QString &box)
{
    return QStringLiteral("Please enter a valid number in %1.").arg(box);
}

std::optional<values::Money> checkedAmount(QLineEdit *box, const QString &caption)
{
    if (const auto amount = values::boxAmount(box->text()))
        return amount;
    return refused<values::Money>(box, invalidAmountText(caption));
}

std::optional<qint64> checkedCount(QLineEdit *box, const QString &caption)
{
    if (const auto count = values::boxCount(box->text()))
        return count;
    return refused<qint64>(box, invalidCountText(caption));
}

} // namespace ui
