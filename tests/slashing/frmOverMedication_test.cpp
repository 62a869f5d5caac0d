#include "slashing/frmOverMedication.h"

#include "database/procedures.h"
#include "platform/db/loadedRows.h"
#include "platform/ui/flexgrid.h"
#include "slashingFixture.h"
#include "support/messages.h"
#include "support/screens.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

using slashingtest::Adm;

class OverMedication : public slashingtest::SlashingTest
{
protected:
    void SetUp() override
    {
        slashingtest::SlashingTest::SetUp();
        if (IsSkipped())
            return;
        // Work rows of two users: the drug line of both, the laboratory line of one.
        for (const char *user : {"E1", "E2"})
            row(user, "MS01", "MS", "30", "1", "250.00");
        row("E1", "LB01", "LB", "40", "2", "800.00");
        row("E1", "PH01", "PH", "20", "3", "100.00");
    }
    void row(const char *user, const char *code, const char *revenue, const char *location, const char *qty,
             const char *amount)
    {
        exec("INSERT INTO Solvanta.Medic_DumpCompensable (IDNum, UserID, Code, RevenueID, RefNum, LocationID, "
             "Description, Quantity, Amount, isCompensable, QtyAllowed, AmountAllowed, isHMO, Position) "
             "VALUES (?, ?, ?, ?, '', ?, 'ITEM', ?, ?, 0, ?, ?, 0, '2')",
             {Adm, QString::fromLatin1(user), QString::fromLatin1(code), QString::fromLatin1(revenue),
              QString::fromLatin1(location), QString::fromLatin1(qty), QString::fromLatin1(amount),
              QString::fromLatin1(qty), QString::fromLatin1(amount)});
    }
    int rowOf(ui::FlexGrid *g, const char *code)
    {
        for (int r = 1; r < g->Rows(); ++r)
            if (g->TextMatrix(r, 2) == QLatin1String(code))
                return r;
        return -1;
    }
    // B's screen: the department's lines (BILLING), or those of user E1.
    OverMedicationForm &open(bool byUser)
    {
        OverMedicationForm *f = nullptr;
        if (byUser) {
            frmOverMedicationNew &n = ui::single<frmOverMedicationNew>();
            n.setUserID(QStringLiteral("E1"));
            f = &n;
        } else {
            frmOverMedication &d = ui::single<frmOverMedication>();
            d.setDepartment(QStringLiteral("BILLING"));
            f = &d;
        }
        f->setIdNum(Adm);
        support::open(*f);
        return *f;
    }
    // B's screen over work rows without limits, but for the laboratory line at 1 of 2 when `labLimited`.
    OverMedicationForm &openAfresh(bool byUser, bool labLimited = false)
    {
        exec("UPDATE Solvanta.Medic_DumpCompensable SET QtyAllowed = Quantity, AmountAllowed = Amount, isHMO = 0");
        if (labLimited)
            exec("UPDATE Solvanta.Medic_DumpCompensable SET QtyAllowed = 1, AmountAllowed = 400 WHERE Code = 'LB01'");
        return open(byUser);
    }
    // Types into a line's cell through the entry box the screen lays over it, and presses Enter.
    void typeInto(OverMedicationForm &f, const char *code, int col, const QString &text)
    {
        ui::FlexGrid *g = support::child<ui::FlexGrid>(f, QStringLiteral("grdMedication"));
        g->setRow(rowOf(g, code));
        g->setCol(col);
        auto *entry = support::child<QLineEdit>(f, QStringLiteral("txtEntry"));
        support::type(entry, text);
        support::pressEnter(entry);
    }
    // Another workstation on the same database.
    std::unique_ptr<db::Connection> otherWorkstation()
    {
        auto other = std::make_unique<db::Connection>(&database::procedures());
        other->open(db().config());
        return other;
    }
    QVariant allowed(const char *column, const char *code, const char *user = "E1")
    {
        return db().scalar(QStringLiteral("SELECT %1 FROM Medic_DumpCompensable WHERE Code = ? AND UserID = ?")
                               .arg(QLatin1String(column)),
                           {QString::fromLatin1(code), QString::fromLatin1(user)});
    }
};

