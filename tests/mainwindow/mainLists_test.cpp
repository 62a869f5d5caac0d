/*
 * Exercises the five tabbed lists of the main window: loading, row colours, search and filters,
 * the deletion of direct filings and the therapy flags. A test inserts rows into a temporary
 * database, sets the tab and options, calls LoadLists and reads the grid back; clicks and keys are
 * sent to the widgets themselves. The search buttons serve as state: enabled means the filter has
 * changed since the last load. An emptied list keeps its header and one blank row, so a row count
 * of 2 means either one claim or none.
 */
#include "support/database.h"
#include "support/messages.h"
#include "support/screens.h"

#include "app/clsSessionUser.h"
#include "mainwindow/mainLists.h"
#include "platform/components/claiminfo.h"
#include "platform/db/connection.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/gridmodel.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class Lists : public testing::Test
{
protected:
    // The session and ClaimInfo get the connection first, and the five pages exist before
    // MainLists is built on them.
    void SetUp() override
    {
        app::setSession(UserSession::clsSessionUser::signedIn(db.cn(), QStringLiteral("EMP1")));
        ClaimInfo::instance().Connect(db.cn());
        for (int k = 0; k < 5; ++k)
            tabs.addTab(new QWidget(&tabs), QString::number(k));
        lists = new MainLists(&tabs);
        lists->fillTypes({QStringLiteral("SSS"), QStringLiteral("GSIS")});
    }
    // Ends the session while the database it was signed in through still exists.
    void TearDown() override { app::setSession(nullptr); }

    void exec(const QString &sql, const QVariantList &args = {}) { db.cn().Execute(sql, args); }
    // A claim computed today with its transmittal and filing state.
    void computedClaim(const QString &idNum, const QString &last, bool transmitted, bool filed, bool cashMeds = false)
    {
        // A transmitted claim is one with a TransDate; otherwise the column is null. The filed and
        // cash-medicine flags are independent of it, so a test can set several at once and see
        // which one decides the colour.
        exec(QStringLiteral("INSERT INTO Solvanta.tbMedPatient (IDNum, HospNum, LastName, FirstName, Sex, TransDate, "
                            "isFiled, isCashMeds) VALUES (?, 'H1', ?, 'ANA', 'F', ?, ?, ?)"),
             {idNum, last, transmitted ? QVariant(QDateTime(QDate(2024, 1, 5), QTime(0, 0))) : QVariant(),
              filed ? 1 : 0, cashMeds ? 1 : 0});
        // Computed at the server's current time, so the claim falls within today's computed list.
        exec(QStringLiteral("INSERT INTO Solvanta.tbMedActual (IDNum, HospNum, UserID, DateComputed) "
                            "VALUES (?, 'H1', 'EMP1', ?)"),
             {idNum, db.cn().serverNow()});
    }
    // Column 0 speaks for the row unless another column is asked for.
    QColor back(int tab, int row, int col = 0) { return lists->list(tab)->cellBackColor(row, col); }

    // Declared first and so destroyed last, after the widgets that were filled from it.
    support::TempDatabase db;
    support::MessageScript messages;
    QTabWidget tabs;
    MainLists *lists = nullptr;
};

TEST_F(Lists, start_with_headers_only_and_the_documented_defaults)
{
    EXPECT_EQ(lists->list(0)->Rows(), 2);
    EXPECT_EQ(lists->list(0)->TextMatrix(0, 0).trimmed(), QStringLiteral("Patient Name"));
    EXPECT_TRUE(lists->optCurrent->isChecked());
    EXPECT_TRUE(lists->optInOut[0]->isChecked());
    EXPECT_TRUE(lists->optPT[0]->isChecked());
    EXPECT_TRUE(lists->chkRecent->isChecked());
    EXPECT_FALSE(lists->chkWithPayments->isChecked());
    // The boxes stay disabled until a visit has been clicked, as there is no record yet that a
    // tick could be written to.
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(lists->therapyBox(i)->isEnabled());
}

