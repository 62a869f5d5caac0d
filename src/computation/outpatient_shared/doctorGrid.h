#pragma once

#include "computation/shared/doctorRoles.h"

#include <QString>

#include <functional>
#include <vector>

class QFrame;
class QLabel;
class QMenu;
namespace ui {
class GridEntry;
}

// The doctors' grid of the out-patient computation screens: columns 0 code, 1 name, 2 Actual,
// 3 Solvanta, 4 role. What differs between the screens comes in as a parameter.
namespace outpatient {

// The five columns, widths from the grid's width (twips), lengths, locks and the look-up column.
void initDoctorGrid(ui::GridEntry &g, int gridWidth);
// The stored fees of the visit (`Medic_GetDoctorPF`); no rows leave the one empty row. The cells take
// the texts trimmed and the fees with two decimals, or with `asStored` the texts as they are stored.
void loadStoredDoctors(ui::GridEntry &g, const QString &idNum, bool asStored = false);

// Enter in the code column: finds the typed doctor (or lets the user pick one) and fills the row with
// the name and the visit's actual and insurer fees; an empty code empties the row.
void enterDoctor(ui::GridEntry &g, int key, const QString &idNum);
// The grid's look-up: an emptied code empties the row, otherwise the picked doctor fills it. With
// `unlockZeroActual` a row whose actual fee is "0.00" opens the Actual column where the hospital lets
// the user change doctors' fees.
void lookUpDoctor(ui::GridEntry &g, const QString &idNum, bool unlockZeroActual);
// The specialization strip under the code column's current doctor ("Specialization Code: " and the
// code, or with `codeOnly` the code alone); hidden elsewhere.
void showSpecialization(const ui::GridEntry &g, QFrame *strip, QLabel *text, bool codeOnly = false);
// "&Add": a new row after a filled last row; the first row must hold a doctor.
void addDoctorRow(ui::GridEntry &g);

// Ticks the entry of the row's role before the pop-up shows.
void checkRole(QMenu &menu, const std::vector<doctorRoles::RoleEntry> &roles, const QString &role);
// Tags the current row with the entry's role when the rules let it (else shows the refusal); KAVRET
// gives the role's fixed fee.
void tagRole(ui::GridEntry &g, const doctorRoles::RoleEntry &entry, const QString &ruvText);
// After the pop-up: a zero actual fee takes the row's insurer fee.
void copyInsurerIntoZeroActual(ui::GridEntry &g, int row);

// The role menu of the dated schedule: the case-rate menu whose numbered entries skip the own-row test.
const std::vector<doctorRoles::RoleEntry> &roleMenuWithoutOwnRowTest();

// The RVS fee allocation over the grid for the RUV label's units times the hospital's PCF.
void allocateRvsFees(ui::GridEntry &g, const QString &ruvText);
// `lblAmt` for an RUV label: its units times the PCF, "#,###,###,##0.00"; empty for no units.
QString rvsAmountText(const QString &ruvText);

} // namespace outpatient
