#include "claimformfixture.h"

#include "database/procedures.h"
#include "platform/db/connection.h"
#include "platform/report/crviewer.h"
#include "platform/ui/screenRequests.h"
#include "reports/viewers/frmViewForm2.h"

#include <QAction>
#include <QDir>

namespace {

// The Claim Form 2 window over a prepared form, its print going to a stand-in printer that
// takes the job or not, and the supervisor's pass answered by a stand-in.
class CopyLock : public claimformtest::DemoTest
{
protected:
    void SetUp() override
    {
        DemoTest::SetUp();
        if (IsSkipped())
            return;
        report::setPrintJobHandler([this](report::Report &, QWidget *) {
            ++printJobs;
            return printerTakesIt;
        });
        screenRequests::registerScreen(screens::frmPassword, [this](const screenRequests::Request &) {
            ++passes;
            return screenRequests::Result{true, {{QStringLiteral("OKCharge"), passAccepted}}};
        });
    }
    void TearDown() override
    {
        report::setPrintJobHandler(nullptr);
        screenRequests::unregisterScreen(screens::frmPassword);
        DemoTest::TearDown();
    }

    void record(const QVariant &copies, int flag)
    {
        cn().Execute(
            QStringLiteral("UPDATE tbMedPatient SET Form2Printed = ?, isForm2Printed = ? WHERE IDNum = '2010000201'"),
            {copies, flag});
    }
    QString copies()
    {
        return db()
            .scalar(QStringLiteral("SELECT Form2Printed FROM tbMedPatient WHERE IDNum = '2010000201'"))
            .toString();
    }

    // Opens the window on a prepared form and presses its print button.
    void press(bool locked = true, int whatReport = 1)
    {
        report::form2::report() = report::ReportEngine(&cn()).OpenReport(
            QDir(QStringLiteral(SOLVANTA_REPORTS)).filePath(QStringLiteral("BlankForm4.rpt")));
        if (!viewer.isVisible()) {
            viewer.setWhatReport(whatReport);
            viewer.setIdNum(QStringLiteral("2010000201"));
            viewer.setIndex(QStringLiteral("1"));
            viewer.setLockedFormsPrinting(locked);
            support::open(viewer);
        }
        viewer.CRViewer1->findChild<QAction *>(QStringLiteral("cmdPrint"))->trigger();
    }

    frmViewForm2 viewer;
    int printJobs = 0, passes = 0;
    bool printerTakesIt = true, passAccepted = false;
};

TEST_P(CopyLock, the_first_print_records_the_copy_and_a_reprint_wants_the_pass)
{
    record(QVariant(), 0);
    press();
    EXPECT_EQ(printJobs, 1);
    EXPECT_EQ(copies(), QStringLiteral("1"));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT isForm2Printed FROM tbMedPatient WHERE IDNum = '2010000201'")).toInt(),
              1);
    EXPECT_FALSE(viewer.isVisible());
    EXPECT_TRUE(viewer.printed());

    // Copy 1 is recorded: "No" keeps the window open without printing.
    messages.answer(ui::Answer::No);
    press();
    EXPECT_EQ(printJobs, 1);
    EXPECT_TRUE(viewer.isVisible());
    EXPECT_TRUE(messages.contains(
        QStringLiteral("You have already printed this form! \nAre you sure do you want to print another copy?")));

    // "Yes" and a refused pass: "Access Denied", still open.
    messages.clear();
    press();
    EXPECT_EQ(passes, 1);
    EXPECT_EQ(printJobs, 1);
    EXPECT_TRUE(
        messages.contains(QStringLiteral("Please ask assistance to Billing head for the security pass. Thank you.")));
    EXPECT_EQ(messages.lastText(), QStringLiteral("Access Denied"));
    EXPECT_TRUE(viewer.isVisible());

    // An accepted pass prints and records nothing more.
    passAccepted = true;
    press();
    EXPECT_EQ(printJobs, 2);
    EXPECT_EQ(copies(), QStringLiteral("1"));
    EXPECT_FALSE(viewer.isVisible());
}

TEST_P(CopyLock, the_copy_number_is_found_as_part_of_the_recorded_copies)
{
    record(QStringLiteral("21"), 1);
    messages.answer(ui::Answer::No);
    press();
    EXPECT_EQ(printJobs, 0); // locked by "21"
    viewer.close();

    record(QStringLiteral("1"), 0); // recorded without the flag: not locked, appended again
    press();
    EXPECT_EQ(printJobs, 1);
    EXPECT_EQ(copies(), QStringLiteral("11"));
}

TEST_P(CopyLock, a_print_that_did_not_go_out_records_nothing)
{
    record(QVariant(), 0);
    printerTakesIt = false;
    press();
    EXPECT_EQ(printJobs, 1);
    EXPECT_EQ(copies(), QString());
    EXPECT_TRUE(viewer.isVisible());
    EXPECT_FALSE(viewer.printed());
    viewer.close();
}

// Two workstations print copies of one claim at once: the copy 2 another workstation recorded while
// this one printed copy 1 stays recorded, before it.
TEST_P(CopyLock, a_copy_recorded_elsewhere_while_this_one_printed_stays_recorded)
{
    db::Connection other(&database::procedures());
    other.open(db().config());
    record(QVariant(), 0);
    report::setPrintJobHandler([&](report::Report &, QWidget *) {
        ++printJobs;
        other.Execute(QStringLiteral("UPDATE tbMedPatient SET isForm2Printed = 1, Form2Printed = '2' "
                                     "WHERE IDNum = '2010000201'"));
        return true;
    });
    press();
    EXPECT_EQ(printJobs, 1);
    EXPECT_EQ(copies(), QStringLiteral("21"));
}

TEST_P(CopyLock, without_the_setting_or_for_a_blank_form_every_press_prints)
{
    record(QStringLiteral("1"), 1);
    press(false);
    press(false);
    EXPECT_EQ(printJobs, 2);
    EXPECT_EQ(copies(), QStringLiteral("1"));
    press(true, 2);
    EXPECT_EQ(printJobs, 3);
    EXPECT_EQ(messages.shownCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Db, CopyLock, support::backends(), support::backendName);

} // namespace
