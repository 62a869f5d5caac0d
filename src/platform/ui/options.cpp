#include "platform/ui/options.h"

#include <QRadioButton>
#include <QSignalBlocker>

namespace ui {

void clearOptions(std::initializer_list<QRadioButton *> options)
{
    for (QRadioButton *o : options) {
        const QSignalBlocker quiet(o);
        const bool grouped = o->autoExclusive();
        o->setAutoExclusive(false);
        o->setChecked(false);
        o->setAutoExclusive(grouped);
    }
}

} // namespace ui