// A pharmacist's save of one item does not put back another item that billing cut meanwhile: every
// writing button writes only the lines the clerk changed, whatever the line showed at load.
TEST_P(OverMedication, ASaveLeavesTheLinesTheClerkDidNotChange)
{
    const struct
    {
        const char *name;
        bool byUser;
        const char *button;
        bool cutAtLoad; // the laboratory line already limited to 1 of 2 when B opens
    } cases[] = {{"by user, Update/Exit", true, "cmdUpdate", false},
                 {"by user, Update", true, "cmdSave", true},
                 {"by department, Update", false, "cmdUpdate", true}};
    const std::unique_ptr<db::Connection> a = otherWorkstation();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        support::MessageScript boxes;
        OverMedicationForm &f = openAfresh(c.byUser, c.cutAtLoad);
        // A limits the laboratory test to half its quantity: 0.5 of 2 billed at 800.00 is 200.00.
        a->Execute(QStringLiteral("UPDATE Solvanta.Medic_DumpCompensable SET QtyAllowed = 0.5, AmountAllowed = 200 "
                                  "WHERE IDNum = ? AND Code = 'LB01'"),
                   QVariantList{Adm});
        typeInto(f, "MS01", 8, QStringLiteral("40"));
        support::click(support::child<QPushButton>(f, QLatin1String(c.button)));
        EXPECT_EQ(boxes.shownCount(), 0);
        EXPECT_DOUBLE_EQ(allowed("QtyAllowed", "LB01").toDouble(), 0.5);
        EXPECT_DOUBLE_EQ(allowed("AmountAllowed", "LB01").toDouble(), 200.0);
        EXPECT_DOUBLE_EQ(allowed("AmountAllowed", "MS01").toDouble(), 40.0);
        f.close();
    }
}

// The save compares the work rows of each changed line, one by one, as loaded: every user's rows of
// the item and place by department, with their HMO flag; the user's rows by user, without it. An
// allowance set back to Null (the billed value) is a change even where the amount is the same.
TEST_P(OverMedication, ALineWhoseRowsChangedMeanwhileStopsTheSaveAndIsNamed)
{
    const struct
    {
        const char *name;
        bool byUser;
        const char *change; // A's, on the kit's rows
        bool refused;
    } cases[] = {{"another user's HMO flag, by department", false, "isHMO = 1 WHERE UserID = 'E2'", true},
                 {"the allowed amount set to the billed one", true, "AmountAllowed = NULL WHERE UserID = 'E1'", true},
                 {"the HMO flag, by user", true, "isHMO = 1 WHERE UserID = 'E1'", false}};
    const std::unique_ptr<db::Connection> a = otherWorkstation();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        support::MessageScript boxes;
        OverMedicationForm &f = openAfresh(c.byUser);
        ui::FlexGrid *g = support::child<ui::FlexGrid>(f, QStringLiteral("grdMedication"));
        a->Execute(QStringLiteral("UPDATE Solvanta.Medic_DumpCompensable SET %1 AND Code = 'MS01'")
                       .arg(QLatin1String(c.change)));
        typeInto(f, "LB01", 7, QStringLiteral("1"));
        typeInto(f, "MS01", 8, QStringLiteral("40"));
        support::click(support::child<QPushButton>(f, QStringLiteral("cmdUpdate")));
        if (c.refused) {
            EXPECT_EQ(boxes.lastText(), db::staleSaveText(QStringLiteral("The over-medication of ITEM (MS01)")));
            EXPECT_TRUE(f.isVisible());
            EXPECT_DOUBLE_EQ(allowed("AmountAllowed", "LB01").toDouble(), 800.0); // nothing written
            EXPECT_EQ(g->TextMatrix(rowOf(g, "LB01"), 7), QStringLiteral("2"));   // loaded again
            f.close();
        } else {
            EXPECT_EQ(boxes.shownCount(), 0);
            EXPECT_DOUBLE_EQ(allowed("AmountAllowed", "LB01").toDouble(), 400.0);
            EXPECT_DOUBLE_EQ(allowed("AmountAllowed", "MS01").toDouble(), 40.0);
            EXPECT_EQ(allowed("isHMO", "MS01").toInt(), 1);
        }
    }
}

