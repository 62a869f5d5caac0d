/*
 * Lays out the doctors' grid and carries a role from the pop-up menu into it. The menu hands back
 * a table index; placeRole takes the entry itself, has doctorRoles::decideRole judge it against
 * the role column and writes the code only when accepted.
 */
#include "computation/shared/doctorGrid.h"

#include "platform/ui/form.h"
#include "platform/ui/gridentry.h"
#include "platform/ui/msgbox.h"

#include <QAction>
#include <QMenu>
#include <QStringList>

namespace computation {

void layDoctorColumns(ui::GridEntry &g, int actualWidth, bool actualEditable)
{
    g.setColMaxLength(0, 15);
    g.setColMaxLength(2, 8);
    g.setColMaxLength(3, 8);
    g.setColWidth(2, actualWidth);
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

void buildRoleMenu(QMenu &menu, const std::vector<doctorRoles::RoleEntry> &table, std::function<void(int)> chosen,
                   int checkedEntries)
{
    menu.clear();
    for (int i = 0; i < int(table.size()); ++i) {
        QAction *a = menu.addAction(table[size_t(i)].caption);
        a->setObjectName(table[size_t(i)].menuName);
        // Entry 0 cannot be ticked, and a checkedEntries of 0 leaves the whole menu without check
        // marks.
        a->setCheckable(i >= 1 && i <= checkedEntries);
        // The lambda copies `chosen` and `i`, so the menu can outlive the caller's variables.
        QObject::connect(a, &QAction::triggered, &menu, [chosen, i] { ui::guard([&] { chosen(i); }); });
    }
}

bool placeRole(ui::GridEntry &g, const doctorRoles::RoleEntry &entry)
{
    const int row = g.Row();
    QStringList roles;
    // Grid row 0 is skipped, so grid row 3 becomes roles[2]; this is why decideRole gets row - 1.
    for (int r = 1; r < g.Rows(); ++r)
        roles << g.cellText(r, 4);
    const doctorRoles::RoleDecision d = doctorRoles::decideRole(entry, row - 1, roles);
    if (!d.accepted) {
        if (!d.refusal.isEmpty())
            ui::msgBox(d.refusal, ui::OKOnly);
        return false;
    }
    g.setCellText(row, 4, entry.code);
    return true;
}

moneyRules::FeeRole feeRole(doctorRoles::RoleFee fee)
{
    // Whatever is neither Physician nor Surgeon comes out as Anaesthetist, None included, so test
    // that the entry gives a fee before calling.
    return fee == doctorRoles::RoleFee::Physician ? moneyRules::FeeRole::Physician
           : fee == doctorRoles::RoleFee::Surgeon ? moneyRules::FeeRole::Surgeon
                                                  : moneyRules::FeeRole::Anaesthetist;
}

} // namespace computation
