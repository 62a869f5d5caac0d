/*
 * Drives the reprint dialogs and Claim Form 3 through their widgets and checks which report views
 * they ask for. The fixture registers its own handler for frmView, which stores the properties of
 * each request in views instead of opening a screen. The grid tests search, find a row by its
 * number, click it, press print and read views; the mark column then shows what printing did to
 * the row.
 */
#include "claimform/frmClaimForm3.h"
#include "claimform/frmPrintParts34.h"
#include "claimformfixture.h"

#include "platform/ui/flexgrid.h"
#include "platform/ui/screenRequests.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

class Reprint : public claimformtest::DemoTest
{
protected:
    void SetUp() override
    {
        DemoTest::SetUp();
        // A skip in the base SetUp returns from that function only, so it has to be asked for here
        // before going on.
        if (IsSkipped())
            return;
        // The handler captures this and therefore must be gone before the fixture is; TearDown
        // unregisters it.
        screenRequests::registerScreen(screens::frmView, [this](const screenRequests::Request &r) {
            views << r.properties;
            return screenRequests::Result{true, {}};
        });
    }
    void TearDown() override
    {
        screenRequests::unregisterScreen(screens::frmView);
        DemoTest::TearDown();
    }
    // The search starts at row 1 and gives -1 for a number not listed, so callers test for a row
    // above 0.
    int rowOf(ui::FlexGrid *grid, const QString &idNum)
    {
        for (int r = 1; r < grid->Rows(); ++r)
            if (grid->TextMatrix(r, frmPrintParts34::AdmNo) == idNum)
                return r;
        return -1;
    }
    void clickRow(ui::FlexGrid *grid, int row)
    {
        // Click carries no row, so the current row has to be set before the signal.
        grid->setRow(row);
        emit grid->Click();
    }
    QList<QVariantMap> views;
};

TEST_P(Reprint, computed_claims_list_their_print_mark_and_print_the_marked_rows)
{
    frmContinuousPrint dialog;
    support::open(dialog);
    auto *grid = support::child<ui::FlexGrid>(dialog, QStringLiteral("grdPrint"));
    support::child<QLineEdit>(dialog, QStringLiteral("txtSearch"))->setText(QString());
    support::child<QPushButton>(dialog, QStringLiteral("cmdSearch"))->click();
    ASSERT_GE(dialog.loadedRows(), 4);
    const int printedOnce = rowOf(grid, QStringLiteral("2010000201")); // CountPrinting 1
    const int never = rowOf(grid, QStringLiteral("2024000301"));       // CountPrinting 0
    const int twice = rowOf(grid, QStringLiteral("2024000302"));       // CountPrinting 2
    ASSERT_GT(printedOnce, 0);
    // The mark is 0 for never printed, 1 for printed and 2 for chosen to print. CountPrinting is
    // cut to 1, so a claim printed twice does not look chosen.
    EXPECT_EQ(grid->TextMatrix(printedOnce, frmPrintParts34::PrintMark), QStringLiteral("1"));
    EXPECT_EQ(grid->TextMatrix(never, frmPrintParts34::PrintMark), QStringLiteral("0"));
    EXPECT_EQ(grid->TextMatrix(twice, frmPrintParts34::PrintMark), QStringLiteral("1")); // 1 or more is printed
    EXPECT_EQ(grid->TextMatrix(never, frmPrintParts34::ComputingUser), QStringLiteral("CLERK"));

    support::child<QPushButton>(dialog, QStringLiteral("cmdPrint"))->click();
    EXPECT_TRUE(views.isEmpty()); // nothing marked

    clickRow(grid, twice);
    EXPECT_EQ(grid->TextMatrix(twice, frmPrintParts34::PrintMark), QStringLiteral("2"));
    // The second click takes the row back to its earlier mark, 1 here and not 0, so it stays out
    // of the print below.
    clickRow(grid, twice);
    EXPECT_EQ(grid->TextMatrix(twice, frmPrintParts34::PrintMark), QStringLiteral("1"));
    clickRow(grid, never);
    support::child<QPushButton>(dialog, QStringLiteral("cmdPrint"))->click();
    // Fatal, because first() needs a list that is not empty.
    ASSERT_EQ(views.size(), 1);
    const QVariantMap &r = views.first();
    EXPECT_EQ(r.value(QStringLiteral("IdNum")).toString(), QStringLiteral("2024000301"));
    EXPECT_EQ(r.value(QStringLiteral("WhatReport")).toInt(), 2);
    EXPECT_EQ(r.value(QStringLiteral("ReportType")).toInt(), 0);
    EXPECT_EQ(r.value(QStringLiteral("Direct")).toBool(), false);
    EXPECT_EQ(r.value(QStringLiteral("RoomID")).toString(), QStringLiteral("206"));
    EXPECT_EQ(r.value(QStringLiteral("UserID")).toString(), QStringLiteral("CLERK"));
    // Printing raises the stored count from 0 to 1.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT CountPrinting FROM tbMedActual WHERE IDNum = '2024000301'")).toInt(),
              1);
    EXPECT_EQ(grid->TextMatrix(never, frmPrintParts34::PrintMark), QStringLiteral("2")); // stays marked
}

