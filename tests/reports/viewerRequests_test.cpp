/*
 * Sends open requests through screenRequests and checks what arrives in the frmView report viewer.
 * Both tests put temporary entries into the viewer's catalogue, register the viewers and then open
 * the screen by its id with a list of named values. The entry whose number equals WhatReport runs
 * during the load and notes what it saw in a local of the test, which is compared afterwards. The
 * registration and the single frmView window outlive a request, so both tests unregister the
 * screen before they start and again at the end.
 */
#include "support/messages.h"
#include "support/screens.h"

#include "platform/ui/screenRequests.h"
#include "reports/viewers/catalogue.h"
#include "reports/viewers/frmView.h"
#include "reports/viewers/reportload.h"
#include "reports/viewers/viewerRequests.h"

#include <gtest/gtest.h>

namespace {

using reports::ReportLoad;

// The viewers' requests: each request loads the viewer for its own report, even
// while an earlier modeless request still shows.
TEST(ViewerRequests, a_modal_request_after_a_modeless_one_loads_its_own_report)
{
    // Declared ahead of the two entries because their functions keep a reference to it: locals go
    // in reverse order, so the entries leave the catalogue before the list does.
    QStringList loads;
    reports::Catalogue<frmView>::Scoped summary(frmView::catalogue(), 91, [&loads](frmView &, ReportLoad &load) {
        load.setCaption(QStringLiteral("Summary"));
        loads << QStringLiteral("91");
    });
    reports::Catalogue<frmView>::Scoped statement(frmView::catalogue(), 92, [&loads](frmView &, ReportLoad &load) {
        load.setCaption(QStringLiteral("Statement"));
        loads << QStringLiteral("92");
    });
    screenRequests::unregisterScreen(screens::frmView);
    reports::registerViewers();
    support::MessageScript messages; // a report that opens no file says so; not what is tested here
    support::ModalScript modal;
    QString shownTitle;
    // The title has to be read while the dialog is up, so the step is queued before any request is
    // sent.
    modal.then([&](QDialog &d) { shownTitle = d.windowTitle(); });

    screenRequests::open({screens::frmView, {{QStringLiteral("WhatReport"), 91}}, false});
    ASSERT_TRUE(ui::single<frmView>().isVisible());
    // The last field asks for a modal window, and the modeless one for 91 is still visible here.
    // If the request merely raised that window, the list would stop at "91" and the title would
    // stay "Summary".
    screenRequests::open({screens::frmView, {{QStringLiteral("WhatReport"), 92}}, true});
    EXPECT_EQ(loads, (QStringList{QStringLiteral("91"), QStringLiteral("92")}));
    EXPECT_EQ(shownTitle, QStringLiteral("Statement"));

    // A second modeless request reloads as well.
    screenRequests::open({screens::frmView, {{QStringLiteral("WhatReport"), 91}}, false});
    // This repeats the number just loaded, so the window may not skip a load because it already
    // shows 91. Two loads from above and two from here make 4.
    screenRequests::open({screens::frmView, {{QStringLiteral("WhatReport"), 91}}, false});
    EXPECT_EQ(loads.size(), 4);
    // The modeless window is closed here by hand, ahead of the release of the screens.
    ui::single<frmView>().close();
    ui::releaseScreens();
    screenRequests::unregisterScreen(screens::frmView);
}

// Every value a screen sends with its request reaches the viewer: the transmittal letter's date
// signed and addresses, a period's dates, the flags given as text or Boolean.
TEST(ViewerRequests, every_request_value_reaches_the_viewer)
{
    // Filled from inside the load, so a value counts only if it was set on the viewer before the
    // entry ran.
    QMap<QString, QString> seen;
    reports::Catalogue<frmView>::Scoped letter(frmView::catalogue(), 93, [&seen](frmView &v, ReportLoad &load) {
        load.setCaption(QStringLiteral("Letter"));
        // Flags and the year are turned into text so that one map of strings can hold every value.
        // Note that strtype is read as a plain member, not through a method.
        seen = {{QStringLiteral("DateSigned"), v.DateSigned()},
                {QStringLiteral("StartDate"), v.StartDate()},
                {QStringLiteral("EndDate"), v.EndDate()},
                {QStringLiteral("Address1"), v.Address1()},
                {QStringLiteral("StartCount"), v.StartCount()},
                {QStringLiteral("CaptionName"), v.CaptionName()},
                {QStringLiteral("Refiled"), v.Refiled() ? QStringLiteral("yes") : QStringLiteral("no")},
                {QStringLiteral("isHemo"), v.isHemo() ? QStringLiteral("yes") : QStringLiteral("no")},
                {QStringLiteral("YearNumber"), QString::number(v.YearNumber())},
                {QStringLiteral("strtype"), v.strtype}};
    });
    screenRequests::unregisterScreen(screens::frmView);
    reports::registerViewers();
    support::MessageScript messages;
    support::ModalScript modal;

    screenRequests::open({screens::frmView,
                          {{QStringLiteral("WhatReport"), 93},
                           {QStringLiteral("DateSigned"), QStringLiteral("03/30/2024")},
                           {QStringLiteral("StartDate"), QStringLiteral("03/01/2024")},
                           {QStringLiteral("EndDate"), QStringLiteral("03/31/2024")},
                           {QStringLiteral("Address1"), QStringLiteral("Regional Office")},
                           {QStringLiteral("StartCount"), QStringLiteral("5")},
                           {QStringLiteral("CaptionName"), QStringLiteral("OUTPATIENT")},
                           {QStringLiteral("Refiled"), true},
                           {QStringLiteral("isHemo"), true},
                           {QStringLiteral("YearNumber"), 2024},
                           {QStringLiteral("strtype"), QStringLiteral("SSS")}},
                          true});
    // Comparing whole maps catches a missing value as well as a wrong one, and an entry that never
    // ran would leave the map empty and fail too.
    const QMap<QString, QString> expected{{QStringLiteral("DateSigned"), QStringLiteral("03/30/2024")},
                                          {QStringLiteral("StartDate"), QStringLiteral("03/01/2024")},
                                          {QStringLiteral("EndDate"), QStringLiteral("03/31/2024")},
                                          {QStringLiteral("Address1"), QStringLiteral("Regional Office")},
                                          {QStringLiteral("StartCount"), QStringLiteral("5")},
                                          {QStringLiteral("CaptionName"), QStringLiteral("OUTPATIENT")},
                                          {QStringLiteral("Refiled"), QStringLiteral("yes")},
                                          {QStringLiteral("isHemo"), QStringLiteral("yes")},
                                          {QStringLiteral("YearNumber"), QStringLiteral("2024")},
                                          {QStringLiteral("strtype"), QStringLiteral("SSS")}};
    EXPECT_EQ(seen, expected);
    ui::releaseScreens();
    screenRequests::unregisterScreen(screens::frmView);
}

} // namespace
