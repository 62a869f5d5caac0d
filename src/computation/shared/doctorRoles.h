#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// The role menu of the doctors' grid as one table: each generation's computation screen builds its
// "Doctors" pop-up from these rows and may add rows of its own.
namespace doctorRoles {

enum class RoleFee { None, Physician, Surgeon, Anaesthetist };

struct RoleEntry
{
    QString menuName;            // mnuSurgeon2
    QString caption;             // "Surgeon 2"
    QString code;                // written into the role column; "" removes the role
    QStringList predecessors;    // codes other rows must hold first
    QString refusal;             // the message when refused; "" refuses silently
    QString notOwnCode;          // refused when the row itself holds this code ("" no test)
    RoleFee fee = RoleFee::None; // the fixed fee some hospitals give with the role
};

// The twenty entries in menu order.
const std::vector<RoleEntry> &roleMenu();

struct RoleDecision
{
    bool accepted = false;
    QString refusal; // shown when not accepted and not empty
};

// Whether row `row` may take the entry's role, given the role codes of every row of the grid.
RoleDecision decideRole(const RoleEntry &entry, int row, const QStringList &rowRoles);

} // namespace doctorRoles
