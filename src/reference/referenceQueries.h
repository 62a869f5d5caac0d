#pragma once

#include "platform/db/recordset.h"
#include "platform/values/money.h"

#include <QString>

namespace db {
class Connection;
}

// The statements of benefit reference data that the screens send themselves; the rest are procedures.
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

} // namespace referenceQueries
