#pragma once

#include "platform/db/recordset.h"
#include "platform/values/money.h"
#include "reference/buildFileRules.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class BuildFileSection;
namespace db {
class Connection;
class LoadedRows;
} // namespace db

// The statements of benefit reference data that the screens send themselves, and the checked saves
// of the screens that write back what they loaded; the rest are procedures.
namespace referenceQueries {

// The admitting membership types whose description begins with the text (every type for empty text),
// ordered by Sequence, then code; columns CODE and DESCRIPTION, Null read as "". The match ignores case
// on both databases; "%" and "_" in the text keep their meaning.
db::Recordset solvantaTypes(db::Connection &cn, const QString &search);

// The revenue centres the manual allocation offers (RevenueID, ItemName): without a package ("1")
// those of the admission's stored allocations, revenue "RA" left out; with one, those of the
// admission's classified charges, without examination items marked type 4, without the revenue
// groups "D", "S", "L", "F" (or none) and without the revenue codes "AA", "BB", "TB", "RA".
db::Recordset allocationRevenueCentres(db::Connection &cn, const QString &idNum, const QString &packageId);

// Sums over the admission's allocation rows, whoever stored them.
values::Money allocatedTotal(db::Connection &cn, const QString &idNum);
values::Money allocatedToOtherItems(db::Connection &cn, const QString &idNum, const QString &code);
values::Money allocatedToOtherCentres(db::Connection &cn, const QString &idNum, const QString &revenueId);
values::Money storedAllocation(db::Connection &cn, const QString &idNum, const QString &revenueId, const QString &code);

// The saved computation's package of the admission: its PackageID ("1" when empty) and name.
struct SavedPackage
{
    bool exists = false;
    QString packageId;
    QString package;
};
SavedPackage savedPackage(db::Connection &cn, const QString &idNum);

// The insurer amount's distribution over the claim's items: each item's amount (Medic_Compensable,
// its rows not slashed) and the statement of account it makes, stored together or not at all.
struct DistributedItem
{
    QString code;
    QString revenueId;
    values::Money amount;
};
void saveDistribution(db::Connection &cn, const QString &idNum, const std::vector<DistributedItem> &items,
                      const QString &employeeId);

// ---- The manual allocation's stores -------------------------------------------------------------
//
// An item's allocation is the admission's rows of Medic_DumpCompensable under its code, every user's:
// Save replaces the item's rows of the centre, Enter and Exit the item's rows of its location. A
// store writes only the items whose amount the clerk changed, and each only while the rows it
// replaces hold, in every column (a slashing tag included), what the grid was filled from; an item
// the clerk left as loaded is neither written nor checked.

// Records the rows the centre's stores may replace, in place of what was recorded: the centre's rows
// and those of the listed items' locations.
void recordAllocations(db::LoadedRows &loaded, db::Connection &cn, const QString &idNum, const QString &revenueId,
                       const QStringList &locations);
// The item's allocation of the centre as the grid was filled: its recorded rows' amounts summed.
values::Money recordedAllocation(const db::LoadedRows &loaded, const QString &revenueId, const QString &code);

struct AllocatedItem
{
    QString code;
    QString location;
    values::Money amount;
};
enum class AllocationStored {
    Written,
    Moved,        // a row the store replaces changed, or one came under the item: nothing written
    Insufficient, // the package amount does not cover it: nothing written
};
// Enter's store of one item's amount over its rows of its location (0 takes them away), under the
// admission's lock, while the package covers the other items' stored allocations and it.
AllocationStored storeItemAllocation(db::Connection &cn, db::LoadedRows &loaded, const QString &idNum,
                                     const QString &revenueId, const AllocatedItem &item, values::Money packageAmount);
// Save's store of the changed items of the centre, each as one row of the saving clerk in place of
// the item's rows of the centre, while the package covers the centre's total and the other centres'
// stored allocations; all or nothing.
AllocationStored saveCentreAllocations(db::Connection &cn, db::LoadedRows &loaded, const QString &idNum,
                                       const QString &revenueId, const std::vector<AllocatedItem> &changed,
                                       values::Money packageAmount, values::Money centreTotal);

// ---- The case-rate package file ---------------------------------------------------------------

// Reads the package and records the columns Save writes, in place of what was recorded; nothing when
// there is none (then recorded as absent).
std::optional<db::Recordset> readPackage(db::LoadedRows &loaded, db::Connection &cn, const QString &packageId);
// The package's name as recorded, empty when it was not there.
QString recordedPackageName(const db::LoadedRows &loaded, const QString &packageId);
// `columns` are the values Save writes: Package, PF, Amount, Status, Type and the flags
// isAllowSlashing, isZBenefit and isAllowSecondCR, in this order.
// Adds a package under the next free ID (drawn again once when another workstation took it first).
void insertPackage(db::Connection &cn, const QVariantList &columns);
enum class PackageUpdate { Updated, Gone, Moved };
// Writes the package only while it holds what was recorded; Gone when it was deleted meanwhile.
PackageUpdate updatePackage(db::Connection &cn, db::LoadedRows &loaded, const QString &packageId,
                            const QVariantList &columns);

// ---- The charge classification ------------------------------------------------------------------

// A click's classification of an item as the list row showed it before the click, and what the click
// writes.
struct ClassificationClick
{
    buildFileRules::Variant variant = buildFileRules::Variant::Newer;
    const BuildFileSection *section = nullptr;
    QString code;
    QStringList marks;               // the row's cells as shown before the click
    buildFileRules::ClickResult out; // what the click makes of them
    QString nonSolvantaProcedure;    // the tab's procedure for an item not covered
    QString logSection;              // the change log's section, where the click logs
    QString employeeId;              // who the change log names
};
// Writes the click's classification, the compensable flag and the change log in one transaction,
// only while the item holds what its row showed (as the list marks it, with the NC flag where the
// click writes it); false when it moved and nothing was written.
bool saveClassification(db::Connection &cn, const ClassificationClick &click);

} // namespace referenceQueries
