/*
 * Holds the queries and stores behind several reference screens: the type and revenue-centre
 * lists, the manual allocation of package money over an admission's items, the case-rate package
 * file and the charge classification. The guarded stores follow one path: the rows the screen
 * loaded are held in a LoadedRows, and its save compares them with the database before it writes.
 * recordAllocations and readPackage fill that record and have to run before the matching store;
 * saveClassification builds its own from the marks on the clicked row. The allocation sums and
 * stores share the table Medic_DumpCompensable.
 */
#include "reference/referenceQueries.h"

#include "app/clsSessionUser.h"
#include "computation/core/moneyRules.h"
#include "platform/components/buildfile.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/db/loadedRows.h"
#include "reference/frmBuildCaseRate.h"

#include <algorithm>
#include <functional>

namespace referenceQueries {

// Lists all types, or those whose description starts with the search, in either case. The full
// list is its own statement because a null description matches no LIKE pattern, not even "%", and
// such a row would drop out.
db::Recordset solvantaTypes(db::Connection &cn, const QString &search)
{
    static const QString all = QStringLiteral(R"(
        SELECT COALESCE(PHICCode, '') AS CODE, COALESCE(PHICDescription, '') AS DESCRIPTION
        FROM tbAdmPHICTable ORDER BY Sequence, PHICCode)");
    static const QString prefix = QStringLiteral(R"(
        SELECT COALESCE(PHICCode, '') AS CODE, COALESCE(PHICDescription, '') AS DESCRIPTION
        FROM tbAdmPHICTable WHERE LOWER(PHICDescription) LIKE LOWER(:search) || '%'
        ORDER BY Sequence, PHICCode)");
    if (search.isEmpty())
        return cn.Open(all);
    return cn.Open(prefix, {{QStringLiteral(":search"), search}});
}

// Package "1" lists the centres that already hold allocations, every other package those with
// charges that qualify. MAX with GROUP BY gives one row a centre even when several rows of the
// code table match it.
db::Recordset allocationRevenueCentres(db::Connection &cn, const QString &idNum, const QString &packageId)
{
    // The left join keeps a centre that the code table does not know, with a blank name. COALESCE
    // keeps rows without a centre, for which a bare <> 'RA' would be null and drop them.
    static const QString fromAllocations = QStringLiteral(R"(
        SELECT d.RevenueID AS RevenueID, COALESCE(MAX(r.ItemName), '') AS ItemName
          FROM Medic_DumpCompensable d
          LEFT JOIN Build_File.tbcoRevenueCode r ON r.RevenueID = d.RevenueID
         WHERE d.IDNum = :idNum AND COALESCE(d.RevenueID, '') <> 'RA'
         GROUP BY d.RevenueID)");
    // Positions 1 to 4 count outright. An N charge counts unless the exam listing holds the same
    // item and centre with type 4. The inner join and the LGRP test drop centres that are unknown
    // or have no group.
    static const QString fromCharges = QStringLiteral(R"(
        SELECT t.RevenueID AS RevenueID, COALESCE(MAX(r.ItemName), '') AS ItemName
          FROM medic_dumptable t
          JOIN Build_File.tbcoRevenueCode r ON r.RevenueID = t.RevenueID
         WHERE t.IDNum = :idNum
           AND (t.Position IN ('1', '2', '3', '4')
                OR (t.Position = 'N' AND NOT EXISTS (
                    SELECT 1 FROM Billing.tbBillExamListing e
                     WHERE e.ItemID = t.Code AND e.RevenueID = t.RevenueID AND e.NM_SolvantaType = '4')))
           AND COALESCE(r.LGRP, '') <> '' AND r.LGRP NOT IN ('D', 'S', 'L', 'F')
           AND t.RevenueID NOT IN ('AA', 'BB', 'TB', 'RA')
         GROUP BY t.RevenueID)");
    return cn.Open(packageId.trimmed() == QLatin1String("1") ? fromAllocations : fromCharges,
                   {{QStringLiteral(":idNum"), idNum}});
}

namespace {

// SUM without GROUP BY returns one row even when nothing matches, with a null total, so no Eof
// test is needed. `where` goes into the statement as it stands: it must be fixed text, with the
// values in `params`.
values::Money sum(db::Connection &cn, const QString &where, const db::Params &params)
{
    const db::Recordset r =
        cn.Open(QStringLiteral("SELECT SUM(Amount) AS Total FROM Medic_DumpCompensable WHERE ") + where, params);
    return values::Money::fromVariant(r.Fields(QStringLiteral("Total")));
}

} // namespace

values::Money allocatedTotal(db::Connection &cn, const QString &idNum)
{
    return sum(cn, QStringLiteral("IDNum = :idNum"), {{QStringLiteral(":idNum"), idNum}});
}

// Leaves out the item under whatever centre or location it is stored: with A holding 100 and 200
// in two centres and B holding 50, the answer for A is 50. COALESCE counts rows without a code
// among the others.
values::Money allocatedToOtherItems(db::Connection &cn, const QString &idNum, const QString &code)
{
    return sum(cn, QStringLiteral("IDNum = :idNum AND COALESCE(Code, '') <> :code"),
               {{QStringLiteral(":idNum"), idNum}, {QStringLiteral(":code"), code}});
}

values::Money allocatedToOtherCentres(db::Connection &cn, const QString &idNum, const QString &revenueId)
{
    return sum(cn, QStringLiteral("IDNum = :idNum AND COALESCE(RevenueID, '') <> :revenue"),
               {{QStringLiteral(":idNum"), idNum}, {QStringLiteral(":revenue"), revenueId}});
}

values::Money storedAllocation(db::Connection &cn, const QString &idNum, const QString &revenueId, const QString &code)
{
    const db::Recordset r = cn.Open(
        QStringLiteral("SELECT Amount FROM Medic_DumpCompensable WHERE IDNum = :idNum "
                       "AND RevenueID = :revenue AND Code = :code ORDER BY DumpID"),
        {{QStringLiteral(":idNum"), idNum}, {QStringLiteral(":revenue"), revenueId}, {QStringLiteral(":code"), code}});
    return r.Eof() ? values::Money{} : values::Money::fromVariant(r.Fields(QStringLiteral("Amount")));
}

// An admission without a tbMedActual row gives the default result. A row with a blank package
// counts as package "1", the one for which allocationRevenueCentres lists by allocations; the left
// join keeps a row whose package is not in tbMedPackage.
SavedPackage savedPackage(db::Connection &cn, const QString &idNum)
{
    const db::Recordset r = cn.Open(QStringLiteral("SELECT a.PackageID, p.Package FROM tbMedActual a "
                                                   "LEFT JOIN tbMedPackage p ON p.PackageID = a.PackageID "
                                                   "WHERE a.IDNum = :idNum"),
                                    {{QStringLiteral(":idNum"), idNum}});
    if (r.Eof())
        return {};
    const QString id = r.text(QStringLiteral("PackageID")).trimmed();
    return {true, id.isEmpty() ? QStringLiteral("1") : id, r.text(QStringLiteral("Package"))};
}

// Only rows with isCompensable = 0 take an amount. The procedure runs after the updates and within
// their transaction, so it can read the new amounts, and one commit covers both.
void saveDistribution(db::Connection &cn, const QString &idNum, const std::vector<DistributedItem> &items,
                      const QString &employeeId)
{
    db::Transaction tx(cn);
    for (const DistributedItem &item : items)
        cn.Execute(QStringLiteral("UPDATE Medic_Compensable SET PHICAmount = ?, isDistribute = 1 WHERE IDNum = ? "
                                  "AND Code = ? AND RevenueID = ? AND isCompensable = 0"),
                   QVariantList{item.amount.toVariant(), idNum, item.code, item.revenueId});
    cn.Call(QStringLiteral("Medic_SavePHICSOANew"), {idNum, employeeId});
    tx.commit();
}

// ---- The manual allocation's stores -----------------------------------------------------------

namespace {

using values::Money;
using Key = db::LoadedRows::Key;

// The allocation rows, every column: what a store replaces is checked whole, so a slashing tag
// stored on an item's rows since the grid was filled refuses a store of that item. Matched by their
// values: the database hands out the key, and a Save deletes an item's rows and inserts them again.
const db::RowShape &allocationRows()
{
    using db::Compare;
    static const db::RowShape shape{QStringLiteral("Solvanta.Medic_DumpCompensable"),
                                    {QStringLiteral("DumpID")},
                                    {{QStringLiteral("IDNum"), Compare::Text},
                                     {QStringLiteral("UserID"), Compare::Text},
                                     {QStringLiteral("RevenueID"), Compare::Text},
                                     {QStringLiteral("Code"), Compare::Text},
                                     {QStringLiteral("LocationID"), Compare::Text},
                                     {QStringLiteral("RefNum"), Compare::Text},
                                     {QStringLiteral("Description"), Compare::Text},
                                     {QStringLiteral("Amount"), Compare::Money},
                                     {QStringLiteral("Quantity"), Compare::Number},
                                     {QStringLiteral("isCompensable"), Compare::Number},
                                     {QStringLiteral("QtyAllowed"), Compare::NullIsBilled},
                                     {QStringLiteral("AmountAllowed"), Compare::NullIsBilled},
                                     {QStringLiteral("isHMO"), Compare::Number},
                                     {QStringLiteral("SlashedDate"), Compare::Date},
                                     {QStringLiteral("Position"), Compare::Text},
                                     {QStringLiteral("CaseType"), Compare::Text},
                                     {QStringLiteral("MedType"), Compare::Text},
                                     {QStringLiteral("ItemClass"), Compare::Text}},
                                    true};
    return shape;
}

// The rows of an item a store replaces: Save's, the item's rows of the centre; Enter's, the item's
// rows of its location (any centre's). Each as the statement that takes them and as the recorded
// rows that hold their values.
struct ItemRows
{
    // One ? for each entry of `values`, in the same order. The update puts its new amount ahead of
    // them, so the condition must stay last in the statement.
    QString where;
    QVariantList values;
    std::vector<std::pair<QString, QString>> columns; // the columns the rows hold these values in
};

// The location is not part of the condition, so the item's rows at every location of the centre
// are taken. The columns omit IDNum, because the recorded rows belong to the one admission that
// recordAllocations read.
ItemRows ofCentre(const QString &idNum, const QString &revenueId, const QString &code)
{
    return {QStringLiteral("IDNum = ? AND RevenueID = ? AND Code = ?"),
            {idNum, revenueId, code},
            {{QStringLiteral("RevenueID"), revenueId}, {QStringLiteral("Code"), code}}};
}

// The centre is not part of the condition. A null location is compared as empty text, so an item
// without a location finds its rows.
ItemRows ofLocation(const QString &idNum, const QString &code, const QString &location)
{
    return {QStringLiteral("IDNum = ? AND Code = ? AND COALESCE(LocationID, '') = ?"),
            {idNum, code, location},
            {{QStringLiteral("Code"), code}, {QStringLiteral("LocationID"), location}}};
}

// The recorded rows of the item, as the grid was filled from them.
std::vector<Key> recordedRows(const db::LoadedRows &loaded, const ItemRows &item)
{
    std::vector<Key> out;
    for (const Key &key : loaded.keys(allocationRows())) {
        if (!loaded.loaded(allocationRows(), key))
            continue; // gone since, by a store of this screen
        // All the columns have to agree, with blanks trimmed on both sides: a stored "A1 " still
        // counts as item "A1".
        const bool holds = std::all_of(item.columns.begin(), item.columns.end(), [&](const auto &c) {
            return db::Recordset::toText(loaded.loadedValue(allocationRows(), key, c.first)).trimmed() ==
                   c.second.trimmed();
        });
        if (holds)
            out.push_back(key);
    }
    return out;
}

// Runs the store under the admission's lock: the items' recorded rows checked in every column, then
// `write`, which declines with the reason it sets. What the store leaves of the items is recorded once
// the commit went through, so a second store of the same sitting starts from it.
AllocationStored store(db::Connection &cn, db::LoadedRows &loaded, const QString &idNum,
                       const std::vector<ItemRows> &items,
                       const std::function<bool(const std::vector<std::vector<Key>> &, AllocationStored &)> &write)
{
    // `held` and `items` run in step: held[i] has the recorded keys of items[i], and `write`
    // relies on that to compare row counts.
    std::vector<std::vector<Key>> held;
    std::vector<db::LoadedRows::Part> parts;
    for (const ItemRows &item : items) {
        held.push_back(recordedRows(loaded, item));
        parts.push_back({allocationRows(), held.back(), {}});
    }
    // The answer when `write` returns false without naming a reason. The stores use it for a row
    // count that differs from the recorded one, which means that the item's rows changed
    // meanwhile.
    AllocationStored declined = AllocationStored::Moved;
    db::LoadedRows left;
    // The lock is per admission, so two of these stores for the same admission take turns, and
    // neither changes the sums that the other has checked but not yet written against.
    const db::LoadedRows::Outcome out =
        loaded.save(cn, {.lock = [&] { cn.holdLock(QStringLiteral("manual allocation"), idNum.trimmed()); },
                         .parts = parts,
                         .write =
                             [&] {
                                 if (!write(held, declined))
                                     return false;
                                 for (const ItemRows &item : items)
                                     left.readWhere(cn, allocationRows(), item.where, item.values);
                                 return true;
                             }});
    if (out.saved == db::LoadedRows::Saved::Moved)
        return AllocationStored::Moved;
    if (out.saved == db::LoadedRows::Saved::Declined)
        return declined;
    for (const Key &key : left.keys(allocationRows()))
        loaded.record(allocationRows(), key, *left.loaded(allocationRows(), key));
    return AllocationStored::Written;
}

// An item's allocation as one row of the storing clerk.
void insertAllocation(db::Connection &cn, const QString &idNum, const QString &revenueId, const AllocatedItem &item)
{
    cn.Execute(QStringLiteral("INSERT INTO Medic_DumpCompensable (RevenueID, Amount, IDNum, Code, LocationID, "
                              "Quantity, UserID) VALUES (?, ?, ?, ?, ?, 0, ?)"),
               QVariantList{revenueId, item.amount.toVariant(), idNum, item.code, item.location,
                            app::session().EmployeeCode()});
}

} // namespace

// Records the rows both stores may replace: those of the centre for saveCentreAllocations, and
// those at the given locations under any centre for storeItemAllocation. With two locations the
// condition ends in "(RevenueID = ? OR COALESCE(LocationID, '') IN (?, ?))", with four values in
// all.
void recordAllocations(db::LoadedRows &loaded, db::Connection &cn, const QString &idNum, const QString &revenueId,
                       const QStringList &locations)
{
    QString where = QStringLiteral("IDNum = ? AND (RevenueID = ?");
    QVariantList values{idNum, revenueId};
    if (!locations.isEmpty()) {
        where += QStringLiteral(" OR COALESCE(LocationID, '') IN (") +
                 QStringList(locations.size(), QStringLiteral("?")).join(QStringLiteral(", ")) + QLatin1Char(')');
        for (const QString &l : locations)
            values << l;
    }
    where += QLatin1Char(')');
    // The record must hold one admission only, because recordedRows does not compare IDNum.
    loaded.clear();
    loaded.readWhere(cn, allocationRows(), where, values);
}

// Adds up what the screen loaded, without asking the database: rows of 100 and 50 give 150, no
// rows zero. The admission can stay empty, since recordedRows looks only at the columns.
values::Money recordedAllocation(const db::LoadedRows &loaded, const QString &revenueId, const QString &code)
{
    Money sum;
    for (const Key &key : recordedRows(loaded, ofCentre(QString(), revenueId, code)))
        sum = sum + Money::fromVariant(loaded.loadedValue(allocationRows(), key, QStringLiteral("Amount")));
    return sum;
}

// Stores one item's amount at its location: zero deletes what is there, another amount updates it,
// and with no row there one is inserted under the given centre.
AllocationStored storeItemAllocation(db::Connection &cn, db::LoadedRows &loaded, const QString &idNum,
                                     const QString &revenueId, const AllocatedItem &item, values::Money packageAmount)
{
    const ItemRows rows = ofLocation(idNum, item.code, item.location);
    return store(cn, loaded, idNum, {rows}, [&](const std::vector<std::vector<Key>> &held, AllocationStored &declined) {
        // The item's own rows stay out of the sum, since this store replaces them.
        if (!moneyRules::itemFitsPackage(packageAmount, allocatedToOtherItems(cn, idNum, item.code), item.amount)) {
            declined = AllocationStored::Insufficient;
            return false;
        }
        // every row the statement takes was checked: one that came under the item since is not undone
        const int checked = int(held.front().size());
        if (item.amount == Money{})
            return cn.Execute(QStringLiteral("DELETE FROM Medic_DumpCompensable WHERE ") + rows.where, rows.values) ==
                   checked;
        const int updated =
            cn.Execute(QStringLiteral("UPDATE Medic_DumpCompensable SET Amount = ? WHERE ") + rows.where,
                       QVariantList{item.amount.toVariant()} + rows.values);
        if (updated != checked)
            return false;
        if (updated == 0)
            insertAllocation(cn, idNum, revenueId, item);
        return true;
    });
}

// Replaces each changed item's rows in the centre by a single row. centreTotal comes from the
// caller; only the other centres are read from the database. Unlike in storeItemAllocation, a zero
// amount is stored as a row too.
AllocationStored saveCentreAllocations(db::Connection &cn, db::LoadedRows &loaded, const QString &idNum,
                                       const QString &revenueId, const std::vector<AllocatedItem> &changed,
                                       values::Money packageAmount, values::Money centreTotal)
{
    if (changed.empty()) // nothing to write, nothing to check
        return moneyRules::centreFitsPackage(packageAmount, centreTotal, allocatedToOtherCentres(cn, idNum, revenueId))
                   ? AllocationStored::Written
                   : AllocationStored::Insufficient;
    // rows[i], held[i] and changed[i] belong together. A code must appear only once: for a new
    // item listed twice, the second delete would find the row just inserted, 1 against 0 recorded,
    // and refuse the store.
    std::vector<ItemRows> rows;
    for (const AllocatedItem &item : changed)
        rows.push_back(ofCentre(idNum, revenueId, item.code));
    return store(cn, loaded, idNum, rows, [&](const std::vector<std::vector<Key>> &held, AllocationStored &declined) {
        if (!moneyRules::centreFitsPackage(packageAmount, centreTotal, allocatedToOtherCentres(cn, idNum, revenueId))) {
            declined = AllocationStored::Insufficient;
            return false;
        }
        for (size_t i = 0; i < changed.size(); ++i) {
            // every row the statement takes was checked: one that came under the item since is not undone
            if (cn.Execute(QStringLiteral("DELETE FROM Medic_DumpCompensable WHERE ") + rows[i].where,
                           rows[i].values) != int(held[i].size()))
                return false;
            insertAllocation(cn, idNum, revenueId, changed[i]);
        }
        return true;
    });
}

// ---- The case-rate package file -----------------------------------------------------------------

namespace {

// The package row as Save writes it back: every column it writes.
const db::RowShape &packageRow()
{
    // readPackage gathers the values in this column order and hands them over by position. Columns
    // that only insertPackage fills, such as isACR, are not compared.
    static const db::RowShape shape{QStringLiteral("Solvanta.tbMedPackage"),
                                    {QStringLiteral("PackageID")},
                                    {{QStringLiteral("Package"), db::Compare::Text},
                                     {QStringLiteral("PF"), db::Compare::Money},
                                     {QStringLiteral("Amount"), db::Compare::Money},
                                     {QStringLiteral("Status"), db::Compare::Number},
                                     {QStringLiteral("Type"), db::Compare::Text},
                                     {QStringLiteral("isAllowSlashing"), db::Compare::Number},
                                     {QStringLiteral("isZBenefit"), db::Compare::Number},
                                     {QStringLiteral("isAllowSecondCR"), db::Compare::Number}}};
    return shape;
}

} // namespace

std::optional<db::Recordset> readPackage(db::LoadedRows &loaded, db::Connection &cn, const QString &packageId)
{
    db::Recordset r = cn.Open(QStringLiteral("SELECT * FROM tbMedPackage WHERE PackageID = :id"),
                              {{QStringLiteral(":id"), packageId}});
    loaded.clear();
    if (r.Eof()) {
        // The absence is recorded too, so an update of this ID checks that there is still none and
        // then ends as Gone.
        loaded.recordAbsent(packageRow(), {packageId});
        return std::nullopt;
    }
    QVariantList shown;
    for (const db::Column &c : packageRow().columns)
        shown << r.Fields(c.name);
    loaded.record(packageRow(), {packageId}, shown);
    return r;
}

QString recordedPackageName(const db::LoadedRows &loaded, const QString &packageId)
{
    return loaded.loadedValue(packageRow(), {packageId}, QStringLiteral("Package")).toString().trimmed();
}

// `columns` holds eight values in the order Package, PF, Amount, Status, Type, isAllowSlashing,
// isZBenefit, isAllowSecondCR; with the ID in front they fill the nine placeholders. The remaining
// eight columns get fixed values.
void insertPackage(db::Connection &cn, const QVariantList &columns)
{
    const auto insertOnce = [&] {
        // The next ID is read and taken in one transaction; a workstation that took the same ID first
        // makes the key refuse the insert.
        db::Transaction tx(cn);
        const db::Recordset ids = cn.Open(QStringLiteral("SELECT PackageID FROM tbMedPackage"));
        QStringList all;
        for (int i = 0; i < ids.rowCount(); ++i)
            all << db::Recordset::toText(ids.value(i, 0));
        const QString id = QString::number(caseRateRules::nextPackageId(all));
        cn.Execute(QStringLiteral("INSERT INTO tbMedPackage (PackageID, Package, PF, Amount, Status, Type, "
                                  "isAllowSlashing, isZBenefit, isAllowSecondCR, isACR, HCIPercentage, PFPercentage, "
                                  "canMultiple, MedRoomBoard, MedDrugs, MedOthers, MedOR) "
                                  "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 1, 0, 0, 0, 0, 0, 0, 0)"),
                   QVariantList{id} + columns);
        tx.commit();
    };
    // Each attempt has its own transaction object, which ends with the lambda. Any database error
    // leads to the second attempt, not just a taken ID; a second error goes on to the caller.
    try {
        insertOnce();
    } catch (const db::Error &) {
        insertOnce(); // the ID was taken meanwhile: read the next one again
    }
}

// `columns` takes the same order as for insertPackage, and the ID comes last for the WHERE. An
// update that meets no row makes `write` return false, which comes back as Declined.
PackageUpdate updatePackage(db::Connection &cn, db::LoadedRows &loaded, const QString &packageId,
                            const QVariantList &columns)
{
    const db::LoadedRows::Outcome out = loaded.save(
        cn, {.write = [&] {
            return cn.Execute(QStringLiteral("UPDATE tbMedPackage SET Package = ?, PF = ?, Amount = ?, Status = ?, "
                                             "Type = ?, isAllowSlashing = ?, isZBenefit = ?, isAllowSecondCR = ? "
                                             "WHERE PackageID = ?"),
                              columns + QVariantList{packageId}) > 0;
        }});
    switch (out.saved) {
    case db::LoadedRows::Saved::Written:
        return PackageUpdate::Updated;
    case db::LoadedRows::Saved::Declined: // recorded as absent, and still none
        return PackageUpdate::Gone;
    case db::LoadedRows::Saved::Moved:
        break;
    }
    // The package counts as Gone only if every row that moved has gone; one changed row makes it
    // Moved. all_of is also true for an empty list.
    return std::all_of(out.moved.begin(), out.moved.end(), [](const db::LoadedRows::Moved &m) { return m.gone; })
               ? PackageUpdate::Gone
               : PackageUpdate::Moved;
}

// ---- The charge classification ------------------------------------------------------------------

namespace {

using namespace buildFileRules;

// An item's classification as a list row shows it: its coverage ("M", "NM" or none), its type ("1" to
// "4" or none) and its category ("A" to "D", or "A" to "C" on the older screen, whose list shows no
// D), each compared as the list marks it, so that a click writes only while the item holds what
// its row shows (a stored value the list marks as none is none alike).
const db::RowShape &shownClassification(Variant variant)
{
    // The columns are SQL expressions that turn stored values into the marks of the list, so marks
    // are compared with marks: a type '7' reads as none. `categories` goes into the IN list as
    // text and must stay a fixed, quoted list.
    static const auto shape = [](const char *categories) {
        return db::RowShape{
            QStringLiteral("Build_File.tbcoBuildFileItem"),
            {QStringLiteral("SectionCode"), QStringLiteral("ItemID")},
            {{QStringLiteral("CASE WHEN isCovered = 1 THEN 'M' WHEN isCovered = 0 THEN 'NM' ELSE '' END"),
              db::Compare::Text},
             {QStringLiteral("CASE WHEN SolvantaType IN ('1', '2', '3', '4') THEN SolvantaType ELSE '' END"),
              db::Compare::Text},
             {QStringLiteral("CASE WHEN Category IN (%1) THEN Category ELSE '' END").arg(QLatin1String(categories)),
              db::Compare::Text}}};
    };
    static const db::RowShape newer = shape("'A', 'B', 'C', 'D'");
    // A stored D reads as none here, so on the older screen an item with D agrees with a row that
    // has no category marked, and the click goes through.
    static const db::RowShape older = shape("'A', 'B', 'C'");
    return variant == Variant::Newer ? newer : older;
}

// Turns the X marks of a list row into the three texts of shownClassification, in its column
// order. If both coverage cells are marked, M wins; among types and categories the last marked one
// does.
QVariantList shownValues(Variant variant, const QStringList &marks)
{
    const auto marked = [&](int column) { return marks.value(column) == QLatin1String("X"); };
    const QString coverage = marked(M) ? QStringLiteral("M") : marked(NM) ? QStringLiteral("NM") : QString();
    QString type, category;
    // Counts from the first type column: RB gives "1" and RB + 2 gives "3". The columns must
    // therefore stay next to each other.
    for (int c = RB; c <= OR; ++c)
        if (marked(c))
            type = QString::number(c - RB + 1);
    for (int c = A; c <= (variant == Variant::Newer ? D : C); ++c)
        if (marked(c))
            category = QString(QLatin1Char(char('A' + (c - A))));
    return {coverage, type, category};
}

// The older screen's compensable flag of an Others item as its NC cell shows it ("N" when none).
const db::RowShape &shownCompensable()
{
    static const db::RowShape shape{QStringLiteral("Build_File.tbcoOtherRevenue"),
                                    {QStringLiteral("OtherRevenueID")},
                                    {{QStringLiteral("COALESCE(NM_Compensable, 'N')"), db::Compare::Text}}};
    return shape;
}

} // namespace

// Writes a click only while the item still holds what its row showed; false means it was not
// written. The section is read for the key whatever writeTo says, so it must not be null.
bool saveClassification(db::Connection &cn, const ClassificationClick &click)
{
    const ClickResult &out = click.out;
    db::LoadedRows shown;
    shown.record(shownClassification(click.variant), {click.section->sectionCode(), click.code},
                 shownValues(click.variant, click.marks));
    if (out.compensable)
        shown.record(shownCompensable(), {click.code}, {click.marks.value(NC)});
    return shown
        .save(cn, {.write =
                       [&] {
                           if (out.writeTo == WriteTo::SectionObject)
                               click.section->SetCategory(click.code, out.k);
                           else
                               cn.Call(click.nonSolvantaProcedure, {click.code, out.k});
                           if (out.compensable)
                               cn.Execute(QStringLiteral("UPDATE Build_File.tbcoOtherRevenue SET NM_Compensable = "
                                                         ":flag WHERE OtherRevenueID = :code"),
                                          {{QStringLiteral(":flag"), *out.compensable},
                                           {QStringLiteral(":code"), click.code}});
                           if (out.logText)
                               cn.Call(QStringLiteral("Medic_InsertBuildFileLog"),
                                       {click.code, click.logSection, click.employeeId, *out.logText});
                           return true;
                       }})
        .written();
}

} // namespace referenceQueries
