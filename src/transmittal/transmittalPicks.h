#pragma once

#include <QString>

#include <functional>

// What the list of claims ready for transmittal asks of the batch it picks for. The batch screen
// fills it; the list knows the batch only through it.
struct TransmittalPicks
{
    std::function<bool(const QString &idNum)> listed; // the batch's grid already has the claim
    std::function<bool(const QString &idNum)> add;    // admits a pick by the batch's checks; true when added
    std::function<void(const QString &idNum)> drop;   // takes an unpicked claim's row out again
    std::function<void(const QString &idNum)> hold;   // keeps a pick when the list closes
};
