#pragma once

namespace ui {
class GridEntry;
}

namespace computation {

// The doctors' grid columns both patient kinds lay alike: 0 code, 1 name, 2 Actual, 3 Solvanta and 4 role,
// with `actualWidth` (twips) the width Actual and Solvanta take, the code 350 less and the name twice it;
// the code and fees' lengths and entry kinds, name and role locked, Actual by `actualEditable`, and the
// code the look-up column.
void layDoctorColumns(ui::GridEntry &g, int actualWidth, bool actualEditable);

} // namespace computation
