/*
 * Works out doctors' insurer fees, either row by row under running ceilings or as a fixed fee per
 * role. allocateRvsFees leaves its input alone and answers one change per row at the same index,
 * Keep where nothing applies. Row order matters, because earlier rows use up the ceiling that
 * later ones meet.
 */
#include "computation/core/doctorFeeRules.h"

#include "platform/values/rounding.h"

#include <cmath>

namespace moneyRules {

std::vector<DoctorFeeChange> allocateRvsFees(const std::vector<DoctorFeeRow> &rows, Money rvsAmount,
                                             const RvsFeeRates &rates, const RvsFeeOptions &options)
{
    std::vector<DoctorFeeChange> out(rows.size());
    if (options.skipAll)
        return out;
    const Money a = rvsAmount;
    const Money b = values::percentOf(a, rates.anaesthetistBasisPoints, values::Rounding::HalfAwayFromZero);
    Money s = rates.surgeonsCeiling;
    Money n = rates.anaesthetistsCeiling;

    for (size_t i = 0; i < rows.size(); ++i) {
        const DoctorFeeRow &row = rows[i];
        if (row.role.isEmpty() || !row.named)
            continue;
        // Only the first letter counts, in either case, so "A2" shares the anaesthetists' ceiling.
        const QChar kind = row.role.at(0).toUpper();
        if (kind != u'S' && kind != u'A')
            continue;
        const Money amount = kind == u'S' ? a : b;
        Money &ceiling = kind == u'S' ? s : n;
        const Money v = row.insurer;
        const Money f = row.actual;
        if (f > Money{}) {
            // The row is kept as it is and takes nothing from the ceiling.
            if (v > ceiling)
                continue;
            if (f < amount) {
                out[i] = {DoctorFeeChange::CopyActual, f};
                ceiling -= f;
            } else {
                if (options.fillEmptyFees && v <= Money{})
                    out[i] = {DoctorFeeChange::Write, amount};
                // The test above compares the insurer fee, not this amount, so the ceiling can
                // fall below zero; the write for rows without an actual fee therefore stops at 0.
                ceiling -= amount;
            }
        } else if (amount > ceiling) {
            // With an amount of 10,000.00 and a ceiling of 16,000.00, a surgeon's actual fee of
            // 8,000.00 leaves 8,000.00, which the next surgeon without one receives.
            out[i] = {DoctorFeeChange::Write, ceiling > Money{} ? ceiling : Money{}};
        } else if (options.fillEmptyFees && v <= Money{}) {
            out[i] = {DoctorFeeChange::Write, amount};
        }
    }
    return out;
}

Money roleFee(FeeRole role, int days, double relativeValue, const RoleFeeRates &rates)
{
    // Half to even makes 12.5 units 12 and 13.5 units 14. At the default rates 50 units give the
    // surgeon 2,000.00 and the anaesthetist 600.00.
    const qint64 units = qint64(values::roundTo(relativeValue, 0, values::Rounding::HalfEven));
    const Money surgeon{units * rates.surgeonPerUnit.centavos};
    switch (role) {
    case FeeRole::Physician:
        return days > rates.physicianFlatAfterDays ? rates.physicianFlat
                                                   : Money{qint64(days) * rates.physicianPerDay.centavos};
    case FeeRole::Surgeon:
        return surgeon;
    case FeeRole::Anaesthetist:
        return values::percentOf(surgeon, rates.anaesthetistBasisPoints, values::Rounding::HalfAwayFromZero);
    }
    return Money{};
}

} // namespace moneyRules
