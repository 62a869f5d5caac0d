#pragma once

#include "platform/ui/form.h"

#include <QRect>

namespace outpatient {

// A rectangle of the screens' designs, given in twips, in pixels.
inline QRect twipsRect(int left, int top, int width, int height)
{
    return {ui::twipsToPixels(left), ui::twipsToPixels(top), ui::twipsToPixels(width), ui::twipsToPixels(height)};
}

} // namespace outpatient