// "Update" keeps the screen open: a second save of the sitting is not refused, and a line
// whose number stands as last saved is not written again.
TEST_P(OverMedication, UpdateSavesAgainInOneSittingAndWritesOnlyNewNumbers)
{
    support::MessageScript boxes;
    OverMedicationForm &f = open(true);
    auto *update = support::child<QPushButton>(f, QStringLiteral("cmdSave"));
    typeInto(f, "MS01", 8, QStringLiteral("40"));
    support::click(update);
    typeInto(f, "MS01", 8, QStringLiteral("30"));
    support::click(update);
    EXPECT_EQ(boxes.shownCount(), 0);
    EXPECT_DOUBLE_EQ(allowed("AmountAllowed", "MS01").toDouble(), 30.0);

    otherWorkstation()->Execute(
        QStringLiteral("UPDATE Solvanta.Medic_DumpCompensable SET AmountAllowed = 35 WHERE Code = 'MS01'"));
    typeInto(f, "MS01", 8, QStringLiteral("30.000"));
    support::click(update);
    EXPECT_EQ(boxes.shownCount(), 0);
    EXPECT_DOUBLE_EQ(allowed("AmountAllowed", "MS01").toDouble(), 35.0);
}

// An item billed on three lines of one user: one limited to 1 of 4, one at its billed values, one slashed.
// The grid shows the two not slashed as lines of their own, each with its own allowance, and a save of
// another line leaves the item's rows as they stand: neither of its lines is what the clerk changed.
TEST_P(OverMedication, AnItemBilledTwiceShowsEachLineItsOwnAllowanceAndASaveElsewhereLeavesBoth)
{
    for (const bool byUser : {true, false}) {
        SCOPED_TRACE(byUser ? "by user" : "by department");
        exec("DELETE FROM Solvanta.Medic_DumpCompensable WHERE Code = 'MS02'");
        exec("UPDATE Solvanta.Medic_DumpCompensable SET QtyAllowed = Quantity, AmountAllowed = Amount");
        const struct
        {
            const char *refNum, *quantity, *amount;
            QVariant qtyAllowed, amountAllowed;
            int slashed;
        } lines[] = {{"M2A", "4", "400.00", 1, QStringLiteral("100.00"), 0},
                     {"M2B", "2", "200.00", QVariant(), QVariant(), 0},
                     {"M2C", "3", "300.00", 0, QStringLiteral("0.00"), 1}};
        for (const auto &l : lines)
            exec("INSERT INTO Solvanta.Medic_DumpCompensable (IDNum, UserID, Code, RevenueID, RefNum, LocationID, "
                 "Description, Quantity, Amount, isCompensable, QtyAllowed, AmountAllowed, isHMO, Position) "
                 "VALUES (?, 'E1', 'MS02', 'MS', ?, '30', 'GAUZE', ?, ?, ?, ?, ?, 0, '2')",
                 {Adm, QString::fromLatin1(l.refNum), QString::fromLatin1(l.quantity), QString::fromLatin1(l.amount),
                  l.slashed, l.qtyAllowed, l.amountAllowed});
        support::MessageScript boxes;
        OverMedicationForm &f = open(byUser);
        ui::FlexGrid *g = support::child<ui::FlexGrid>(f, QStringLiteral("grdMedication"));
        const int first = rowOf(g, "MS02");
        ASSERT_GT(first, 0);
        ASSERT_EQ(g->TextMatrix(first + 1, 2), QStringLiteral("MS02"));
        EXPECT_EQ(g->TextMatrix(first, 7), QStringLiteral("1"));
        EXPECT_EQ(g->TextMatrix(first, 8), QStringLiteral("100.00"));
        EXPECT_EQ(g->TextMatrix(first + 1, 7), QStringLiteral("2"));
        EXPECT_EQ(g->TextMatrix(first + 1, 8), QStringLiteral("200.00"));

        typeInto(f, "LB01", 7, QStringLiteral("1"));
        support::click(support::child<QPushButton>(f, QStringLiteral("cmdUpdate")));
        EXPECT_EQ(boxes.shownCount(), 0);
        EXPECT_DOUBLE_EQ(allowed("AmountAllowed", "LB01").toDouble(), 400.0);
        const auto stored = [&](const char *column, const char *refNum) {
            return db().scalar(QStringLiteral("SELECT %1 FROM Solvanta.Medic_DumpCompensable WHERE RefNum = ?")
                                   .arg(QLatin1String(column)),
                               {QString::fromLatin1(refNum)});
        };
        EXPECT_DOUBLE_EQ(stored("QtyAllowed", "M2A").toDouble(), 1.0);
        EXPECT_DOUBLE_EQ(stored("AmountAllowed", "M2A").toDouble(), 100.0);
        EXPECT_TRUE(db::Recordset::isNullValue(stored("QtyAllowed", "M2B")));
        EXPECT_TRUE(db::Recordset::isNullValue(stored("AmountAllowed", "M2B")));
        EXPECT_DOUBLE_EQ(stored("QtyAllowed", "M2C").toDouble(), 0.0);
        EXPECT_DOUBLE_EQ(stored("AmountAllowed", "M2C").toDouble(), 0.0);
        f.close();
    }
}

