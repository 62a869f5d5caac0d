#pragma once

namespace db {
class Recordset;
}
namespace ui {
class FlexGrid;
}

// The lists of claims to follow up (returned to the hospital, nearly elapsed) share one grid:
// row number, admission number, patient, member number, confinement, claim and the hidden days.
namespace followUpGrid {

inline constexpr int AdmCol = 1;

// Shows the rows when there are any (an empty result leaves an empty grid), lays the grid out
// and numbers the data rows from 1 over whatever the first column held.
void load(ui::FlexGrid &grid, const db::Recordset &rows);

} // namespace followUpGrid
