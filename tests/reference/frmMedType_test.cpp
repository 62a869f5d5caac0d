/*
 * Drives the membership type picker on each database backend: opening, searching, picking and
 * cancelling. The fixture fills the type table before a test starts, and its helpers read the grid
 * and the search box of whatever form the test has opened. Three tests own their form directly;
 * the last one goes through the screen request layer, where scripted steps answer the dialogs.
 */
#include "reference/frmMedType.h"

#include "platform/ui/flexgrid.h"
#include "platform/ui/screenRequests.h"
#include "reference/screens.h"
#include "referenceFixture.h"
#include "support/screens.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>

namespace {

class MedType : public referencetest::ReferenceTest
{
protected:
    void SetUp() override
    {
        referencetest::ReferenceTest::SetUp();
        // A skip in the base class does not leave this function, so without the check the inserts
        // would run with no database behind them.
        if (IsSkipped())
            return;
        // Insertion order differs from the expected order, and codes 2 and 3 share sequence 2, so
        // the code has to decide between them.
        admittingTypes({{QStringLiteral("2"), QStringLiteral("Sponsored"), 2},
                        {QStringLiteral(" 1 "), QStringLiteral(" Self-employed "), 1},
                        {QStringLiteral("3"), QStringLiteral("senior citizen"), 2},
                        {QStringLiteral("4"), QVariant(), 3},
                        {QStringLiteral("5"), QStringLiteral("100% covered"), 4},
                        {QStringLiteral("6"), QStringLiteral("OFW_land"), 5}});
    }
    ui::FlexGrid *grid(frmMedType &f) { return support::child<ui::FlexGrid>(f, QStringLiteral("GridMedType")); }
    QLineEdit *search(frmMedType &f) { return support::child<QLineEdit>(f, QStringLiteral("txtSearch")); }
    QStringList codes(frmMedType &f)
    {
        QStringList out;
        for (int r = 1; r < grid(f)->Rows(); ++r)
            out << grid(f)->TextMatrix(r, 1);
        return out;
    }
};

TEST_P(MedType, opens_with_every_type_by_sequence_then_code)
{
    frmMedType f;
    support::open(f);
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Solvanta Type"));
    // The code keeps its blanks in the grid; they are cut only when a row is selected.
    EXPECT_EQ(codes(f), (QStringList{QStringLiteral(" 1 "), QStringLiteral("2"), QStringLiteral("3"),
                                     QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6")}));
    EXPECT_EQ(grid(f)->TextMatrix(0, 2), QStringLiteral("DESCRIPTION"));
    EXPECT_EQ(grid(f)->TextMatrix(4, 2), QString());
}

TEST_P(MedType, searches_the_description_prefix_ignoring_case_never_the_code)
{
    frmMedType f;
    support::open(f);
    // " Self-employed " starts with a blank, so the prefix "s" finds only "Sponsored" and "senior
    // citizen".
    search(f)->setText(QStringLiteral("s"));
    EXPECT_EQ(codes(f), (QStringList{QStringLiteral("2"), QStringLiteral("3")}));
    // "2" is a code but begins no description, so nothing matches.
    search(f)->setText(QStringLiteral("2"));
    EXPECT_EQ(codes(f), QStringList{QString()}); // one empty row
    search(f)->setText(QStringLiteral("100%"));
    EXPECT_EQ(codes(f), QStringList{QStringLiteral("5")});
    search(f)->setText(QStringLiteral("_e"));
    EXPECT_EQ(codes(f), (QStringList{QStringLiteral("3")})); // "_" stands for any one letter
}

TEST_P(MedType, select_returns_the_current_row_trimmed_and_an_empty_row_returns_nothing)
{
    frmMedType f;
    support::open(f);
    grid(f)->setRow(1);
    support::child<QPushButton>(f, QStringLiteral("cmdSelect"))->click();
    EXPECT_EQ(f.PHICCode(), QStringLiteral("1"));
    EXPECT_EQ(f.PHICDescription(), QStringLiteral("Self-employed"));

    support::open(f); // a new opening forgets the last pick
    EXPECT_EQ(f.PHICCode(), QString());
    // With no match the grid is left with its blank row, and selecting that must give empty texts.
    search(f)->setText(QStringLiteral("zz"));
    support::child<QPushButton>(f, QStringLiteral("cmdSelect"))->click();
    EXPECT_EQ(f.PHICCode(), QString());
    EXPECT_EQ(f.PHICDescription(), QString());
}

TEST_P(MedType, cancel_after_an_earlier_pick_returns_nothing_to_the_opener)
{
    // The request below names the form by its screen id, so the screens must be registered first.
    reference::registerScreens();
    support::ModalScript modal;
    // Steps are used up in order, one for each dialog shown. Row 2 is code "2", because " 1 "
    // sorts before it.
    modal.then([this](QDialog &d) {
        auto &f = static_cast<frmMedType &>(d);
        grid(f)->setRow(2);
        support::child<QPushButton>(f, QStringLiteral("cmdSelect"))->click();
    });
    modal.then([](QDialog &d) { support::child<QPushButton>(d, QStringLiteral("cmdCancel"))->click(); });
    screenRequests::Result picked = screenRequests::open({screens::frmMedType, {}});
    EXPECT_EQ(picked.values.value(QStringLiteral("PHICCode")).toString(), QStringLiteral("2"));
    EXPECT_EQ(picked.values.value(QStringLiteral("PHICDescription")).toString(), QStringLiteral("Sponsored"));
    screenRequests::Result cancelled = screenRequests::open({screens::frmMedType, {}});
    EXPECT_EQ(cancelled.values.value(QStringLiteral("PHICCode")).toString(), QString());
}

INSTANTIATE_TEST_SUITE_P(Db, MedType, support::backends(), support::backendName);

} // namespace
