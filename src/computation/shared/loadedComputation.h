#pragma once

#include "platform/db/loadedRows.h"

#include <QString>

#include <functional>

// What a computation screen loaded of the rows its save writes back, so that the save writes them only
// while they still hold it. Every computation screen keeps one record, emptied at each opening and taken
// once at its end, after the opening's own writes and questions (computationQueries::recordLoaded); the
// shared save steps write through computationQueries::saveLoaded, which checks it.
namespace computation {

// How a computation save ended.
enum class SaveOutcome {
    Saved,
    Refused, // the user's validation, an endorsed account, an amount that is no number or an unpaid bill
    Stale,   // a recorded row was changed on another workstation after the screen opened: nothing written
};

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
