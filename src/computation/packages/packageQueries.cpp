/*
 * Reads packages straight from the package table and turns each row into the text entry a screen
 * lists or the amounts a computation works with. The list and the single lookup share one column
 * list and one row converter, so an entry looks the same whichever way it was fetched. Nothing is
 * kept between calls: each runs its own query on the connection it is given.
 */
#include "computation/packages/packageQueries.h"

#include "platform/db/connection.h"
#include "platform/db/recordset.h"
#include "platform/values/format.h"

#include <algorithm>

using values::Money;

namespace packageQueries {

namespace {

// The trailing space matters, since each caller appends its WHERE clause directly. `entryOf` reads
// these columns by name.
const char *columns = "SELECT PackageID, Package, Amount, PF, isAllowSlashing, isZBenefit FROM Solvanta.tbMedPackage ";

QString flag(const QVariant &v)
{
    return db::toInt(v) != 0 ? QStringLiteral("True") : QStringLiteral("False");
}

PackageEntry entryOf(const db::Recordset &r, int row)
{
    const auto text = [&](const char *f) {
        return db::Recordset::toText(r.value(row, QString::fromLatin1(f))).trimmed();
    };
    PackageEntry e;
    // A blank ID falls back to "1", the ID for no package, so such a row is never taken as a
    // chosen package.
    e.id = text("PackageID").isEmpty() ? QStringLiteral("1") : text("PackageID");
    e.name = text("Package").isEmpty() ? QStringLiteral("1") : text("Package");
    e.slashing = flag(r.value(row, QStringLiteral("isAllowSlashing")));
    e.zBenefit = flag(r.value(row, QStringLiteral("isZBenefit")));
    // An Amount of 10000 with a PF of 2500 gives "7500".
    e.hospitalAmount = values::plainNumber(Money::fromVariant(r.value(row, QStringLiteral("Amount"))) -
                                           Money::fromVariant(r.value(row, QStringLiteral("PF"))));
    return e;
}

} // namespace

std::vector<PackageEntry> packageList(db::Connection &cn, bool includeCaseRates)
{
    // A NULL isACR makes `isACR <> 1` unknown instead of true, which is why an unset flag drops
    // the package.
    const db::Recordset r =
        cn.Open(QString::fromLatin1(columns) +
                (includeCaseRates ? QStringLiteral("WHERE Status = 1 OR PackageID = '1'")
                                  : QStringLiteral("WHERE (Status = 1 AND isACR <> 1) OR PackageID = '1'")));
    std::vector<PackageEntry> out;
    for (int i = 0; i < r.rowCount(); ++i)
        out.push_back(entryOf(r, i));
    // by the package number, not its text ("10" after "9"), so that the cataract package keeps its place;
    // an ID that is no number comes after the numbers, by its text
    std::stable_sort(out.begin(), out.end(), [](const PackageEntry &a, const PackageEntry &b) {
        bool aNumber = false, bNumber = false;
        const qint64 x = a.id.toLongLong(&aNumber), y = b.id.toLongLong(&bNumber);
        // "A2", "10" and "9" come out as "9", "10", "A2".
        if (aNumber != bNumber)
            return aNumber;
        return aNumber ? x < y : a.id < b.id;
    });
    return out;
}

std::optional<PackageEntry> activePackage(db::Connection &cn, const QString &packageId)
{
    // The case-rate flag is not tested, so an ID the shorter list omits can still be found here.
    const db::Recordset r = cn.Open(QString::fromLatin1(columns) + QStringLiteral("WHERE Status = 1 AND PackageID = ?"),
                                    QVariantList{packageId.trimmed()});
    if (r.Eof())
        return std::nullopt;
    return entryOf(r, 0);
}

std::optional<PackageAmounts> packageAmounts(db::Connection &cn, const QString &packageId)
{
    const db::Recordset r =
        cn.Open(QStringLiteral("SELECT Amount, PF, MedRoomBoard, MedDrugs, MedOthers, MedOR FROM Solvanta.tbMedPackage "
                               "WHERE PackageID = ?"),
                QVariantList{packageId.trimmed()});
    if (r.Eof())
        return std::nullopt;
    PackageAmounts a;
    a.hospitalPart =
        Money::fromVariant(r.Fields(QStringLiteral("Amount"))) - Money::fromVariant(r.Fields(QStringLiteral("PF")));
    // The order fixes the index in `categories`: MedRoomBoard is 0 and MedOR is 3.
    const char *fields[] = {"MedRoomBoard", "MedDrugs", "MedOthers", "MedOR"};
    for (int i = 0; i < 4; ++i)
        a.categories[i] = Money::fromVariant(r.Fields(QString::fromLatin1(fields[i])));
    return a;
}

} // namespace packageQueries
