/*
 * Turns the doctor types of a claim into rows of the doctors grid. placeComputedDoctors goes
 * through the list once, gets each role from the type's first letter, counts the doctors of that
 * role and asks rowOf for a row. rowOf consults the table of the placement before it falls back on
 * the type's number or the count. The counts and the taken rows last for one call, so calls do not
 * affect each other.
 */
#include "entry/oldEntryRules.h"

#include <map>
#include <set>
#include <utility>

namespace oldEntry {

Role roleOfDocType(const QString &docType)
{
    const QString code = docType.trimmed().toUpper();
    if (code.startsWith(QLatin1Char('S')))
        return Role::Surgeon;
    if (code.startsWith(QLatin1Char('A')))
        return Role::Anesthesiologist;
    return Role::Physician;
}

int doctorRow(Role role, int k)
{
    // The second surgeon gets 3 * (2 - 1) + 2 = row 5. The formula relies on the numeric values of
    // Role, 1 to 3.
    return k >= 1 && k <= 5 ? 3 * (k - 1) + int(role) : 0;
}

QString doctorRowCaption(int row)
{
    if (row < 1 || row > 12)
        return {};
    const int k = (row - 1) / 3 + 1;
    switch ((row - 1) % 3) {
    case 0:
        return QStringLiteral("Physician %1").arg(k);
    case 1:
        return k == 1 ? QStringLiteral("Surgeon 1 ") : QStringLiteral("Surgeon %1").arg(k);
    default:
        return QStringLiteral("Anesthesiologist %1").arg(k);
    }
}

namespace {

using Table = std::map<QString, std::map<int, int>>; // type -> count -> row

// The pairs each placement lists for its types; "" stands for any other physician type.
const Table &tableOf(Placement placement)
{
    static const Table admission{
        {QStringLiteral("S"), {{1, 2}, {4, 11}}},
        {QStringLiteral("S2"), {{2, 5}, {3, 8}}},
        {QStringLiteral("S3"), {{3, 8}}},
        {QStringLiteral("S4"), {{4, 11}}},
        {QStringLiteral("S5"), {{5, 14}}},
        {QStringLiteral("A"), {{1, 3}, {4, 12}}},
        {QStringLiteral("A2"), {{2, 6}}},
        {QStringLiteral("A3"), {{3, 9}}},
        {QStringLiteral("A4"), {{3, 12}}},
        {QStringLiteral("A5"), {{3, 15}}},
        {QStringLiteral("P2"), {{2, 4}}},
        {QStringLiteral("P3"), {{3, 7}}},
        {QStringLiteral("P4"), {{3, 10}}},
        {QStringLiteral("P5"), {{3, 13}}},
        {QString(), {{1, 1}, {2, 4}, {3, 7}, {4, 10}}},
    };
    static const Table visit{
        {QStringLiteral("S"), {{1, 2}, {2, 5}, {3, 8}, {4, 11}}},
        {QStringLiteral("A"), {{1, 3}, {2, 6}, {3, 9}, {4, 12}}},
        {QString(), {{1, 1}, {2, 4}, {3, 7}, {4, 10}}},
    };
    static const Table reload{
        {QStringLiteral("S"), {{1, 2}, {4, 11}}},
        {QStringLiteral("S2"), {{2, 5}, {3, 8}}},
        {QStringLiteral("S3"), {{3, 8}}},
        {QStringLiteral("S4"), {{4, 11}}},
        {QStringLiteral("A"), {{1, 3}, {4, 12}}},
        {QStringLiteral("A2"), {{2, 6}}},
        {QStringLiteral("A3"), {{3, 9}}},
        {QStringLiteral("A4"), {{4, 12}}},
        {QStringLiteral("P2"), {{2, 4}}},
        {QStringLiteral("P3"), {{3, 7}}},
        {QString(), {{1, 1}, {2, 4}, {3, 7}, {4, 10}}},
    };
    switch (placement) {
    case Placement::NewVisit:
        return visit;
    case Placement::Reload:
        return reload;
    case Placement::NewAdmission:
        break;
    }
    return admission;
}

// The number of a numbered type ("P3" 3), 0 for a bare letter or another code.
int numberOf(const QString &code)
{
    // Expects a code already trimmed and in capitals. "P1", "P10" and "C2" all give 0 and so go by
    // the count.
    if (code.size() != 2 || !QStringLiteral("PSA").contains(code.at(0)))
        return 0;
    const int n = code.at(1).digitValue();
    return n >= 2 && n <= 5 ? n : 0;
}

int rowOf(const QString &docType, Role role, int count, Placement placement)
{
    if (count > 5)
        return 0; // a sixth of a role has no row
    if (count == 5)
        return doctorRow(role, 5);
    const QString code = docType.trimmed().toUpper();
    const Table &table = tableOf(placement);
    // The table's rows for any other type serve the physicians' codes only.
    auto pairs = table.find(code);
    // In a new visit "P3" has no entry of its own, so as first physician it takes row 1 from the
    // general entry. In a new admission its own entry lacks count 1, and its number leads to row
    // 7.
    if (pairs == table.end() && role == Role::Physician)
        pairs = table.find(QString());
    if (pairs != table.end()) {
        const auto row = pairs->second.find(count);
        if (row != pairs->second.end())
            return row->second;
    }
    // Reached also when the type has an entry but not for this count: a second "S" in a new
    // admission goes by its count to row 5.
    const int n = numberOf(code);
    return doctorRow(role, n > 0 ? n : count);
}

} // namespace

std::vector<int> placeComputedDoctors(const QStringList &docTypes, Placement placement)
{
    std::map<Role, int> counts;
    std::set<int> taken;
    std::vector<int> rows;
    rows.reserve(size_t(docTypes.size()));
    for (const QString &type : docTypes) {
        const Role role = roleOfDocType(type);
        const int count = ++counts[role];
        int row = rowOf(type, role, count, placement);
        // The earlier doctor keeps a contested row. In a new admission "S2" then "S" both lead to
        // row 5, so the result is 5 and 0, and row 2 stays empty.
        if (row != 0 && !taken.insert(row).second)
            row = 0;
        rows.push_back(row);
    }
    return rows;
}

} // namespace oldEntry