TEST_P(Reprint, filed_claims_search_by_number_and_unmark_each_printed_row)
{
    frmFiledClaimsPrint dialog;
    support::open(dialog);
    auto *grid = support::child<ui::FlexGrid>(dialog, QStringLiteral("grdPrint"));
    support::child<QLineEdit>(dialog, QStringLiteral("txtSearch"))->setText(QStringLiteral("2024"));
    support::child<QPushButton>(dialog, QStringLiteral("cmdSearch"))->click();
    const int row = rowOf(grid, QStringLiteral("2024000301"));
    ASSERT_GT(row, 0);
    // 2010000201 does not match 2024, so it must be missing from the list.
    EXPECT_EQ(rowOf(grid, QStringLiteral("2010000201")), -1);
    clickRow(grid, row);
    support::child<QPushButton>(dialog, QStringLiteral("cmdPrint"))->click();
    ASSERT_EQ(views.size(), 1);
    EXPECT_EQ(views.first().value(QStringLiteral("TotalDeduction")).toString(), QString());
    EXPECT_EQ(views.first().value(QStringLiteral("HospNum")).toString(), QStringLiteral("100006"));
    // In frmContinuousPrint a printed row stays at 2; here the mark goes back to 0.
    EXPECT_EQ(grid->TextMatrix(row, frmPrintParts34::PrintMark), QStringLiteral("0"));

    // A search that finds nothing leaves the list as it was.
    support::child<QLineEdit>(dialog, QStringLiteral("txtSearch"))->setText(QStringLiteral("NOBODY"));
    support::child<QPushButton>(dialog, QStringLiteral("cmdSearch"))->click();
    EXPECT_EQ(rowOf(grid, QStringLiteral("2024000301")), row);
}

TEST_P(Reprint, claim_form_3_prints_front_and_back_of_the_trimmed_number)
{
    frmClaimForm3 dialog;
    dialog.setIdNum(QStringLiteral(" 2010000201 "));
    dialog.setPatientName(QStringLiteral("GARCIA, ANA"));
    dialog.setDCRDate(QStringLiteral("05/08/2010"));
    support::open(dialog);
    // The label puts one blank before the number as it was set, hence two in front and one behind;
    // the print request below carries it trimmed.
    EXPECT_EQ(support::child<QLabel>(dialog, QStringLiteral("lblHeading(4)"))->text(), QStringLiteral("  2010000201 "));
    support::child<QPushButton>(dialog, QStringLiteral("cmdPrint(0)"))->click();
    support::child<QPushButton>(dialog, QStringLiteral("cmdPrint(1)"))->click();
    ASSERT_EQ(views.size(), 2);
    // cmdPrint(0) asks for the front as type 1, cmdPrint(1) for the back as type 2.
    EXPECT_EQ(views[0].value(QStringLiteral("ReportType")).toInt(), 1);
    EXPECT_EQ(views[1].value(QStringLiteral("ReportType")).toInt(), 2);
    EXPECT_EQ(views[1].value(QStringLiteral("WhatReport")).toInt(), 64);
    EXPECT_EQ(views[1].value(QStringLiteral("IdNum")).toString(), QStringLiteral("2010000201"));
}

INSTANTIATE_TEST_SUITE_P(Db, Reprint, support::backends(), support::backendName);

} // namespace
