#include "demoDesk.h"
#include "readability.h"

#include "computation/inpatient_case_rate/frmMedComputationACR.h"
#include "platform/ui/gridentry.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>

#include <gtest/gtest.h>

namespace {

// An uncomputed in-patient confinement of the demo, admitted in June 2024 (after the benefits date).
const QString Fresh = QStringLiteral("2024001001");

class MaskBoxes : public screenstest::DemoDesk
{
protected:
    // The screen with the first case rate picked as the case-rate picker picks it: package 2,
    // "PNEUMONIA I (MODERATE RISK)", handed over as its ID less one.
    frmMedComputationACR &withCaseRate()
    {
        frmMedComputationACR &f = ui::single<frmMedComputationACR>();
        f.setIdNum(Fresh);
        support::open(f);
        f.setFirstProcMultiplier(1);
        support::child<QLabel>(f, QStringLiteral("lblCaseRates(0)"))
            ->setText(QStringLiteral("PNEUMONIA I (MODERATE RISK)"));
        f.ComputePackage(0, QStringLiteral("1"));
        return f;
    }

    // Where the insurer cell of a category row stands in the grid's viewport, and the part of it in view.
    static QRect cellInView(ui::GridEntry &g, int row)
    {
        const QRect cell(g.columnViewportPosition(2), g.rowViewportPosition(row - 1), g.columnWidth(2),
                         g.rowHeight(row - 1));
        return cell & g.viewport()->rect();
    }

    // Each box lies on the part of its cell in view, and hides while none of it is.
    static void expectOverTheirCells(frmMedComputationACR &f, ui::GridEntry &g)
    {
        for (int i = 0; i < 4; ++i) {
            QLineEdit *box = support::child<QLineEdit>(f, QStringLiteral("txtHidePackage(%1)").arg(i));
            const QRect seen = cellInView(g, i + 1);
            EXPECT_EQ(box->isVisible(), !seen.isEmpty()) << "box " << i;
            if (!seen.isEmpty()) {
                EXPECT_EQ(QRect(g.viewport()->mapFrom(&f, box->parentWidget()->mapTo(&f, box->pos())), box->size()),
                          seen)
                    << "box " << i;
            }
        }
    }
};

TEST_P(MaskBoxes, lie_over_the_insurer_cells_of_the_four_categories_under_a_case_rate)
{
    frmMedComputationACR &f = withCaseRate();
    auto *g = support::child<ui::GridEntry>(f, QStringLiteral("geCompute"));
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(support::child<QLineEdit>(f, QStringLiteral("txtHidePackage(%1)").arg(i))->text(),
                  QStringLiteral("0.00"));
    expectOverTheirCells(f, *g);
    // the grid is left on the last category's insurer cell
    EXPECT_EQ(g->Row(), 4);
    EXPECT_EQ(g->Col(), 2);
    // and the case rate's whole name is readable beside "First : "
    const QStringList found =
        readability::breaches(f, QStringLiteral("frmMedComputationACR"),
                              {{QStringLiteral("*"), QStringLiteral("txtHidePackage*"), QStringLiteral("geCompute")}});
    EXPECT_TRUE(found.isEmpty()) << found.join(QLatin1Char('\n')).toStdString();
}

TEST_P(MaskBoxes, follow_their_cells_as_the_grid_scrolls_sideways_and_hide_out_of_view)
{
    frmMedComputationACR &f = withCaseRate();
    auto *g = support::child<ui::GridEntry>(f, QStringLiteral("geCompute"));
    // a wide unused column on the right, so that the far right end leaves the insurer column out of view
    g->setColWidth(6, 20000);
    QCoreApplication::processEvents(); // the scroll range follows the new width
    QScrollBar *bar = g->horizontalScrollBar();
    // one step to the right: the insurer column stands further left
    const int before = g->columnViewportPosition(2);
    bar->setValue(bar->minimum() + 1);
    ASSERT_LT(g->columnViewportPosition(2), before);
    expectOverTheirCells(f, *g);
    EXPECT_TRUE(support::child<QLineEdit>(f, QStringLiteral("txtHidePackage(0)"))->isVisible());
    // at the far right no insurer cell is in view, so no box shows over the other columns
    bar->setValue(bar->maximum());
    ASSERT_TRUE(cellInView(*g, 1).isEmpty());
    expectOverTheirCells(f, *g);
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(support::child<QLineEdit>(f, QStringLiteral("txtHidePackage(%1)").arg(i))->isVisible());
    // and back at the left they cover their cells again
    bar->setValue(0);
    expectOverTheirCells(f, *g);
    EXPECT_TRUE(support::child<QLineEdit>(f, QStringLiteral("txtHidePackage(3)"))->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Db, MaskBoxes, support::backends(), support::backendName);

} // namespace