TEST_F(Lists, computed_list_colours_by_claim_state_and_hides_the_flag_column)
{
    // The four claims cover the states in order of rank: transmitted with the flag also set,
    // filed, flag alone, and none. The last names are alphabetical, so rows 1 to 4 match the order
    // of insertion.
    computedClaim(QStringLiteral("1001"), QStringLiteral("ABAD"), true, false, true);
    computedClaim(QStringLiteral("1002"), QStringLiteral("BONA"), false, true);
    computedClaim(QStringLiteral("1003"), QStringLiteral("CRUZ"), false, false, true);
    computedClaim(QStringLiteral("1004"), QStringLiteral("DIAZ"), false, false);
    tabs.setCurrentIndex(3);
    lists->LoadLists(3);
    ui::FlexGrid *n = lists->list(3);
    ASSERT_EQ(n->Rows(), 5);
    // The flag column is still loaded but has width 0.
    EXPECT_EQ(n->ColWidth(6), 0);
    EXPECT_EQ(back(3, 1), ui::vbColor(0xC0C0FF)) << "transmitted wins over the flag";
    EXPECT_EQ(back(3, 2, 4), ui::vbColor(0x80FFFF)) << "the whole row";
    EXPECT_EQ(back(3, 3), ui::vbColor(0xFFC0C0));
    // A claim in none of the three states must have neither the flag colour nor the filed colour.
    EXPECT_NE(back(3, 4), ui::vbColor(0xFFC0C0));
    EXPECT_NE(back(3, 4), ui::vbColor(0x80FFFF));
    // This list ends with its first claim selected, unlike the confined list, which ends on its
    // last row.
    EXPECT_EQ(n->Row(), 1);
    EXPECT_EQ(lists->selectedIdNum(3), QStringLiteral("1001"));
}

TEST_F(Lists, a_source_without_rows_leaves_the_header_and_one_empty_row)
{
    tabs.setCurrentIndex(4);
    lists->LoadLists(4);
    ui::FlexGrid *r = lists->list(4);
    EXPECT_EQ(r->Rows(), 2);
    EXPECT_EQ(r->Cols(), 7);
    // The trailing blanks belong to the header text and are compared exactly here.
    EXPECT_EQ(r->TextMatrix(0, 6), QStringLiteral("Refiled    ")) << "list R's empty-result format";
    EXPECT_EQ(lists->selectedIdNum(4), QString());
}

TEST_F(Lists, confined_list_colours_rows_with_a_form1_and_ends_on_the_last_row)
{
    exec(QStringLiteral("INSERT INTO Patient_Data.tbMaster (HospNum, LastName, FirstName) VALUES "
                        "('H1', 'ABAD', 'A'), ('H2', 'BONA', 'B')"));
    exec(QStringLiteral("INSERT INTO Patient_Data.tbPatient (IDNum, HospNum) VALUES ('1001', 'H1'), ('1002', 'H2')"));
    // Only the second admission has a form, so row 1 stays plain and row 2 is coloured; colouring
    // the wrong row would fail both checks.
    exec(QStringLiteral("INSERT INTO Solvanta.tbMedForm1 (IDNum) VALUES ('1002')"));
    lists->LoadLists(0);
    ASSERT_EQ(lists->list(0)->Rows(), 3);
    EXPECT_NE(back(0, 1), ui::vbColor(0xF9D7CA));
    EXPECT_EQ(back(0, 2), ui::vbColor(0xF9D7CA));
    EXPECT_EQ(lists->list(0)->Row(), 2);
}

TEST_F(Lists, search_box_types_capitals_and_search_disables_its_button)
{
    QLineEdit *box = lists->txtSearch[1];
    QPushButton *search = lists->cmdSearch[1];
    tabs.setCurrentIndex(1);
    // Disabled first, so that finding it enabled after the typing proves that the typing did it.
    search->setEnabled(false);
    QTest::keyClicks(box, QStringLiteral("de'la"));
    // Besides the capitals, the apostrophe is replaced by a space: de'la becomes DE LA, with the
    // length unchanged.
    EXPECT_EQ(box->text(), QStringLiteral("DE LA"));
    EXPECT_TRUE(search->isEnabled());
    // Return runs the search as the button would, and the button is disabled again because the
    // list now matches the filter.
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_FALSE(search->isEnabled());
}

TEST_F(Lists, a_filter_enables_the_search_button_of_its_own_tab)
{
    // All buttons are switched off first, so that only the effect of the clicks below is seen.
    for (QPushButton *b : lists->cmdSearch)
        b->setEnabled(false);
    lists->optMale[1]->click(); // the sex options of index 1 belong to tab 2
    EXPECT_TRUE(lists->cmdSearch[2]->isEnabled());
    EXPECT_FALSE(lists->cmdSearch[1]->isEnabled());
    lists->chkRecent->click();
    EXPECT_FALSE(lists->cmdSearch[3]->isEnabled()) << "the check boxes count only at the next load";
}

