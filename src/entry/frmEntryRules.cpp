/*
 * Works out which of sixteen doctor rows a listed doctor fills, and holds the small rules for
 * recomputing and totalling charges. A role code is reduced to a family, its position is counted
 * within that family, and the pair gives a row from 1 to 16, or 0 for no row. The placement
 * decides whether the pair goes straight to the row arithmetic or through a table of accepted
 * pairs. The functions keep no state between calls.
 */
#include "entry/frmEntryRules.h"

#include "entry/entryRules.h"
#include "platform/values/format.h"

#include <map>

namespace singleEntry {

namespace {

// The order matters: the value is both the offset within a block of four rows and the index of the
// family's counter.
enum Family { Physician, Surgeon, Cardiologist, Anesthesiologist };

Family familyOf(const QString &docType, Placement placement)
{
    const QString code = docType.trimmed().toUpper();
    if (placement == Placement::Visit) {
        // A visit's list names a family only by its bare letter.
        if (code == QLatin1String("S"))
            return Surgeon;
        if (code == QLatin1String("A"))
            return Anesthesiologist;
        if (code == QLatin1String("C"))
            return Cardiologist;
        return Physician;
    }
    static const QStringList numbers{QString(), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")};
    for (const QString &n : numbers) {
        if (code == QLatin1String("S") + n)
            return Surgeon;
        if (code == QLatin1String("A") + n)
            return Anesthesiologist;
        if (code == QLatin1String("C") + n)
            return Cardiologist;
    }
    return Physician;
}

// Each position owns a block of four rows, one per family: a surgeon in position 2 gets 4 * 1 + 1
// + 1 = 6.
int rowOf(Family f, int position)
{
    return position >= 1 && position <= 4 ? 4 * (position - 1) + int(f) + 1 : 0;
}

} // namespace

int listedDoctorRow(const QString &docType, int position, Placement placement)
{
    if (position < 1 || position > 4)
        return 0;
    const Family family = familyOf(docType, placement);
    if (placement == Placement::Visit)
        return rowOf(family, position);
    const QString code = docType.trimmed().toUpper();
    // The pairs of the table by role code; a code not listed here takes its family's row by
    // position when it is a physician's, and no row otherwise.
    static const std::map<QString, std::map<int, int>> table{
        {QStringLiteral("S"), {{1, 2}, {4, 14}}}, {QStringLiteral("S2"), {{2, 6}, {3, 10}}},
        {QStringLiteral("S3"), {{3, 10}}},        {QStringLiteral("S4"), {{4, 14}}},
        {QStringLiteral("A"), {{1, 4}, {4, 16}}}, {QStringLiteral("A2"), {{2, 8}}},
        {QStringLiteral("A3"), {{3, 12}}},        {QStringLiteral("A4"), {{4, 16}}},
        {QStringLiteral("C"), {{1, 3}, {4, 15}}}, {QStringLiteral("C2"), {{2, 7}}},
        {QStringLiteral("C3"), {{3, 11}}},        {QStringLiteral("C4"), {{4, 15}}},
        {QStringLiteral("P2"), {{2, 5}}},         {QStringLiteral("P3"), {{3, 9}}},
        {QStringLiteral("P4"), {{4, 13}}},
    };
    const auto pairs = table.find(code);
    if (pairs == table.end())
        return rowOf(Physician, position); // any other code
    // A listed code at a position missing from its pairs gets no row, so a second plain "S" yields
    // 0 rather than row 6.
    const auto row = pairs->second.find(position);
    if (row != pairs->second.end())
        return row->second;
    // The reload takes an early "P4" as any other code.
    if (placement == Placement::Reload && code == QLatin1String("P4"))
        return rowOf(Physician, position);
    return 0;
}

// The result runs parallel to the input. A doctor who gets no row still uses up a position: "S",
// "S", "S2" outside a visit gives 2, 0, 10.
std::vector<int> placeListedDoctors(const QStringList &docTypes, Placement placement)
{
    int positions[4] = {0, 0, 0, 0};
    std::vector<int> rows;
    rows.reserve(size_t(docTypes.size()));
    for (const QString &type : docTypes) {
        const int position = ++positions[familyOf(type, placement)];
        rows.push_back(listedDoctorRow(type, position, placement));
    }
    return rows;
}

// Here the code's own number sets the position, not the order in a list: "C3" gives row 11.
int cardiologistRow(const QString &docCode)
{
    const QString code = docCode.trimmed().toUpper();
    static const QStringList codes{QStringLiteral("C"), QStringLiteral("C2"), QStringLiteral("C3"),
                                   QStringLiteral("C4")};
    const qsizetype k = codes.indexOf(code);
    return k < 0 ? 0 : rowOf(Cardiologist, int(k) + 1);
}

bool recomputesPatientClaims(const ChargesState &s)
{
    // With ptbYes set, the cash medicine flags are not consulted.
    if (s.ptbYes)
        return s.allowDirectAutomaticCompute;
    return s.allowEntryAutomaticCompute && !(s.allowCashMeds && s.cashMeds);
}

int lastTotalledRow(const ChargesState &s)
{
    return s.twk && s.cashMeds ? 4 : 5;
}

QString columnTotal(const QStringList &cells)
{
    const QString mask = QStringLiteral("######0.00");
    values::Money total;
    // The running total passes through two-decimal text before each addition, so finer fractions
    // never carry over to the next cell.
    for (const QString &cell : cells)
        total = entry::chargeAmount(values::formatMask(total, mask)) + entry::chargeAmount(cell);
    return values::formatMask(total, mask);
}

} // namespace singleEntry
