/*
 * Drives the Form 1 cancellation window and checks both its grid and the stored records. A double
 * click on a row that is not cancelled opens a box for the reason, and Enter there writes the
 * cancellation; on a cancelled row it takes the cancellation back at once. Until Enter, the row is
 * only pending and can be abandoned. Each test starts from three records, one of them already
 * cancelled, with the window open and its list read.
 */
#include "fixture.h"

#include "confinement/frmCancellation.h"
#include "platform/ui/flexgrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

using confinementTest::Screen;

class Cancellation : public Screen
{
protected:
    // The records go in before the form is opened, because opening it reads the list. They come
    // out by last name, so ABAD, BONIFACIO and CRUZ are rows 1, 2 and 3 under the heading.
    void SetUp() override
    {
        Screen::SetUp();
        app::run().ClientCode = QStringLiteral("TWK");
        const char *rows[][4] = {
            {"3001", "H1", "ABAD", "0"}, {"3002", "H2", "BONIFACIO", "1"}, {"3003", "H3", "CRUZ", ""}};
        for (const auto &r : rows) {
            exec(QStringLiteral("INSERT INTO Patient_Data.tbMaster (HospNum, LastName, FirstName) VALUES (?, ?, 'X')"),
                 {QString::fromLatin1(r[1]), QString::fromLatin1(r[2])});
            exec(QStringLiteral("INSERT INTO Patient_Data.tbPatient (IDNum, HospNum) VALUES (?, ?)"),
                 {QString::fromLatin1(r[0]), QString::fromLatin1(r[1])});
            // 3003 has an empty flag instead of "0" and has to count as not cancelled. Only 3002
            // gets a reason, so that taking its cancellation back has something to clear.
            exec(QStringLiteral("INSERT INTO Solvanta.tbMedForm1 (IDNum, MemberNumber, Cancelled, CancelledRemarks) "
                                "VALUES (?, 'M', ?, ?)"),
                 {QString::fromLatin1(r[0]), QString::fromLatin1(r[3]),
                  QString::fromLatin1(r[3]) == QLatin1String("1") ? QStringLiteral("OLD REASON") : QString()});
            // The cancel test reads CancelForm1 from this row, which has to exist for each record.
            exec(QStringLiteral("INSERT INTO Solvanta.tbQualityObjective (IDNum) VALUES (?)"),
                 {QString::fromLatin1(r[0])});
        }
        support::open(form);
        grid = support::child<ui::FlexGrid>(form, QStringLiteral("grdCancel"));
        remarks = support::child<QLineEdit>(form, QStringLiteral("txtRemarks"));
    }
    // The column name is put into the statement because a name cannot be bound as a value. A Null
    // comes back as an empty text, so the tests do not tell the two apart.
    QString stored(const char *idNum, const char *column)
    {
        return db
            .scalar(
                QStringLiteral("SELECT %1 FROM Solvanta.tbMedForm1 WHERE IDNum = ?").arg(QString::fromLatin1(column)),
                {QString::fromLatin1(idNum)})
            .toString();
    }
    // The signal carries no row, so the row has to be made the current one first.
    void doubleClick(int row)
    {
        grid->setRow(row);
        emit grid->DblClick();
    }

    // Built together with the fixture, before SetUp runs, so it exists before any record does. The
    // two pointers below belong to the form and are set once it is open.
    frmCancellation form;
    ui::FlexGrid *grid = nullptr;
    QLineEdit *remarks = nullptr;
};

TEST_F(Cancellation, cancelled_rows_start_hidden_and_the_box_shows_them)
{
    // A hidden row stays in the grid at height 0: the heading and three records make 4 rows, and
    // its cells can still be read.
    ASSERT_EQ(grid->Rows(), 4);
    EXPECT_EQ(grid->TextMatrix(2, 2), QStringLiteral("3002"));
    EXPECT_EQ(grid->RowHeight(2), 0);
    support::click(support::child<QCheckBox>(form, QStringLiteral("ChkHideShow")));
    EXPECT_EQ(grid->RowHeight(2), 240);
}

TEST_F(Cancellation, cancel_with_a_reason_writes_quality_objective_and_form1_and_hides_the_row)
{
    support::click(support::child<QCheckBox>(form, QStringLiteral("ChkHideShow")));
    doubleClick(1);
    EXPECT_TRUE(support::child<QGroupBox>(form, QStringLiteral("pc1"))->isVisible());
    EXPECT_EQ(stored("3001", "Cancelled"), QStringLiteral("0")); // nothing written yet
    // The reason is stored trimmed and in capitals, whatever the clerk types.
    support::type(remarks, QStringLiteral(" wrong member "));
    support::pressEnter(remarks);
    EXPECT_EQ(stored("3001", "Cancelled"), QStringLiteral("1"));
    EXPECT_EQ(stored("3001", "CancelledRemarks"), QStringLiteral("WRONG MEMBER"));
    EXPECT_EQ(stored("3001", "CancelledBy"), QStringLiteral("EMP1"));
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT CancelForm1 FROM Solvanta.tbQualityObjective WHERE IDNum = '3001'"))
                  .toString(),
              QStringLiteral("1"));
    // The row just cancelled is hidden even though the box was clicked to show cancelled rows.
    EXPECT_EQ(grid->RowHeight(1), 0);
    EXPECT_FALSE(support::child<QGroupBox>(form, QStringLiteral("pc1"))->isVisible());
}

