#include "slashing/frmNewSlashing.h"
#include "slashing/frmSlashing.h"

#include "app/modTemp.h"
#include "database/procedures.h"
#include "platform/db/loadedRows.h"
#include "platform/ui/flexgrid.h"
#include "slashingFixture.h"
#include "support/messages.h"
#include "support/screens.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

using slashingtest::Adm;
using slashingtest::Opener;

class OlderSlashing : public slashingtest::SlashingTest
{
protected:
    template<class F> F &open(QObject *opener)
    {
        F &f = ui::single<F>();
        f.setIdNum(Adm);
        f.setCaseType(QStringLiteral("O"));
        f.setMedType(QStringLiteral("1"));
        f.setPatientType(QStringLiteral("INPATIENT"));
        f.setOpener(opener);
        support::open(f);
        return f;
    }
    // The late-charge screen opened and activated, as the clerk starts the slashing: the user's work rows made.
    frmNewSlashing &activated(Opener &opener)
    {
        frmNewSlashing &f = open<frmNewSlashing>(opener.widget.get());
        press(f, "cmdActivate");
        return f;
    }
    int rowOf(QWidget &f, const char *code)
    {
        return rowOf(support::child<ui::FlexGrid>(f, QStringLiteral("grdCompensable")), 1, code);
    }
    int slashedRows(const char *user)
    {
        return db().count(QStringLiteral("Medic_DumpCompensable"), QStringLiteral("isCompensable = 1 AND UserID = ?"),
                          {QString::fromLatin1(user)});
    }
    static int rowOf(ui::FlexGrid *g, int col, const char *code)
    {
        for (int row = 1; row < g->Rows(); ++row)
            if (g->TextMatrix(row, col) == QLatin1String(code))
                return row;
        return -1;
    }
    void press(QWidget &f, const char *button)
    {
        support::click(support::child<QPushButton>(f, QLatin1String(button)));
    }
    // The space bar on the item's row, as the clerk tags it.
    void tag(QWidget &f, const char *code)
    {
        auto *g = support::child<ui::FlexGrid>(f, QStringLiteral("grdCompensable"));
        g->setRow(rowOf(g, 1, code));
        support::pressKey(g, Qt::Key_Space);
    }
    // Update Charges, limiting the item to `quantity` on the over-medication screen, then Update/Exit.
    void limit(QWidget &f, const char *code, const char *quantity)
    {
        support::ModalScript modal;
        modal.then([&](QDialog &d) {
            auto *g = support::child<ui::FlexGrid>(d, QStringLiteral("grdMedication"));
            g->setRow(rowOf(g, 2, code));
            g->setCol(7);
            auto *entry = support::child<QLineEdit>(d, QStringLiteral("txtEntry"));
            support::type(entry, QLatin1String(quantity));
            support::pressEnter(entry);
            press(d, "cmdUpdate");
        });
        press(f, "cmdUpdate");
        EXPECT_EQ(modal.shownCount(), 1);
    }
    QVariant stored(const char *column, const char *code)
    {
        return db().scalar(
            QStringLiteral("SELECT %1 FROM Medic_DumpCompensable WHERE Code = ? AND UserID = 'E1'").arg(column),
            {QString::fromLatin1(code)});
    }
};

TEST_P(OlderSlashing, OldestScreenTagsTheUsersRowsAndHandsTheTotalsBack)
{
    // Another user's copy of the same bill is never touched.
    exec("INSERT INTO Solvanta.Medic_DumpCompensable (IDNum, UserID, Code, RevenueID, RefNum, LocationID, Amount, "
         "Quantity, isCompensable) VALUES (?, 'E2', 'LB01', 'LB', 'L1', '40', 800, 2, 0)",
         {Adm});
    Opener opener;
    opener.grid->setCellText(3, 2, QStringLiteral("1,000.00"));
    frmSlashing &f = open<frmSlashing>(opener.widget.get());
    f.cmdActivate_Click();
    f.cmdActivate_Click(); // a repeated copy replaces the user's rows
    EXPECT_EQ(db().count(QStringLiteral("Medic_DumpCompensable"), QStringLiteral("UserID = 'E1'")), 5);
    f.tagRow(rowOf(f, "LB01"));
    EXPECT_EQ(slashedRows("E1"), 1);
    EXPECT_EQ(slashedRows("E2"), 0);
    EXPECT_EQ(support::child<QLabel>(f, QStringLiteral("lblTOTAL"))->text(), QStringLiteral("800.00"));
    EXPECT_EQ(db().count(QStringLiteral("Medic_Compensable"), QStringLiteral("isCompensable = 1")), 1);
    EXPECT_EQ(modTemp::GetTempActualTotal(Adm, QStringLiteral("3")).value_or(QString()), QStringLiteral("0.00"));
    f.cmdExit_Click();
    EXPECT_EQ(opener.grid->cellText(5, 2), QStringLiteral("1,000.00"));
    EXPECT_FALSE(opener.recompute->isChecked());
    EXPECT_FALSE(f.ViewingOnly());
}

