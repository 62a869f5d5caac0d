/*
 * Drives the slashing screen against the database, once for each backend. The usual path is to set
 * the admission, department and opener, open the screen, activate it so that the bill's lines are
 * copied into work rows, tag lines, and exit. The tests follow a tag into the work rows, the
 * temporary totals, the labels and the opener's grid. They also cover what differs for the
 * pharmacy, for a second user, and for an admission that another user has already computed.
 */
#include "slashing/frmSlashingNew.h"

#include "app/modTemp.h"
#include "platform/ui/flexgrid.h"
#include "slashingFixture.h"
#include "support/messages.h"
#include "support/screens.h"

#include <gtest/gtest.h>

#include <QLabel>

namespace {

using slashingtest::Adm;
using slashingtest::Opener;

class SlashingNew : public slashingtest::SlashingTest
{
protected:
    // The case, department and opener are in place before the screen opens, since opening already
    // loads the bill's lines and can raise the viewing-only question.
    frmSlashingNew &open(const QString &department, QObject *opener, bool refreshed = false)
    {
        frmSlashingNew &f = ui::single<frmSlashingNew>();
        f.setIdNum(Adm);
        f.setCaseType(QStringLiteral("O"));
        f.setMedType(QStringLiteral("1"));
        f.setPatientType(QStringLiteral("INPATIENT"));
        f.setDepartment(department);
        f.setRefreshed(refreshed);
        f.setOpener(opener);
        support::open(f);
        return f;
    }
    ui::FlexGrid *grid(frmSlashingNew &f) { return support::child<ui::FlexGrid>(f, QStringLiteral("grdCompensable")); }
    // Searches column 1 from row 1, past the header, and returns -1 when the code is not in the
    // grid. A line hidden by a zero row height is still found.
    int rowOf(frmSlashingNew &f, const char *code)
    {
        for (int row = 1; row < grid(f)->Rows(); ++row)
            if (grid(f)->TextMatrix(row, 1) == QLatin1String(code))
                return row;
        return -1;
    }
    QString label(frmSlashingNew &f, const char *name)
    {
        return support::child<QLabel>(f, QString::fromLatin1(name))->text();
    }
};

TEST_P(SlashingNew, ActivateTwiceKeepsOneRowPerLineAndItsTags)
{
    Opener opener;
    frmSlashingNew &f = open(QStringLiteral("BILLING"), opener.widget.get());
    EXPECT_EQ(f.statusPanel(3), QStringLiteral("Saving Mode..."));
    f.cmdActivate_Click();
    EXPECT_EQ(db().count(QStringLiteral("Medic_DumpCompensable"), QStringLiteral("IDNum = ?"), {Adm}), 5);
    // The apostrophe of a description never reaches the work rows.
    EXPECT_EQ(
        db().scalar(QStringLiteral("SELECT Description FROM Medic_DumpCompensable WHERE Code = 'MS01'")).toString(),
        QStringLiteral("PATIENTS KIT"));
    f.tagRow(rowOf(f, "LB01"));
    // Both labels are read after the first activation and the tag, so the later comparison shows
    // that copying again neither doubles the amounts nor loses the tag.
    const QString compensable = label(f, "lblTotal1");
    const QString slashed = label(f, "lblTOTAL");
    EXPECT_EQ(slashed, QStringLiteral("800.00"));

    f.cmdActivate_Click();
    f.cmdActivate_Click();
    EXPECT_EQ(db().count(QStringLiteral("Medic_DumpCompensable"), QStringLiteral("IDNum = ?"), {Adm}), 5);
    EXPECT_EQ(db().count(QStringLiteral("Medic_DumpCharges"), QStringLiteral("IDNum = ?"), {Adm}), 5);
    EXPECT_EQ(label(f, "lblTotal1"), compensable);
    EXPECT_EQ(label(f, "lblTOTAL"), slashed);
    // isCompensable is 1 on a slashed line and 0 on one still claimed, so the single tag on LB01
    // gives a count of one.
    EXPECT_EQ(db().count(QStringLiteral("Medic_DumpCompensable"), QStringLiteral("isCompensable = 1")), 1);
}

TEST_P(SlashingNew, TheHospitalsClaimOnTheInsurerIsNoItem)
{
    // Billing's posting of the hospital's claim ("SS") sits on the bill beside the charges.
    bill("S1", "SS01", "SS", "1", "4000.00");
    Opener opener;
    frmSlashingNew &f = open(QStringLiteral("BILLING"), opener.widget.get());
    EXPECT_EQ(rowOf(f, "SS01"), -1);
    // The five charges alone: 1500 + 100 + 250 + 800 + 3000.
    EXPECT_EQ(label(f, "lblTotal1"), QStringLiteral("5,650.00"));
    f.cmdActivate_Click();
    EXPECT_EQ(rowOf(f, "SS01"), -1);
    EXPECT_EQ(label(f, "lblTotal1"), QStringLiteral("5,650.00"));
    EXPECT_EQ(db().count(QStringLiteral("Medic_DumpCompensable"), QStringLiteral("RevenueID = 'SS'")), 0);
    EXPECT_EQ(db().count(QStringLiteral("Medic_DumpCharges"), QStringLiteral("IDNum = ?"), {Adm}), 5);
}

TEST_P(SlashingNew, TagHandsTheCategoryBackAndTheChargeTotalDrops)
{
    Opener opener;
    // Row 3 takes position 3 of an in-patient, and column 1 is the billed amount. Once LB01 is
    // slashed, the insurer's column 2 falls to 0.00 and the patient's column 3 becomes 800.00 -
    // 0.00 = 800.00.
    opener.grid->setCellText(3, 1, QStringLiteral("800.00"));
    frmSlashingNew &f = open(QStringLiteral("BILLING"), opener.widget.get());
    f.cmdActivate_Click();
    EXPECT_EQ(modTemp::GetTempActualTotal(Adm, QStringLiteral("3")).value_or(QString()), QStringLiteral("800.00"));

    support::MessageScript boxes;
    f.tagRow(rowOf(f, "LB01"));
    EXPECT_EQ(boxes.shownCount(), 0);
    EXPECT_EQ(modTemp::GetTempActualTotal(Adm, QStringLiteral("3")).value_or(QString()), QStringLiteral("0.00"));
    EXPECT_EQ(opener.grid->cellText(3, 2), QStringLiteral("0.00"));
    EXPECT_EQ(opener.grid->cellText(3, 3), QStringLiteral("800.00"));
    const QVariant allowed =
        db().scalar(QStringLiteral("SELECT AmountAllowed FROM Medic_DumpCompensable WHERE Code = 'LB01'"));
    EXPECT_DOUBLE_EQ(allowed.toDouble(), 0.0);

    // Tagged again, the line is compensable with its quantity and amount allowed.
    f.tagRow(rowOf(f, "LB01"));
    EXPECT_EQ(opener.grid->cellText(3, 2), QStringLiteral("800.00"));
    EXPECT_EQ(
        db().scalar(QStringLiteral("SELECT QtyAllowed FROM Medic_DumpCompensable WHERE Code = 'LB01'")).toDouble(),
        2.0);

    // Room and board and the operating room cannot be slashed.
    f.tagRow(rowOf(f, "RB01"));
    EXPECT_TRUE(boxes.contains(QStringLiteral("This item is Viewing only!")));
    EXPECT_EQ(db().count(QStringLiteral("Medic_DumpCompensable"), QStringLiteral("isCompensable = 1")), 0);

    f.cmdExit_Click();
    // Exit fills the totals row, row 5 for an in-patient. Only row 3 holds an insurer amount, so
    // the total is 800.00.
    EXPECT_EQ(opener.grid->cellText(5, 2), QStringLiteral("800.00"));
    EXPECT_FALSE(opener.recompute->isChecked());
}

TEST_P(SlashingNew, PharmacySlashesItsLinesAndTouchesNoComputationScreen)
{
    Opener opener;
    frmSlashingNew &f = open(QStringLiteral("PHARMA"), opener.widget.get());
    f.cmdActivate_Click();
    // The laboratory line stays in the pharmacy's grid but is hidden by a height of 0.
    EXPECT_EQ(grid(f)->RowHeight(rowOf(f, "LB01")), 0);
    EXPECT_GT(grid(f)->RowHeight(rowOf(f, "PH01")), 0);
    f.tagRow(rowOf(f, "PH01"));
    f.cmdExit_Click();
    for (int row = 1; row < opener.grid->Rows(); ++row)
        for (int col = 2; col < 4; ++col)
            EXPECT_EQ(opener.grid->cellText(row, col), QString()) << row << "," << col;
    // The box keeps its tick because the pharmacy's exit leaves out the totals row, and writing
    // that row is what clears it.
    EXPECT_TRUE(opener.recompute->isChecked());

    // The billing user's copy keeps the pharmacy line under the pharmacy's code, and the billing
    // user's charge total counts the pharmacy's slashing.
    signIn("E2");
    // From here on f is left alone, and the second user's screen is fetched again through
    // ui::single.
    ui::releaseScreens();
    frmSlashingNew &billing = open(QStringLiteral("BILLING"), opener.widget.get());
    billing.cmdActivate_Click();
    EXPECT_EQ(db().count(QStringLiteral("Medic_DumpCompensable"), QStringLiteral("Code = 'PH01'")), 1);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT UserID FROM Medic_DumpCompensable WHERE Code = 'PH01'")).toString(),
              QStringLiteral("E1"));
    EXPECT_EQ(
        db().scalar(QStringLiteral("SELECT isCompensable FROM Medic_DumpCompensable WHERE Code = 'PH01'")).toInt(), 1);
    EXPECT_EQ(modTemp::GetTempActualTotal(Adm, QStringLiteral("2")).value_or(QString()), QStringLiteral("250.00"));
}

