#pragma once

#include "platform/values/money.h"

#include <QString>

#include <vector>

// Doctors' insurer fees from the relative value of the confinement's procedure: the running ceilings of
// the surgeons and anaesthetists, and the fixed fees some hospitals give the first physician, surgeon
// and anaesthetist.
namespace moneyRules {

using values::Money;

// The ceilings and shares of one rate source.
struct RvsFeeRates
{
    Money surgeonsCeiling{1600000};        // what the surgeon rows may take together
    Money anaesthetistsCeiling{500000};    // what the anaesthetist rows may take together
    qint64 anaesthetistBasisPoints = 3000; // the anaesthetists' amount: 30% of the relative value amount
};

// How a hospital applies the allocation.
struct RvsFeeOptions
{
    bool skipAll = false;      // the allocation changes no row
    bool fillEmptyFees = true; // a row whose insurer fee is 0 or empty receives the full amount
};

struct DoctorFeeRow
{
    QString role;       // role code ("S", "A2", …); empty when untagged
    bool named = false; // the row has a doctor's name
    Money actual;       // the Actual fee (0 when empty or not a number)
    Money insurer;      // the insurer fee as the cell reads now
};

struct DoctorFeeChange
{
    enum Kind { Keep, CopyActual, Write } kind = Keep;
    Money amount; // for Write
    friend bool operator==(const DoctorFeeChange &, const DoctorFeeChange &) = default;
};

// The insurer fees of the rows for the relative value amount `rvsAmount`. Surgeon rows (role "S…") and
// anaesthetist rows ("A…") with an actual fee take it while it is below the amount and the remaining
// ceiling covers their insurer fee; each then lowers its kind's ceiling. A row without an actual fee
// gets the remaining ceiling when the amount exceeds it (never below 0.00), else the amount when its
// insurer fee is empty and the hospital fills empty fees. Other rows are left as they are.
std::vector<DoctorFeeChange> allocateRvsFees(const std::vector<DoctorFeeRow> &rows, Money rvsAmount,
                                             const RvsFeeRates &rates = {}, const RvsFeeOptions &options = {});

// Fixed fees of the first physician, surgeon and anaesthetist.
struct RoleFeeRates
{
    Money physicianFlat{100000}; // above physicianFlatAfterDays days
    int physicianFlatAfterDays = 4;
    Money physicianPerDay{25000};
    Money surgeonPerUnit{4000};            // per relative-value unit
    qint64 anaesthetistBasisPoints = 3000; // share of the surgeon's fee
};

enum class FeeRole { Physician, Surgeon, Anaesthetist };

// The fee of the role; `relativeValue` is rounded to a whole unit, half to even.
Money roleFee(FeeRole role, int days, double relativeValue, const RoleFeeRates &rates = {});

} // namespace moneyRules