TEST_P(OlderSlashing, LateChargeScreenSavesTagsOnlyOnSaveAndAsksOnceOnClose)
{
    Opener opener;
    opener.save->setEnabled(false);
    opener.distribute->setEnabled(false);
    support::MessageScript boxes;
    frmNewSlashing &f = open<frmNewSlashing>(opener.widget.get());
    f.cmdActivate_Click();
    f.tagRow(rowOf(f, "MS01"));
    EXPECT_EQ(slashedRows("E1"), 0); // the grid only
    EXPECT_FALSE(f.saved());

    // A search with unsaved tags asks; No drops them.
    boxes.answer(ui::Answer::No);
    f.OptSearch_Click(2);
    EXPECT_TRUE(boxes.contains(QStringLiteral("Changes have been made! Do you want to save it?")));
    EXPECT_EQ(rowOf(f, "LB01"), -1); // drugs only
    EXPECT_EQ(slashedRows("E1"), 0);

    f.tagRow(rowOf(f, "MS01"));
    f.cmdSave_Click();
    EXPECT_TRUE(boxes.contains(QStringLiteral("Data saved successfully!")));
    EXPECT_EQ(db().count(QStringLiteral("Medic_DumpCompensable"),
                         QStringLiteral("Code = 'MS01' AND isCompensable = 1 AND AmountAllowed = 0")),
              1);

    // Exit with an unsaved tag asks once, and the opener may save and print again.
    f.tagRow(rowOf(f, "PH01"));
    boxes.clear();
    boxes.answer(ui::Answer::No);
    f.cmdExit_Click();
    EXPECT_EQ(boxes.texts().count(QStringLiteral("Changes have been made! Do you want to save it?")), 1);
    EXPECT_TRUE(opener.save->isEnabled());
    EXPECT_TRUE(opener.print34->isEnabled());
    EXPECT_FALSE(opener.distribute->isEnabled());
}

TEST_P(OlderSlashing, LateChargesAreTheLinesBilledAfterTheSlashedDate)
{
    exec("INSERT INTO Solvanta.tbMedActual (IDNum, UserID) VALUES (?, 'E1')", {Adm});
    exec("INSERT INTO Solvanta.Medic_DumpCompensable (IDNum, UserID, Code, RevenueID, RefNum, LocationID, Amount, "
         "Quantity, isCompensable, SlashedDate) VALUES (?, 'E1', 'LB01', 'LB', 'L1', '40', 800, 2, 0, "
         "'2024-05-03 08:00:00')",
         {Adm});
    bill("L9", "LB09", "LB", "1", "420.00");
    exec("UPDATE Billing.tbBillDailyBill SET TransDate = '2024-05-04 09:00:00' WHERE RefNum = 'L9'");
    Opener opener;
    frmNewSlashing &f = open<frmNewSlashing>(opener.widget.get());
    EXPECT_EQ(f.statusPanel(3), QStringLiteral("Editing Mode..."));
    EXPECT_FALSE(support::child<QPushButton>(f, QStringLiteral("cmdActivate"))->isVisibleTo(&f));
    auto *late = support::child<ui::FlexGrid>(f, QStringLiteral("grdLateCharges"));
    ASSERT_EQ(late->Rows(), 2);
    EXPECT_EQ(late->TextMatrix(1, 1), QStringLiteral("LB09"));

    support::MessageScript boxes;
    boxes.answer(ui::Answer::Yes);
    f.cmdRecompute_Click();
    EXPECT_EQ(boxes.last().title, QStringLiteral("WARNING"));
    EXPECT_EQ(db().count(QStringLiteral("Medic_DumpCompensable"), QStringLiteral("UserID = 'E1'")), 0);
    EXPECT_TRUE(support::child<QPushButton>(f, QStringLiteral("cmdActivate"))->isVisibleTo(&f));
}

// Save writes the lines whose slashed flag the clerk changed and leaves the allowances of the others:
// the limits set by Update Charges stand.
TEST_P(OlderSlashing, LateChargeScreenSaveKeepsTheLimitsOfUpdateChargesAndSavesAgain)
{
    Opener opener;
    support::MessageScript boxes;
    frmNewSlashing &f = open<frmNewSlashing>(opener.widget.get());
    press(f, "cmdActivate");
    limit(f, "LB01", "1"); // 1 of 2 billed at 800.00
    EXPECT_DOUBLE_EQ(stored("AmountAllowed", "LB01").toDouble(), 400.0);
    tag(f, "MS01");
    press(f, "cmdSave");
    EXPECT_EQ(boxes.lastText(), QStringLiteral("Data saved successfully!"));
    EXPECT_EQ(stored("isCompensable", "MS01").toInt(), 1);
    EXPECT_DOUBLE_EQ(stored("AmountAllowed", "MS01").toDouble(), 0.0);
    EXPECT_DOUBLE_EQ(stored("QtyAllowed", "LB01").toDouble(), 1.0);
    EXPECT_DOUBLE_EQ(stored("AmountAllowed", "LB01").toDouble(), 400.0);

    // Limited, then slashed: the grid loaded again after Update Charges, so the screen's own limit
    // is what it loaded, and the second save of the sitting goes through.
    limit(f, "PH01", "1");
    tag(f, "PH01");
    boxes.clear();
    press(f, "cmdSave");
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("Data saved successfully!")});
    EXPECT_EQ(stored("isCompensable", "PH01").toInt(), 1);
    EXPECT_EQ(stored("isCompensable", "MS01").toInt(), 1);
    EXPECT_DOUBLE_EQ(stored("AmountAllowed", "LB01").toDouble(), 400.0);
}

