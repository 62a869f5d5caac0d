/*
 * Turns a rate set and a case band into ceilings for the grid, and adjusts insurer and patient
 * shares against them. Everything is computed from the arguments, with no stored state. ceilings
 * builds on roomAndBoardCeiling and orCeiling and returns cell changes rather than amounts, so a
 * caller can tell an untouched cell from an emptied one. The later steps work on plain amounts:
 * the re-caps lower insurer shares, and creditMemoMove clears them.
 */
#include "computation/core/scheduleRules.h"

namespace moneyRules {

QString scheduleCaseCode(CaseBand band)
{
    // Indexed by the numeric value of the band, so the order must match CaseBand, and a new band
    // needs an entry here.
    static const char *codes[] = {"O", "O", "I", "C", "D"};
    return QString::fromLatin1(codes[int(band)]);
}

Money roomAndBoardCeiling(int days, Money dailyRate)
{
    // Widening days first makes the multiplication 64-bit; whole days times whole centavos needs
    // no rounding.
    return Money{qint64(days) * dailyRate.centavos};
}

CellChange orCeiling(const RateSet &rates, CaseBand band, bool hasRelativeValue,
                     std::optional<Money> rateForRelativeValue)
{
    // Tested before the relative value, so a type without O.R. rates keeps its cell even when a
    // rate was looked up.
    if (band == CaseBand::None || !rates.hasOrRates)
        return CellChange::keep();
    if (hasRelativeValue)
        return rateForRelativeValue ? CellChange::write(*rateForRelativeValue) : CellChange::empty();
    return CellChange::write(rates.orByBand[size_t(band)]);
}

std::array<CellChange, 5> ceilings(const RateSet &rates, CaseBand band, int days, bool roomOnly, bool hasRelativeValue,
                                   std::optional<Money> rateForRelativeValue)
{
    // A default CellChange is Keep, so the early returns below leave the unfilled categories
    // alone.
    std::array<CellChange, 5> out{};
    if (band == CaseBand::None)
        return out;
    out[RoomAndBoard] = CellChange::write(roomAndBoardCeiling(days, rates.roomAndBoardPerDay));
    if (roomOnly)
        return out;
    out[Drugs] = CellChange::write(rates.drugs);
    out[Others] = CellChange::write(rates.others);
    out[OperatingRoom] = orCeiling(rates, band, hasRelativeValue, rateForRelativeValue);
    return out;
}

bool capsAtClaimable(Money claimable, Money insurer)
{
    return claimable < insurer;
}

Money patientShare(Money bill, Money insurer)
{
    return bill - insurer;
}

Money categoryTotal(const CategoryAmounts &rows)
{
    Money total;
    for (int c = RoomAndBoard; c <= OperatingRoom; ++c)
        total += rows[size_t(c)];
    return total;
}

Money recapAfterSlashing(Money ceiling, Money claimable)
{
    return ceiling >= claimable ? claimable : ceiling;
}

std::optional<Money> recapOnLeavingGrid(Money ceiling, Money claimable, Money insurer)
{
    // With a claimable amount of 800.00 and a ceiling of 500.00, an insurer share of 700.00 stays,
    // while one of 900.00 drops to 500.00. Had the ceiling been 1,000.00, the 900.00 would drop to
    // 800.00.
    if (!(claimable < insurer))
        return std::nullopt;
    return ceiling < claimable ? ceiling : claimable;
}

std::optional<Money> operationAmount(OperationSize size, Money orBill, const OperationAmounts &amounts)
{
    if (!(orBill > Money{}))
        return std::nullopt;
    switch (size) {
    case OperationSize::Minor:
        return amounts.minor;
    case OperationSize::Medium:
        return amounts.medium;
    case OperationSize::Major:
        return amounts.major;
    case OperationSize::None:
        break;
    }
    // Reached for None and also for a stored number outside the enum, so an unknown size writes
    // nothing.
    return std::nullopt;
}

CreditMemo creditMemoMove(const CategoryAmounts &insurer, const CategoryAmounts &bill)
{
    CreditMemo out;
    // Starts at room and board, so the unused index 0 stays zero in all three results.
    for (int c = RoomAndBoard; c <= OperatingRoom; ++c) {
        out.memo[size_t(c)] = insurer[size_t(c)];
        out.insurer[size_t(c)] = Money{};
        out.patient[size_t(c)] = bill[size_t(c)];
    }
    return out;
}

} // namespace moneyRules
