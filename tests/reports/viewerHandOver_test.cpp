#include "reportWindowFixture.h"

#include "reports/requests/viewerRequest.h"
#include "reports/viewers/frmView.h"
#include "reports/viewers/frmView2.h"
#include "reports/viewers/frmView3.h"
#include "reports/viewers/reportviewer.h"

#include <QTimer>

namespace {

using reports::requests::ViewerRequest;

class ViewerHandOver : public reportwindowtest::Screens
{
};

// A request whose report cannot be opened shows the viewer's message, and the viewer closes
// again by itself: the dialog that handed it over gets control back (no test hand-off runs
// here, so the viewer waits as it does in the program).
template<class V> void expectFailedLoadReturns(support::MessageScript &messages, const QString &viewer)
{
    bool gaveUp = false;
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [&] {
        gaveUp = true;
        ui::single<V>().reject();
    });
    watchdog.start(10000);
    reportwindowtest::Replace<V> entry(V::catalogue(), 90, [](V &, reports::ReportLoad &) {});
    messages.clear();
    reports::requests::handOver(ViewerRequest{viewer, 90, {}});
    EXPECT_FALSE(gaveUp) << qPrintable(viewer);
    EXPECT_FALSE(ui::single<V>().isVisible()) << qPrintable(viewer);
    ASSERT_EQ(messages.shownCount(), 1) << qPrintable(viewer);
    EXPECT_TRUE(messages.lastText().startsWith(reports::UnableToOpenReport)) << qPrintable(viewer);
}

TEST_P(ViewerHandOver, a_viewer_that_opens_no_report_closes_and_the_hand_over_returns)
{
    expectFailedLoadReturns<frmView>(messages, QStringLiteral("frmView"));
    expectFailedLoadReturns<frmView2>(messages, QStringLiteral("frmView2"));
    expectFailedLoadReturns<frmView3>(messages, QStringLiteral("frmView3"));
    // The same viewer asked again right away fails and returns the same way.
    expectFailedLoadReturns<frmView>(messages, QStringLiteral("frmView"));
}

INSTANTIATE_TEST_SUITE_P(Db, ViewerHandOver, support::backends(), support::backendName);

} // namespace
