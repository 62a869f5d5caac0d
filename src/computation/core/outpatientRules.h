#pragma once

#include "computation/core/caseRateRules.h"
#include "computation/core/doctorFeeRules.h"
#include "computation/core/scheduleRules.h"

#include <array>
#include <optional>
#include <vector>

// The out-patient forms of the shared money rules. An out-patient computation grid has three category
// rows (drugs, X-ray/laboratory/others, O.R.) and no room and board; the in-patient rules these vary
// are named beside each one. Every generation's out-patient screen uses them.
namespace moneyRules {

// One category row of an out-patient computation grid.
struct GridRow
{
    Money bill;    // Actual HB
    Money insurer; // Solvanta
    Money patient; // Patient
    Money actual;  // Actual: the claimable amount after slashing
    friend bool operator==(const GridRow &, const GridRow &) = default;
};

// The rows drugs (0), X-ray/laboratory/others (1) and O.R. (2).
using OutPatientRows = std::array<GridRow, 3>;

// ---- Ceilings and re-caps (scheduleRules) --------------------------------------------------------

// The insurer ceilings of drugs, others and O.R. (index 2 to 4 as `ceilings`; index 1 always Keep).
// Unlike the in-patient rule the O.R. row takes the case band's rate when the membership type has no
// O.R. rows, and the rate looked up for the relative value when it has (emptied when there is none).
// No case band: nothing is written.
std::array<CellChange, 5> outPatientCeilings(const RateSet &rates, CaseBand band,
                                             std::optional<Money> rateForRelativeValue);

// After slashing: drugs and others take `recapAfterSlashing` of their ceiling and claimable amount;
// the O.R. row is never re-capped.
void recapRowsAfterSlashing(OutPatientRows &rows, const RateSet &rates);

// On leaving the grid: drugs and others take `recapOnLeavingGrid`; the O.R. row is never re-capped.
// Answers the rows that changed.
std::vector<int> recapRowsOnLeavingGrid(OutPatientRows &rows, const RateSet &rates);

// ---- Totals and credit memo -------------------------------------------------------------------

struct TotalsOptions
{
    int currentRow = -1;                // the grid's current category row (0 to 2), -1 none
    bool caseRateChosen = false;        // the current row's actual amount follows its insurer share
    bool patientFollowsInsurer = false; // each patient share is its bill less its insurer share
};

// The grid's totals event: applies the options to the rows and answers the TOTAL row's insurer,
// patient and actual sums (its bill is left to the caller).
GridRow totalsEvent(OutPatientRows &rows, const TotalsOptions &options);

// A credit memo on a visit: the memo takes the three insurer shares (room and board 0), the actual
// amounts take them too, the insurer shares become 0 and the patient pays the bill. Answers the memo.
CategoryAmounts creditMemoOutPatient(OutPatientRows &rows);

// ---- Spreads (caseRateRules) --------------------------------------------------------------------

// The out-patient spread of an amount over the rows in proportion to their bills. The base is the
// amount, at most the bills' total. A pass gives each row the base times its ratio to the total (the
// ratio rounded to d decimals half to even, the share to the centavo half away from zero); a row whose
// share comes out above its bill adds one decimal for the rows after it (not for itself, as
// `spreadAllocated` does); a pass whose shares miss the base starts again with one more decimal.
// Bounded by `spreadMaxDecimals`: the last pass's shares then stand and no remainder is put on a row.
// A bills' total of 0 gives 0 shares.
Spread spreadFollowingRows(Money amount, const std::vector<Money> &bills);

// The case-rate package split of a visit: with the case rate found and its hospital part above the
// bills' total, the case rate's own drugs, others and O.R. amounts; otherwise the spread of the hospital
// part (0 when the case rate was not found).
struct PackageSplit
{
    std::vector<Money> shares;
    bool fromCaseRate = false;
    bool matched = true;
};
PackageSplit packageSplit(Money hospitalPart, bool caseRateFound, const std::array<Money, 3> &caseRateAmounts,
                          const std::vector<Money> &bills);

// The amount handed to the manual allocation of a visit: the smaller of the bill's total and the two
// slots' amounts (`manualAllocationAmount` without room and board).
Money outPatientAllocationAmount(Money firstSlot, Money secondSlot, Money billTotal);

// ---- Doctors' fees (doctorFeeRules) -------------------------------------------------------------

// The relative value amount: the units times the peso value of one unit, to the centavo.
Money rvsAmount(double units, double pesoPerUnit);

struct OutPatientFeeOptions
{
    bool skipRowsWithActual = false; // rows with an actual fee are left as they are
    bool keepReachedFees = false;    // a row whose actual fee reaches the amount keeps its insurer fee
};

// The out-patient RVS fee allocation. Only the first surgeon ("S") and the first anaesthetist ("A")
// rows with a doctor's name are allocated; second members never. A row with an actual fee whose
// insurer fee is within the remaining ceiling takes the amount (surgeon: the RVS amount, anaesthetist:
// its share) when the actual fee reaches it, else its actual fee, and lowers the ceiling by what it
// took; a fee above the remaining ceiling is not cut down. A row without an actual fee takes the smaller
// of the amount and the remaining ceiling, never below 0.00, and lowers nothing.
std::vector<DoctorFeeChange> allocateRvsFeesOutPatient(const std::vector<DoctorFeeRow> &rows, Money rvsAmount,
                                                       const RvsFeeRates &rates = {},
                                                       const OutPatientFeeOptions &options = {});

// The fixed role fees of a visit: the physician 250.00 whatever the days; surgeon and anaesthetist as
// `roleFee` gives them.
RoleFeeRates outPatientRoleFeeRates();

} // namespace moneyRules
