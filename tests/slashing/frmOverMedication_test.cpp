#include "slashing/frmOverMedication.h"

#include "platform/ui/flexgrid.h"
#include "slashingFixture.h"
#include "support/screens.h"

#include <gtest/gtest.h>

#include <QLineEdit>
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
};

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
