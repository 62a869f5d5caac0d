/*
 * Sets up and fills the two kinds of grid the account views use: a list under a header row, and a
 * two-column pick list without one. Both fill functions also apply the matching layout, so a
 * caller that fills a grid need not lay it out as well.
 */
#include "confinement/accountGrids.h"

#include "platform/db/recordset.h"
#include "platform/ui/flexgrid.h"

#include <algorithm>

namespace accountGrids {

void layout(ui::FlexGrid *grid, std::initializer_list<Column> columns)
{
    grid->setFixedRows(1);
    grid->setFixedCols(0);
    grid->setCols(int(columns.size()));
    int c = 0;
    for (const Column &column : columns) {
        grid->setTextMatrix(0, c, QString::fromLatin1(column.header));
        grid->setColWidth(c, column.width);
        grid->setColAlignment(c, column.alignment);
        ++c;
    }
}

void fill(ui::FlexGrid *grid, const db::Recordset &rows, std::initializer_list<Column> columns)
{
    grid->setRedraw(false);
    grid->setFixedCols(0);
    if (rows.rowCount() > 0) {
        grid->fillRecordset(rows);
    } else {
        // An empty result leaves the header row and one blank row under it.
        grid->setRows(2);
        grid->gridModel()->clearCells();
    }
    // The layout follows the fill, so the given headers stand in row 0 whatever the fill put
    // there.
    layout(grid, columns);
    grid->setRedraw(true);
}

void layoutPickList(ui::FlexGrid *grid)
{
    grid->setFixedRows(0);
    grid->setFixedCols(0);
    grid->setCols(2);
    if (grid->Rows() < 1)
        grid->setRows(1);
    grid->setColWidth(0, 4450);
    grid->setColWidth(1, 0);
}

void fillPickList(ui::FlexGrid *grid, const db::Recordset &rows)
{
    grid->setRows(std::max(1, rows.rowCount()));
    layoutPickList(grid);
    for (int r = 0; r < rows.rowCount(); ++r)
        for (int c = 0; c < 2; ++c)
            grid->setTextMatrix(r, c, db::Recordset::toText(rows.value(r, c)));
}

QString warningText(const QString &who, const QString &since)
{
    return QStringLiteral("Warning:%1 already consumed the maximum of 45 days since %2.").arg(who, since);
}

} // namespace accountGrids
