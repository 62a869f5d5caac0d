/*
 * Holds the list of membership types and the rates of the one type last selected, for the whole
 * program through instance(). Connect has to succeed first, since it keeps the connection that
 * Load queries. Load then replaces the name, addresses, rates and ceilings together, and the
 * getters, RateTable and RateList answer from that selection. Selecting another type changes what
 * all holders of the instance see.
 */
#include "platform/components/benefittypes.h"

#include "platform/db/connection.h"
#include "platform/values/money.h"

#include <cstdio>
#include <stdexcept>

const BenefitTypeItem &BenefitTypeList::Item(int index) const
{
    // Index 1 is the first item. Both 0 and Count() + 1 throw, so a caller must check Count()
    // before reading from a list that may be empty.
    if (index < 1 || index > Count())
        throw std::out_of_range("Subscript out of range");
    return m_items[size_t(index - 1)];
}

const TypeRateItem &TypeRateList::Item(int caseNo) const
{
    if (caseNo < 1 || caseNo > Count())
        throw std::out_of_range("Subscript out of range");
    return m_items[size_t(caseNo - 1)];
}

BenefitTypes &BenefitTypes::instance()
{
    static BenefitTypes types;
    return types;
}

bool BenefitTypes::Connect(db::Connection &cn)
{
    if (!cn.isOpen())
        return false;
    // Only the address is kept, so the connection must outlive the use of Load.
    m_cn = &cn;
    m_types.items().clear();
    // Position and code must agree: the list holds codes 1, 2, ... up to the first gap.
    db::Recordset r = cn.Open(QStringLiteral("SELECT Code, Name FROM Solvanta.tbMedType ORDER BY Code"));
    for (; !r.Eof(); r.MoveNext()) {
        const int code = int(db::toInt(r.Fields(QStringLiteral("Code"))));
        // Codes 1, 2, 4 leave a list of two, because code 4 would land at position 3. A first code
        // other than 1 leaves the list empty, and Connect then returns false.
        if (code != m_types.Count() + 1)
            break;
        m_types.items().push_back({code, r.text(QStringLiteral("Name")).trimmed()});
    }
    if (m_types.Count() == 0)
        std::fprintf(stderr, "BenefitTypes: Solvanta.tbMedType holds no membership type with code 1; "
                             "solvanta_filldb fills the types of a new database.\n");
    return m_types.Count() > 0;
}

bool BenefitTypes::Load(const QString &code)
{
    if (!m_cn)
        return false;
    const QString type = code.trimmed();
    const db::Recordset t =
        m_cn->Open(QStringLiteral("SELECT Name, OfficeAddress1, OfficeAddress2 FROM Solvanta.tbMedType WHERE Code = ?"),
                   QVariantList{type.toInt()});
    // Leaving before the first assignment keeps the former selection whole. Text that is not a
    // number converts to 0 and is refused here as well.
    if (t.Eof() || type.toInt() <= 0)
        return false;
    m_name = t.text(QStringLiteral("Name"));
    m_office1 = t.text(QStringLiteral("OfficeAddress1"));
    m_office2 = t.text(QStringLiteral("OfficeAddress2"));

    const char *categories[] = {"O", "I", "C"};
    for (int i = 0; i < 3; ++i) {
        const db::Recordset r = m_cn->Open(QStringLiteral("SELECT RoomAndBoard, Drugs, Others FROM Solvanta.tbMedRates "
                                                          "WHERE Category = ? AND Type = ?"),
                                           QVariantList{QString::fromLatin1(categories[i]), type});
        // A missing row writes zero rates, so that the rates of the type selected before do not
        // linger.
        m_rates[i] = r.Eof()
                         ? TypeRates{}
                         : TypeRates{values::Money::fromVariant(r.Fields(QStringLiteral("RoomAndBoard"))).toDouble(),
                                     values::Money::fromVariant(r.Fields(QStringLiteral("Drugs"))).toDouble(),
                                     values::Money::fromVariant(r.Fields(QStringLiteral("Others"))).toDouble()};
    }
    // The callers read cases 1 to 4 whenever the count is above 0: a partial list counts as none.
    m_orCeilings.items().clear();
    const db::Recordset c = m_cn->Open(
        QStringLiteral("SELECT CaseNo, Value FROM Solvanta.tbMedTypeORCeiling WHERE Type = ? ORDER BY CaseNo"),
        QVariantList{type});
    // With three rows the list stays empty and Count() is 0. With four, the order by CaseNo
    // decides which position a ceiling takes.
    if (c.rowCount() == 4) {
        for (int i = 0; i < 4; ++i)
            m_orCeilings.items().push_back(
                {values::Money::fromVariant(c.value(i, QStringLiteral("Value"))).toDouble()});
    }
    return true;
}

TypeRates BenefitTypes::RateTable(const QString &caseType) const
{
    // The result is a copy, so a later Load does not alter rates a caller already holds.
    const QString c = caseType.trimmed().toUpper();
    if (c == QLatin1String("A"))
        return m_rates[0];
    if (c == QLatin1String("B"))
        return m_rates[1];
    if (c == QLatin1String("C"))
        return m_rates[2];
    return {};
}
