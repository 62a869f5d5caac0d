/*
 * Applies ceilings, totals, spreads and doctors' fees to a visit's three-row grid, reusing the
 * shared rules where they fit. Grid functions change the caller's rows in place, so the order of
 * calls matters: the re-caps read the actual amounts, and totalsEvent sums whatever insurer shares
 * they left. Row numbers start at 0 while category numbers start at 1, so code crossing between
 * them shifts by Drugs. The spread and fee functions instead return new lists in the order of
 * their input.
 */
#include "computation/core/outpatientRules.h"

#include "platform/values/rounding.h"

namespace moneyRules {

namespace {

constexpr int drugsRow = 0; // rows of OutPatientRows
constexpr int othersRow = 1;

qint64 decimalScale(int n)
{
    qint64 p = 1;
    for (int i = 0; i < n; ++i)
        p *= 10;
    return p;
}

} // namespace

std::array<CellChange, 5> outPatientCeilings(const RateSet &rates, CaseBand band,
                                             std::optional<Money> rateForRelativeValue)
{
    std::array<CellChange, 5> out{};
    if (band == CaseBand::None)
        return out;
    out[Drugs] = CellChange::write(rates.drugs);
    out[Others] = CellChange::write(rates.others);
    if (!rates.hasOrRates)
        out[OperatingRoom] = CellChange::write(rates.orByBand[size_t(band)]);
    else
        out[OperatingRoom] = rateForRelativeValue ? CellChange::write(*rateForRelativeValue) : CellChange::empty();
    return out;
}

void recapRowsAfterSlashing(OutPatientRows &rows, const RateSet &rates)
{
    rows[drugsRow].insurer = recapAfterSlashing(rates.drugs, rows[drugsRow].actual);
    rows[othersRow].insurer = recapAfterSlashing(rates.others, rows[othersRow].actual);
}

std::vector<int> recapRowsOnLeavingGrid(OutPatientRows &rows, const RateSet &rates)
{
    std::vector<int> changed;
    const Money ceilings[] = {rates.drugs, rates.others};
    // The row constants double as indexes into ceilings, so that array must stay in row order. A
    // returned value is always below the old insurer share, so a reported row has really changed.
    for (int r : {drugsRow, othersRow})
        if (auto v = recapOnLeavingGrid(ceilings[r], rows[size_t(r)].actual, rows[size_t(r)].insurer)) {
            rows[size_t(r)].insurer = *v;
            changed.push_back(r);
        }
    return changed;
}

GridRow totalsEvent(OutPatientRows &rows, const TotalsOptions &options)
{
    // The copy comes before the summing loop so that the total of actual amounts includes it. The
    // range test lets -1 stand for no current row.
    if (options.caseRateChosen && options.currentRow >= 0 && options.currentRow < int(rows.size()))
        rows[size_t(options.currentRow)].actual = rows[size_t(options.currentRow)].insurer;
    GridRow total;
    for (GridRow &row : rows) {
        if (options.patientFollowsInsurer)
            row.patient = patientShare(row.bill, row.insurer);
        total.insurer += row.insurer;
        total.patient += row.patient;
        total.actual += row.actual;
    }
    return total;
}

CategoryAmounts creditMemoOutPatient(OutPatientRows &rows)
{
    CategoryAmounts insurer{}, bill{};
    for (int r = 0; r < 3; ++r) {
        // Row 0 maps to category 2, row 1 to 3 and row 2 to 4; room and board keeps its zero.
        insurer[size_t(r + Drugs)] = rows[size_t(r)].insurer;
        bill[size_t(r + Drugs)] = rows[size_t(r)].bill;
    }
    const CreditMemo cm = creditMemoMove(insurer, bill);
    for (int r = 0; r < 3; ++r) {
        GridRow &row = rows[size_t(r)];
        row.actual = cm.memo[size_t(r + Drugs)];
        row.insurer = cm.insurer[size_t(r + Drugs)];
        row.patient = cm.patient[size_t(r + Drugs)];
    }
    return cm.memo;
}

Spread spreadFollowingRows(Money amount, const std::vector<Money> &bills)
{
    using values::Rounding;
    Money total;
    for (const Money &b : bills)
        total += b;
    const Money base = amount > total ? total : amount;

    Spread out;
    out.shares.assign(bills.size(), Money{});
    int d = 2;
    // Three bills of 10.00 sharing 10.00 get 3.30 each at two decimals, 9.90 in all, so another
    // pass runs. From three decimals on they get 3.33 each and 9.99 in all, which never meets the
    // base; the decimal limit ends the loop with matched still false.
    for (;;) {
        const int passDecimals = d;
        Money passTotal;
        for (size_t r = 0; r < bills.size(); ++r) {
            Money share;
            // Guards the division when there are no bills or they sum to zero; the shares then
            // stay 0.00.
            if (total.centavos != 0) {
                const qint64 scale = decimalScale(d);
                // The ratio is a whole number scaled by the decimals: a bill of 10.00 in a total
                // of 30.00 at two decimals is 33, and 33/100 of a 10.00 base is 3.30.
                const qint64 ratio = values::scaled(bills[r], scale, total.centavos, Rounding::HalfEven).centavos;
                share = values::scaled(base, ratio, scale, Rounding::HalfAwayFromZero);
            }
            out.shares[r] = share;
            passTotal += share;
            if (bills[r] < share && d < spreadMaxDecimals)
                ++d; // from the next row on
        }
        out.decimals = d;
        if (passTotal == base) {
            out.matched = true;
            return out;
        }
        // Both tests are needed: d may reach the limit partway through a pass, and one more full
        // pass must then run with every row at the limit.
        if (d >= spreadMaxDecimals && passDecimals >= spreadMaxDecimals)
            return out;
        // This adds to any increase made inside the pass, so a pass begun at 2 that rose to 3 is
        // followed by one at 4.
        if (d < spreadMaxDecimals)
            ++d;
    }
}

PackageSplit packageSplit(Money hospitalPart, bool caseRateFound, const std::array<Money, 3> &caseRateAmounts,
                          const std::vector<Money> &bills)
{
    Money total;
    for (const Money &b : bills)
        total += b;
    PackageSplit out;
    // The comparison is strict, so a hospital part equal to the bills' total is spread. The case
    // rate's amounts are returned as they are, three of them whatever the number of bills, and
    // without a cap at the bills.
    if (caseRateFound && hospitalPart > total) {
        out.shares.assign(caseRateAmounts.begin(), caseRateAmounts.end());
        out.fromCaseRate = true;
        return out;
    }
    const Spread s = spreadFollowingRows(caseRateFound ? hospitalPart : Money{}, bills);
    out.shares = s.shares;
    out.matched = s.matched;
    return out;
}

Money outPatientAllocationAmount(Money firstSlot, Money secondSlot, Money billTotal)
{
    return manualAllocationAmount(firstSlot, secondSlot, Money{}, billTotal);
}

Money rvsAmount(double units, double pesoPerUnit)
{
    return Money::fromDouble(units * pesoPerUnit);
}

std::vector<DoctorFeeChange> allocateRvsFeesOutPatient(const std::vector<DoctorFeeRow> &rows, Money rvsAmount,
                                                       const RvsFeeRates &rates, const OutPatientFeeOptions &options)
{
    // One entry per fee row, so indexes match the input; rows skipped below keep the default
    // change.
    std::vector<DoctorFeeChange> out(rows.size());
    const Money anaesthetists =
        values::percentOf(rvsAmount, rates.anaesthetistBasisPoints, values::Rounding::HalfAwayFromZero);
    Money surgeonsLeft = rates.surgeonsCeiling;
    Money anaesthetistsLeft = rates.anaesthetistsCeiling;

    for (size_t i = 0; i < rows.size(); ++i) {
        const DoctorFeeRow &row = rows[i];
        const QString role = row.role.trimmed();
        if (!row.named || (role != QLatin1String("S") && role != QLatin1String("A")))
            continue;
        const bool surgeon = role == QLatin1String("S");
        const Money amount = surgeon ? rvsAmount : anaesthetists;
        // A reference, so what one row takes lowers the balance seen by later rows of the same
        // role.
        Money &left = surgeon ? surgeonsLeft : anaesthetistsLeft;
        if (row.actual > Money{}) {
            // The test uses the insurer fee already on the row, not the amount about to be
            // written.
            if (options.skipRowsWithActual || row.insurer > left)
                continue;
            if (row.actual >= amount) {
                if (!options.keepReachedFees)
                    out[i] = {DoctorFeeChange::Write, amount};
                // Lowered even when keepReachedFees leaves the row unwritten, because the reached
                // fee still uses up the ceiling.
                left -= amount;
            } else {
                out[i] = {DoctorFeeChange::CopyActual, row.actual};
                left -= row.actual;
            }
        } else {
            const Money smaller = amount < left ? amount : left;
            // The balance can be negative here. With a ceiling of 1,000.00 and an amount of
            // 800.00, two rows that reach the amount leave -600.00, and a following row without an
            // actual fee gets 0.00.
            out[i] = {DoctorFeeChange::Write, smaller > Money{} ? smaller : Money{}};
        }
    }
    return out;
}

RoleFeeRates outPatientRoleFeeRates()
{
    RoleFeeRates rates;
    rates.physicianFlat = Money{25000};
    rates.physicianFlatAfterDays = -1; // a visit's physician always takes the flat fee
    return rates;
}

} // namespace moneyRules
