/*
 * Moves a line edit over the grid's current cell, with at least 4 pixels of width and height
 * however small the cell.
 */
#include "confinement/overlayEditor.h"

#include "platform/ui/flexgrid.h"
#include "platform/ui/form.h"

#include <QLineEdit>

namespace overlayEditor {

void place(QLineEdit *editor, ui::FlexGrid *grid, int inset, int shift)
{
    // Qt's mapTo needs the editor's parent to be an ancestor of the grid; setGeometry takes that
    // parent's coordinates.
    const QPoint origin = grid->mapTo(editor->parentWidget(), QPoint(0, 0));
    editor->setGeometry(origin.x() + ui::twipsToPixels(grid->CellLeft() + shift),
                        origin.y() + ui::twipsToPixels(grid->CellTop() + shift),
                        std::max(4, ui::twipsToPixels(grid->CellWidth() - inset)),
                        std::max(4, ui::twipsToPixels(grid->CellHeight() - inset)));
    editor->setText(grid->Text());
    editor->selectAll();
    editor->raise();
    editor->show();
    editor->setFocus();
}

} // namespace overlayEditor
