#pragma once

#include "platform/db/loadedRows.h"

#include <QString>

#include <functional>

namespace db {
class Connection;
} // namespace db

// What a computation screen loaded of the rows its save writes back, so that the save writes them only
// while they still hold it. Every computation screen keeps one record, emptied at each opening and taken
// once at its end, after the opening's own writes and questions; the shared save steps check it inside
// their transaction before any write and read it again after their writes.
namespace computation {

// How a computation save ended.
enum class SaveOutcome {
    Saved,
    Refused, // the user's validation, an endorsed account, an amount that is no number or an unpaid bill
    Stale,   // a recorded row was changed on another workstation after the screen opened: nothing written
};

// Records, by the claim's number (one statement per table), the rows its computation save writes back:
// the claim's computation row on every column the save writes but its stamps (who computed it and when),
// the claim record's membership and case types, its credit memo and late-submission mark, its doctors'
// fee rows on the doctor, role and both fees, and its doctors' actual fee rows. Not the work rows of
// slashing and the statement rebuilt from them: every opening writes those afresh.
void recordLoaded(db::LoadedRows &rows, db::Connection &cn, const QString &claim);

// Inside the save's transaction, its first step: whether a recorded row changed, went or came since the
// screen opened.
bool movedSinceOpening(db::Connection &cn, const db::LoadedRows &rows);

// What the clerk is told of a save refused as stale.
void showStaleRefusal(const QString &claim);

// A computation screen's record of what its opening loaded, and whether its last save was refused as stale.
class LoadedComputation
{
public:
    // Runs `showing` (the screen's showing, which runs Form_Load on an opening); an opening empties the
    // record first and takes it by `claim` once the opening is done.
    void show(bool opening, const QString &claim, const std::function<void()> &showing);
    db::LoadedRows &rows() { return m_rows; }
    // The last save was refused as stale (the screen closes): the print or distribution that started it
    // goes no further.
    bool refusedAsStale() const { return m_refusedAsStale; }
    void refuseAsStale() { m_refusedAsStale = true; }

private:
    db::LoadedRows m_rows;
    bool m_refusedAsStale = false;
};

} // namespace computation