// On two workstations: B's save leaves A's limit of an item B did not tag, and refuses a tag of an
// item whose work row A changed, writing nothing of it.
TEST_P(OlderSlashing, LateChargeScreenLeavesAnotherWorkstationsLimitAndRefusesAFlagItChanged)
{
    db::Connection a(&database::procedures());
    a.open(db().config());
    Opener opener;
    support::MessageScript boxes;
    frmNewSlashing &f = activated(opener);
    // Billing limits the laboratory test on every user's rows.
    a.Execute(QStringLiteral("UPDATE Solvanta.Medic_DumpCompensable SET QtyAllowed = 1, AmountAllowed = 400 "
                             "WHERE IDNum = ? AND Code = 'LB01'"),
              QVariantList{Adm});
    tag(f, "MS01");
    press(f, "cmdSave");
    EXPECT_EQ(boxes.lastText(), QStringLiteral("Data saved successfully!"));
    EXPECT_EQ(stored("isCompensable", "MS01").toInt(), 1);
    EXPECT_DOUBLE_EQ(stored("AmountAllowed", "LB01").toDouble(), 400.0);

    // The pharmacy slashes its line on every user's rows; B, who still shows it compensable, tags
    // it and puts the kit back.
    a.Execute(QStringLiteral("UPDATE Solvanta.Medic_DumpCompensable SET isCompensable = 1, QtyAllowed = 0, "
                             "AmountAllowed = 0 WHERE IDNum = ? AND Code = 'PH01'"),
              QVariantList{Adm});
    tag(f, "PH01");
    tag(f, "MS01");
    press(f, "cmdSave");
    EXPECT_EQ(boxes.lastText(), db::staleSaveText(QStringLiteral("The slashing of PHARMACY (PH01)")));
    EXPECT_EQ(stored("isCompensable", "MS01").toInt(), 1); // nothing of the save written
    auto *g = support::child<ui::FlexGrid>(f, QStringLiteral("grdCompensable"));
    EXPECT_EQ(g->TextMatrix(rowOf(g, 1, "PH01"), 7), QStringLiteral("1")); // loaded again
    EXPECT_EQ(g->TextMatrix(rowOf(g, 1, "MS01"), 7), QStringLiteral("1"));
}

// A work row that came under a tagged line since the load (the user's own row of the same bill line,
// made on another workstation) stops the save as a changed row does, and the clerk is told of every
// line that moved, in the grid's order.
TEST_P(OlderSlashing, LateChargeScreenRefusesALineUnderWhichARowCameAndNamesEveryLineThatMoved)
{
    db::Connection a(&database::procedures());
    a.open(db().config());
    Opener opener;
    support::MessageScript boxes;
    frmNewSlashing &f = activated(opener);
    const auto addRow = [&](const char *code, const char *revenue, const char *refNum) {
        a.Execute(QStringLiteral("INSERT INTO Solvanta.Medic_DumpCompensable (IDNum, UserID, Code, RevenueID, RefNum, "
                                 "Description, Quantity, Amount, isCompensable, Position) "
                                 "VALUES (?, 'E1', ?, ?, ?, 'ITEM', 1, 100, 0, '3')"),
                  {Adm, QString::fromLatin1(code), QString::fromLatin1(revenue), QString::fromLatin1(refNum)});
    };
    addRow("LB01", "LB", "L1");
    tag(f, "LB01");
    tag(f, "MS01");
    press(f, "cmdSave");
    EXPECT_EQ(boxes.lastText(), db::staleSaveText(QStringLiteral("The slashing of LABORATORY (LB01)")));
    EXPECT_EQ(stored("isCompensable", "MS01").toInt(), 0); // nothing of the save written

    // The grid loaded again: a row changed under one line and a row come under another.
    a.Execute(QStringLiteral("UPDATE Solvanta.Medic_DumpCompensable SET AmountAllowed = 100 "
                             "WHERE IDNum = ? AND Code = 'MS01'"),
              QVariantList{Adm});
    addRow("PH01", "PH", "P1");
    tag(f, "MS01");
    tag(f, "PH01");
    tag(f, "OR01");
    press(f, "cmdSave");
    EXPECT_EQ(boxes.lastText(),
              db::staleSaveText(QStringLiteral("The slashing of PHARMACY (PH01), PATIENT'S KIT (MS01)")));
    EXPECT_EQ(slashedRows("E1"), 0);
}

INSTANTIATE_TEST_SUITE_P(Db, OlderSlashing, support::backends(), support::backendName);

} // namespace
