#pragma once

#include "platform/ui/flexgrid.h"

#include <QString>

// The confinement's doctor lists (the doctors' order and their shares of an insurer payment) show one
// line per stored fee row of a doctor and keep the row's key (tbMedDoctors.DoctorsID) in a seventh
// column without a heading, so that each line of a doctor listed twice writes its own row.
namespace doctorRowKey {

constexpr int KeyCol = 6;

// The key of the row a line shows; empty for a doctor without one (an actual fee only).
inline QString of(const ui::FlexGrid &grid, int row)
{
    return grid.TextMatrix(row, KeyCol).trimmed();
}

} // namespace doctorRowKey
