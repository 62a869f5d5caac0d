/*
 * Lays out the doctors' grid's five columns, deriving the code, name and fee widths from one
 * number and leaving the role column fixed.
 */
#include "computation/shared/doctorColumns.h"

#include "platform/ui/gridentry.h"

namespace computation {

void layDoctorColumns(ui::GridEntry &g, int actualWidth, bool actualEditable)
{
    g.setColMaxLength(0, 15);
    g.setColMaxLength(2, 8);
    g.setColMaxLength(3, 8);
    g.setColWidth(2, actualWidth);
    // An actualWidth of 1200 gives the code 850 and the name 2400.
    g.setColWidth(0, actualWidth - 350);
    g.setColWidth(1, 2 * actualWidth);
    g.setColWidth(3, actualWidth);
    g.setColWidth(4, 500);
    g.setColEntryKind(0, 1);
    g.setColEntryKind(2, 2);
    g.setColEntryKind(3, 2);
    g.setColLocked(1, true);
    g.setColLocked(2, !actualEditable);
    g.setColLocked(4, true);
    g.setLookupColumn(0);
}

} // namespace computation
