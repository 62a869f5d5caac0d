/*
 * Drives the case rate screen through its own widgets, found by object name, and compares both its
 * result line and the stored tbMedPackage rows. The first two tests need no database: they check
 * how a new ID is chosen and which keys an amount box accepts. In the others a test seeds
 * packages, opens the form, then either fills in a new entry or double-clicks a list row, and
 * presses the one save button. The picked package ID decides whether saving adds or updates. The
 * stored amount is the total, hospital fee plus professional fee, so changing either fee changes
 * it.
 */
#include "reference/frmBuildCaseRate.h"

#include "platform/ui/flexgrid.h"
#include "referenceFixture.h"
#include "support/messages.h"
#include "support/screens.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

TEST(CaseRateRules, a_new_id_is_one_above_the_highest_and_never_one)
{
    using caseRateRules::nextPackageId;
    // With no packages the answer is still 2, as if ID 1 were taken.
    EXPECT_EQ(nextPackageId({}), 2);
    EXPECT_EQ(nextPackageId({QStringLiteral("1")}), 2);
    EXPECT_EQ(nextPackageId({QStringLiteral("1"), QStringLiteral("25"), QStringLiteral("3")}), 26);
    EXPECT_EQ(nextPackageId({QStringLiteral("9"), QStringLiteral("10")}), 11); // as numbers, not texts
    // An ID that is not a number is skipped, otherwise X7 might lead to 8. Blanks around a number
    // are ignored, so 4 is the highest here.
    EXPECT_EQ(nextPackageId({QStringLiteral("X7"), QStringLiteral(" 4 ")}), 5);
    // The next ID must go past the 16-bit limit without wrapping to a negative number.
    EXPECT_EQ(nextPackageId({QStringLiteral("32767")}), 32768);
}

TEST(CaseRateRules, amount_boxes_take_digits_one_point_and_erasing)
{
    using caseRateRules::amountKeyPasses;
    EXPECT_TRUE(amountKeyPasses(QLatin1Char('7'), QString()));
    EXPECT_TRUE(amountKeyPasses(QLatin1Char('.'), QStringLiteral("12")));
    // The second argument is what the box already holds: a point passes only while there is none
    // in it.
    EXPECT_FALSE(amountKeyPasses(QLatin1Char('.'), QStringLiteral("1.2")));
    // Characters 8 and 127 are backspace and delete. They arrive as characters like any other, so
    // a filter for digits alone would block erasing.
    EXPECT_TRUE(amountKeyPasses(QChar(8), QStringLiteral("1")));
    EXPECT_TRUE(amountKeyPasses(QChar(127), QStringLiteral("1")));
    for (const char c : {'a', '-', ',', ' ', '+'})
        EXPECT_FALSE(amountKeyPasses(QLatin1Char(c), QString())) << c;
}

