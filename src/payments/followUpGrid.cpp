/*
 * Rebuilds a follow-up grid from a recordset: it empties the grid, binds the rows if there are
 * some, then sets headings, widths and row numbers either way.
 */
#include "payments/followUpGrid.h"

#include "platform/db/recordset.h"
#include "platform/ui/flexgrid.h"

namespace followUpGrid {

void load(ui::FlexGrid &grid, const db::Recordset &rows)
{
    grid.Clear();
    grid.setFixedCols(0);
    grid.setCols(7);
    // With the heading row alone, the numbering loop below makes no pass when nothing is bound.
    grid.setRows(1);
    if (rows.rowCount() > 0) {
        grid.setDataSource(rows);
        grid.setEnabled(true);
    }
    grid.setFixedCols(0);
    grid.setFixedRows(1);
    grid.setCols(7);
    grid.setFormatString(QStringLiteral("<# |<Adm. # |<Patient Name |^Member # |^Confinement Date |>Claims |^Days"));
    const int widths[] = {275, 800, 2500, 1600, 2400, 1000, 0};
    for (int c = 0; c < 7; ++c)
        grid.setColWidth(c, widths[c]);
    for (int r = 1; r < grid.Rows(); ++r)
        grid.setTextMatrix(r, 0, QString::number(r));
}

} // namespace followUpGrid