TEST_P(SlashingNew, AnotherUsersComputationOpensForViewingOnly)
{
    // A tbMedActual row under a different user is what turns the opening into viewing mode.
    exec("INSERT INTO Solvanta.tbMedActual (IDNum, UserID) VALUES (?, 'E9')", {Adm});
    Opener opener;
    support::MessageScript boxes;
    // The answer is queued before opening because the question comes up while the screen loads.
    boxes.answer(ui::Answer::Yes);
    frmSlashingNew &f = open(QStringLiteral("BILLING"), opener.widget.get());
    // This check is fatal because first() on the next line needs at least one message.
    ASSERT_GE(boxes.shownCount(), 1);
    EXPECT_TRUE(boxes.shown().first().text.startsWith(QStringLiteral("Items already been post by ")));
    EXPECT_EQ(f.statusPanel(3), QStringLiteral("Viewing Mode"));
    f.tagRow(rowOf(f, "LB01"));
    EXPECT_EQ(boxes.lastText(), QStringLiteral("You are not allowed to slash! This is a Viewing Only!"));
    EXPECT_EQ(db().count(QStringLiteral("Medic_DumpCompensable")), 0);
    f.cmdExit_Click();
    EXPECT_FALSE(opener.save->isEnabled());
    EXPECT_FALSE(opener.print34->isEnabled());
    EXPECT_FALSE(opener.distribute->isEnabled());
}

TEST_P(SlashingNew, ChargeLinesStoreMissingAmountsAsZero)
{
    QVariantList line;
    // The procedure takes 22 values; the one at index 6 is the admission number and the rest are
    // null.
    for (int i = 0; i < 22; ++i)
        line.push_back(i == 6 ? QVariant(Adm) : QVariant());
    cn().Call(QStringLiteral("Medic_InsertDumpCharges"), line);
    EXPECT_DOUBLE_EQ(
        db().scalar(QStringLiteral("SELECT PHICAmount2 + PHICAmount + TotalAmount FROM Medic_DumpCharges")).toDouble(),
        0.0);
    // A null sum would also convert to 0.0, so this column is checked for NULL directly.
    EXPECT_EQ(db().count(QStringLiteral("Medic_DumpCharges"), QStringLiteral("PHICAmount2 IS NULL")), 0);
}

INSTANTIATE_TEST_SUITE_P(Db, SlashingNew, support::backends(), support::backendName);

} // namespace