class CaseRates : public referencetest::ReferenceTest
{
protected:
    // The amount is the total including pf: 15000 with 4500 shows a hospital fee of 10500. The
    // remaining choices are stored as set, so a package loaded from here can be saved again
    // without choosing them first.
    void package(const char *id, const char *name, int amount, int pf)
    {
        // The schema already holds package "1" (none): a case that lists its own rows replaces it.
        exec("DELETE FROM Solvanta.tbMedPackage WHERE PackageID = ?", {QString::fromLatin1(id)});
        exec("INSERT INTO Solvanta.tbMedPackage (PackageID, Package, Amount, PF, Status, Type, isACR, "
             "isAllowSecondCR, isAllowSlashing) VALUES (?, ?, ?, ?, 1, 'S', 1, 1, 1)",
             {QString::fromLatin1(id), QString::fromLatin1(name), amount, pf});
    }
    QLineEdit *box(frmBuildCaseRate &f, const char *name)
    {
        return support::child<QLineEdit>(f, QString::fromLatin1(name));
    }
    void choose(frmBuildCaseRate &f, const char *name)
    {
        // A click and not setChecked, so that the button's clicked signal is sent as it is for a
        // user.
        support::child<QRadioButton>(f, QString::fromLatin1(name))->click();
    }
    QString message(frmBuildCaseRate &f) { return support::child<QLabel>(f, QStringLiteral("lblMessage"))->text(); }
    // The same button adds a new package and updates a picked one.
    void save(frmBuildCaseRate &f) { support::child<QPushButton>(f, QStringLiteral("cmdAdd"))->click(); }
    ui::FlexGrid *list(frmBuildCaseRate &f) { return support::child<ui::FlexGrid>(f, QStringLiteral("flxPackage")); }
    // The package of this name as stored: "name PF pf Amount amount", empty when there is none.
    QString storedPackage(const char *name)
    {
        const db::Recordset r = cn().Open(QStringLiteral("SELECT Package, PF, Amount FROM Solvanta.tbMedPackage "
                                                         "WHERE Package = ?"),
                                          {QString::fromLatin1(name)});
        // Both amounts go through Money, so the text has two decimals whatever type the database
        // driver returns.
        return r.Eof() ? QString()
                       : QStringLiteral("%1 PF %2 Amount %3")
                             .arg(r.text(QStringLiteral("Package")),
                                  values::Money::fromVariant(r.Fields(QStringLiteral("PF"))).toText(),
                                  values::Money::fromVariant(r.Fields(QStringLiteral("Amount"))).toText());
    }
    void fill(frmBuildCaseRate &f, const char *name, const char *hospital, const char *pf)
    {
        // setText changes the box without key events, so the key filter does not see these texts.
        box(f, "txtCaseRate")->setText(QString::fromLatin1(name));
        box(f, "txtHospital")->setText(QString::fromLatin1(hospital));
        box(f, "txtPF")->setText(QString::fromLatin1(pf));
    }
};

TEST_P(CaseRates, a_new_package_takes_the_next_id_and_is_offered_as_a_case_rate)
{
    package("1", "NONE", 0, 0);
    package("25", "APPENDECTOMY", 24000, 7200);
    frmBuildCaseRate f;
    support::open(f);
    // The heading row and the two packages.
    ASSERT_EQ(list(f)->Rows(), 3);
    fill(f, "  Hernia repair ", "10000", "3000");
    choose(f, "optActive(0)");
    choose(f, "optSurgical(1)");
    choose(f, "optAllowSlashing(1)");
    save(f);
    // The message repeats the name as typed, blanks included, while the row checked below holds it
    // trimmed.
    EXPECT_EQ(message(f), QStringLiteral("  Hernia repair  has been added."));
    // The ID follows 25, and the amount is 10000 + 3000. The choices map to stored values as well:
    // optActive(0) to Status 1, optSurgical(1) to Type 'M' and optAllowSlashing(1) to 0.
    EXPECT_EQ(
        db().count(QStringLiteral("tbMedPackage"),
                   QStringLiteral("PackageID = '26' AND Package = 'Hernia repair' AND Amount = 13000 AND PF = 3000 "
                                  "AND Status = 1 AND Type = 'M' AND isAllowSlashing = 0 AND isZBenefit = 0 AND "
                                  "isAllowSecondCR = 0 AND isACR = 1 AND canMultiple = 0")),
        1);
    EXPECT_EQ(list(f)->Rows(), 4);
    // After a successful save the form is ready for another new package.
    EXPECT_EQ(box(f, "txtCaseRate")->text(), QString());

    // Loaded again it shows the plain amounts and its choices, and Save updates it.
    const int row = list(f)->Rows() - 1;
    // DblClick carries no row, so the current row has to be set before the signal is sent.
    list(f)->setRow(row);
    ASSERT_EQ(list(f)->TextMatrix(row, 0), QStringLiteral("26"));
    emit list(f)->DblClick();
    EXPECT_EQ(f.SelectedPackageID(), QStringLiteral("26"));
    // The hospital fee is worked back from the total: 13000 - 3000, shown without decimals.
    EXPECT_EQ(box(f, "txtHospital")->text(), QStringLiteral("10000"));
    EXPECT_EQ(box(f, "txtPF")->text(), QStringLiteral("3000"));
    EXPECT_TRUE(support::child<QRadioButton>(f, QStringLiteral("optSurgical(1)"))->isChecked());
    box(f, "txtPF")->setText(QStringLiteral("3500"));
    save(f);
    EXPECT_EQ(message(f), QStringLiteral("Hernia repair has been updated."));
    // The total moves with the changed fee: 10000 + 3500. The ID stays 26, so the save updated the
    // row.
    EXPECT_EQ(db().count(QStringLiteral("tbMedPackage"), QStringLiteral("PackageID = '26' AND Amount = 13500")), 1);
}