TEST_F(Lists, auto_search_loads_on_every_change)
{
    computedClaim(QStringLiteral("1001"), QStringLiteral("ABAD"), false, false);
    tabs.setCurrentIndex(3);
    lists->setAutoSearch(true);
    // With automatic search there is nothing left for the button to do.
    EXPECT_FALSE(lists->cmdSearch[3]->isEnabled());
    QTest::keyClicks(lists->txtSearch[3], QStringLiteral("AB"));
    // An empty list would have 2 rows as well; the number checked next is what proves that ABAD
    // was found.
    EXPECT_EQ(lists->list(3)->Rows(), 2);
    EXPECT_EQ(lists->selectedIdNum(3), QStringLiteral("1001"));
    // The box now holds ABX, which matches no name. The list reloads without Return or the button
    // and is left with its blank row, so no number is selected.
    QTest::keyClicks(lists->txtSearch[3], QStringLiteral("X"));
    EXPECT_EQ(lists->selectedIdNum(3), QString());
}

TEST_F(Lists, double_click_on_a_direct_filing_asks_before_deleting_it)
{
    exec(QStringLiteral("INSERT INTO Solvanta.tbMedPatient (IDNum, LastName) VALUES ('7D', 'ABAD')"));
    tabs.setCurrentIndex(4);
    lists->optPT[2]->setChecked(true);
    lists->LoadLists(4);
    ASSERT_EQ(lists->selectedIdNum(4), QStringLiteral("7D"));
    // The answer is set before the double click, because the question is asked and answered within
    // the emit.
    messages.answer(ui::Answer::No);
    emit lists->list(4)->DblClick();
    ASSERT_EQ(messages.shownCount(), 1);
    EXPECT_EQ(messages.last().text, QStringLiteral("Are you sure you want to delete this record?"));
    EXPECT_EQ(db.count(QStringLiteral("Solvanta.tbMedPatient")), 1);
    messages.answer(ui::Answer::Yes);
    emit lists->list(4)->DblClick();
    EXPECT_EQ(db.count(QStringLiteral("Solvanta.tbMedPatient")), 0);
    // After the deletion the blank row is the selected one, so its number is empty.
    EXPECT_EQ(lists->selectedIdNum(4), QString()) << "the list reloads";
    EXPECT_FALSE(lists->cmdSearch[4]->isEnabled());

    lists->optPT[0]->setChecked(true);
    messages.clear();
    emit lists->list(4)->DblClick();
    EXPECT_EQ(messages.shownCount(), 0) << "only with Direct Filer chosen";
}

// The delete compares the claim's columns the row shows with what is stored, the patient's name as
// the list joins it ("DELA CRUZ, JUAN MIGUEL SANTOS"; "ABAD, REYES" without a first name).
TEST_F(Lists, a_direct_filing_is_deleted_only_while_its_claim_holds_what_the_row_shows)
{
    // The middle name is stored with a leading blank, yet the list shows a single space before
    // SANTOS. The comparison at deletion has to join the name in the same way, or an unchanged
    // filing would be taken for a changed one.
    exec(QStringLiteral("INSERT INTO Solvanta.tbMedPatient (IDNum, LastName, FirstName, MiddleName, MemberNumber, "
                        "AdmDate, DcrDate) VALUES ('8D', 'DELA CRUZ', 'JUAN MIGUEL', ' SANTOS', '19-0001', "
                        "'2024-03-04 09:00:00', '2024-03-08 10:00:00')"));
    exec(QStringLiteral(
        "INSERT INTO Solvanta.tbMedPatient (IDNum, LastName, MiddleName) VALUES ('9D', 'ABAD', 'REYES')"));
    tabs.setCurrentIndex(4);
    lists->optPT[2]->setChecked(true);
    lists->LoadLists(4);
    // Finds a claim by the number in column 4, starting below the header. It gives -1 when the
    // number is not listed.
    const auto rowOf = [this](const char *idNum) {
        for (int r = 1; r < lists->list(4)->Rows(); ++r)
            if (lists->list(4)->TextMatrix(r, 4).trimmed() == QLatin1String(idNum))
                return r;
        return -1;
    };
    // The row is looked up anew for each deletion, since the list reloads after one and the rows
    // move.
    const auto deleteRow = [&](const char *idNum) {
        lists->list(4)->setRow(rowOf(idNum));
        messages.answer(ui::Answer::Yes);
        emit lists->list(4)->DblClick();
    };
    ASSERT_EQ(lists->list(4)->TextMatrix(rowOf("8D"), 0), QStringLiteral("DELA CRUZ, JUAN MIGUEL SANTOS"));

    // transmitted after the list showed the filing
    exec(QStringLiteral("UPDATE Solvanta.tbMedPatient SET TransDate = '2024-04-01 00:00:00' WHERE IDNum = '8D'"));
    deleteRow("8D");
    // The question still comes first; the stored claim is compared only after the answer Yes, and
    // the refusal follows as a second message.
    EXPECT_EQ(messages.texts(),
              (QStringList{QStringLiteral("Are you sure you want to delete this record?"),
                           QStringLiteral("The direct filing was changed or deleted on another workstation after you "
                                          "opened it. Nothing was deleted.")}));
    EXPECT_EQ(db.count(QStringLiteral("Solvanta.tbMedPatient"), QStringLiteral("IDNum = '8D'")), 1);
    // The row must still be listed before its text is read, as rowOf would otherwise give -1.
    ASSERT_GT(rowOf("8D"), 0);
    EXPECT_EQ(lists->list(4)->TextMatrix(rowOf("8D"), 5), QStringLiteral("04/01/2024")) << "the list reloads";

    // the list now shows what is stored
    messages.clear();
    deleteRow("8D");
    deleteRow("9D");
    // Two questions and no refusal: after the reload the shown date equals the stored one, and for
    // 9D the missing first name does not count as a change.
    EXPECT_EQ(messages.texts(), QStringList(2, QStringLiteral("Are you sure you want to delete this record?")));
    EXPECT_EQ(db.count(QStringLiteral("Solvanta.tbMedPatient")), 0);
}

