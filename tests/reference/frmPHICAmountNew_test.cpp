/*
 * Checks how the PHIC amounts of one claim are spread over its items, corrected by hand, saved and
 * printed. The fixture stores the claim's amounts and items, and puts a recording handler in place
 * of the report viewer, so a print is judged by the properties it asked for. The tests press the
 * form's buttons and then compare grid cells, labels, messages and stored rows. Distribution comes
 * before saving: the save button is disabled on opening and becomes available once the distribute
 * button has been pressed.
 */
#include "reference/frmPHICAmountNew.h"

#include "app/hospitalsettings.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/screenRequests.h"
#include "referenceFixture.h"
#include "support/messages.h"
#include "support/screens.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

const QString Claim = QStringLiteral("2024000777");

class Distribution : public referencetest::ReferenceTest
{
protected:
    void SetUp() override
    {
        referencetest::ReferenceTest::SetUp();
        if (IsSkipped())
            return;
        // The drug amount of 1000 is less than the 1300 the four drug items cost together, so the
        // distribution has to run out on the way. The 50 for others covers L1 exactly.
        exec("INSERT INTO Solvanta.tbMedActual (IDNum, PackageID, MedDrug, MedOthers, MedOR) "
             "VALUES (?, '1', 1000, 50, 0)",
             {Claim});
        item("PH", "D1", "2", "300");
        item("PH", "D2", "2", "500");
        item("PH", "D3", "2", "400");
        item("PH", "D4", "2", "100");
        item("LB", "L1", "3", "50");
        item("RB", "R1", "1", "999"); // room and board is never listed
        // The handler answers each request as accepted and keeps its properties, so no viewer
        // window opens during a test.
        screenRequests::registerScreen(screens::frmView, [this](const screenRequests::Request &r) {
            viewerRequests.push_back(r.properties);
            return screenRequests::Result{true, {}};
        });
    }
    void TearDown() override
    {
        // The handler holds a pointer to this fixture and would outlive it if it stayed
        // registered.
        screenRequests::unregisterScreen(screens::frmView);
        referencetest::ReferenceTest::TearDown();
    }
    void item(const char *revenue, const char *code, const char *position, const char *amount)
    {
        // The code also serves as the description, and the item starts with isDistribute unset by
        // this insert.
        exec("INSERT INTO Solvanta.Medic_Compensable (IDNum, RevenueID, Code, Description, Quantity, Amount, "
             "isCompensable, Position) VALUES (?, ?, ?, ?, 1, ?, 0, ?)",
             {Claim, QString::fromLatin1(revenue), QString::fromLatin1(code), QString::fromLatin1(code),
              QString::fromLatin1(amount), QString::fromLatin1(position)});
    }
    ui::FlexGrid *grid(QWidget &f) { return support::child<ui::FlexGrid>(f, QStringLiteral("grdPHICAmount")); }
    QPushButton *button(QWidget &f, const char *name)
    {
        return support::child<QPushButton>(f, QString::fromLatin1(name));
    }
    // Row 0 is the header, so the search starts at 1. An item that is not listed gives -1.
    int rowOf(QWidget &f, const char *code)
    {
        for (int r = 1; r < grid(f)->Rows(); ++r)
            if (grid(f)->TextMatrix(r, 2) == QLatin1String(code))
                return r;
        return -1;
    }
    // Column 8 holds the PHIC amount given to the item, as the text shown on screen.
    QString phic(QWidget &f, const char *code) { return grid(f)->TextMatrix(rowOf(f, code), 8); }
    void open(frmPHICAmountNew &f)
    {
        f.setIdNum(Claim);
        f.resize(1100, 600);
        support::open(f);
    }
    QVariant stored(const char *column, const char *code)
    {
        // A column name cannot be bound as a parameter, so it is put into the text; the code is
        // bound. Each code occurs once in the test data, so one value is enough.
        return db().scalar(
            QStringLiteral("SELECT %1 FROM Solvanta.Medic_Compensable WHERE Code = ?").arg(QLatin1String(column)),
            {QString::fromLatin1(code)});
    }
    support::MessageScript messages;
    std::vector<QVariantMap> viewerRequests;
};