TEST_P(CaseRates, an_incomplete_entry_stores_nothing_and_returns_to_a_new_package)
{
    package("1", "NONE", 0, 0);
    package("2", "PNEUMONIA", 15000, 4500);
    frmBuildCaseRate f;
    support::open(f);
    // Row 0 is the heading and NONE is row 1, so this is PNEUMONIA.
    list(f)->setRow(2);
    emit list(f)->DblClick();
    ASSERT_EQ(f.SelectedPackageID(), QStringLiteral("2"));
    choose(f, "optAllowSlashing(1)");
    box(f, "txtCaseRate")->clear();
    save(f);
    EXPECT_EQ(message(f), QStringLiteral("Fill up all necessary details."));
    // An incomplete entry drops the picked package and clears the form, so the next save would be
    // for a new package. A bad amount is handled differently: there the entry and the picked ID
    // stay.
    EXPECT_EQ(f.SelectedPackageID(), QString());
    EXPECT_EQ(box(f, "txtHospital")->text(), QString());
    EXPECT_FALSE(support::child<QRadioButton>(f, QStringLiteral("optActive(0)"))->isChecked());
    // The seeded value is 1 and the choice made above would have stored 0, so this shows that
    // nothing was written.
    EXPECT_EQ(
        db().count(QStringLiteral("tbMedPackage"), QStringLiteral("Package = 'PNEUMONIA' AND isAllowSlashing = 1")), 1);

    // A new entry without a Status choice is refused as well.
    fill(f, "DENGUE", "100", "50");
    // The refusal above also cleared the choices, so Status stays unset unless it is chosen here.
    choose(f, "optSurgical(0)");
    choose(f, "optAllowSlashing(0)");
    save(f);
    EXPECT_EQ(message(f), QStringLiteral("Fill up all necessary details."));
    EXPECT_EQ(db().count(QStringLiteral("tbMedPackage")), 2);
}

TEST_P(CaseRates, a_file_with_only_no_package_gives_two_and_a_single_package_opens)
{
    package("1", "NONE", 0, 0);
    frmBuildCaseRate f;
    support::open(f);
    list(f)->setRow(1);
    emit list(f)->DblClick();
    EXPECT_EQ(f.SelectedPackageID(), QStringLiteral("1"));
    // Drops the picked package 1; without this the save below would update that row instead of
    // adding one.
    support::child<QPushButton>(f, QStringLiteral("cmdNew(1)"))->click();
    fill(f, "FIRST", "10", "5");
    choose(f, "optActive(0)");
    choose(f, "optSurgical(0)");
    choose(f, "optAllowSlashing(0)");
    save(f);
    EXPECT_EQ(db().count(QStringLiteral("tbMedPackage"), QStringLiteral("PackageID = '2' AND Package = 'FIRST'")), 1);
}

TEST_P(CaseRates, a_package_gone_meanwhile_is_reported_not_updated)
{
    package("1", "NONE", 0, 0);
    package("2", "PNEUMONIA", 15000, 4500);
    frmBuildCaseRate f;
    support::open(f);
    list(f)->setRow(2);
    emit list(f)->DblClick();
    // Removes the row behind the open form, as another user could. The update then has no row to
    // change, and the form must say so instead of reporting success or adding the package again.
    exec("DELETE FROM Solvanta.tbMedPackage WHERE PackageID = '2'");
    choose(f, "optActive(0)");
    save(f);
    EXPECT_EQ(message(f), QStringLiteral("PNEUMONIA no longer exists."));
    EXPECT_EQ(db().count(QStringLiteral("tbMedPackage")), 1);
}

