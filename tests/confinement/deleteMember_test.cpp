#include "fixture.h"

#include "confinement/frmDeleteMember.h"
#include "platform/ui/flexgrid.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

using confinementTest::Screen;

TEST_F(Screen, member_deletion_lists_as_typed_confirms_and_deletes_the_chosen_member)
{
    exec(QStringLiteral("INSERT INTO Solvanta.tbMedMember (MemberNumber, LastName, FirstName) VALUES "
                        "('01-1', 'SANTOS', 'ANA'), ('01-2', 'SALAZAR', 'BEN'), ('02-1', 'TAN', 'CHONA')"));
    frmDeleteMember form;
    form.setDeleteType(true);
    support::open(form);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Delete Member"));
    support::type(support::child<QLineEdit>(form, QStringLiteral("txtSearch")), QStringLiteral("sa"));
    auto *list = support::child<ui::FlexGrid>(form, QStringLiteral("flexMSHList"));
    ASSERT_EQ(list->Rows(), 3);
    EXPECT_EQ(list->TextMatrix(0, 1), QStringLiteral("Name of Member"));
    list->setRow(2);
    messages.answer(ui::Answer::No);
    support::click(support::child<QPushButton>(form, QStringLiteral("cmdDelete")));
    EXPECT_EQ(messages.last().text, QStringLiteral("Are you sure you want to delete this PhilHealth member?"));
    EXPECT_EQ(messages.last().title, QStringLiteral("WARNING"));
    EXPECT_EQ(db.count(QStringLiteral("Solvanta.tbMedMember")), 3);
    list->setRow(2);
    const QString chosen = list->TextMatrix(2, 0);
    support::click(support::child<QPushButton>(form, QStringLiteral("cmdDelete")));
    EXPECT_EQ(db.count(QStringLiteral("Solvanta.tbMedMember"), QStringLiteral("MemberNumber = ?"), {chosen}), 0);
    EXPECT_EQ(list->Rows(), 2); // listed again without the deleted member
}

TEST_F(Screen, employer_deletion_without_a_choice_asks_for_one)
{
    frmDeleteMember form;
    form.setDeleteType(false);
    support::open(form);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Delete Employer"));
    support::type(support::child<QLineEdit>(form, QStringLiteral("txtSearch")), QStringLiteral("zz"));
    EXPECT_FALSE(support::child<QPushButton>(form, QStringLiteral("cmdDelete"))->isEnabled());
}

} // namespace
