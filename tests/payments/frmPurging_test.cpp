/*
 * Drives the purge screen through its own buttons and grid, then checks the claim table, the purge
 * log and the messages shown. Set-up leaves three claims, 1001 from the shared fixture and two
 * added here, and tests that need tagged claims set ForPurging by SQL before they search. The grid
 * is filled by the search, so SQL run after it changes the database under rows still listed. The
 * form is reached through ui::single, so the steps of a test act on one instance.
 */
#include "payments/frmPurging.h"

#include "paymentFixture.h"

#include "platform/ui/flexgrid.h"

#include <gtest/gtest.h>

#include <QPushButton>

namespace {

class Purging : public paymenttest::PaymentTest
{
protected:
    void SetUp() override
    {
        PaymentTest::SetUp();
        // A skip in the base set-up only returns from that function, so this check is needed to
        // stop before the connection is used.
        if (IsSkipped())
            return;
        for (const char *id : {"1002", "1003"}) {
            support::rows::Claim c;
            c.idNum = QString::fromLatin1(id);
            support::rows::add(cn(), c);
        }
    }
    frmPurging &form() { return ui::single<frmPurging>(); }
    ui::FlexGrid *grid() { return support::child<ui::FlexGrid>(form(), QStringLiteral("gridPurging")); }
    void press(const char *name) { support::child<QPushButton>(form(), QString::fromLatin1(name))->click(); }
    void tagAll() { cn().Execute(QStringLiteral("UPDATE tbMedPatient SET ForPurging = '1'")); }
};

TEST_P(Purging, tagging_twice_leaves_the_claim_untagged_under_the_user)
{
    tagAll();
    // Only 1001 stays tagged, so row 1 of the search must be that claim.
    cn().Execute(QStringLiteral("UPDATE tbMedPatient SET ForPurging = '0' WHERE IDNum <> '1001'"));
    support::open(form());
    press("cmdSearch");
    ASSERT_EQ(grid()->TextMatrix(1, 2), QStringLiteral("1001"));
    grid()->setRow(1);
    press("cmdTag");
    // The claim was listed as tagged, so the first press clears its mark, the second sets it again
    // (stored as '1') and the third clears it (stored as '0').
    EXPECT_EQ(grid()->TextMatrix(1, 1), QString());
    press("cmdTag");
    EXPECT_EQ(grid()->TextMatrix(1, 1), QStringLiteral("*"));
    EXPECT_EQ(text(QStringLiteral("SELECT ForPurging FROM tbMedPatient WHERE IDNum = '1001'")), QStringLiteral("1"));
    press("cmdTag");
    EXPECT_EQ(text(QStringLiteral("SELECT ForPurging FROM tbMedPatient WHERE IDNum = '1001'")), QStringLiteral("0"));
    EXPECT_EQ(text(QStringLiteral("SELECT UpdateUserID FROM tbMedPatient WHERE IDNum = '1001'")), QStringLiteral("CLERK"));
}

TEST_P(Purging, delete_all_purges_the_tagged_claims_and_counts_them)
{
    tagAll();
    support::open(form());
    press("cmdSearch");
    // The header row plus the three tagged claims.
    ASSERT_EQ(grid()->Rows(), 4);
    press("cmdDeleteAll");
    EXPECT_TRUE(script.contains(QStringLiteral("3  Record Deleted!")));
    EXPECT_EQ(script.lastText(), QStringLiteral("No record found."));
    EXPECT_EQ(db().count(QStringLiteral("tbMedPatient")), 0);
    EXPECT_EQ(db().count(QStringLiteral("tbMedPurgeLog")), 3);
}

TEST_P(Purging, a_claim_untagged_meanwhile_is_not_purged_and_says_so)
{
    tagAll();
    support::open(form());
    press("cmdSearch");
    // Untagging after the search leaves the rows listed, so both deletes must go by the stored tag
    // and not by the grid.
    cn().Execute(QStringLiteral("UPDATE tbMedPatient SET ForPurging = '0'"));
    grid()->setRow(1);
    press("cmdDelete");
    EXPECT_TRUE(script.contains(QStringLiteral("DELA CRUZ, JUAN was not deleted.")));
    press("cmdDeleteAll");
    EXPECT_TRUE(script.contains(QStringLiteral("0  Record Deleted!")));
    EXPECT_EQ(db().count(QStringLiteral("tbMedPatient")), 3);
}

TEST_P(Purging, an_empty_search_says_so_and_the_report_is_for_one_user_only)
{
    support::open(form());
    // isVisibleTo asks whether the button would show within the form, whatever the state of the
    // form itself.
    EXPECT_FALSE(support::child<QPushButton>(form(), QStringLiteral("cmdReport"))->isVisibleTo(&form()));
    press("cmdSearch");
    EXPECT_EQ(script.lastText(), QStringLiteral("No record found."));
    // The form is closed and opened again so that the changed setting is in force when the button
    // is checked.
    form().reject();
    app::hospital().DeletedReportEmployeeCode = QStringLiteral("CLERK");
    support::open(form());
    EXPECT_TRUE(support::child<QPushButton>(form(), QStringLiteral("cmdReport"))->isVisibleTo(&form()));
}

INSTANTIATE_TEST_SUITE_P(Db, Purging, support::backends(), support::backendName);

} // namespace
