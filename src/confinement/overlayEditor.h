#pragma once

#include <QString>

class QLineEdit;
namespace ui {
class FlexGrid;
}

// The text box laid over the current cell of a list grid (the editable lists of these
// screens): placed at the cell, given its text, all selected, focused.
namespace overlayEditor {

// inset: twips taken off the cell's width and height; shift: twips moved right and down.
void place(QLineEdit *editor, ui::FlexGrid *grid, int inset, int shift = 0);

} // namespace overlayEditor