TEST_F(Lists, therapy_boxes_show_and_write_the_flags_of_the_selected_visit)
{
    exec(QStringLiteral("INSERT INTO Patient_Data.tbMaster (HospNum, LastName, FirstName) VALUES ('H1', 'ABAD', 'A')"));
    exec(QStringLiteral(
        "INSERT INTO Patient_Data.tbOutPatient (IDNum, HospNum, IsHemodialysis) VALUES ('501B', 'H1', 1)"));
    tabs.setCurrentIndex(1);
    lists->optCurrent->setChecked(false);
    lists->optPast->setChecked(false);
    lists->LoadLists(1);
    ASSERT_EQ(lists->selectedIdNum(1), QStringLiteral("501B"));
    // Loading and selecting is not enough: the click makes the visit the working one, enables the
    // boxes and shows its stored flags.
    emit lists->list(1)->Click();
    EXPECT_EQ(lists->workingIdNum(), QStringLiteral("501B"));
    EXPECT_TRUE(lists->chkChemo->isEnabled());
    EXPECT_TRUE(lists->chkHemo->isChecked());
    // A user's click is written to the visit at once, without a save step.
    lists->chkChemo->click();
    EXPECT_EQ(db.count(QStringLiteral("Patient_Data.tbOutPatient"), QStringLiteral("IsChemo = 1")), 1);
    lists->untickTherapy();
    EXPECT_FALSE(lists->chkHemo->isChecked());
    EXPECT_EQ(db.count(QStringLiteral("Patient_Data.tbOutPatient"), QStringLiteral("IsHemodialysis = 1")), 1)
        << "unticking by the window writes nothing";
}

TEST_F(Lists, a_saved_row_leaves_the_list_and_the_last_one_empties_it)
{
    computedClaim(QStringLiteral("1001"), QStringLiteral("ABAD"), false, false);
    computedClaim(QStringLiteral("1002"), QStringLiteral("BONA"), false, false);
    tabs.setCurrentIndex(3);
    lists->LoadLists(3);
    // The second claim is selected and removed, so 1001 must be the one left in row 1.
    lists->list(3)->setRow(2);
    lists->removeSelectedRow(3);
    ASSERT_EQ(lists->list(3)->Rows(), 2);
    EXPECT_EQ(lists->list(3)->TextMatrix(1, 1), QStringLiteral("1001"));
    lists->removeSelectedRow(3);
    // The count stays at 2 although the last claim has gone: its row is emptied and not removed,
    // which the blank text in the next check confirms.
    EXPECT_EQ(lists->list(3)->Rows(), 2);
    EXPECT_EQ(lists->list(3)->TextMatrix(1, 1), QString());
}

TEST_F(Lists, get_idnum_reads_nothing_on_the_discharge_tab)
{
    computedClaim(QStringLiteral("1001"), QStringLiteral("ABAD"), false, false);
    tabs.setCurrentIndex(3);
    lists->LoadLists(3);
    EXPECT_EQ(lists->GetIDNUM(), QStringLiteral("1001"));
    // List 3 still has its claim selected; the empty result comes from the current tab alone.
    tabs.setCurrentIndex(2);
    EXPECT_EQ(lists->GetIDNUM(), QString());
}

} // namespace
