#pragma once

#include "platform/ui/form.h"
#include "platform/ui/gridmodel.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QString>
#include <QTableView>

// What the two grid components (FlexGrid and GridEntry) do alike as table views over a GridModel;
// private to them. Each keeps its own checks, signals and editing around these.
namespace ui::gridview {

constexpr int CaptionMargin = 6; // pixels beside a header caption, each side

// Gives the view a new model of two rows and two columns, one of each fixed, and the old grids' look:
// no row header, rows and columns as narrow as a layout asks, captions left aligned and not
// highlighted, no editing in the view, one cell selected, Tab leaving the grid, no word wrap.
GridModel *setUp(QTableView *view);

// The old mouse button code of a Qt button: 1 left, 2 right, 4 middle, 0 any other.
int vbButton(Qt::MouseButton button);

// Lays the grid's columns out from a format string: each column's caption in row 0, its alignment
// where the format marks one and a width that fits the caption. A format without captions changes
// nothing and gives false. Grid is FlexGrid or GridEntry (their setCols, Rows, setRows, setColWidth).
template<class Grid> bool applyFormatString(Grid &grid, GridModel &model, const QString &format)
{
    const std::vector<GridCaption> captions = parseFormatString(format);
    if (captions.empty())
        return false;
    grid.setCols(int(captions.size()));
    if (grid.Rows() == 0)
        grid.setRows(1);
    const QFontMetrics fm(grid.horizontalHeader()->font());
    for (int c = 0; c < int(captions.size()); ++c) {
        const GridCaption &cap = captions[size_t(c)];
        model.setText(0, c, cap.text);
        if (cap.hasAlignment)
            model.setColAlignment(c, cap.alignment);
        grid.setColWidth(c, pixelsToTwips(fm.horizontalAdvance(cap.text) + 2 * CaptionMargin));
    }
    return true;
}

} // namespace ui::gridview
