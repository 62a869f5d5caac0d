/*
 * Picks a case rate by clicking through the look-up dialog and follows its amounts into the grid
 * and, for the two stored-package tests, into the saved row and back. The fixture answers the
 * look-up request with the dialog itself, so a pick goes from the slot's button through the
 * registered handler to a scripted row choice. The script has to be in place before the button is
 * clicked. The last test adds its own package first, because the pick finds a package by its
 * listed name.
 */
#include "computation/inpatient_case_rate/frmMedComputationACR.h"
#include "computation/outpatient_case_rate/frmMedComputationOPACR.h"
#include "mainwindow/frmLookUp.h"
#include "reference/frmBuildCaseRate.h"

#include "app/clsSessionUser.h"
#include "app/hospitalsettings.h"
#include "demoScreenTest.h"
#include "platform/components/claiminfo.h"
#include "platform/components/patientlib.h"
#include "platform/db/connection.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/gridentry.h"
#include "platform/ui/screenRequests.h"
#include "support/database.h"
#include "support/messages.h"
#include "support/rows.h"
#include "support/screens.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

// A case rate picked through the "..." button of a case-rate screen: the look-up fills the slot, the
// screen spreads the case rate's amounts, the save stores them and the next opening shows them again.
namespace case_rate_picks_test {

// The look-up's registration lasts for one test: made after the base set-up, dropped before the
// base tear-down.
class CaseRatePicks : public computationtest::DemoScreenTest
{
protected:
    void SetUp() override
    {
        DemoScreenTest::SetUp();
        // A skip in the base set-up returns only from that function, so without this check the
        // registration would still run.
        if (IsSkipped())
            return;
        // the look-up as the main window registers it
        screenRequests::registerScreen(screens::frmLookUp, [](const screenRequests::Request &r) {
            // Both values are set on the one shared look-up before it is shown; a property missing
            // from the request becomes an empty string.
            frmLookUp &f = ui::single<frmLookUp>();
            f.strCase = r.properties.value(QStringLiteral("strCase")).toString();
            f.strPatType = r.properties.value(QStringLiteral("strPatType")).toString();
            return screenRequests::show(f, r);
        });
    }
    void TearDown() override
    {
        // Tear-down also runs after a skipped set-up, so this can be reached with nothing
        // registered.
        screenRequests::unregisterScreen(screens::frmLookUp);
        DemoScreenTest::TearDown();
    }
    // The clerk clicks the first slot's "..." and picks the case rate of that name.
    static void pickThroughTheButton(QWidget &screen, const QString &name)
    {
        // Queued ahead of the click below, which is what brings up the dialog; the choice is made
        // while that click is still being handled.
        support::ModalScript modal;
        modal.then([&](QDialog &d) {
            auto *list = support::child<ui::FlexGrid>(d, QStringLiteral("flxPackage"));
            // 0 means not found, which works because the search starts at row 1. If a name were
            // listed twice, the later row would win.
            int row = 0;
            for (int r = 1; r < list->Rows(); ++r)
                if (list->TextMatrix(r, 1) == name)
                    row = r;
            // A failed assertion leaves only this lambda, before the dialog's button is clicked,
            // and not the calling test.
            ASSERT_GT(row, 0) << name.toStdString() << " is not listed";
            // The row has to be current before the button is clicked, as the click itself carries
            // no row.
            list->setRow(row);
            support::click(support::child<QPushButton>(d, QStringLiteral("cmdOptions(1)")));
        });
        support::click(support::child<QPushButton>(screen, QStringLiteral("cmdLookPackage(0)")));
        // The click must open exactly one dialog. A failure here ends the helper only; the test
        // goes on to its own checks.
        ASSERT_EQ(modal.shownCount(), 1);
    }
    // Reads column 2 from firstRow to lastRow inclusive, as text, so "3000" and "3000.00" count as
    // different.
    static QStringList insurerCells(QWidget &screen, int firstRow, int lastRow)
    {
        auto *g = support::child<ui::GridEntry>(screen, QStringLiteral("geCompute"));
        QStringList out;
        for (int r = firstRow; r <= lastRow; ++r)
            out << g->cellText(r, 2);
        return out;
    }
    QVariant stored(const char *column, const QString &idNum)
    {
        // A placeholder can stand for a value but not for a column name, so the column goes into
        // the SQL text and must be a fixed literal; the admission number is bound.
        return db().scalar(
            QStringLiteral("SELECT %1 FROM Solvanta.tbMedActual WHERE IDNum = ?").arg(QString::fromLatin1(column)),
            {idNum});
    }
};

// APPENDECTOMY (package 5) pays 3000 room and board, 5000 drugs, 2800 others and 6000 O.R.
TEST_P(CaseRatePicks, the_in_patient_screen_spreads_saves_and_shows_again_the_picked_case_rate)
{
    support::MessageScript boxes;
    const QString id = QStringLiteral("2024001005");
    auto &f = openOn<frmMedComputationACR>(id);
    pickThroughTheButton(f, QStringLiteral("APPENDECTOMY"));
    EXPECT_EQ(support::child<QLabel>(f, QStringLiteral("lblCaseRates(0)"))->text(), QStringLiteral("APPENDECTOMY"));
    // Right after the pick the four amounts show as whole numbers and only the total has decimals:
    // 3000 + 5000 + 2800 + 6000 = 16800.00.
    EXPECT_EQ(insurerCells(f, 1, 5),
              (QStringList{QStringLiteral("3000"), QStringLiteral("5000"), QStringLiteral("2800"),
                           QStringLiteral("6000"), QStringLiteral("16800.00")}));
    ASSERT_TRUE(f.Save());
    EXPECT_EQ(stored("PackageID", id).toString(), QStringLiteral("5"));
    // This checks the sum alone; the cells compared after reopening tie each amount to its own
    // category.
    EXPECT_EQ(stored("MedRoomBoard", id).toDouble() + stored("MedDrug", id).toDouble() +
                  stored("MedOthers", id).toDouble() + stored("MedOR", id).toDouble(),
              16800.0);

    openOn<frmMedComputationACR>(id);
    EXPECT_EQ(support::child<QLabel>(f, QStringLiteral("lblCaseRates(0)"))->text(), QStringLiteral("APPENDECTOMY"));
    // Read back from the save, the same amounts now carry two decimals.
    EXPECT_EQ(insurerCells(f, 1, 4), (QStringList{QStringLiteral("3000.00"), QStringLiteral("5000.00"),
                                                  QStringLiteral("2800.00"), QStringLiteral("6000.00")}));
}

// 2024010001B bills 2270.50 + 1130.00 + 5165.25 = 8565.75, below APPENDECTOMY's hospital part
// (24000 - 7200 = 16800): the case rate's own drugs, others and O.R. amounts stand.
TEST_P(CaseRatePicks, the_out_patient_screen_spreads_saves_and_shows_again_the_picked_case_rate)
{
    support::MessageScript boxes;
    const QString id = QStringLiteral("2024010001B");
    auto &f = openOn<frmMedComputationOPACR>(id);
    pickThroughTheButton(f, QStringLiteral("APPENDECTOMY"));
    // There is no room and board row here, so the package's 3000 stays out of the total: 5000 +
    // 2800 + 6000 = 13800.
    EXPECT_EQ(insurerCells(f, 1, 4), (QStringList{QStringLiteral("5000.00"), QStringLiteral("2800.00"),
                                                  QStringLiteral("6000.00"), QStringLiteral("13800.00")}));
    ASSERT_TRUE(f.Save());
    EXPECT_EQ(stored("PackageID", id).toString(), QStringLiteral("5"));
    EXPECT_EQ(stored("MedDrug", id).toDouble(), 5000.0);

    openOn<frmMedComputationOPACR>(id);
    EXPECT_EQ(support::child<QLabel>(f, QStringLiteral("lblCaseRates(0)"))->text(), QStringLiteral("APPENDECTOMY"));
    EXPECT_EQ(insurerCells(f, 1, 3),
              (QStringList{QStringLiteral("5000.00"), QStringLiteral("2800.00"), QStringLiteral("6000.00")}));
}

// A package added on the package file holds no category amounts: picked for 2024001001's bill of
// 3000.00 + 5630.75 + 1230.00 + 11950.50 = 21811.25, its hospital part of 10000 goes over the bill:
// 10000 x 3000/21811.25 = 1375.44, x 5630.75/21811.25 = 2581.58, x 1230/21811.25 = 563.93, and the
// rest 10000 - 4520.95 = 5479.05 on O.R.; the insurer total is the hospital part.
TEST_P(CaseRatePicks, a_package_from_the_package_file_pays_its_hospital_part_over_the_bill)
{
    support::MessageScript boxes;
    frmBuildCaseRate &file = ui::single<frmBuildCaseRate>();
    support::open(file);
    support::type(support::child<QLineEdit>(file, QStringLiteral("txtCaseRate")), QStringLiteral("HERNIORRHAPHY"));
    support::type(support::child<QLineEdit>(file, QStringLiteral("txtHospital")), QStringLiteral("10000"));
    support::type(support::child<QLineEdit>(file, QStringLiteral("txtPF")), QStringLiteral("3000"));
    for (const char *option : {"optActive(0)", "optSurgical(0)", "optAllowSlashing(1)"})
        support::click(support::child<QRadioButton>(file, QString::fromLatin1(option)));
    support::click(support::child<QPushButton>(file, QStringLiteral("cmdAdd")));
    // The package has to be added before the pick, or the search by name would end at row 0 and
    // fail.
    file.close();

    auto &f = openOn<frmMedComputationACR>(QStringLiteral("2024001001"));
    pickThroughTheButton(f, QStringLiteral("HERNIORRHAPHY"));
    // The four cells add up to 10000.00 exactly because the last one takes the rest; the 3000
    // typed in txtPF is not part of it.
    EXPECT_EQ(insurerCells(f, 1, 5),
              (QStringList{QStringLiteral("1375.44"), QStringLiteral("2581.58"), QStringLiteral("563.93"),
                           QStringLiteral("5479.05"), QStringLiteral("10000.00")}));
}

// Runs each test of the fixture once for each backend in the list, with the backend's name in the
// test name.
INSTANTIATE_TEST_SUITE_P(Backends, CaseRatePicks, support::backends(), support::backendName);

} // namespace case_rate_picks_test
