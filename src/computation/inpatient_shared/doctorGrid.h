#pragma once

#include "computation/shared/doctorRoles.h"

#include <QString>

#include <functional>
#include <vector>

class QMenu;
namespace ui {
class GridEntry;
}

// The doctors' grid of the in-patient screens: columns 0 code, 1 name, 2 Actual, 3 Solvanta, 4 role and
// the hidden 5 base fee. The rules are the same on every generation but for the points a screen passes.
namespace inpatient {

// Where a generation's doctor rules differ.
struct DoctorRules
{
    // Enter on a found doctor copies its Actual into the base fee.
    bool enterCopiesActualToBase = true;
    // A zero Actual with updatable fees at the hospital with own-fee tagging (KAVRET):
    //   false: the base fee takes the zero and Actual ends at the share;
    //   true:  the base fee takes the share and Actual becomes share + base fee ("#######0.00").
    bool zeroFeeBaseIsShare = false;
    // The right button on a zero Actual writes the zero into the base fee at that hospital.
    bool rightButtonWritesBase = true;
};

// The rules of the case-rate screen, of the dated-schedule screen and of the earliest screen (Enter copies
// Actual into the base fee, a zero fee takes the share twice at KAVRET, the right button writes the base).
DoctorRules caseRateDoctorRules();
DoctorRules datedDoctorRules();
DoctorRules earliestDoctorRules();

// Six columns and their widths, entry kinds, locks and the look-up column; `actualEditable` is the
// hospital's permission to change a doctor's fee.
void initDoctorGrid(ui::GridEntry &g, bool actualEditable, int gridWidthTwips = 6405);

// The stored doctors' fees of the confinement; `loadedActual` gets each row's Actual (element row - 1).
void loadStoredDoctors(ui::GridEntry &g, const QString &idNum, std::vector<double> &loadedActual);

// The doctor the look-up found into the row, with its fees on the confinement.
void fillDoctorRow(ui::GridEntry &g, int row, const QString &idNum);

// Enter in the grid (key 13): the typed code or name finds the doctor, an empty code clears the row; a
// zero Actual takes the share where the hospital lets fees change.
void doctorEnter(ui::GridEntry &g, const QString &idNum, const DoctorRules &rules);

// The look-up button of the code column: an emptied code clears the row, else the picker.
void doctorLookup(ui::GridEntry &g, const QString &idNum);

// "A&dd": a new row under the last named one. False (with the message) when no doctor is entered.
bool addDoctorRow(ui::GridEntry &g);

// After the role menu of the right button: the fees of the row. `filled` remembers the Actual the
// button wrote; both memories grow with the grid.
void rightButtonFees(ui::GridEntry &g, int row, std::vector<double> &loaded, std::vector<double> &filled,
                     const DoctorRules &rules);

// The role menus of the generations: the case-rate table, the dated schedule's, whose second
// physician, surgeon and cardiologist have no own-row test (only the other rows count), and the earliest
// schedule's sixteen entries without cardiologists.
enum class RoleMenuKind { CaseRate, Dated, Earliest };
const std::vector<doctorRoles::RoleEntry> &roleTable(RoleMenuKind kind);
// The entries that carry a check mark: those of the first three doctors of each role (index 1 on).
int checkedRoleEntries(RoleMenuKind kind);

// Ticks the entry of the row's role before the menu shows.
void checkRole(QMenu &menu, const std::vector<doctorRoles::RoleEntry> &table, const QString &role,
               int checkedEntries = 12);
// Tags the current row with the entry's role when the table allows it (else the refusal), and at the
// hospital that gives fixed role fees writes the role's fee. False when refused.
bool tagRole(ui::GridEntry &g, const doctorRoles::RoleEntry &entry, int days, const QString &ruv);

// The relative value's fees of the surgeon and anaesthetist rows: the amount of the RUV label from
// `rvuProcedure` (the dated schedule's `Medic_GetNewRVUPts`, the earliest `Medic_GetRVUPts`).
void allocateRvsFees(ui::GridEntry &g, const QString &ruvLabel,
                     const QString &rvuProcedure = QStringLiteral("Medic_GetNewRVUPts"));

} // namespace inpatient
