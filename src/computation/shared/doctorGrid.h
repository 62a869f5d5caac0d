#pragma once

#include "computation/core/doctorFeeRules.h"
#include "computation/shared/doctorRoles.h"

#include <functional>
#include <vector>

class QMenu;
namespace ui {
class GridEntry;
}

namespace computation {

// The doctors' grid columns both patient kinds lay alike: 0 code, 1 name, 2 Actual, 3 Solvanta and 4 role,
// with `actualWidth` (twips) the width Actual and Solvanta take, the code 350 less and the name twice it;
// the code and fees' lengths and entry kinds, name and role locked, Actual by `actualEditable`, and the
// code the look-up column.
void layDoctorColumns(ui::GridEntry &g, int actualWidth, bool actualEditable);

// The role table's pop-up menu in the table's order, each entry running `chosen` with its index; entries 1
// to `checkedEntries` carry a check mark.
void buildRoleMenu(QMenu &menu, const std::vector<doctorRoles::RoleEntry> &table, std::function<void(int)> chosen,
                   int checkedEntries);
// The entry's role on the grid's current row when the other rows' roles let it (else its refusal, where it
// has one): the role column takes its code. False when refused.
bool placeRole(ui::GridEntry &g, const doctorRoles::RoleEntry &entry);
// The fee rules' role of a role's fixed fee (one that gives a fee).
moneyRules::FeeRole feeRole(doctorRoles::RoleFee fee);

} // namespace computation