TEST_P(Distribution, the_walk_spends_each_category_on_its_items_in_order)
{
    frmPHICAmountNew f;
    open(f);
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Distribution of PHIC Amount"));
    // One header and five items; R1 is left out.
    ASSERT_EQ(grid(f)->Rows(), 6);
    EXPECT_EQ(grid(f)->TextMatrix(rowOf(f, "D1"), 9), QStringLiteral("DRUGS"));
    EXPECT_EQ(grid(f)->TextMatrix(rowOf(f, "L1"), 9), QStringLiteral("XLO"));
    EXPECT_FALSE(support::child<QRadioButton>(f, QStringLiteral("OptSearch(0)"))->isEnabled());
    EXPECT_FALSE(button(f, "cmdSave")->isEnabled());

    // D1 takes 300 of the 1000 and leaves 700, D2 takes 500 and leaves 200, D3 costs 400 but gets
    // the last 200, and D4 gets nothing. L1 is paid from the other amount, so the empty drug
    // amount does not touch it.
    button(f, "cmdDistribute")->click();
    EXPECT_EQ(phic(f, "D1"), QStringLiteral("300.00"));
    EXPECT_EQ(phic(f, "D2"), QStringLiteral("500.00"));
    EXPECT_EQ(phic(f, "D3"), QStringLiteral("200.00"));
    EXPECT_EQ(phic(f, "D4"), QStringLiteral("0.00"));
    EXPECT_EQ(phic(f, "L1"), QStringLiteral("50.00"));
    EXPECT_FALSE(button(f, "cmdDistribute")->isEnabled());
    EXPECT_TRUE(button(f, "cmdSave")->isEnabled());

    button(f, "cmdSave")->click();
    EXPECT_TRUE(messages.contains(QStringLiteral("Successfully saved! Do you want to exit?")));
    // Money counts hundredths, so 20000 is the 200.00 shown in the grid.
    EXPECT_EQ(values::Money::fromVariant(stored("PHICAmount", "D3")), values::Money{20000});
    // D4 is marked as distributed although its share is zero.
    EXPECT_EQ(db::toInt(stored("isDistribute", "D4")), 1);
    // The statement of account holds the items that received an amount.
    EXPECT_EQ(db().count(QStringLiteral("tbMedSOA"), QStringLiteral("IDNum = ? AND UserID = 'E1'"), {Claim}), 4);
}

TEST_P(Distribution, a_typed_amount_is_read_by_its_leading_number_and_the_amount_left_must_be_zero)
{
    frmPHICAmountNew f;
    open(f);
    button(f, "cmdDistribute")->click();
    // Moving to column 8 of an item row opens the entry box over that cell, which the assertion
    // below relies on.
    grid(f)->setRow(rowOf(f, "D4"));
    grid(f)->setCol(8);
    auto *entry = support::child<QLineEdit>(f, QStringLiteral("txtEntry"));
    ASSERT_TRUE(entry->isVisible());
    EXPECT_EQ(support::child<QLabel>(f, QStringLiteral("lblAmountLeft"))->text(), QStringLiteral("0.00"));
    // Reading stops at the comma, so "1,500" counts as 1 and not as 1500.
    entry->setText(QStringLiteral("1,500"));
    support::pressEnter(entry);
    EXPECT_EQ(phic(f, "D4"), QStringLiteral("1"));
    grid(f)->setRow(rowOf(f, "D4"));
    grid(f)->setCol(8);
    // The letters end the number at 12.345, which is rounded to 12.35.
    entry->setText(QStringLiteral("12.345abc"));
    support::pressEnter(entry);
    EXPECT_EQ(phic(f, "D4"), QStringLiteral("12.35"));
    // The editor moved on to the next row (an X-ray/lab item); back on a drug row the figures are the drugs'.
    grid(f)->setRow(rowOf(f, "D1"));
    grid(f)->setCol(8);
    // The drug shares now add up to 300 + 500 + 200 + 12.35 = 1012.35, which is 12.35 more than
    // the 1000 available.
    EXPECT_EQ(support::child<QLabel>(f, QStringLiteral("lblAmountLeft"))->text(), QStringLiteral("-12.35"));

    button(f, "cmdPart34")->click();
    EXPECT_TRUE(
        messages.contains(QStringLiteral("Unable to save succesfully! Please distribute the remaining amount left!")));
    EXPECT_EQ(db().count(QStringLiteral("tbMedSOA")), 0);
    // The print still goes on after the amount-left refusal.
    ASSERT_EQ(viewerRequests.size(), 1u);
    EXPECT_EQ(viewerRequests[0].value(QStringLiteral("WhatReport")).toInt(), 2);
    EXPECT_EQ(viewerRequests[0].value(QStringLiteral("IdNum")).toString(), Claim);
}