TEST_P(OverMedication, TypedLimitsFollowTheRuleAndUpdateEveryUsersRows)
{
    frmOverMedication &f = ui::single<frmOverMedication>();
    f.setIdNum(Adm);
    f.setDepartment(QStringLiteral("BILLING"));
    support::open(f);
    ui::FlexGrid *g = support::child<ui::FlexGrid>(f, QStringLiteral("grdMedication"));
    // Not limited yet: the allowed texts equal the billed ones.
    const int lab = rowOf(g, "LB01");
    ASSERT_GT(lab, 0);
    EXPECT_EQ(g->TextMatrix(lab, 7), g->TextMatrix(lab, 4));
    EXPECT_EQ(g->TextMatrix(lab, 8), g->TextMatrix(lab, 5));
    EXPECT_EQ(g->RowHeight(rowOf(g, "PH01")), 0); // the pharmacy's line is not the billing's

    const int kit = rowOf(g, "MS01");
    f.enterValue(kit, 8, QStringLiteral("40")); // the quantity unchanged: the typed amount stands
    EXPECT_EQ(g->TextMatrix(kit, 8), QStringLiteral("40.00"));
    EXPECT_EQ(g->Row(), kit + 1 < g->Rows() && g->RowHeight(kit + 1) > 0 ? kit + 1 : kit);
    f.enterValue(lab, 7, QStringLiteral("1"));
    EXPECT_EQ(g->TextMatrix(lab, 8), QStringLiteral("400.00"));
    EXPECT_EQ(g->Col(), 8); // Enter in "Med. Qty" moves to "Med. Amount"

    // Escape closes nothing.
    support::pressEscape(support::child<QLineEdit>(f, QStringLiteral("txtEntry")));
    EXPECT_TRUE(f.isVisible());

    f.cmdUpdate_Click();
    EXPECT_EQ(
        db().count(QStringLiteral("Medic_DumpCompensable"), QStringLiteral("Code = 'MS01' AND AmountAllowed = 40")), 2);
    EXPECT_EQ(db().count(QStringLiteral("Medic_DumpCompensable"),
                         QStringLiteral("Code = 'LB01' AND QtyAllowed = 1 AND AmountAllowed = 400")),
              1);
    EXPECT_EQ(
        db().count(QStringLiteral("Medic_DumpCompensable"), QStringLiteral("Code = 'PH01' AND AmountAllowed = 100")),
        1);
}

TEST_P(OverMedication, ByUserListsOneCategoryAndEmptiesOnNoRow)
{
    frmOverMedicationNew &f = ui::single<frmOverMedicationNew>();
    f.setIdNum(Adm);
    f.setUserID(QStringLiteral("E2"));
    support::open(f);
    ui::FlexGrid *g = support::child<ui::FlexGrid>(f, QStringLiteral("grdMedication"));
    EXPECT_EQ(g->Rows(), 2); // E2's one row
    support::click(support::child<QRadioButton>(f, QStringLiteral("optSearch3")));
    EXPECT_EQ(g->Rows(), 1); // no "Xray/Lab/Others" row of E2: emptied
}

INSTANTIATE_TEST_SUITE_P(Db, OverMedication, support::backends(), support::backendName);

} // namespace
