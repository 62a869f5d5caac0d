/*
 * Checks, without a database, the two functions that write slashing results into the opener's
 * grid. One fills the insurer and patient columns of a category row; the other sums those columns
 * into the totals row and clears the refresh box. The out-patient grid has one row fewer, so its
 * rows sit one higher than the in-patient ones.
 */
#include "slashing/handBack.h"

#include "slashingFixture.h"

#include <gtest/gtest.h>

namespace {

using slashingtest::Opener;
using values::Money;

Money pesos(double v)
{
    return Money::fromDouble(v);
}

TEST(HandBack, RewritesOnlyTheDrugsAndOthersRowOfTheLayout)
{
    struct Case
    {
        bool inPatient;
        const char *position;
        double amount;
        const char *bill;
        int row; // 0: nothing written
        const char *insurer, *patient;
    };
    // The patient's share is the bill less the insurer's amount and may go below zero: 500 -
    // 350.25 = 149.75, but 500.00 - 650 = -150.00. Position 2 lands on row 2 for an in-patient and
    // on row 1 for an out-patient. A zero is written as .00 for position 2 and as 0.00 for
    // position 3.
    const Case cases[] = {
        {true, "2", 0, "1,200.00", 2, ".00", "1,200.00"},
        {false, "2", 0, "1200.00", 1, ".00", "1,200.00"},
        {true, "3", 0, "", 3, "0.00", "0.00"},
        {false, "3", 350.25, "500", 2, "350.25", "149.75"},
        {true, "2", 650, "500.00", 2, "650.00", "-150.00"},
        {true, "1", 999, "500.00", 0, "", ""},
        {true, "4", 999, "500.00", 0, "", ""},
    };
    for (const Case &c : cases) {
        Opener opener(c.inPatient);
        // Each row gets the same bill, so a share written to a wrong row would show up.
        for (int row = 1; row < opener.grid->Rows(); ++row)
            opener.grid->setCellText(row, 1, QString::fromLatin1(c.bill));
        slashing::OpenerLink link(opener.widget.get());
        slashing::writeCategoryRow(link, QString::fromLatin1(c.position), pesos(c.amount), c.inPatient);
        for (int row = 1; row < opener.grid->Rows(); ++row) {
            const bool written = row == c.row;
            EXPECT_EQ(opener.grid->cellText(row, 2), written ? QLatin1String(c.insurer) : QLatin1String(""))
                << "position " << c.position << " row " << row;
            EXPECT_EQ(opener.grid->cellText(row, 3), written ? QLatin1String(c.patient) : QLatin1String(""))
                << "position " << c.position << " row " << row;
        }
    }
}

TEST(HandBack, TotalsRowSumsTheCategoryRowsAndUnticksRefresh)
{
    Opener empty(true);
    slashing::OpenerLink link(empty.widget.get());
    slashing::writeTotalsRow(link, true);
    EXPECT_EQ(empty.grid->cellText(5, 2), QStringLiteral(".00"));
    EXPECT_EQ(empty.grid->cellText(5, 3), QStringLiteral(".00"));
    EXPECT_FALSE(empty.recompute->isChecked());

    Opener out(false);
    out.grid->setCellText(1, 2, QStringLiteral("12,000.50"));
    out.grid->setCellText(2, 2, QStringLiteral("345.10"));
    out.grid->setCellText(3, 3, QStringLiteral("-20.00"));
    out.grid->setCellText(4, 2, QStringLiteral("999.00")); // the totals row itself is not summed
    slashing::OpenerLink outLink(out.widget.get());
    slashing::writeTotalsRow(outLink, false);
    // 12,000.50 + 345.10 = 12,345.60, which replaces the 999.00 put in row 4.
    EXPECT_EQ(out.grid->cellText(4, 2), QStringLiteral("12,345.60"));
    EXPECT_EQ(out.grid->cellText(4, 3), QStringLiteral("-20.00"));
}

TEST(HandBack, NoOpenerWritesNothing)
{
    // A null opener gives a link that is not set, and both writers have to accept it.
    slashing::OpenerLink none(nullptr);
    slashing::writeCategoryRow(none, QStringLiteral("2"), pesos(10), true);
    slashing::writeTotalsRow(none, true);
    EXPECT_FALSE(none.isSet());
}

} // namespace
