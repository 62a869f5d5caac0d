#pragma once

#include "computation/core/scheduleRules.h"
#include "platform/values/money.h"

#include <QString>

#include <array>
#include <optional>

class ClaimActual;
namespace ui {
class GridEntry;
}

// The computation grid of the in-patient screens of every generation: rows 1 to 4 are the benefit
// categories, row 5 the totals; columns 1 "Actual HB", 2 "Solvanta", 3 "Patient", 4 "Actual", 5 "Refund".
// Each generation passes its own rates and its own ways of writing a cell.
namespace inpatient {

using values::Money;

// The grid's designed width in twips.
constexpr int GridWidthTwips = 6405;

// Eight columns, six rows, the category names, widths, the locked bill and Actual columns and total row.
// The widths follow the grid's width as the screen lays it out.
void layoutComputeGrid(ui::GridEntry &g, int gridWidthTwips = GridWidthTwips);

// A cell read as an amount (its leading number; 0 when empty).
Money amountAt(const ui::GridEntry &g, int row, int col);

// The schedule row of a case: its code ("O", "I", "C", "D", moneyRules::scheduleCaseCode), the
// membership type stored for the admission, and the
// schedule date that applies to the admission date. `scheduleDate` is the admission date text
// ("MM/DD/YYYY"), or the server date for an emergency-room visit that the caller decides.
std::optional<moneyRules::RateSet> scheduleRates(const QString &category, const QString &admissionNumber,
                                                 const QString &scheduleDate);

// How the cap at the claimable amount writes the insurer cell.
enum class ClaimableCap {
    CopyActualText,         // rows 1 to 3 take the Actual text as it stands, O.R. "##0.00"
    TwoDecimals,            // every row two decimals without grouping; an empty Actual leaves the cell empty
    CopyActualTextEveryRow, // every row, O.R. too, takes the Actual text as it stands
};

// The ceilings of the case into the insurer column, each capped at the claimable amount, then the
// patient's share of the rows worked. `ruv` is the relative value label's text. Answers the room and
// board ceiling when a case band is chosen.
std::optional<Money> fillCeilings(ui::GridEntry &g, const moneyRules::RateSet &rates, moneyRules::CaseBand band,
                                  int days, bool roomOnly, const QString &ruv, ClaimableCap cap);

// The pieces of `fillCeilings`, for a generation that works its ceilings out itself (the earliest rate
// source) and orders the steps its own way.
// Writes the ceilings (index 1 to 4) into the insurer column, "#########0.00"; Keep leaves a cell.
void writeCeilings(ui::GridEntry &g, const std::array<moneyRules::CellChange, 5> &ceilings);
// Caps the insurer cell of rows `from` to `to` at the claimable amount when that is below it.
void capAtClaimable(ui::GridEntry &g, int from, int to, ClaimableCap cap);
// An empty O.R. insurer cell becomes "0.00": the insurer pays nothing for an O.R. without a ceiling.
void zeroEmptyOperatingRoom(ui::GridEntry &g);

// Patient = bill - insurer on rows 1 to 4, in `mask`.
void writePatientShares(ui::GridEntry &g, const QString &mask);
// The patient's shares of rows 1 to 4 worked again from the insurer's as a new computation works them
// ("#########0.00"), and the TOTAL row of columns 2 to 4 summed again.
void patientSharesFollowInsurer(ui::GridEntry &g);

// After slashing: drugs and others take the claimable amount the ceiling covers, else the ceiling. With
// `emptyStaysEmpty` an empty Actual cell leaves the insurer cell empty where the ceiling covers it.
void recapAfterSlashing(ui::GridEntry &g, const moneyRules::RateSet &rates, bool emptyStaysEmpty = false);
// On leaving the grid: drugs and others above the claimable amount come down.
void recapOnLeavingGrid(ui::GridEntry &g, const moneyRules::RateSet &rates);

// The TOTAL row of columns 2 to 4. With a package current, the grid's current row first copies its
// insurer text into Actual; with `patientAgain` the patient's shares are worked again.
void computeTotals(ui::GridEntry &g, bool packageCurrent, bool patientAgain);

// "For processing only": the Actual column of rows 1 to 4 takes the insurer column's text.
void copyInsurerToActual(ui::GridEntry &g);

// The saved insurer and patient shares into columns 2 and 3.
void showSavedShares(ui::GridEntry &g, const ClaimActual &saved);

// The Actual column from the user's charge work tables (empty where a category has none).
void fillClaimable(ui::GridEntry &g, const QString &idNum);

} // namespace inpatient
