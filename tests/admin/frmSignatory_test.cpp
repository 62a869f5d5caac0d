/*
 * Checks the list of signatories and its entry dialog, from the buttons down to the table and to
 * the signatory that ClaimInfo holds for printing. A test adds rows, opens the form and picks a
 * current row, then presses a button or activates a cell. Dialogs and questions are answered by
 * scripts that must be set up before the press, because the press returns only when they are
 * closed. Rows are looked up by name, so the tests do not depend on the order of the list.
 */
#include "admin/frmSignatory.h"

#include "adminFixture.h"
#include "app/hospitalsettings.h"
#include "platform/components/claiminfo.h"
#include "support/messages.h"
#include "support/screens.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>

namespace {

// Builds the form without opening it, so that rows added by a test beforehand are in the list when
// it opens.
class Signatories : public support::DatabaseTest
{
protected:
    void SetUp() override
    {
        support::DatabaseTest::SetUp();
        if (IsSkipped())
            return;
        admintest::signIn(db(), QStringLiteral("E1"));
        app::resetRun();
        // ClaimInfo is shared by all tests, so a signatory activated in one would still be set in
        // the next; the activation test relies on an empty name at the start.
        ClaimInfo::instance().Signatory() = ClaimSignatory{};
        form = std::make_unique<frmSignatory>();
    }
    void TearDown() override
    {
        form.reset();
        // The entry dialog is a shared screen reached through ui::single and does not belong to
        // the form, so resetting the form does not cover it.
        ui::releaseScreens();
        admintest::signOut();
        app::resetRun();
        support::DatabaseTest::TearDown();
    }

    void addRow(const QString &name, const QString &capacity, int active = 0)
    {
        // The values are bound, so names with apostrophes need no escaping.
        cn().Execute(QStringLiteral("INSERT INTO Solvanta.tbMedSignatory (Name, Capacity, isActive) VALUES (?, ?, ?)"),
                     QVariantList{name, capacity, active});
    }
    ui::FlexGrid *list() { return support::child<ui::FlexGrid>(*form, QStringLiteral("flexMSHList")); }
    void press(const char *button) { support::child<QPushButton>(*form, QString::fromLatin1(button))->click(); }
    // Starts at 1 because row 0 holds the headings. Gives the first row with exactly this name, or
    // -1, which the delete test uses as proof that the row is gone.
    int rowOf(const QString &name)
    {
        for (int r = 1; r < list()->Rows(); ++r)
            if (list()->TextMatrix(r, 0) == name)
                return r;
        return -1;
    }
    // Fills the entry dialog and saves it.
    static std::function<void(QDialog &)> enter(const QString &name, const QString &capacity)
    {
        // Captures copies, not references: the function runs later, when the dialog opens, and the
        // strings passed to enter() may be gone by then.
        return [name, capacity](QDialog &d) {
            support::child<QLineEdit>(d, QStringLiteral("txtSignatory(0)"))->setText(name);
            support::child<QLineEdit>(d, QStringLiteral("txtSignatory(1)"))->setText(capacity);
            support::child<QPushButton>(d, QStringLiteral("cmdSave"))->click();
        };
    }

