#pragma once

#include "platform/values/money.h"

#include <QString>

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

} // namespace slashing::work
