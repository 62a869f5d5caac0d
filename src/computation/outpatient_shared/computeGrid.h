#pragma once

#include "computation/core/outpatientRules.h"

#include <array>
#include <vector>

class ClaimActual;
namespace ui {
class GridEntry;
}

// The out-patient computation grid of every generation's out-patient screen: rows 1 "Drugs",
// 2 "Xray/Lab/Others", 3 "O.R.", 4 "TOTAL:"; columns 1 Actual HB, 2 Solvanta, 3 Patient, 4 Actual. What
// differs between the screens comes in as a parameter.
namespace outpatient {

constexpr int TotalRow = 4;

// The grid's header, rows, widths (column 0 twice `columnWidth`, twips), locks and lengths.
void layoutComputeGrid(ui::GridEntry &g, int columnWidth);

// An amount cell as a number: empty or no number reads 0, grouped text and ".00" as their number.
values::Money cellMoney(const QString &text);
moneyRules::OutPatientRows readRows(const ui::GridEntry &g);

// Solvanta and Actual of rows 1 to 3 take the shares, "########0.00".
void writeShares(ui::GridEntry &g, const std::vector<values::Money> &shares);
// Actual of rows 1 to 3: the user's claimable amounts of categories "2" to "4".
void fillClaimable(ui::GridEntry &g, const QString &idNum);
// Patient of rows 1 to 3: the bill less the insurer share, "#########0.00".
void writePatientShares(ui::GridEntry &g);
// The patient shares of rows 1 to 3 after the insurer shares just written, and their TOTAL.
void patientSharesFollowInsurer(ui::GridEntry &g);

// The ceilings of a fresh computation into Solvanta (index 2 to 4 of `ceilings` for rows 1 to 3), then
// each row capped by its Actual cell, then the patient shares. With `emptyActualEmptiesInsurer` a row
// whose Actual cell is empty and whose ceiling is above 0 keeps an empty Solvanta cell.
void writeCeilings(ui::GridEntry &g, const std::array<moneyRules::CellChange, 5> &ceilings,
                   bool emptyActualEmptiesInsurer);
// The same for one row `row` (1 to 3) and its ceiling.
void writeCeilingRow(ui::GridEntry &g, int row, const moneyRules::CellChange &ceiling, bool emptyActualEmptiesInsurer);

// The stored computation's insurer and patient shares into rows 1 to 3.
void showStoredShares(ui::GridEntry &g, const ClaimActual &stored);

// The grid's totals event with the screen's options; the current row is the grid's own.
void computeTotals(ui::GridEntry &g, moneyRules::TotalsOptions options);

// Re-caps of drugs and others: after slashing, and when the focus leaves the grid.
void recapAfterSlashing(ui::GridEntry &g, const moneyRules::RateSet &rates);
void recapOnLeaving(ui::GridEntry &g, const moneyRules::RateSet &rates);

// The credit memo: rows 1 to 3 move into the memo amounts (room and board 0, answered first), Actual
// takes them as plain numbers, Solvanta "0.00", Patient the bill, the TOTAL row's bill summed again,
// every doctor's Solvanta emptied and both grids read-only.
std::array<double, 4> applyCreditMemo(ui::GridEntry &g, ui::GridEntry &doctors);

// FP: Actual of rows 1 to 4 takes the Solvanta text.
void copyInsurerToActual(ui::GridEntry &g);

} // namespace outpatient
