/*
 * Checks the screen on which a clerk divides a package amount among the billed items of an
 * admission. The fixture seeds revenue centres and bills; a test adds allocations or classified
 * charges, opens the screen, picks a centre and enters amounts. What is stored is then compared
 * with the package limit, which counts the admission's allocations in other centres too. Rows
 * needed for the centre list must exist before open is called, because the lists are filled on
 * opening.
 */
#include "reference/frmManualComputation.h"

#include "app/hospitalsettings.h"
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
#include <QTest>

namespace {

// The admission shared by the seeded bills, charges and allocations and by the screen; a row under
// another IDNum must stay untouched.
const QString Adm = QStringLiteral("2024000900");

class ManualAllocation : public referencetest::ReferenceTest
{
protected:
    void SetUp() override
    {
        referencetest::ReferenceTest::SetUp();
        if (IsSkipped())
            return;
        // Each entry is code, name and group. XR ends in a comma, so split still yields a third,
        // empty field, which is bound as NULL below: a centre without a group.
        for (const char *r : {"PH,PHARMACY,2", "LB,LABORATORY,3", "RA,RADIOLOGY,3", "MS,MEDICAL SUPPLIES,S",
                              "AA,ADMISSION,3", "XR,X-RAY,"}) {
            const QStringList f = QString::fromLatin1(r).split(QLatin1Char(','));
            exec("INSERT INTO Build_File.tbcoRevenueCode (RevenueID, ItemName, LGRP, LocationID) VALUES (?, ?, ?, ?)",
                 {f[0], f[1], f[2].isEmpty() ? QVariant() : QVariant(f[2]), QStringLiteral("L-") + f[0]});
        }
        // PH has two items worth 9200 together, on which the limit checks are built. XR gets no
        // bill, which gives one test a centre with an empty item list.
        bill("PH", "PH01", "8000");
        bill("PH", "PH02", "1200");
        bill("LB", "LB01", "500");
    }
    void bill(const char *revenue, const char *item, const char *amount)
    {
        exec("INSERT INTO Billing.tbBillDailyBill (IDNum, ItemID, RevenueID, Amount) VALUES (?, ?, ?, ?)",
             {Adm, QString::fromLatin1(item), QString::fromLatin1(revenue), QString::fromLatin1(amount)});
    }
    void classified(const char *revenue, const char *code, const char *position)
    {
        exec("INSERT INTO Solvanta.medic_dumptable (IDNum, RevenueID, Code, Position) VALUES (?, ?, ?, ?)",
             {Adm, QString::fromLatin1(revenue), QString::fromLatin1(code), QString::fromLatin1(position)});
    }
    // The default user is E2, while the screen stores under E1, so a seeded row also stands for
    // another clerk's work.
    void allocation(const char *revenue, const char *code, const char *amount, const char *user = "E2")
    {
        exec("INSERT INTO Solvanta.Medic_DumpCompensable (IDNum, RevenueID, Code, LocationID, Amount, Quantity, "
             "UserID) VALUES (?, ?, ?, ?, ?, 0, ?)",
             {Adm, QString::fromLatin1(revenue), QString::fromLatin1(code),
              QStringLiteral("L-") + QLatin1String(revenue), QString::fromLatin1(amount), QString::fromLatin1(user)});
    }
    // The setters come before support::open, since opening loads the lists for the admission and
    // package set here. The package id matters: the tests open 1 on stored allocations and 5 on
    // classified charges.
    void open(frmManualComputation &f, const char *packageId, double amount)
    {
        f.setIdNum(Adm);
        f.setPackageID(QString::fromLatin1(packageId));
        f.setPackage(QStringLiteral("APPENDECTOMY"));
        f.setPackageAmount(amount);
        f.resize(1100, 600);
        support::open(f);
    }
    // Columns the tests use: 1 item code, 3 PHIC amount, 5 the item's own amount and upper limit,
    // 6 the amount the senior toggle reduces, 8 whether the toggle is on.
    ui::FlexGrid *items(frmManualComputation &f)
    {
        return support::child<ui::FlexGrid>(f, QStringLiteral("grdManualAllocation"));
    }
    ui::FlexGrid *centres(frmManualComputation &f)
    {
        return support::child<ui::FlexGrid>(f, QStringLiteral("grdRevenueCenters"));
    }
    QStringList centreCodes(frmManualComputation &f)
    {
        // Starts at row 1 to leave out the heading.
        QStringList out;
        for (int r = 1; r < centres(f)->Rows(); ++r)
            out << centres(f)->TextMatrix(r, 0);
        return out;
    }
    QString label(frmManualComputation &f, const char *name)
    {
        return support::child<QLabel>(f, QString::fromLatin1(name))->text();
    }
    // Types an amount into the item's PHIC cell and presses Enter.
    void enter(frmManualComputation &f, int row, const QString &amount)
    {
        // ShowAmountBox works on the current cell, so row and column must be set first. The box is
        // cleared because it may already hold the cell's amount, and typed digits would join it.
        items(f)->setRow(row);
        items(f)->setCol(3);
        f.ShowAmountBox();
        auto *box = support::child<QLineEdit>(f, QStringLiteral("txtPHICAmount"));
        box->clear();
        support::type(box, amount);
        support::pressEnter(box);
    }
    QVariant stored(const char *code)
    {
        // SUM over no rows gives NULL, which lets a test tell an item without an allocation from
        // one stored as zero. Duplicate rows for a code would show up as a doubled amount.
        return db().scalar(QStringLiteral("SELECT SUM(Amount) FROM Solvanta.Medic_DumpCompensable WHERE IDNum = ? "
                                          "AND Code = ?"),
                           {Adm, QString::fromLatin1(code)});
    }
    // A member, so it exists before a test body builds its screen and outlives it; each test
    // starts with a fresh one.
    support::MessageScript messages;
};

TEST_P(ManualAllocation, the_centres_come_from_the_allocations_or_from_the_classified_charges)
{
    allocation("PH", "PH01", "100");
    allocation("RA", "RA01", "50");
    {
        frmManualComputation f;
        open(f, "1", 10000);
        // RA has an allocation as well but must not be listed.
        EXPECT_EQ(centreCodes(f), QStringList{QStringLiteral("PH")});
    }
    // The first screen is already gone with its block; this call comes before the second is built
    // on the new rows.
    ui::releaseScreens();
    classified("PH", "PH01", "2");
    classified("LB", "LB01", "N");
    classified("LB", "LB02", "N");
    classified("RA", "RA01", "3");
    classified("MS", "MS01", "2");
    classified("AA", "AA01", "1");
    classified("XR", "XR01", "3");
    // Takes LB01 out of the running. With LB02 still classified, the centre must remain.
    exec("INSERT INTO Billing.tbBillExamListing (ItemID, RevenueID, NM_SolvantaType) VALUES ('LB01', 'LB', '4')");
    frmManualComputation f;
    open(f, "5", 10000);
    // LB stays through LB02; RA, AA, the supplies group and a centre without a group do not.
    QStringList codes = centreCodes(f);
    // Sorted so that the check does not depend on the order of the list. LB has no allocation
    // here, so its presence shows that the classified charges were read.
    codes.sort();
    EXPECT_EQ(codes, (QStringList{QStringLiteral("LB"), QStringLiteral("PH")}));
}

TEST_P(ManualAllocation, one_item_is_stored_only_within_the_package)
{
    allocation("LB", "LB09", "6000");
    frmManualComputation f;
    open(f, "1", 10000);
    ASSERT_EQ(centres(f)->TextMatrix(1, 0), QStringLiteral("LB"));
    centres(f)->setRow(1);
    // Only LB has allocations: switch the centre list to PH by hand, as the opener's classified list would.
    centres(f)->setTextMatrix(1, 0, QStringLiteral("PH"));
    // Changing a cell's text is no click, so the signal is raised by hand; its handler loads the
    // items of the centre now named in the row.
    emit centres(f)->Click();
    ASSERT_EQ(items(f)->TextMatrix(1, 1), QStringLiteral("PH01"));
    EXPECT_EQ(items(f)->TextMatrix(1, 5), QStringLiteral("8000"));
    // 10000 less the 6000 allocated in LB leaves 4000, although PH is the centre on screen.
    EXPECT_EQ(label(f, "lblAllocatableAmount"), QStringLiteral("4000.00"));

    // 5000 is within the item's own 8000 but over the 4000 left, so it is the package that refuses
    // it. The cell goes back to 0 and no row is written.
    enter(f, 1, QStringLiteral("5000"));
    EXPECT_TRUE(messages.contains(QStringLiteral("Insufficient allocatable amount!")));
    EXPECT_EQ(items(f)->TextMatrix(1, 3), QStringLiteral("0"));
    EXPECT_TRUE(db::Recordset::isNullValue(stored("PH01")));

    enter(f, 1, QStringLiteral("3000"));
    // Money counts centavos: 300000 is 3000.00.
    EXPECT_EQ(values::Money::fromVariant(stored("PH01")), values::Money{300000});
    EXPECT_EQ(label(f, "lblAllocatableAmount"), QStringLiteral("1000.00"));
    EXPECT_EQ(db().count(QStringLiteral("Medic_DumpCompensable"),
                         QStringLiteral("Code = 'PH01' AND RevenueID = 'PH' AND LocationID = 'L-PH' AND UserID = 'E1' "
                                        "AND Quantity = 0")),
              1);

    // An amount above the item's is lowered to it; 0 takes the item's allocation away.
    enter(f, 2, QStringLiteral("1500"));
    // 1500 is first lowered to the item's 1200, but 6000 and 3000 are already taken, and 10200
    // would exceed the package.
    EXPECT_EQ(values::Money::fromVariant(stored("PH02")), values::Money{0}) << "1200 would pass 10000";
    enter(f, 1, QStringLiteral("0"));
    EXPECT_TRUE(db::Recordset::isNullValue(stored("PH01")));
    // With PH01's 3000 gone, 6000 + 1200 = 7200 fits, so the same entry is now stored as 1200.
    enter(f, 2, QStringLiteral("1500"));
    EXPECT_EQ(values::Money::fromVariant(stored("PH02")), values::Money{120000});
}

TEST_P(ManualAllocation, auto_allocate_and_save_store_the_centre_or_nothing)
{
    frmManualComputation f;
    allocation("LB", "LB01", "100");
    // 9300 is chosen to fit exactly: 100 in LB plus PH's 8000 and 1200, which leaves 0.00 after
    // the save.
    open(f, "1", 9300);
    centres(f)->setTextMatrix(1, 0, QStringLiteral("PH"));
    emit centres(f)->Click();
    support::child<QPushButton>(f, QStringLiteral("cmdAutoAllocate"))->click();
    EXPECT_EQ(label(f, "lblTotalAmount"), QStringLiteral("9200.00"));
    support::child<QPushButton>(f, QStringLiteral("cmdSave"))->click();
    EXPECT_EQ(values::Money::fromVariant(stored("PH01")), values::Money{800000});
    EXPECT_EQ(values::Money::fromVariant(stored("PH02")), values::Money{120000});
    EXPECT_EQ(label(f, "lblAllocatableAmount"), QStringLiteral("0.00"));
    // Saving again replaces the centre's rows; one more centavo over the package stores nothing.
    items(f)->setTextMatrix(2, 3, QStringLiteral("1200.01"));
    // The item's own amount is raised as well; otherwise 1200.01 would be lowered to 1200 and the
    // package limit never reached.
    items(f)->setTextMatrix(2, 5, QStringLiteral("1300"));
    support::child<QPushButton>(f, QStringLiteral("cmdSave"))->click();
    EXPECT_TRUE(messages.contains(QStringLiteral("Insufficient allocatable amount!")));
    EXPECT_EQ(values::Money::fromVariant(stored("PH02")), values::Money{120000});
    // LB01, PH01 and PH02, one row each: the refused save neither removed the earlier rows nor
    // added to them.
    EXPECT_EQ(db().count(QStringLiteral("Medic_DumpCompensable")), 3);
}

TEST_P(ManualAllocation, a_centre_without_items_empties_the_grid_and_the_senior_toggle_takes_twenty_percent)
{
    frmManualComputation f;
    allocation("LB", "LB01", "100");
    open(f, "1", 50000);
    centres(f)->setTextMatrix(1, 0, QStringLiteral("PH"));
    emit centres(f)->Click();
    items(f)->setRow(1);
    items(f)->setTextMatrix(1, 6, QStringLiteral("333.33"));
    emit items(f)->DblClick();
    // 80 percent of 333.33 is 266.664, rounded to 266.66.
    EXPECT_EQ(items(f)->TextMatrix(1, 3), QStringLiteral("266.66"));
    EXPECT_EQ(items(f)->TextMatrix(1, 8), QStringLiteral("True"));
    emit items(f)->DblClick();
    // The second double click must bring back the exact full amount; working back from 266.66
    // would give 333.325.
    EXPECT_EQ(items(f)->TextMatrix(1, 3), QStringLiteral("333.33"));

    centres(f)->setTextMatrix(1, 0, QStringLiteral("XR"));
    emit centres(f)->Click();
    // An empty list keeps the heading and one blank row, so Rows is 2 and not 1.
    EXPECT_EQ(items(f)->Rows(), 2);
    EXPECT_EQ(items(f)->TextMatrix(1, 1), QString());
    support::child<QPushButton>(f, QStringLiteral("cmdSave"))->click();
    // Only the seeded LB01 row remains: saving the blank row stores nothing, and neither did the
    // double clicks on PH before it.
    EXPECT_EQ(db().count(QStringLiteral("Medic_DumpCompensable")), 1);
}

TEST_P(ManualAllocation, recompute_after_validation_deletes_every_users_rows)
{
    allocation("PH", "PH01", "100", "E1");
    allocation("PH", "PH02", "200", "E2");
    exec("INSERT INTO Solvanta.Medic_DumpCompensable (IDNum, Code, Amount) VALUES ('OTHER', 'X', 5)");
    frmManualComputation f;
    open(f, "1", 10000);
    support::child<QPushButton>(f, QStringLiteral("cmdRecompute"))->click();
    // The rows of E1 and E2 both go, and the one left belongs to the admission OTHER. The screen
    // closes itself afterwards.
    EXPECT_EQ(db().count(QStringLiteral("Medic_DumpCompensable")), 1);
    EXPECT_FALSE(f.isVisible());
}

// An amount cell is read whole at every store (Enter, Save, Exit): text that is no amount (a letter O
// for a zero, pasted with the platform's paste, which the box's key filter lets through; a sign) is
// refused naming the column, nothing is stored and the screen stays open. Typed, a letter never gets
// into the box; a plain or grouped amount is stored as the clerk meant it.
TEST_P(ManualAllocation, an_amount_cell_is_read_whole_and_text_that_is_no_amount_is_refused)
{
    const QString refused = QStringLiteral("Please enter a valid amount in PHIC Amount.");
    // A null ph02 marks a refusal and sends the case to the checks at the end of the loop. Typed,
    // 3O0 loses its letter and becomes 30; pasted, the same text is refused.
    const struct
    {
        const char *store; // the button or key that stores PH02's amount
        bool typed;        // key by key; otherwise pasted over the box's text
        const char *text;
        const char *ph02; // PH02's allocation stored after it, or nothing
    } cases[] = {
        {"Enter", false, "3O0", nullptr},
        {"Enter", false, "-300", nullptr},
        {"Save", false, "3O0", nullptr},
        {"Save", false, "-300", nullptr},
        {"Exit", false, "12OO", nullptr},
        {"Enter", true, "3O0", "30.00"},
        {"Enter", false, "300", "300.00"},
        {"Save", false, "300", "300.00"},
        {"Exit", false, "300", "300.00"},
        // a grouped amount is the amount, lowered to the item's 1200 where it passes it
        {"Save", false, "1,000", "1000.00"},
        {"Enter", false, "1,300", "1200.00"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.store) + (c.typed ? " typed " : " pasted ") + c.text);
        exec("DELETE FROM Solvanta.Medic_DumpCompensable");
        // Each case starts from this one row. It puts PH in the centre list, so its items load on
        // opening, and it shows whether a store disturbs the neighbouring item.
        allocation("PH", "PH01", "100");
        messages.clear();
        frmManualComputation f;
        open(f, "1", 10000);
        ASSERT_EQ(items(f)->TextMatrix(2, 1), QStringLiteral("PH02"));
        items(f)->setRow(2);
        items(f)->setCol(3);
        f.ShowAmountBox();
        auto *box = support::child<QLineEdit>(f, QStringLiteral("txtPHICAmount"));
        // With the text selected, the first key or the paste replaces it instead of adding to it.
        box->selectAll();
        if (c.typed) {
            support::type(box, QString::fromLatin1(c.text));
        } else {
            // the platform's paste reaches the box; the store reads what it put in
            QGuiApplication::clipboard()->setText(QString::fromLatin1(c.text));
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        }
        // Save and Exit are pressed with the box still open. click() does not move the focus, so
        // these stores cannot count on the box having lost it beforehand.
        if (QLatin1String(c.store) == QLatin1String("Enter"))
            support::pressEnter(box);
        else
            support::child<QPushButton>(f, QString::fromLatin1(std::string(c.store) == "Save" ? "cmdSave" : "cmdExit"))
                ->click();
        // PH01 keeps its 100.00 whether the store went through or was refused.
        EXPECT_EQ(values::Money::fromVariant(stored("PH01")), values::Money{10000});
        if (c.ph02) {
            EXPECT_EQ(messages.shownCount(), 0) << messages.texts().join(QLatin1Char('/')).toStdString();
            EXPECT_EQ(values::Money::fromVariant(stored("PH02")).toText(), QString::fromLatin1(c.ph02));
            // A second screen reads the amount back from the database, so the check does not rest
            // on what the first grid still displays.
            frmManualComputation again;
            open(again, "1", 10000);
            EXPECT_EQ(items(again)->TextMatrix(2, 3), QString::fromLatin1(c.ph02));
            continue;
        }
        EXPECT_EQ(messages.texts(), QStringList{refused});
        EXPECT_TRUE(db::Recordset::isNullValue(stored("PH02")));
        EXPECT_TRUE(f.isVisible());
        EXPECT_TRUE(box->isVisible());
        // The refused text stays in the cell and the box stays open on the same row, so the clerk
        // can correct it there.
        EXPECT_EQ(items(f)->Row(), 2);
        EXPECT_EQ(items(f)->TextMatrix(2, 3), QString::fromLatin1(c.text));
    }
}

// Repeats the suite for each backend, so the sums, NULLs and amounts are checked against each
// database in the list.
INSTANTIATE_TEST_SUITE_P(Db, ManualAllocation, support::backends(), support::backendName);

} // namespace