TEST_F(Cancellation, uncancel_of_a_shown_row_is_written_at_once)
{
    support::click(support::child<QCheckBox>(form, QStringLiteral("ChkHideShow")));
    doubleClick(2);
    EXPECT_EQ(stored("3002", "Cancelled"), QStringLiteral("0"));
    // OLD REASON has to go together with the flag.
    EXPECT_EQ(stored("3002", "CancelledRemarks"), QString());
    EXPECT_EQ(stored("3002", "UncancelledBy"), QStringLiteral("EMP1"));
    EXPECT_EQ(grid->TextMatrix(2, 7), QStringLiteral("0"));
    EXPECT_EQ(grid->RowHeight(2), 240);
}

// A row is written only while its record holds what the row shows: what the window wrote itself (a
// cancellation taken back in the same sitting, then cancelled again), not a cancellation another
// workstation wrote after the list was read.
TEST_F(Cancellation, a_row_is_written_only_over_what_it_shows)
{
    support::click(support::child<QCheckBox>(form, QStringLiteral("ChkHideShow")));
    doubleClick(1);
    support::type(remarks, QStringLiteral("wrong member"));
    support::pressEnter(remarks);
    // The cancelled row went out of sight on Enter. The first click hides the cancelled rows and
    // the second shows them all again, this one included.
    support::click(support::child<QCheckBox>(form, QStringLiteral("ChkHideShow")));
    support::click(support::child<QCheckBox>(form, QStringLiteral("ChkHideShow")));
    doubleClick(1);
    EXPECT_EQ(stored("3001", "Cancelled"), QStringLiteral("0"));
    doubleClick(1);
    support::type(remarks, QStringLiteral("no mdr"));
    support::pressEnter(remarks);
    // The window's own writes have to update what the row shows; otherwise the second round would
    // be refused as a change made elsewhere.
    EXPECT_EQ(messages.shownCount(), 0) << messages.lastText().toStdString();
    EXPECT_EQ(stored("3001", "Cancelled"), QStringLiteral("1"));
    EXPECT_EQ(stored("3001", "CancelledRemarks"), QStringLiteral("NO MDR"));

    // Stands for another workstation: the record changes behind the open list, whose row 3 still
    // shows an empty flag.
    exec(QStringLiteral("UPDATE Solvanta.tbMedForm1 SET Cancelled = '1', CancelledRemarks = 'TRANSFERRED' "
                        "WHERE IDNum = '3003'"));
    doubleClick(3);
    support::type(remarks, QStringLiteral("duplicate"));
    support::pressEnter(remarks);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("The Form 1 of 3003 was changed on another workstation "
                                                           "after you opened it. Nothing was saved.")});
    EXPECT_EQ(stored("3003", "CancelledRemarks"), QStringLiteral("TRANSFERRED"));
    // After the refusal the row takes over the stored reason and flag, so the clerk sees what the
    // other workstation wrote.
    EXPECT_EQ(grid->TextMatrix(3, 6), QStringLiteral("TRANSFERRED"));
    EXPECT_EQ(grid->TextMatrix(3, 7), QStringLiteral("1"));
}

// A pending row shows "1" in column 7 before anything is stored, so abandoning it has to put the
// old value back, here an empty text and not "0".
TEST_F(Cancellation, abandoning_a_pending_cancellation_restores_the_row_and_writes_nothing)
{
    doubleClick(3);
    support::pressEscape(remarks);
    EXPECT_EQ(grid->TextMatrix(3, 7), QString());
    // Escape in the reason box drops the pending cancellation but leaves the window open.
    EXPECT_TRUE(form.isVisible());
    // A double click on the pending row itself, and another row's action, abandon the same way.
    doubleClick(3);
    doubleClick(3);
    EXPECT_EQ(grid->TextMatrix(3, 7), QString());
    doubleClick(3);
    doubleClick(1);
    EXPECT_EQ(grid->TextMatrix(3, 7), QString());
    EXPECT_EQ(grid->TextMatrix(1, 7), QStringLiteral("1"));
    // A pending row looks cancelled. This makes sure that leaving it did not go through the
    // uncancel path, which would have stamped a user.
    EXPECT_EQ(db.count(QStringLiteral("Solvanta.tbMedForm1"), QStringLiteral("UncancelledBy IS NOT NULL")), 0);
    EXPECT_EQ(stored("3003", "Cancelled"), QString());
}

TEST_F(Cancellation, last_name_search_colours_the_first_match)
{
    // No Enter is pressed: typing alone moves to CRUZ in row 3, and small letters match.
    support::type(support::child<QLineEdit>(form, QStringLiteral("txtSearch")), QStringLiteral("cr"));
    EXPECT_EQ(grid->Row(), 3);
    EXPECT_EQ(grid->cellBackColor(3, 3), QColor(247, 216, 157));
    EXPECT_EQ(grid->cellBackColor(1, 3), QColor(204, 208, 215));
}

} // namespace
