/*
 * Holds the doctors' role menu as data and decides whether a grid row may take one of its roles.
 * The table says which codes other rows must already hold and what to tell the user on refusal;
 * decideRole applies those conditions to the role texts it is given, without touching the grid.
 */
#include "computation/shared/doctorRoles.h"

namespace doctorRoles {

namespace {

RoleEntry entry(const char *menu, const char *caption, const char *code, QStringList before, const char *refusal,
                const char *notOwn = "", RoleFee fee = RoleFee::None)
{
    return {QString::fromLatin1(menu),
            QString::fromLatin1(caption),
            QString::fromLatin1(code),
            std::move(before),
            QString::fromLatin1(refusal),
            QString::fromLatin1(notOwn),
            fee};
}

} // namespace

const std::vector<RoleEntry> &roleMenu()
{
    // Built at the first call and then shared by reference. Menus report a choice by its position
    // here, so inserting an entry shifts the index of those after it.
    static const std::vector<RoleEntry> menu{
        entry("mnuBlank", "", "", {}, ""),
        entry("mnuPhysician", "Physician", "P", {}, "This item is already tagged!", "", RoleFee::Physician),
        entry("mnuSurgeon", "Surgeon", "S", {}, "This item is already tagged!", "", RoleFee::Surgeon),
        entry("mnuCardio", "Cardiologist", "C", {}, "This item is already tagged!"),
        entry("mnuAnes", "Anesthesiologist", "A", {}, "This item is already tag!", "", RoleFee::Anaesthetist),
        entry("mnuPhysician2", "Physician 2", "P2", {"P"}, "Physician is still available!", "P"),
        entry("mnuSurgeon2", "Surgeon 2", "S2", {"S"}, "Surgeon is still available!", "S"),
        entry("mnuCardio2", "Cardiologist 2", "C2", {"C"}, "Cardiologist is still available!", "C"),
        entry("mnuAnes2", "Anesthesiologist 2", "A2", {"A"}, "Anesthesiologist is still available!"),
        entry("mnuPhysician3", "Physician 3", "P3", {"P", "P2"}, "Physician/Physician2 is  still available!"),
        entry("mnuSurgeon3", "Surgeon 3", "S3", {"S", "S2"}, "Surgeon/Surgeon2 is still Available!"),
        entry("mnuCardio3", "Cardiologist 3", "C3", {"C", "C2"}, "Cardiologist/Cardiologist2 is  still available!"),
        entry("mnuAnes3", "Anesthesiologist 3", "A3", {"A", "A2"},
              "Anesthesiologist/Anesthesiologist2 is still available!"),
        entry("mnuPhysician4", "Physician 4", "P4", {"P", "P2", "P3"}, ""),
        entry("mnuSurgeon4", "Surgeon 4", "S4", {"S", "S2", "S3"}, ""),
        entry("mnuCardio4", "Cardiologist 4", "C4", {"C", "C2", "C3"}, ""),
        entry("mnuAnes4", "Anesthesiologist 4", "A4", {"A", "A2", "A3"}, ""),
        entry("mnuPhysician5", "Physician 5", "P5", {"P", "P2", "P3", "P4"}, ""),
        entry("mnuSurgeon5", "Surgeon 5", "S5", {"S", "S2", "S3", "S4"}, ""),
        entry("mnuAnes5", "Anesthesiologist 5", "A5", {"A", "A2", "A3", "A4"}, ""),
    };
    return menu;
}

RoleDecision decideRole(const RoleEntry &e, int row, const QStringList &rowRoles)
{
    // The blank entry removes a role, so it is accepted whatever the other rows hold.
    if (e.code.isEmpty())
        return {true, {}};
    // The row itself is left out, so choosing the role it already has is accepted, while the same
    // code on another row refuses it.
    const auto heldElsewhere = [&](const QString &code) {
        for (int i = 0; i < rowRoles.size(); ++i)
            if (i != row && rowRoles.at(i).trimmed() == code)
                return true;
        return false;
    };
    // A row outside the list counts as holding no role.
    const QString own = row >= 0 && row < rowRoles.size() ? rowRoles.at(row).trimmed() : QString();
    bool ok = !heldElsewhere(e.code);
    // A row holding "S" may not move to "S2", even when another row also holds "S".
    if (!e.notOwnCode.isEmpty() && own == e.notOwnCode)
        ok = false;
    // Every predecessor must be on some other row: "S3" is accepted when two other rows hold "S"
    // and "S2", but refused when "S2" is held only by the row being changed.
    for (const QString &p : e.predecessors)
        ok = ok && heldElsewhere(p);
    return ok ? RoleDecision{true, {}} : RoleDecision{false, e.refusal};
}

} // namespace doctorRoles