TEST_P(Distribution, a_refused_validation_prints_nothing_and_writes_nothing)
{
    app::hospital().isAllowUserVerification = true;
    support::ModalScript modal; // the validation dialog is closed unanswered
    frmPHICAmountNew f;
    open(f);
    button(f, "cmdDistribute")->click();
    button(f, "cmdPart34")->click();
    EXPECT_EQ(modal.shownCount(), 1);
    EXPECT_TRUE(viewerRequests.empty());
    // The shares were already in the grid, but the refusal came before any of them reached the
    // table.
    EXPECT_EQ(db::toInt(stored("isDistribute", "D1")), 0);
}

TEST_P(Distribution, a_failing_row_update_leaves_no_item_and_no_statement_written)
{
    if (db().backend() != support::Backend::SQLite)
        GTEST_SKIP() << "the refusing trigger is written for SQLite";
    // The update of D3 fails while other items of the same save may already be updated. Both
    // counts below can be zero only if the whole save is undone together.
    exec("CREATE TRIGGER refuseD3 BEFORE UPDATE ON Medic_Compensable WHEN NEW.Code = 'D3' "
         "BEGIN SELECT RAISE(ABORT, 'row refused'); END");
    frmPHICAmountNew f;
    open(f);
    button(f, "cmdDistribute")->click();
    button(f, "cmdSave")->click();
    ASSERT_GE(messages.shownCount(), 1);
    EXPECT_EQ(messages.lastText(), QStringLiteral("The request did not complete: the database refused it."));
    EXPECT_EQ(db().count(QStringLiteral("Medic_Compensable"), QStringLiteral("isDistribute = 1")), 0);
    EXPECT_EQ(db().count(QStringLiteral("tbMedSOA")), 0);
}

TEST_P(Distribution, the_report_follows_the_slashing_setting_and_the_client)
{
    app::hospital().isAllowDistributeSlashing = true;
    // Marks the listed items as distributed by an earlier run, which the form has to notice when
    // it opens.
    exec("UPDATE Solvanta.Medic_Compensable SET isDistribute = 1 WHERE Position IN ('2', '3')");
    frmPHICAmountNew f;
    open(f);
    EXPECT_FALSE(button(f, "cmdDistribute")->isEnabled()); // already distributed
    button(f, "cmdPart34")->click();
    // The client changes while the form stays open, so the code must be read at each press. The
    // slashing setting alone gives report 61; for this client it is report 2 even with the setting
    // on.
    app::run().ClientCode = QStringLiteral("ZURKA");
    button(f, "cmdPart34")->click();
    ASSERT_EQ(viewerRequests.size(), 2u);
    EXPECT_EQ(viewerRequests[0].value(QStringLiteral("WhatReport")).toInt(), 61);
    EXPECT_EQ(viewerRequests[1].value(QStringLiteral("WhatReport")).toInt(), 2);
}

INSTANTIATE_TEST_SUITE_P(Db, Distribution, support::backends(), support::backendName);

} // namespace