TEST_P(CaseRates, the_search_paints_the_first_match_of_each_keystroke)
{
    package("1", "NONE", 0, 0);
    package("2", "ACUTE GASTRITIS", 9000, 2700);
    package("3", "ABSCESS DRAINAGE", 8000, 2400);
    frmBuildCaseRate f;
    support::open(f);
    auto *search = box(f, "txtSearch");
    const QColor found(247, 216, 157);
    // The search ignores case. In list order the first name beginning with "a" is ACUTE GASTRITIS
    // in row 2, although ABSCESS DRAINAGE would come first by alphabet.
    search->setText(QStringLiteral("a"));
    EXPECT_EQ(list(f)->cellBackColor(2, 1), found);
    search->setText(QStringLiteral("ab"));
    EXPECT_EQ(list(f)->cellBackColor(3, 3), found);
    // The next match does not wipe the earlier paint: row 2 stays coloured while row 3 is added.
    EXPECT_EQ(list(f)->cellBackColor(2, 1), found);
    // The ID column is left out of the painting.
    EXPECT_NE(list(f)->cellBackColor(3, 0), found);
    // The current row moves to the match, so a double-click would load it.
    EXPECT_EQ(list(f)->Row(), 3);
    // Emptying the search takes the colour off again.
    search->clear();
    EXPECT_NE(list(f)->cellBackColor(2, 1), found);
}