    support::MessageScript script;
    support::ModalScript modal;
    std::unique_ptr<frmSignatory> form;
};

// The row count alone does not tell an empty list from a list of one: both have two rows, headings
// included. The disabled grid marks the empty one. Column 3 exists but has no width.
TEST_P(Signatories, an_empty_list_shows_one_disabled_blank_row)
{
    support::open(*form);
    EXPECT_EQ(list()->Rows(), 2);
    EXPECT_FALSE(list()->isEnabled());
    EXPECT_EQ(list()->TextMatrix(0, 0), QStringLiteral("Name"));
    EXPECT_EQ(list()->TextMatrix(0, 1), QStringLiteral("Official Capacity"));
    EXPECT_EQ(list()->TextMatrix(0, 2), QStringLiteral("Active"));
    EXPECT_EQ(list()->ColWidth(3), 0);
}

TEST_P(Signatories, add_stores_the_trimmed_texts_as_typed_and_reloads)
{
    support::open(*form);
    QString caption;
    modal.then([&caption](QDialog &d) {
        caption = d.windowTitle();
        // enter() only builds the function; the second pair of brackets runs it on this dialog.
        enter(QStringLiteral("  Dr. O'Hara "), QStringLiteral(" Chief of Clinics "))(d);
    });
    press("cmdAdd");

    EXPECT_EQ(caption, QStringLiteral("Add Signatory"));
    ASSERT_EQ(list()->Rows(), 2);
    EXPECT_TRUE(list()->isEnabled());
    // Only the outer blanks are removed. The apostrophe stays, unlike in the hospital's name,
    // where it is stored as a grave accent.
    EXPECT_EQ(list()->TextMatrix(1, 0), QStringLiteral("Dr. O'Hara"));
    EXPECT_EQ(list()->TextMatrix(1, 1), QStringLiteral("Chief of Clinics"));
}

TEST_P(Signatories, edit_shows_the_current_row_and_changes_it)
{
    addRow(QStringLiteral("Ana"), QStringLiteral("Chief"));
    addRow(QStringLiteral("Ben"), QStringLiteral("Director"));
    support::open(*form);
    // The current row decides which signatory the dialog shows.
    list()->setRow(rowOf(QStringLiteral("Ben")));
    QString shownName, caption;
    modal.then([&](QDialog &d) {
        caption = d.windowTitle();
        shownName = support::child<QLineEdit>(d, QStringLiteral("txtSignatory(0)"))->text();
        enter(QStringLiteral("Benito"), QStringLiteral("Director"))(d);
    });
    press("cdmEdit");

    EXPECT_EQ(caption, QStringLiteral("Edit Signatory"));
    EXPECT_EQ(shownName, QStringLiteral("Ben"));
    EXPECT_GT(rowOf(QStringLiteral("Benito")), 0);
    EXPECT_GT(rowOf(QStringLiteral("Ana")), 0);
    // Still two rows, so the edit changed Ben's row instead of adding another.
    EXPECT_EQ(db().count(QStringLiteral("Solvanta.tbMedSignatory")), 2);
}

// The text is changed before closing, so the test shows that a typed change is dropped and not
// merely that nothing happened.
TEST_P(Signatories, closing_the_dialog_changes_nothing)
{
    addRow(QStringLiteral("Ana"), QStringLiteral("Chief"));
    support::open(*form);
    modal.then([](QDialog &d) {
        support::child<QLineEdit>(d, QStringLiteral("txtSignatory(0)"))->setText(QStringLiteral("Other"));
        support::child<QPushButton>(d, QStringLiteral("cmdClose"))->click();
    });
    press("cdmEdit");

    // Updated() is how the dialog tells that something was saved; it stays false after a close.
    EXPECT_FALSE(ui::single<frmEntrySignatory>().Updated());
    EXPECT_EQ(db().count(QStringLiteral("Solvanta.tbMedSignatory"), QStringLiteral("Name = 'Ana'")), 1);
}

TEST_P(Signatories, delete_asks_first_and_removes_the_current_row)
{
    addRow(QStringLiteral("Ana"), QStringLiteral("Chief"));
    addRow(QStringLiteral("Ben"), QStringLiteral("Director"));
    support::open(*form);
    list()->setRow(rowOf(QStringLiteral("Ben")));
    // A No leaves both rows. Ben is still the current row afterwards, so the second press needs no
    // new choice.
    script.answer(ui::Answer::No);
    press("cmdDelete");
    EXPECT_EQ(db().count(QStringLiteral("Solvanta.tbMedSignatory")), 2);

    script.answer(ui::Answer::Yes);
    press("cmdDelete");
    EXPECT_TRUE(script.contains(QStringLiteral("Are you sure to delete?")));
    EXPECT_EQ(db().count(QStringLiteral("Solvanta.tbMedSignatory"), QStringLiteral("Name = 'Ben'")), 0);
    EXPECT_EQ(rowOf(QStringLiteral("Ben")), -1);
}

// The validation comes before the question: once it is refused, no message appears, and no answer
// is scripted for one.
TEST_P(Signatories, a_refused_validation_deletes_nothing)
{
    addRow(QStringLiteral("Ana"), QStringLiteral("Chief"));
    app::hospital().isAllowUserVerification = true;
    support::open(*form);
    press("cmdDelete");

    EXPECT_EQ(modal.shownNames(), QStringList{QStringLiteral("frmTransaction_UserValidation")});
    EXPECT_EQ(script.shownCount(), 0);
    EXPECT_EQ(db().count(QStringLiteral("Solvanta.tbMedSignatory")), 1);
}

TEST_P(Signatories, activation_marks_the_row_and_sets_the_printed_signatory)
{
    addRow(QStringLiteral("Ana"), QStringLiteral("Chief"), 1);
    addRow(QStringLiteral("Ben"), QStringLiteral("Director "));
    support::open(*form);

    // Ana starts as the active signatory, so the test also shows that the mark moves. The row
    // number serves both clicks because the first changes nothing.
    const int ben = rowOf(QStringLiteral("Ben"));
    admintest::clickCell(list(), ben, 0, true); // the name column: nothing happens
    EXPECT_TRUE(ClaimInfo::instance().Signatory().Name.isEmpty());

    admintest::clickCell(list(), ben, 2, true); // the Active column
    EXPECT_EQ(ClaimInfo::instance().Signatory().Name, QStringLiteral("Ben"));
    // Stored as "Director " but handed to ClaimInfo without the trailing blank.
    EXPECT_EQ(ClaimInfo::instance().Signatory().Capacity, QStringLiteral("Director"));
    EXPECT_EQ(db::Recordset::toText(
                  db().scalar(QStringLiteral("SELECT Name FROM Solvanta.tbMedSignatory WHERE isActive = 1"))),
              QStringLiteral("Ben"));
    // The rows are looked up again by name, so the check holds wherever they stand after the
    // activation.
    EXPECT_FALSE(list()->TextMatrix(rowOf(QStringLiteral("Ben")), 2).isEmpty());
    EXPECT_TRUE(list()->TextMatrix(rowOf(QStringLiteral("Ana")), 2).isEmpty());

    list()->setRow(rowOf(QStringLiteral("Ana")));
    list()->setCol(0);
    support::pressKey(list(), Qt::Key_Space); // Space activates whatever the column
    EXPECT_EQ(ClaimInfo::instance().Signatory().Name, QStringLiteral("Ana"));
    // Exactly one row is active after two activations, so each one also clears the row before it.
    EXPECT_EQ(db().count(QStringLiteral("Solvanta.tbMedSignatory"), QStringLiteral("isActive = 1")), 1);
}

// Every Signatories test runs once for each backend.
INSTANTIATE_TEST_SUITE_P(Db, Signatories, support::backends(), support::backendName);

} // namespace
