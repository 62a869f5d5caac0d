/*
 * Checks how the medicine list moves its current row as text is typed or set in the search box,
 * once for each backend. Four items are inserted first, one with a lower-case description, and
 * each search is then judged by the row the grid stands on.
 */
#include "slashing/frmVwCompenseMed.h"

#include "platform/ui/flexgrid.h"
#include "slashingFixture.h"
#include "support/screens.h"

#include <gtest/gtest.h>

#include <QLineEdit>

namespace {

class CompenseMed : public slashingtest::SlashingTest
{
};

TEST_P(CompenseMed, SearchFindsUpperCaseBeginningsOnly)
{
    for (const char *r : {"1001|AMOXICILLIN 500MG|CAPSULE|AMOXICILLIN", "1002|PARACETAMOL 500MG|TABLET|PARACETAMOL",
                          "2001|cefuroxime 750mg|VIAL|CEFUROXIME", "1003|CEFALEXIN 250MG|SYRUP|CEFALEXIN"}) {
        const QStringList f = QString::fromLatin1(r).split(QLatin1Char('|'));
        exec("INSERT INTO Solvanta.tbMedCompensableMed (ItemCode, Description, MedicineType, GenericName) "
             "VALUES (?, ?, ?, ?)",
             {f[0], f[1], f[2], f[3]});
    }
    frmVwCompenseMed &f = ui::single<frmVwCompenseMed>();
    support::open(f);
    ui::FlexGrid *g = support::child<ui::FlexGrid>(f, QStringLiteral("grdCompenseMed"));
    QLineEdit *search = support::child<QLineEdit>(f, QStringLiteral("txtSearch"));
    // Reads the description column of whichever row is current at the time of the call.
    const auto rowText = [&] { return g->TextMatrix(g->Row(), 2); };

    support::type(search, QStringLiteral("para"));
    EXPECT_EQ(search->text(), QStringLiteral("PARA"));
    EXPECT_EQ(rowText(), QStringLiteral("PARACETAMOL 500MG"));

    search->clear();
    support::type(search, QStringLiteral("cef"));
    EXPECT_EQ(rowText(), QStringLiteral("CEFALEXIN 250MG")); // never the lower-case description

    search->setText(QStringLiteral("2001"));
    EXPECT_EQ(g->TextMatrix(g->Row(), 1), QStringLiteral("2001")); // digits search the item code

    const int before = g->Row();
    // The text begins with the whole description of item 1002, but no description begins with the
    // text, so nothing matches and the grid stays on item 2001.
    search->setText(QStringLiteral("PARACETAMOL 500MG TABLETS EXTRA"));
    EXPECT_EQ(g->Row(), before);
}

INSTANTIATE_TEST_SUITE_P(Db, CompenseMed, support::backends(), support::backendName);

} // namespace
