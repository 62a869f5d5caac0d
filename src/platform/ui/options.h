#pragma once

#include <initializer_list>

class QRadioButton;

namespace ui {

// Leaves none of the options chosen, without their reactions. A group of options lets none of them
// untick the chosen one (a screen kept between openings starts again with none chosen), so each
// leaves the group for the moment it is unticked.
void clearOptions(std::initializer_list<QRadioButton *> options);

} // namespace ui
