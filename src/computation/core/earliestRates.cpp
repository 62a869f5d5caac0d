/*
 * Supplies the rates and ceilings of a case band from the benefit types, a database query for band
 * D and a lookup for operating-room rates. A member type is loaded first, since rates reads its
 * tables from the same benefit types. ceilings then gathers the RateSet and any rate for the RUV
 * and leaves the arithmetic to the free function of that name.
 */
#include "computation/core/earliestRates.h"

#include "platform/components/benefittypes.h"
#include "platform/db/connection.h"
#include "platform/values/number.h"

namespace moneyRules {

namespace {

// These arrays are indexed by the CaseBand value, so their entries must keep the enum's order and
// stay aligned with each other.
const char *const codes[] = {"", "O", "I", "C", "D"};
const char *const names[] = {"", "Ordinary Case", "Intensive Case", "Catastrophic Case", "Super Catastrophic Case"};
const char *const tables[] = {"", "A", "B", "C", ""};

Money money(double amount)
{
    return Money::fromDouble(amount);
}

} // namespace

QString earliestCaseCode(CaseBand band)
{
    return QString::fromLatin1(codes[int(band)]);
}

CaseBand earliestBandOfCode(const QString &code)
{
    // Surrounding blanks are ignored but letter case is not: " I " is found, "i" gives None.
    const QString c = code.trimmed();
    for (int b = 1; b <= 4; ++b)
        if (c == QLatin1String(codes[b]))
            return CaseBand(b);
    return CaseBand::None;
}

QString earliestCaseName(CaseBand band)
{
    return QString::fromLatin1(names[int(band)]);
}

RateSet earliestRateSet(CaseBand band, const TypeRates &table, const TypeRateList &orList, const CaseDRates &caseD)
{
    RateSet set;
    if (band == CaseBand::D) {
        set.roomAndBoardPerDay = caseD.roomAndBoardPerDay;
        set.drugs = caseD.drugs;
        set.others = caseD.others;
    } else if (band != CaseBand::None) {
        set.roomAndBoardPerDay = money(table.Rate().RoomBoard);
        set.drugs = money(table.Rate().Drugs);
        set.others = money(table.Rate().Others);
    }
    // Filled whatever the band is. A list that has entries is read at items 1 to 4, item k serving
    // band k.
    set.hasOrRates = orList.Count() > 0;
    if (set.hasOrRates)
        for (int k = 1; k <= 4; ++k)
            set.orByBand[size_t(k)] = money(orList.Item(k).Value);
    return set;
}

EarliestRateSource::EarliestRateSource(BenefitTypes &types, db::Connection &cn, OrRateLookup orRate)
    : m_types(types), m_cn(cn), m_orRate(std::move(orRate))
{}

bool EarliestRateSource::load(const QString &memberType)
{
    return m_types.Load(memberType.trimmed());
}

void EarliestRateSource::readCaseD()
{
    const db::Recordset r = m_cn.Open(QStringLiteral("SELECT RoomAndBoard, Drugs, Others FROM Solvanta.tbMedRates "
                                                     "WHERE Category = 'D' AND Type = '1'"));
    // Without a row the case D rates keep the values they already had.
    if (r.Eof())
        return;
    m_caseD.roomAndBoardPerDay = Money::fromVariant(r.Fields(QStringLiteral("RoomAndBoard")));
    m_caseD.drugs = Money::fromVariant(r.Fields(QStringLiteral("Drugs")));
    m_caseD.others = Money::fromVariant(r.Fields(QStringLiteral("Others")));
}

RateSet EarliestRateSource::rates(CaseBand band)
{
    // Has to come before the call below, which takes m_caseD; other bands do not use it and are
    // spared the query.
    if (band == CaseBand::D)
        readCaseD();
    return earliestRateSet(band, m_types.RateTable(QString::fromLatin1(tables[int(band)])), m_types.RateList(),
                           m_caseD);
}

std::optional<Money> EarliestRateSource::orRateForRuv(const QString &ruv, CaseBand band) const
{
    // No rate is answered as nullopt and not as 0, so the caller can tell a missing rate from a
    // rate of zero.
    if (band == CaseBand::None || !m_orRate)
        return std::nullopt;
    const QString rate = m_orRate(ruv.trimmed(), QString::number(int(band)));
    if (rate.trimmed().isEmpty())
        return std::nullopt;
    return money(values::leadingAmount(rate));
}

std::array<CellChange, 5> EarliestRateSource::ceilings(CaseBand band, int days, bool roomOnly, const QString &ruv)
{
    if (band == CaseBand::None)
        return {};
    const RateSet set = rates(band);
    const QString r = ruv.trimmed();
    std::optional<Money> ruvRate;
    // The lookup runs only where an operating-room rate can matter: an RUV is given, the request
    // is not for the room alone and the set has such rates.
    if (!r.isEmpty() && !roomOnly && set.hasOrRates)
        ruvRate = orRateForRuv(r, band);
    // The namespace is needed because the member function hides the free one. Whether an RUV was
    // given is passed apart from its rate, as the lookup may find none.
    return moneyRules::ceilings(set, band, days, roomOnly, !r.isEmpty(), ruvRate);
}

} // namespace moneyRules
