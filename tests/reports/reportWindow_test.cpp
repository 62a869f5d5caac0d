/*
 * Checks how an entry of the report list becomes a request for a screen, and what the opened
 * dialog then shows. An entry's name leads to its target, the target builds a request from the run
 * state (client code, server date) and the hospital settings, and choose() opens the screen
 * registered under the requested name. The run state is global, so tests that change it reset it
 * before each case and at the end. The last two tests also need the database, for the report
 * descriptions.
 */
#include "reportWindowFixture.h"

#include "app/hospitalsettings.h"
#include "platform/ui/screenRequests.h"
#include "reports/requests/frmReportOthers.h"
#include "reports/window/frmReportList.h"
#include "reports/window/reportTargets.h"

#include <QAction>
#include <QGroupBox>
#include <QTextEdit>

namespace {

using reports::reportTarget;

// One entry under one client code, with the screen and the properties its request must carry.
struct TargetCase
{
    const char *client;
    const char *entry;
    const char *screen;
    QVariantMap properties;
};

// Turns a request into one line, so that a mismatch can be read in the failure message, for
// example "frmReport DescriptionType=34 ReportType=1 isUpdated=false". A QVariantMap is sorted by
// key, so equal properties give equal text in whatever order they were set. Values are compared as
// text: the number 2 and the string "2" look alike here.
QString describe(const screenRequests::Request &r)
{
    QStringList parts{r.screen};
    for (auto it = r.properties.cbegin(); it != r.properties.cend(); ++it)
        parts << it.key() + QLatin1Char('=') + it.value().toString();
    return parts.join(QLatin1Char(' '));
}

// The client branches and a sample of plain entries: the target and the properties set.
TEST(ReportTargets, follow_the_client_code_as_exact_text)
{
    // The first two rows differ only in the case of the client code: "twk" is not taken for "TWK"
    // and gets the general screen. An empty code shows what a client without a branch of its own
    // gets.
    const std::vector<TargetCase> cases = {
        {"TWK", "mnuUnderPaid", "frmReportWPatienttype", {{"ReportType", "2"}, {"isUpdated", false}}},
        {"twk", "mnuUnderPaid", "frmReport", {{"DescriptionType", 34}, {"ReportType", 1}, {"isUpdated", false}}},
        {"TWK", "mnuUnpaid", "frmReportWPatienttype", {{"ReportType", "1"}, {"isUpdated", false}}},
        {"ZPOF", "mnuUnpaid", "frmReport", {{"DescriptionType", 37}, {"ReportType", 4}, {"isUpdated", false}}},
        {"TWZ", "mnuLabLogbook", "frmReportLogTWZ", {{"ReportType", 2}}},
        {"KWV", "mnuLabLogbook", "frmReportLog", {{"ReportType", 1}}},
        {"TWZ", "mnuNewPHICAdm", "frmReportLogTWZ", {{"ReportType", 1}}},
        {"", "mnuNewPHICAdm", "frmReportLogNew", {{"DescriptionType", 103}, {"ReportType", 1}}},
        {"TWZ", "mnuPS", "frmReport", {{"ReportType", 12}}},
        {"TWK", "mnuPS", "frmReportOthers", {{"ReportType", 5}}},
        {"KWV", "mnuPaymentSummaryPHIC", "frmReportOthersNew", {{"ReportType", 7}}},
        {"TWZ", "mnuPaymentSummaryPHIC", "frmReportOthers", {{"DescriptionType", 27}, {"ReportType", 10}}},
        {"", "mnuSortedbyDay", "frmReportOthers", {{"DescriptionType", 152}, {"ReportType", 24}}},
        {"", "mnuUnprintedClaimOut", "frmReportOthers", {{"ReportType", 15}}},
        {"", "mnuUnprintedClaimIN", "frmReportOthers", {{"ReportType", 16}}},
        {"", "mnuAER", "frmReportOthers", {{"ReportType", 43}, {"PatientType", 4}}},
        {"", "mnuDailyDischarge", "frmReportDate", {{"DescriptionType", 127}, {"ReportType", "C"}}},
        {"", "mnuDocOut", "frmReport", {{"DescriptionType", 145}, {"ReportType", 11}, {"PatientType", "O"}}},
        {"", "mnuListChemo", "frmView", {{"WhatReport", 40}, {"ReportType", 3}}},
        {"", "mnuServicePatientsList", "frmView3", {{"WhatReport", 13}}},
        {"", "mnuBFOF", "modTemp.PrintBlankForm", {{"Kind", 1}}},
        {"", "mnuBlankForm4", "modTemp.PrintBlankForm", {{"Kind", 3}}},
        {"",
         "mnuMedicPaymentByPxCompanyOverpaid",
         "frmMedPaymentByPatient",
         {{"ReportType", "8"}, {"FromReport", false}}},
        {"",
         "mnuDenied",
         "frmReport",
         {{"DescriptionType", 84}, {"ReportType", 6}, {"LoadedCaption", "DENIED CLAIMS"}, {"LoadedViewAll", true}}},
    };
    for (const TargetCase &c : cases) {
        // Clears what the previous case left before the client code is set; the code must be in
        // place before request() is called, which reads it.
        app::resetRun();
        app::run().ClientCode = QString::fromLatin1(c.client);
        const reports::ReportTarget *t = reportTarget(QString::fromLatin1(c.entry));
        ASSERT_NE(t, nullptr) << c.entry;
        // The closing true is not compared, because describe() writes out only the screen and the
        // properties.
        const screenRequests::Request expected{screens::Name(c.screen), c.properties, true};
        EXPECT_EQ(describe(t->request()), describe(expected)) << c.client << " " << c.entry;
    }
    app::resetRun();
}

// The day counts and not the time: on 1 March the new form opens from midnight on, and one minute
// before that the blank form is still printed.
TEST(ReportTargets, blank_claim_form_2_turns_new_on_the_forms_date)
{
    const QDate forms(2024, 3, 1);
    const struct
    {
        QDateTime server;
        const char *screen;
    } cases[] = {
        {QDateTime(forms, QTime(0, 0)), "frmView2"},
        {QDateTime(forms, QTime(17, 30)), "frmView2"},
        {QDateTime(forms.addDays(-1), QTime(23, 59)), "modTemp.PrintBlankForm"},
    };
    for (const auto &c : cases) {
        app::resetRun();
        // The forms date carries 09:00 on purpose of the first case: a comparison with times would
        // put midnight of the same day before it and choose the old form.
        app::hospital().FormsImplementationDate = QDateTime(forms, QTime(9, 0));
        app::run().ServerDate = c.server;
        const screenRequests::Request r = reportTarget(QStringLiteral("mnuBFNF"))->request();
        EXPECT_EQ(r.screen, QString::fromLatin1(c.screen)) << c.server.toString().toStdString();
        // Both branches pass the number 2, but under different names, so the property has to be
        // chosen by the screen.
        if (r.screen == QLatin1String("frmView2"))
            EXPECT_EQ(r.properties.value(QStringLiteral("WhatReport")).toInt(), 2);
        else
            EXPECT_EQ(r.properties.value(QStringLiteral("Kind")).toInt(), 2);
    }
    app::resetRun();
}

// These entries have no target, yet the window does hold an action for each, which stays hidden.
// The other way round, every target must have its action in the window, or nothing could choose
// it.
TEST(ReportTargets, leave_the_three_inert_entries_without_action)
{
    for (const char *entry : {"mnuControlAndRefund", "mnuARMTM", "mnuARAPM"})
        EXPECT_EQ(reportTarget(QString::fromLatin1(entry)), nullptr) << entry;
    frmReportList w;
    for (const reports::ReportTarget &t : reports::reportTargets())
        EXPECT_NE(w.entry(QString::fromLatin1(t.entry)), nullptr) << t.entry;
    // Menu rights that show every entry still leave them hidden.
    for (const char *entry : {"mnuControlAndRefund", "mnuARMTM", "mnuARAPM"}) {
        QAction *a = w.entry(QString::fromLatin1(entry));
        ASSERT_NE(a, nullptr) << entry;
        a->setVisible(true);
        EXPECT_FALSE(a->isVisible()) << entry;
    }
}

// Entries open their targets by name; a target nobody registered opens nothing.
TEST(ReportTargets, open_their_screen_by_name_and_say_so_when_it_is_missing)
{
    support::MessageScript messages;
    QList<QVariantMap> opened;
    // The handler keeps a reference to the local list, so it has to be unregistered before the
    // test returns; the last line does that.
    screenRequests::registerScreen(screens::frmReportLogOthers, [&](const screenRequests::Request &r) {
        opened << r.properties;
        return screenRequests::Result{true, {}};
    });
    // Makes sure the second entry finds no screen, even if something registered one earlier in the
    // process.
    screenRequests::unregisterScreen(screens::frmReportCompany);
    frmReportList::choose(*reportTarget(QStringLiteral("mnuSolvantaLogBookSum")));
    frmReportList::choose(*reportTarget(QStringLiteral("mnuRefundCompany")));
    // Stops the test here if nothing was opened, since the next line reads the first element.
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0].value(QStringLiteral("ReportType")).toInt(), 2);
    ASSERT_EQ(messages.shownCount(), 1);
    EXPECT_EQ(messages.last().text, QStringLiteral("Unable to open frmReportCompany."));
    screenRequests::unregisterScreen(screens::frmReportLogOthers);
}