// An amount box is read whole at Save, on a new package and on a picked one. Text that is no
// amount (a letter O for a zero, pasted; a lone point; a sign) is refused on the result line naming
// the box: nothing is stored and the entries stay for the clerk to mend. Typed, a letter never gets
// into the box; a plain amount is stored as the clerk meant it.
TEST_P(CaseRates, an_amount_box_is_read_whole_and_text_that_is_no_amount_is_refused)
{
    const QString pfRefused = QStringLiteral("Please enter a valid amount in Professional Fee.");
    const QString hospitalRefused = QStringLiteral("Please enter a valid amount in Hospital Care Institution Fee.");
    // A null stored text marks a refused case. Typed "3O00" loses its letter at the filter and
    // becomes 300, so the total is 10000 + 300 = 10300. Pasted, the same text reaches the box
    // whole and is refused at Save. For the picked package a hospital fee of 11000 gives 11000 +
    // 4500 = 15500.
    const struct
    {
        const char *box;
        bool typed; // key by key; otherwise pasted over the box's text
        const char *text;
        bool picked; // PNEUMONIA (HCI 10500, PF 4500) picked; otherwise a new HERNIA REPAIR (HCI 10000, PF 3000)
        QString told;
        const char *stored; // the package saved: "name PF pf Amount amount"
        const char *shown;  // its hospital fee and PF as the next opening shows them
    } cases[] = {
        {"txtPF", false, "3O00", false, pfRefused, nullptr, nullptr},
        {"txtPF", false, "3O00", true, pfRefused, nullptr, nullptr},
        {"txtHospital", false, "1OOOO", false, hospitalRefused, nullptr, nullptr},
        {"txtHospital", false, "10500 PESOS", true, hospitalRefused, nullptr, nullptr},
        {"txtPF", false, ".", false, pfRefused, nullptr, nullptr},
        {"txtPF", false, "-3000", true, pfRefused, nullptr, nullptr},
        {"txtPF", true, "3O00", false, QStringLiteral("HERNIA REPAIR has been added."),
         "HERNIA REPAIR PF 300.00 Amount 10300.00", "10000 300"},
        {"txtPF", false, "3000", false, QStringLiteral("HERNIA REPAIR has been added."),
         "HERNIA REPAIR PF 3000.00 Amount 13000.00", "10000 3000"},
        {"txtHospital", false, "11000", true, QStringLiteral("PNEUMONIA has been updated."),
         "PNEUMONIA PF 4500.00 Amount 15500.00", "11000 4500"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.box) + " " + c.text + (c.picked ? " picked" : " new"));
        // Each case starts from the same two packages, so the row counts and IDs do not depend on
        // the cases before it.
        exec("DELETE FROM Solvanta.tbMedPackage");
        package("1", "NONE", 0, 0);
        package("2", "PNEUMONIA", 15000, 4500);
        // Set up before the form opens, so that a message box shown at any point of the case is
        // counted.
        support::MessageScript messages;
        {
            // The form lives only in this block, so it is gone before the stored rows are checked
            // and another one is opened.
            frmBuildCaseRate f;
            support::open(f);
            if (c.picked) {
                list(f)->setRow(2);
                emit list(f)->DblClick();
                ASSERT_EQ(f.SelectedPackageID(), QStringLiteral("2"));
            } else {
                fill(f, "HERNIA REPAIR", "10000", "3000");
                choose(f, "optActive(0)");
                choose(f, "optSurgical(0)");
                choose(f, "optAllowSlashing(0)");
            }
            QLineEdit *b = box(f, c.box);
            // With the whole text selected, both typing and insert replace it instead of adding to
            // it.
            b->selectAll();
            if (c.typed)
                support::type(b, QString::fromLatin1(c.text));
            else
                b->insert(QString::fromLatin1(c.text)); // as a paste inserts
            save(f);
            EXPECT_EQ(message(f), c.told);
            EXPECT_EQ(messages.shownCount(), 0); // the screen tells on its result line only
            // After a refusal the faulty text is still in the box and the picked package is still
            // picked, so a corrected save goes to the same package.
            if (!c.stored) {
                EXPECT_EQ(b->text(), QString::fromLatin1(c.text));
                EXPECT_EQ(f.SelectedPackageID(), c.picked ? QStringLiteral("2") : QString());
            }
        }
        // A third row appears only when a new package was stored; an update or a refusal leaves
        // the two seeded ones.
        EXPECT_EQ(db().count(QStringLiteral("tbMedPackage")), c.stored && !c.picked ? 3 : 2);
        if (!c.stored) {
            // PNEUMONIA must be untouched after a refusal, whether it was the picked package or
            // not.
            EXPECT_EQ(storedPackage("PNEUMONIA"), QStringLiteral("PNEUMONIA PF 4500.00 Amount 15000.00"));
            continue;
        }
        EXPECT_EQ(storedPackage(c.picked ? "PNEUMONIA" : "HERNIA REPAIR"), QString::fromLatin1(c.stored));
        // A new form has to load from the database, so what it shows cannot be left over from the
        // first one.
        frmBuildCaseRate again;
        support::open(again);
        // The row is found by its name, as its position depends on the case; counting from 1
        // passes over the heading.
        for (int r = 1; r < list(again)->Rows(); ++r)
            if (list(again)->TextMatrix(r, 1) == QLatin1String(c.picked ? "PNEUMONIA" : "HERNIA REPAIR"))
                list(again)->setRow(r);
        emit list(again)->DblClick();
        EXPECT_EQ(box(again, "txtHospital")->text() + QLatin1Char(' ') + box(again, "txtPF")->text(),
                  QString::fromLatin1(c.shown));
    }
}

