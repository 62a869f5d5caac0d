#pragma once

#include "computation/core/moneyRules.h"

#include <vector>

// Case rates: the category amounts a case rate gives, the hospital amount of a slot, the amount the
// manual allocation may spend, and the proportional spread of an allocated amount over the categories.
namespace moneyRules {

// A case-rate package as the package file holds it.
struct CaseRatePackage
{
    Money roomAndBoard;        // MedRoomBoard
    Money drugs;               // MedDrugs
    Money others;              // MedOthers
    Money operatingRoom;       // MedOR
    Money amount;              // Amount
    Money pf;                  // PF
    qint64 hciBasisPoints = 0; // HCIPercentage in hundredths of a percent
    qint64 pfBasisPoints = 0;  // PFPercentage in hundredths of a percent
};

// What a choice of case rates gives: the four categories (index 1 to 4), the package amount and PF.
struct CaseRateAmounts
{
    CategoryAmounts categories;
    Money amount;
    Money pf;
    friend bool operator==(const CaseRateAmounts &, const CaseRateAmounts &) = default;
};

// A repetition count below 1 counts once.
int effectiveRepetitions(int repetitions);

// A first case rate: the package's own amounts times the repetitions.
CaseRateAmounts firstCaseRate(const CaseRatePackage &p, int repetitions);

// The hospital part a second case rate pays: HCIPercentage of MedRoomBoard when that percentage is
// 100, else of Amount.
Money secondCaseRateHospitalPart(const CaseRatePackage &p);

// A second case rate: its hospital part put on the four categories in the proportions of the package's
// category amounts (each to the centavo, the rounding rest on the largest; all 0 when the four are 0),
// PF = PFPercentage of Amount, all times the repetitions.
CaseRateAmounts secondCaseRate(const CaseRatePackage &p, int repetitions);

// Both slots together.
CaseRateAmounts operator+(const CaseRateAmounts &a, const CaseRateAmounts &b);

// The hospital amount of a slot: the sum of its four category amounts.
Money slotAmount(const CaseRateAmounts &amounts);

// A package whose four category amounts are all 0 (the package file leaves them to be filled outside
// the system) pays its hospital part, Amount less PF (both already times the repetitions), over the
// categories in proportion to the bill (index 1 to 4): each share to the centavo (half away from zero),
// the rest on the last category that has a bill; with no bill at all the whole part goes to X-ray, lab
// and others. A package with amounts, or without a hospital part, keeps what it has.
CaseRateAmounts splitOverBill(const CaseRateAmounts &package, const CategoryAmounts &bill);

// The amount handed to the manual allocation: with R the room and board insurer share, A the two slots'
// hospital amounts less R and T the bill's total, T less R when T is below A, else A.
Money manualAllocationAmount(Money firstSlot, Money secondSlot, Money roomAndBoardInsurer, Money billTotal);

// ---- Spread of an allocated amount over drugs, others and O.R. ----------------------------------

struct Spread
{
    // The insurer share of each spread row, in the order of the bills given.
    std::vector<Money> shares;
    // The shares add up to the target; false when the bound on the decimals was reached first and the
    // last pass's shares stand.
    bool matched = false;
    int decimals = 2; // the ratio's decimals of the last pass
};

// Most decimals of the ratio: the bound of the passes.
constexpr int spreadMaxDecimals = 10;

// Spreads the allocated amount (at most the bills' total) over the rows in proportion to their bills.
// Each share is the amount times the row's ratio to the total, the ratio rounded to d decimals (half to
// even) and the share to the centavo (half away from zero). A share above its bill works the row again
// with one more decimal; a pass whose shares (every try counted) miss the target starts again with one
// more decimal. No remainder is ever put on a row.
Spread spreadAllocated(Money allocated, const std::vector<Money> &bills);

// How a pass treats a share that comes out above its row's bill.
enum class SpreadRetry {
    RowAgainEveryTry,  // the row is worked again at one more decimal, every try counting (spreadAllocated)
    RowAgainFinalOnly, // the row is worked again at one more decimal; only its final share counts
    FollowingRows,     // the row keeps its share; the rows after it use one more decimal
};

// The same proportional spread with the retry of the caller's generation: the amount (at most the bills'
// total) over the rows in proportion to their bills, passes at growing decimals of the ratio until the
// shares add up to the target or the bound is reached (then the last pass's shares stand). A total bill
// of 0 gives no pass: every share 0 and `matched` false.
Spread spreadProportional(Money amount, const std::vector<Money> &bills, SpreadRetry retry);

} // namespace moneyRules
