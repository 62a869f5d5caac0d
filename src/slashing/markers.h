#pragma once

#include <QPixmap>

// The marker pictures of the slashing grids: a check for a compensable item, a cross for a slashed one.
namespace slashing {

const QPixmap &imgCheck();
const QPixmap &imgCross();

} // namespace slashing