// The amount boxes drop the characters no amount has, never the platform's editing shortcuts: the
// clerk selects all and types over a fee, cuts, copies, pastes and undoes as in any box. What a paste
// puts in shows in the box and is read whole at Save: text that is no amount is refused naming the box
// and nothing is stored. DENGUE HEMORRHAGIC FEVER as the demo file has it: amount 16000, PF 4800.
TEST_P(CaseRates, the_amount_boxes_take_the_editing_shortcuts)
{
    const QString pfRefused = QStringLiteral("Please enter a valid amount in Professional Fee.");
    const QString updated = QStringLiteral("DENGUE HEMORRHAGIC FEVER has been updated.");
    // A key pressed in the box, or text typed key by key (no key).
    struct Step
    {
        // Qt::Key_unknown marks a step that types its text; with any other key the text is not
        // used.
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char *text = "";
    };
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    const Step selectAll{Qt::Key_A, ctrl}, paste{Qt::Key_V, ctrl};
    // The loaded hospital fee is 16000 - 4800 = 11200, and it explains the totals. Typing 2500
    // over the fee gives 13700. Cutting 4800, typing 1 and pasting gives 14800, so 26000. Pasting
    // a copy at the end gives 48004800, so 48016000. Undoing the typed 9 brings back 4800 and the
    // old total. For the refused pastes the stored text is the seeded one, since nothing may
    // change.
    const struct
    {
        const char *name;
        const char *box;
        const char *clipboard; // on the clipboard before the steps
        std::vector<Step> steps;
        const char *shown; // the box before Save
        QString told;
        const char *stored; // "pf Amount amount" after Save
    } cases[] = {
        {"select-all and type over",
         "txtPF",
         "",
         {selectAll, {Qt::Key_unknown, {}, "2500"}},
         "2500",
         updated,
         "2500.00 Amount 13700.00"},
        {"select-all, cut, type, paste",
         "txtPF",
         "",
         {selectAll, {Qt::Key_X, ctrl}, {Qt::Key_unknown, {}, "1"}, paste},
         "14800",
         updated,
         "14800.00 Amount 26000.00"},
        {"select-all, copy, end, paste",
         "txtPF",
         "",
         {selectAll, {Qt::Key_C, ctrl}, {Qt::Key_End, {}}, paste},
         "48004800",
         updated,
         "48004800.00 Amount 48016000.00"},
        {"typing undone",
         "txtPF",
         "",
         {{Qt::Key_End, {}}, {Qt::Key_unknown, {}, "9"}, {Qt::Key_Z, ctrl}},
         "4800",
         updated,
         "4800.00 Amount 16000.00"},
        {"a pasted letter O", "txtPF", "3O00", {selectAll, paste}, "3O00", pfRefused, "4800.00 Amount 16000.00"},
        {"a pasted letter O in the hospital fee",
         "txtHospital",
         "11O00",
         {selectAll, paste},
         "11O00",
         QStringLiteral("Please enter a valid amount in Hospital Care Institution Fee."),
         "4800.00 Amount 16000.00"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        exec("DELETE FROM Solvanta.tbMedPackage");
        package("1", "NONE", 0, 0);
        package("3", "DENGUE HEMORRHAGIC FEVER", 16000, 4800);
        support::MessageScript messages;
        frmBuildCaseRate f;
        support::open(f);
        // Rows follow the packages present, not their IDs: package 3 is the second one listed.
        list(f)->setRow(2);
        emit list(f)->DblClick();
        ASSERT_EQ(box(f, "txtPF")->text(), QStringLiteral("4800"));
        // Set in each case, even to an empty text, so that a copy made by an earlier case cannot
        // be pasted here.
        QGuiApplication::clipboard()->setText(QString::fromLatin1(c.clipboard));
        QLineEdit *b = box(f, c.box);
        b->setFocus();
        // Puts the cursor at the start with nothing selected. The cases that press End therefore
        // depend on that key really moving it: typing 9 here would otherwise give 94800.
        b->setCursorPosition(0);
        for (const Step &step : c.steps)
            if (step.key == Qt::Key_unknown)
                support::type(b, QString::fromLatin1(step.text));
            else
                QTest::keyClick(b, step.key, step.modifiers);
        // Checked before Save, because a successful save clears the box.
        EXPECT_EQ(b->text(), QString::fromLatin1(c.shown));
        save(f);
        EXPECT_EQ(message(f), c.told);
        // The name is put in front because the table holds only the part that varies.
        EXPECT_EQ(storedPackage("DENGUE HEMORRHAGIC FEVER"),
                  QStringLiteral("DENGUE HEMORRHAGIC FEVER PF ") + QString::fromLatin1(c.stored));
    }
}

// Runs the CaseRates tests once for each backend; the two CaseRateRules tests stay outside, since
// they use no database.
INSTANTIATE_TEST_SUITE_P(Db, CaseRates, support::backends(), support::backendName);

} // namespace