using reportwindowtest::Screens;

// A request that sets no description number shows the number the previous request left.
TEST_P(Screens, claim_status_after_classification_shows_the_classification_description)
{
    app::hospital().isAllowShowReportDescription = true;
    support::ModalScript modal;
    QStringList captions, texts;
    // Finds the panel's parts by object name and adds to both lists, so the position in a list is
    // the order in which the dialogs opened.
    auto look = [&](QDialog &d) {
        captions << d.findChild<QGroupBox *>(QStringLiteral("frmDescription"))->title();
        texts << d.findChild<QTextEdit *>(QStringLiteral("txtDescription"))->toPlainText();
    };
    // One step for each of the four dialogs chosen below.
    modal.then(look).then(look).then(look).then(look);
    frmReportList::choose(*reportTarget(QStringLiteral("mnuClassSolvantaClaims")));
    frmReportList::choose(*reportTarget(QStringLiteral("mnuClaimStatus")));
    // Of a description with a "-" inside, the text box keeps what comes before the first.
    frmReportList::choose(*reportTarget(QStringLiteral("mnuPaymentSummaryPHIC")));
    // Nulls read "0"; a number without a row (below) gives the caption "0" and an empty box.
    frmReportList::choose(*reportTarget(QStringLiteral("mnuPHICLicensing")));
    // The description "Payments by date-posted, per OR" is split at its first "-": "Payments by
    // date" goes to the box, and the rest is put before the name, giving the caption "posted, per
    // OR-Payments". The second pair repeats the first because the claim status request sets no
    // number.
    EXPECT_EQ(captions, (QStringList{"Claims by class", "Claims by class", "posted, per OR-Payments", "0"}));
    EXPECT_EQ(texts, (QStringList{"Counts the claims of the period by class",
                                  "Counts the claims of the period by class", "Payments by date", "0"}));
    // The dialog is a single shared window and still holds 98 from the last request. The 500 set
    // next has no row, and the entry chosen after it leaves that number in place.
    EXPECT_EQ(ui::single<frmReportOthers>().DescriptionType(), 98);
    ui::single<frmReportOthers>().setDescriptionType(500);
    support::ModalScript modal2;
    modal2.then(look);
    frmReportList::choose(*reportTarget(QStringLiteral("mnuDSD")));
    EXPECT_EQ(captions.back(), QStringLiteral("0"));
    EXPECT_EQ(texts.back(), QString());
}

// Number 155 has a description row, so it is the setting alone that keeps the panel hidden and its
// title at "Report Name".
TEST_P(Screens, without_the_description_setting_the_panel_stays_hidden_and_the_dialog_short)
{
    app::hospital().isAllowShowReportDescription = false;
    frmReportOthers &d = ui::single<frmReportOthers>();
    d.setDescriptionType(155);
    support::open(d);
    EXPECT_FALSE(d.frmDescription->isVisibleTo(&d));
    EXPECT_EQ(d.frmDescription->title(), QStringLiteral("Report Name"));
    // Taken while the dialog is open without the panel. The same window is then opened again with
    // the setting on and must be taller, which shows that the setting is read at each opening.
    const int shortHeight = d.height();
    d.close();
    app::hospital().isAllowShowReportDescription = true;
    support::open(d);
    EXPECT_GT(d.height(), shortHeight);
    d.close();
}

INSTANTIATE_TEST_SUITE_P(Db, Screens, support::backends(), support::backendName);

} // namespace
