#pragma once

#include <QLineEdit>

#include <vector>

namespace ui {
class GridEntry;
}

namespace packages {

// The "0.00" boxes laid over the insurer cells of the category rows while a case rate is chosen:
// box i over the cell of row firstRow + i in column col. Shown, each box covers only the part of
// its cell in view and hides while its cell is scrolled out of view; it follows the grid as it
// scrolls or a column changes its width. Hidden, they stay hidden.
void layMaskBoxes(ui::GridEntry &grid, const std::vector<QLineEdit *> &boxes, int firstRow, int col, bool show);
// Whether the boxes are laid over their cells (a box out of view included).
bool maskBoxesShown(const QLineEdit &box);
// The boxes over the insurer column (2) from `firstRow`, column 2 current; shown, the grid is left on the
// last box's row.
void placeMaskBoxes(ui::GridEntry &grid, const std::vector<QLineEdit *> &boxes, int firstRow, bool show);

// A package's shares taken off rows `fromRow` to `lastRow`: Solvanta and Actual "0.00", and Patient of those
// rows and of the TOTAL row right below take their Actual HB.
void clearShares(ui::GridEntry &grid, int fromRow, int lastRow);

} // namespace packages
