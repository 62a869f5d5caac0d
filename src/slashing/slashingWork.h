#pragma once

#include "platform/db/loadedRows.h"
#include "platform/values/money.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace db {
class Connection;
}

// The database side of slashing, shared by the three slashing screens.
namespace slashing::work {

// Recomputes the confinement after a slashing change: its compensable items and its charge lines
// with the insurer's amounts (one transaction), then the session user's charge work table, so that
// the computation screen rereads the category totals after slashing. `user` chooses the work rows of
// one user (the oldest slashing screen); empty takes each bill line once, whoever holds it.
void computeCompensable(db::Connection &cn, const QString &idNum, const QString &user = {});

// Refreshes the user's charge work table of the confinement (bill less what is slashed).
void refreshChargeFill(db::Connection &cn, const QString &idNum, const QString &user);

// Sets an item's slashed flag and allowances on its work rows of every user, or of `user` when
// given: slashed gives flag 1 and nothing allowed, compensable flag 0 and the quantity and amount.
// Both statements in one transaction.
void tag(db::Connection &cn, const QString &idNum, const QString &code, const QString &revenue, const QString &refNum,
         bool slashed, double quantity, values::Money amount, const QString &user = {});
// Sets only the slashed flag of an item's work rows of one user.
void tagFlag(db::Connection &cn, const QString &idNum, const QString &code, const QString &revenue,
             const QString &refNum, bool slashed, const QString &user);

// The insurer amount after slashing of a benefit position, over the confinement's charge lines.
values::Money positionAmount(db::Connection &cn, const QString &idNum, const QString &position);

bool hasDumpCharges(db::Connection &cn, const QString &idNum, const QString &user);
bool hasWorkRows(db::Connection &cn, const QString &idNum, const QString &user);
// The employee code of whoever stored the confinement's computation; empty when none is stored.
QString computationOwner(db::Connection &cn, const QString &idNum, bool *stored = nullptr);

// The work rows that a save of one grid line writes: those its condition takes (the save's own
// WHERE, with bound values), known by their DumpID.
struct LineRows
{
    QString where;
    QVariantList values;
    QString item; // the line as the clerk is told of it: "URINALYSIS (SX-UA)"
    std::vector<db::LoadedRows::Key> keys;
};

// The work rows as a save compares them, by DumpID: the slashed flag when `flag`, the allowed
// quantity and amount (Null, the billed value, equal only to Null), the HMO flag when `hmo`.
db::RowShape workRowShape(bool flag, bool hmo);

// Reads the rows the line's condition takes as they stand, records them in `loaded` and keeps their
// keys in the line.
void recordLine(db::Connection &cn, db::LoadedRows &loaded, const db::RowShape &shape, LineRows &line);

// Inside the save's transaction, before it writes: the items of the lines whose rows no longer hold
// what was loaded (a row changed or gone, read again locked in key order; or a row the line's
// condition takes now that was not there at load), each item once.
QStringList movedItems(db::Connection &cn, const db::LoadedRows &loaded, const db::RowShape &shape,
                       const std::vector<const LineRows *> &lines);

// The keys of the lines' rows (a row two lines share, under each).
std::vector<db::LoadedRows::Key> keysOf(const std::vector<const LineRows *> &lines);

// An item as the clerk is told of it: "URINALYSIS (SX-UA)".
QString itemText(const QString &description, const QString &code);

// What the clerk is told when a save found items changed: "The slashing of URINALYSIS (SX-UA) was
// changed on another workstation after you opened it. Nothing was saved."
QString changedItemsText(const QString &what, const QStringList &items);

} // namespace slashing::work
