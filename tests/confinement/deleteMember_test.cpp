/*
 * Tests the window that deletes a PhilHealth member or an employer, where setDeleteType, called
 * before opening, chooses between the two. Typing in the search box fills the list, a row is
 * chosen, and Delete asks for confirmation before it touches the table. The member tests check the
 * stored rows as well as the list, also when the member changes between listing and deleting. The
 * employer test covers a search that finds nothing.
 */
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
    // The heading and two matches, SANTOS and SALAZAR; TAN does not match "sa".
    ASSERT_EQ(list->Rows(), 3);
    EXPECT_EQ(list->TextMatrix(0, 1), QStringLiteral("Name of Member"));
    list->setRow(2);
    // Holds for the next question only. The second click below has no answer prepared, and its
    // delete goes through.
    messages.answer(ui::Answer::No);
    support::click(support::child<QPushButton>(form, QStringLiteral("cmdDelete")));
    EXPECT_EQ(messages.last().text, QStringLiteral("Are you sure you want to delete this PhilHealth member?"));
    EXPECT_EQ(messages.last().title, QStringLiteral("WARNING"));
    EXPECT_EQ(db.count(QStringLiteral("Solvanta.tbMedMember")), 3);
    list->setRow(2);
    // Read before the delete, because the list is filled again afterwards. The test therefore
    // holds whichever of the two members stands in row 2.
    const QString chosen = list->TextMatrix(2, 0);
    support::click(support::child<QPushButton>(form, QStringLiteral("cmdDelete")));
    EXPECT_EQ(db.count(QStringLiteral("Solvanta.tbMedMember"), QStringLiteral("MemberNumber = ?"), {chosen}), 0);
    EXPECT_EQ(list->Rows(), 2); // listed again without the deleted member
}

// The list shows each member's number and name; the delete takes the chosen member only while it still
// shows them. SANTOS, ANA (01-1) is listed for "sa", then changed on another workstation before Delete:
// a new street, which the list does not show, lets the delete go; a corrected first name refuses it,
// tells the clerk, and lists the member again as stored.
TEST_F(Screen, member_deletion_is_refused_only_by_a_change_of_what_the_row_shows)
{
    const struct
    {
        const char *name;
        const char *meanwhile; // the other workstation's statement
        bool refused;
        const char *listed; // the chosen member's row afterwards, "" when gone
    } cases[] = {
        {"a new street", "UPDATE Solvanta.tbMedMember SET Street = '21 DEL PILAR ST.' WHERE MemberNumber = '01-1'",
         false, ""},
        {"a corrected first name", "UPDATE Solvanta.tbMedMember SET FirstName = 'ANNA' WHERE MemberNumber = '01-1'",
         true, "01-1|SANTOS, ANNA"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from the same two members: the first case deletes 01-1, which the
        // second needs again.
        exec(QStringLiteral("DELETE FROM Solvanta.tbMedMember"));
        exec(QStringLiteral("INSERT INTO Solvanta.tbMedMember (MemberNumber, LastName, FirstName) VALUES "
                            "('01-1', 'SANTOS', 'ANA'), ('01-2', 'SALAZAR', 'BEN')"));
        messages.clear();
        frmDeleteMember form;
        form.setDeleteType(true);
        support::open(form);
        support::type(support::child<QLineEdit>(form, QStringLiteral("txtSearch")), QStringLiteral("sa"));
        auto *list = support::child<ui::FlexGrid>(form, QStringLiteral("flexMSHList"));
        // The member is looked up by number, from row 1 to pass over the heading, so the order of
        // the list does not matter. If it is not found, row stays -1 and the check below stops the
        // test.
        int row = -1;
        for (int r = 1; r < list->Rows(); ++r)
            if (list->TextMatrix(r, 0) == QLatin1String("01-1"))
                row = r;
        ASSERT_GT(row, 0);
        // The moment matters: the list has already been read and Delete is not yet pressed, so the
        // row shows the old values.
        exec(QString::fromLatin1(c.meanwhile));
        list->setRow(row);
        support::click(support::child<QPushButton>(form, QStringLiteral("cmdDelete")));
        // The question comes in both cases, so the change is noticed only after the clerk has
        // confirmed; a refusal adds a second message.
        QStringList told{QStringLiteral("Are you sure you want to delete this PhilHealth member?")};
        if (c.refused)
            told << QStringLiteral("The PhilHealth member 01-1 was changed or deleted on another workstation after "
                                   "you opened it. Nothing was deleted.");
        EXPECT_EQ(messages.texts(), told);
        EXPECT_EQ(db.count(QStringLiteral("Solvanta.tbMedMember"), QStringLiteral("MemberNumber = '01-1'")),
                  c.refused ? 1 : 0);
        // Stays empty when the member is gone from the list. The bar in the prefix ends the
        // number, so 01-1 would not also match a number such as 01-10.
        QString listed;
        for (const QString &r : confinementTest::gridRows(list))
            if (r.startsWith(QLatin1String("01-1|")))
                listed = r;
        EXPECT_EQ(listed, QString::fromLatin1(c.listed));
        form.close();
    }
}

// No employer matches "zz", so there is no row to choose and Delete stays disabled; the test never
// presses it.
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
