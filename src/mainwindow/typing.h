#pragma once

#include <functional>

class QKeyEvent;
class QLineEdit;

// Typing rules of the main window's and the pickers' text boxes: letters become capitals as
// they are typed; an apostrophe becomes a blank, is dropped, or is kept as typed.
namespace typing {

enum class Quote { ToBlank, Drop, Keep };

// Installs the rule on the box. onKey sees every key first (Enter, arrows) and answers true
// when it handled the key, which then goes no further.
void capitals(QLineEdit *box, Quote quote, std::function<bool(QKeyEvent *)> onKey = {});

} // namespace typing
