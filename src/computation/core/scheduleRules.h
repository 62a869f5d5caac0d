#pragma once

#include "computation/core/moneyRules.h"

#include <QString>

#include <optional>

// The benefit schedule's ceilings of a confinement and the shares of the computation grid. Every rule
// takes the rate set as a value, so each generation passes the rates of its own source (the dated
// schedule, the earliest schedule, a case rate's amounts).
namespace moneyRules {

// Case bands A to D of the case options; None when no case option is set.
enum class CaseBand { None = 0, A = 1, B = 2, C = 3, D = 4 };

// The code under which the dated schedule files a case's rows: A ordinary "O", B intensive "I",
// C catastrophic "C", D super catastrophic "D". With no case chosen the rows of "O" are read (the
// caller writes no ceiling from them).
QString scheduleCaseCode(CaseBand band);

// The rates of one case and membership type on one schedule date.
struct RateSet
{
    Money roomAndBoardPerDay;
    Money drugs;
    Money others;
    // O.R. rate of each case band (index 1 to 4), the rate of the band's relative-value range.
    std::array<Money, 5> orByBand{};
    // The schedule has O.R. rows for the membership type at all.
    bool hasOrRates = false;
};

// What a rule does to a grid cell: leave it, empty it, or write an amount.
struct CellChange
{
    enum Kind { Keep, Empty, Write } kind = Keep;
    Money amount;

    static CellChange keep() { return {}; }
    static CellChange empty() { return {Empty, Money{}}; }
    static CellChange write(Money m) { return {Write, m}; }
    friend bool operator==(const CellChange &, const CellChange &) = default;
};

// Room and board ceiling: the days times the daily rate.
Money roomAndBoardCeiling(int days, Money dailyRate);

// The O.R. ceiling of the case. With a relative value on the confinement the rate looked up for it
// (nullopt when the schedule has no row for it: the cell is emptied); without one, the rate of the case
// band. A schedule without O.R. rows, or no case band, leaves the cell as it is.
CellChange orCeiling(const RateSet &rates, CaseBand band, bool hasRelativeValue,
                     std::optional<Money> rateForRelativeValue);

// The insurer's ceilings of the four categories for a case (index 1 to 4); Keep where no ceiling is
// written. With `roomOnly` only room and board.
std::array<CellChange, 5> ceilings(const RateSet &rates, CaseBand band, int days, bool roomOnly, bool hasRelativeValue,
                                   std::optional<Money> rateForRelativeValue);

// The insurer share is capped at the claimable amount: true when the claimable amount is below it.
bool capsAtClaimable(Money claimable, Money insurer);

// The patient pays the bill less the insurer share; negative when the insurer share exceeds the bill.
Money patientShare(Money bill, Money insurer);

// The TOTAL row of a column: the sum of the four category rows.
Money categoryTotal(const CategoryAmounts &rows);

// After slashing: the drugs or others insurer amount becomes the claimable amount when the ceiling
// covers it, else the ceiling.
Money recapAfterSlashing(Money ceiling, Money claimable);

// On leaving the grid: an insurer amount above the claimable amount comes down to the ceiling when the
// ceiling is below the claimable amount, else to the claimable amount. An amount that does not exceed
// the claimable amount stays, even above the ceiling (nullopt: no change).
std::optional<Money> recapOnLeavingGrid(Money ceiling, Money claimable, Money insurer);

// Operation sizes and their fixed O.R. insurer amounts; the stored operation type is the size's number.
enum class OperationSize { None = 0, Minor = 1, Medium = 2, Major = 3 };
struct OperationAmounts
{
    Money minor{120000};
    Money medium{150000};
    Money major{350000};
};
// The O.R. insurer amount for a size, or nullopt when nothing is written (no O.R. bill or no size).
std::optional<Money> operationAmount(OperationSize size, Money orBill, const OperationAmounts &amounts = {});

// A credit memo moves the insurer share of the four categories into the memo: the memo amounts are the
// insurer shares, the insurer share becomes 0 and the patient pays the bill.
struct CreditMemo
{
    CategoryAmounts memo;
    CategoryAmounts insurer;
    CategoryAmounts patient;
};
CreditMemo creditMemoMove(const CategoryAmounts &insurer, const CategoryAmounts &bill);

} // namespace moneyRules
