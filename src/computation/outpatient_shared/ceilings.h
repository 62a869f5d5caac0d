#pragma once

#include "computation/core/outpatientRules.h"

#include <QString>

#include <optional>

namespace ui {
class GridEntry;
}

// The dated schedule's out-patient ceilings, shared by the case-rate and dated out-patient screens.
namespace outpatient {

// The schedule's drugs, others and O.R. ceilings of `band` (filed under the codes "O", "I", "C", "D", no
// case reading as "O") for the patient frame's membership text and date; nullopt when the schedule has no
// row.
std::optional<moneyRules::RateSet> scheduleCeilings(moneyRules::CaseBand band, const QString &membership,
                                                    const QString &date);

// The ceilings of a fresh computation into the grid (see writeCeilings): the O.R. ceiling is the rate of
// the RUV label's units where the schedule has O.R. rates and a case is ticked; an empty RUV or one that
// is no number lies in no band and empties the O.R. cell.
void writeScheduleCeilings(ui::GridEntry &g, const moneyRules::RateSet &rates, moneyRules::CaseBand band,
                           const QString &ruvText, bool emptyActualEmptiesInsurer);

// The O.R. row alone, as writeScheduleCeilings writes it: its ceiling, its cap and its patient share. The
// opening of a visit without a stored computation runs it once the RUV is read, since the case-type
// passes before ran without it.
void writeOperatingRoomCeiling(ui::GridEntry &g, const moneyRules::RateSet &rates, moneyRules::CaseBand band,
                               const QString &ruvText, bool emptyActualEmptiesInsurer);

} // namespace outpatient
