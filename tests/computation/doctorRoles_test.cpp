/*
 * Checks which role codes may be given to a grid row, given the codes all rows hold now. Each case
 * looks up a menu entry by name, passes it to decideRole and compares both the answer and the
 * exact refusal text.
 */
#include "computation/shared/doctorRoles.h"

#include <gtest/gtest.h>

namespace doctor_roles_test {

using namespace doctorRoles;

// An unknown name fails the test but still returns the first entry, so the caller has a valid
// reference; the menu must therefore not be empty and must outlive the call.
const RoleEntry &entry(const char *menuName)
{
    for (const RoleEntry &e : roleMenu())
        if (e.menuName == QLatin1String(menuName))
            return e;
    ADD_FAILURE() << "no entry " << menuName;
    return roleMenu().front();
}

struct RoleCase
{
    const char *name;
    const char *menu;
    int row;
    QStringList roles;
    bool accepted;
    const char *refusal;
};

class Roles : public testing::TestWithParam<RoleCase>
{
};

// Both fields are needed, since a refusal may come with an empty text, as for the fourth
// cardiologist.
TEST_P(Roles, are_given_in_order_and_never_twice)
{
    const RoleCase &c = GetParam();
    const RoleDecision d = decideRole(entry(c.menu), c.row, c.roles);
    EXPECT_EQ(d.accepted, c.accepted);
    EXPECT_EQ(d.refusal, QString::fromLatin1(c.refusal));
}

// With the first code on both rows and row 0 chosen, the second surgeon is refused because row 0
// itself holds "S", while the second anaesthetist is accepted with "A" there. The texts are
// compared letter by letter, including "tag!" against "tagged!" and the double space in the
// physician text.
INSTANTIATE_TEST_SUITE_P(
    Rules, Roles,
    testing::Values(
        RoleCase{"first_surgeon", "mnuSurgeon", 0, {"", "A"}, true, ""},
        RoleCase{"surgeon_held_elsewhere", "mnuSurgeon", 0, {"", "S"}, false, "This item is already tagged!"},
        RoleCase{"anaesthetist_wording", "mnuAnes", 1, {"A", ""}, false, "This item is already tag!"},
        RoleCase{"second_surgeon_after_the_first", "mnuSurgeon2", 1, {"S", ""}, true, ""},
        RoleCase{
            "second_surgeon_while_first_is_free", "mnuSurgeon2", 1, {"", ""}, false, "Surgeon is still available!"},
        RoleCase{"second_surgeon_on_the_first_surgeons_row",
                 "mnuSurgeon2",
                 0,
                 {"S", "S"},
                 false,
                 "Surgeon is still available!"},
        // the second anaesthetist does not test the row's own code
        RoleCase{"second_anaesthetist_own_code_untested", "mnuAnes2", 0, {"A", "A"}, true, ""},
        RoleCase{"third_physician_two_blanks",
                 "mnuPhysician3",
                 2,
                 {"P", "", ""},
                 false,
                 "Physician/Physician2 is  still available!"},
        RoleCase{"fourth_refused_silently", "mnuCardio4", 3, {"C", "C2", "", ""}, false, ""},
        RoleCase{"blank_always", "mnuBlank", 0, {"S"}, true, ""}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace doctor_roles_test
