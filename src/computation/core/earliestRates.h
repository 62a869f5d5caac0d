#pragma once

#include "computation/core/scheduleRules.h"

#include <QString>

#include <array>
#include <functional>
#include <optional>

class BenefitTypes;
struct TypeRates;
class TypeRateList;
namespace db {
class Connection;
}

// The earliest benefit schedule, for admissions before 5 April 2009. The ceilings of a membership type
// come from the benefit-type component: the rate tables of cases A to C (room and board per day, drugs,
// X-ray/laboratory/others) and the type's O.R. list (four items, or none: no O.R. ceilings). Case D has
// no rate table there: its rates are the one tbMedRates row 'D'/'1', the same for every membership
// type. The O.R. ceiling of a relative value comes from the earliest O.R. bands (tbMedORRates). Both
// earliest screens, in-patient and out-patient, take their rates here and hand them to the shared
// ceiling rules.
namespace moneyRules {

// The earliest case codes of the case options: "O", "I", "C", "D"; empty for no option.
QString earliestCaseCode(CaseBand band);
// The band of a case code ("O" is A); None for any other text.
CaseBand earliestBandOfCode(const QString &code);
// "Ordinary Case", "Intensive Case", "Catastrophic Case", "Super Catastrophic Case"; empty for none.
QString earliestCaseName(CaseBand band);

// The rates of case D, read from the tbMedRates row 'D'/'1'.
struct CaseDRates
{
    Money roomAndBoardPerDay;
    Money drugs;
    Money others;
    friend bool operator==(const CaseDRates &, const CaseDRates &) = default;
};

// The rate set of a case: cases A to C from the case's rate table, case D from the case D rates; the
// O.R. rates of every band from the type's O.R. list (none when the list is empty). No case: zero rates
// with the O.R. list's rates.
RateSet earliestRateSet(CaseBand band, const TypeRates &table, const TypeRateList &orList, const CaseDRates &caseD);

// The rate source of one opening of an earliest computation screen. It keeps the case D rates it last
// read, so that a missing 'D'/'1' row leaves them as they were (0.00 on a fresh source).
class EarliestRateSource
{
public:
    // The O.R. rate text of a relative value for a case number "1" to "4"; empty when no band holds it.
    using OrRateLookup = std::function<QString(const QString &ruv, const QString &caseNumber)>;

    EarliestRateSource(BenefitTypes &types, db::Connection &cn, OrRateLookup orRate);

    // Loads the confinement's stored membership type ("1", "2", ...) into the component. False when the
    // type is unknown: nothing is read and the caller changes nothing.
    bool load(const QString &memberType);

    // Reads the case D rates; without the row the last values stay.
    void readCaseD();
    const CaseDRates &caseD() const { return m_caseD; }

    // The rates of a case for the loaded type. Case D reads its rates first.
    RateSet rates(CaseBand band);

    // The O.R. rate of a relative value for the case's number: nullopt when no band holds it.
    std::optional<Money> orRateForRuv(const QString &ruv, CaseBand band) const;

    // The four ceilings of a case (index 1 to 4) for `days` of stay, with the RUV label's text: a filled
    // RUV takes its band's O.R. rate (the cell emptied when no band holds it), an empty one the O.R.
    // list's item of the case; a type without an O.R. list leaves the O.R. cell as it is. No case: no
    // ceiling. With `roomOnly` only room and board.
    std::array<CellChange, 5> ceilings(CaseBand band, int days, bool roomOnly, const QString &ruv);

private:
    BenefitTypes &m_types;
    db::Connection &m_cn;
    OrRateLookup m_orRate;
    CaseDRates m_caseD;
};

} // namespace moneyRules
