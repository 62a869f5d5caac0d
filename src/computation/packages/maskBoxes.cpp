/*
 * Keeps a column of line edits lying over grid cells. Each box holds its wanted state in a widget
 * property, and its real visibility is worked out afresh from that property and the grid's
 * viewport. The first call for a set of boxes also ties them to the grid's scroll bars and
 * headers, which then place them again without the caller.
 */
#include "computation/packages/maskBoxes.h"

#include "platform/ui/gridentry.h"
#include "platform/ui/gridmodel.h"

#include <QHeaderView>
#include <QScrollBar>

namespace packages {

namespace {

const char *const Shown = "maskShown";
const char *const Following = "maskFollowing";

void place(ui::GridEntry &grid, const std::vector<QLineEdit *> &boxes, int firstRow, int col)
{
    const auto *model = dynamic_cast<const ui::GridModel *>(grid.model());
    if (!model)
        return;
    const QRect inView(grid.viewport()->pos(), grid.viewport()->size());
    for (size_t i = 0; i < boxes.size(); ++i) {
        QLineEdit *box = boxes[i];
        // An empty intersection means the cell is scrolled out: the box hides but its property
        // stays set, so it returns on scrolling back.
        const QRect seen = ui::gridCellRect(grid, *model, firstRow + int(i), col) & inView;
        if (!box->property(Shown).toBool() || seen.isEmpty()) {
            box->hide();
            continue;
        }
        box->setGeometry(QRect(grid.mapTo(box->parentWidget(), seen.topLeft()), seen.size()));
        box->show();
        box->raise();
    }
}

} // namespace

void layMaskBoxes(ui::GridEntry &grid, const std::vector<QLineEdit *> &boxes, int firstRow, int col, bool show)
{
    if (boxes.empty())
        return;
    for (QLineEdit *box : boxes)
        box->setProperty(Shown, show);
    // The mark on the first box stops repeated calls from connecting again. The handlers keep the
    // first call's row, column and box pointers, so a set must stay at one position and its boxes
    // must live as long as the first one.
    if (!boxes.front()->property(Following).toBool()) {
        boxes.front()->setProperty(Following, true);
        ui::GridEntry *g = &grid;
        const auto follow = [g, boxes, firstRow, col] { place(*g, boxes, firstRow, col); };
        QObject::connect(grid.horizontalScrollBar(), &QScrollBar::valueChanged, boxes.front(), follow);
        QObject::connect(grid.verticalScrollBar(), &QScrollBar::valueChanged, boxes.front(), follow);
        QObject::connect(grid.horizontalHeader(), &QHeaderView::sectionResized, boxes.front(), follow);
        QObject::connect(grid.verticalHeader(), &QHeaderView::sectionResized, boxes.front(), follow);
    }
    place(grid, boxes, firstRow, col);
}

bool maskBoxesShown(const QLineEdit &box)
{
    return box.property(Shown).toBool();
}

void placeMaskBoxes(ui::GridEntry &grid, const std::vector<QLineEdit *> &boxes, int firstRow, bool show)
{
    grid.setCol(2);
    if (show && !boxes.empty())
        grid.setRow(firstRow + int(boxes.size()) - 1); // the grid is left on the last box's row
    layMaskBoxes(grid, boxes, firstRow, 2, show);
}

void clearShares(ui::GridEntry &grid, int fromRow, int lastRow)
{
    for (int r = fromRow; r <= lastRow; ++r) {
        grid.setCellText(r, 2, QStringLiteral("0.00"));
        grid.setCellText(r, 4, QStringLiteral("0.00"));
    }
    // Goes one row further than the loop above: for rows 1 to 3 it fills column 3 in rows 1 to 4,
    // leaving columns 2 and 4 of row 4 as they were.
    for (int r = fromRow; r <= lastRow + 1; ++r)
        grid.setCellText(r, 3, grid.cellText(r, 1));
}

} // namespace packages
