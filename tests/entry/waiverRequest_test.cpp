/*
 * Opens the third viewer through a screen request and checks that the request's properties reach
 * the report branch registered under the same number. A branch put into the viewer's catalogue
 * under 93 copies what it reads from the viewer into a map, and the test compares that map with
 * the request. The branch and the viewer's registration must both be in place before the request
 * is opened.
 */
#include "support/messages.h"
#include "support/screens.h"

#include "platform/ui/screenRequests.h"
#include "reports/viewers/catalogue.h"
#include "reports/viewers/frmView3.h"
#include "reports/viewers/reportload.h"
#include "reports/viewers/viewerRequests.h"

#include <gtest/gtest.h>

namespace {

// The third viewer's request carries the waiver values of the direct-filing screen, each in
// its own kind, to the report's branch.
TEST(WaiverRequest, the_third_viewer_receives_every_waiver_value)
{
    // Declared before the catalogue entry because the branch keeps a reference to it, so it must
    // outlive that entry.
    QVariantMap seen;
    reports::Catalogue<frmView3>::Scoped entry(frmView3::catalogue(), 93, [&seen](frmView3 &v, reports::ReportLoad &) {
        // The cast makes the variant hold a plain int, the kind the request carries for
        // ReportType.
        seen = {{QStringLiteral("ReportType"), int(v.ReportType())},
                {QStringLiteral("IdNum"), v.IdNum()},
                {QStringLiteral("WaiverType"), v.WaiverType()},
                {QStringLiteral("ExamNameVarious"), v.ExamNameVarious()},
                {QStringLiteral("Session"), v.Session()},
                {QStringLiteral("RefNum"), v.RefNum()},
                {QStringLiteral("TransDate"), v.TransDate()},
                {QStringLiteral("isSingleOR"), v.isSingleOR()},
                {QStringLiteral("AmountVariousOR"), v.AmountVariousOR()}};
    });
    screenRequests::unregisterScreen(screens::frmView3);
    reports::registerViewers();
    support::MessageScript messages; // the stand-in branch opens no file, which the viewer says
    support::ModalScript modal;
    modal.then([](QDialog &d) { d.close(); });

    const QVariantMap request{{QStringLiteral("WhatReport"), 93},
                              {QStringLiteral("ReportType"), 4},
                              {QStringLiteral("IdNum"), QStringLiteral("2024003502B")},
                              {QStringLiteral("WaiverType"), QStringLiteral("OPD")},
                              {QStringLiteral("ExamNameVarious"), QStringLiteral("EXCISION, LIPOMA")},
                              {QStringLiteral("Session"), QStringLiteral("2")},
                              {QStringLiteral("RefNum"), QStringLiteral("OR-900502")},
                              {QStringLiteral("TransDate"), QStringLiteral("06/03 & 06/10/2024")},
                              {QStringLiteral("isSingleOR"), false},
                              {QStringLiteral("AmountVariousOR"), 3950.5}};
    screenRequests::open({screens::frmView3, request, true});
    // The loop walks what the branch stored, so an empty map would pass it unnoticed. The size
    // check closes that gap: ten request keys less WhatReport, which only picks the branch, make
    // 9.
    for (auto it = seen.cbegin(); it != seen.cend(); ++it)
        EXPECT_EQ(it.value(), request.value(it.key())) << it.key().toStdString();
    EXPECT_EQ(seen.size(), 9);
    ui::releaseScreens();
    screenRequests::unregisterScreen(screens::frmView3);
}

} // namespace
