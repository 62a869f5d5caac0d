/*
 * Drives the report windows as a clerk would and checks the messages, captions, exports, printing
 * and loaded reports that follow. A test puts an entry in a viewer's catalogue, sets properties on
 * a viewer, queues answers for the message boxes and shows the window modally. While the window is
 * open, a queued step copies its report and page count into the fixture, because closing the
 * window lets the report go. The fixture also swaps the global viewer context, print handler and
 * Qt message handler for its own and puts them back afterwards. The claim form tests at the end
 * use a report prepared beforehand instead of a catalogue entry.
 */
#include "platform/db/connection.h"
#include "platform/report/crviewer.h"
#include "platform/report/form2report.h"
#include "reports/viewers/frmView.h"
#include "reports/viewers/frmView2.h"
#include "reports/viewers/frmView3.h"
#include "reports/viewers/frmViewForm2.h"
#include "support/database.h"
#include "support/messages.h"
#include "support/screens.h"

#include <QAction>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using reports::ParameterValues;
using reports::ReportLoad;
using reports::UnableToOpenReport;

// Qt's message handler is a plain function without room for a pointer to the fixture, so the log
// sits in a static that both can reach. It survives from test to test and has to be cleared in
// SetUp.
QStringList &capturedLog()
{
    static QStringList log;
    return log;
}

// Keeps the text whatever its severity and passes nothing on, so Qt messages do not reach the
// console while this handler is installed.
void captureMessage(QtMsgType, const QMessageLogContext &, const QString &text)
{
    capturedLog().append(text);
}

class Viewers : public support::DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        // A skip in the base class returns only from the base class. Without this check the code
        // below would go on to use a connection that may not exist.
        if (IsSkipped())
            return;
        // Copied before the first change, since the reference below writes straight into the
        // global context.
        m_saved = report::viewerContext();
        report::ViewerContext &c = report::viewerContext();
        c.connection = &cn();
        c.company = QStringLiteral("GENERAL HOSPITAL");
        c.address1 = QStringLiteral("12 RIZAL AVENUE");
        // This client is not offered the export for report 12. Tests that want the question switch
        // the code to one that is.
        c.clientCode = QStringLiteral("TJX");
        c.userID = QStringLiteral("jdelacruz");
        c.reportLogOnUser = QStringLiteral("rptuser");
        // Exports go to a temporary folder that disappears with the fixture.
        c.exportFolder = m_exports.path();
        c.reportsFolder = QStringLiteral(SOLVANTA_REPORT_FIXTURES);
        // Takes the place of real printing: it counts the job, notes the file and lets a test look
        // at the world at the moment of printing. It holds the fixture's address, so it must be
        // removed before the fixture goes.
        report::setPrintHandler([this](report::Report &r, QWidget *) {
            ++m_printed;
            m_printedFile = r.fileName();
            if (m_onPrint)
                m_onPrint();
        });
        capturedLog().clear();
        m_previousHandler = qInstallMessageHandler(captureMessage);
    }

    void TearDown() override
    {
        // A skipped test saved nothing. Restoring anyway would overwrite the global context with
        // an empty one and install a null message handler.
        if (!IsSkipped()) {
            qInstallMessageHandler(m_previousHandler);
            report::setPrintHandler({});
            // The context points at this test's connection, so it is put back before the base
            // class tears the database down.
            report::viewerContext() = m_saved;
            // Drops a claim form that a test prepared but never got to close.
            report::form2::release();
        }
        DatabaseTest::TearDown();
    }

    // Lists only files directly in the folder; a file exported to a folder below it does not show
    // up here.
    QStringList exported() const { return QDir(m_exports.path()).entryList(QDir::Files); }

    // Adds claims numbered from 70000001, so a count of 5 ends at 70000005. They share one
    // transmittal, one amount and the date 5 January 2010, which lies inside the period that
    // openList passes.
    void createClaims(int count)
    {
        cn().Execute(QStringLiteral("CREATE TABLE tbRptClaims (TransmittalNo TEXT, IDNum TEXT, PatientName TEXT, "
                                    "Amount NUMERIC(18,2), AdmDate TIMESTAMP)"));
        for (int i = 0; i < count; ++i)
            cn().Execute(QStringLiteral("INSERT INTO tbRptClaims VALUES (?, ?, ?, ?, ?)"),
                         QVariantList{QStringLiteral("T1"), QString::number(70000001 + i),
                                      QStringLiteral("PATIENT %1").arg(i + 1), 100.0, QDate(2010, 1, 5)});
    }

    // The list of claims as a catalogue entry would open it.
    static void openList(ReportLoad &load, const QString &caption)
    {
        // The caption is also the first part of the exported file's name.
        load.setCaption(caption);
        report::Report &r = load.OpenReport(QStringLiteral("TransmittalList.rpt"));
        load.setHeaderTexts();
        ReportLoad::fillParameters(r, {{QStringLiteral("@STARTDATE"), QStringLiteral("01/01/2010")},
                                       {QStringLiteral("@ENDDATE"), QStringLiteral("01/31/2010")}});
        ReportLoad::fillParameters(load.OpenSubreport(1, QStringLiteral("ClaimCount")),
                                   {{QStringLiteral("@STARTDATE"), QStringLiteral("01/01/2010")}});
    }

    // Shows the viewer as a requester does and notes what it showed while it was open
    // (closing the window releases the report).
    void request(reports::ReportViewer &view)
    {
        // Queued first because showModal does not return until the window has closed. The shared
        // pointer keeps the report alive for the checks that follow, and the next request
        // overwrites all three values.
        modal.then([this, &view](QDialog &shown) {
            m_shown = view.CRViewer1->ReportSource();
            m_shownPages = view.CRViewer1->pageCount();
            m_shownOpen = shown.isVisible();
        });
        ui::showModal(view);
    }

    // The clerk asks for the claims list with the export folder given and accepts the export.
    void exportClaimsListTo(const QString &folder)
    {
        createClaims(5);
        // Client KWV with report 17 is one of the pairs that bring up the export question.
        report::viewerContext().clientCode = QStringLiteral("KWV");
        report::viewerContext().exportFolder = folder;
        reports::Catalogue<frmView>::Scoped entry(frmView::catalogue(), 17, [](frmView &, ReportLoad &load) {
            openList(load, QStringLiteral("Claims Without Payments"));
        });
        frmView view;
        view.setWhatReport(17);
        // The answer must be waiting before the request, as the question is asked while the window
        // is being shown.
        script.answer(ui::Answer::Yes);
        request(view);
    }

    // Null when no report was shown or the report has no such parameter. The pointer belongs to
    // the report in m_shown, so it should not be kept across another request.
    report::ReportParameter *field(const QString &name) const
    {
        return m_shown ? m_shown->ParameterFields().find(name) : nullptr;
    }

    std::shared_ptr<report::Report> m_shown;
    // Starts at -1 so that a window that never opened can be told from one that opened with 0
    // pages.
    int m_shownPages = -1;
    bool m_shownOpen = false;

    support::MessageScript script;
    support::ModalScript modal;
    QTemporaryDir m_exports;
    int m_printed = 0;
    QString m_printedFile;
    std::function<void()> m_onPrint;

private:
    report::ViewerContext m_saved;
    QtMessageHandler m_previousHandler = nullptr;
};

// The fixed form through frmView: caption, header texts and the request's confinement number.
void fixedFormEntry(frmView &view, ReportLoad &load)
{
    load.setCaption(QStringLiteral("Fixed Form"));
    // The name comes without an extension, yet the file opened is FixedForm.rpt, as the printing
    // test confirms.
    report::Report &r = load.OpenReport(QStringLiteral("FixedForm"));
    load.setHeaderTexts();
    // The second name matches nothing in the report and has to be passed over without an error.
    ReportLoad::fillParameters(
        r, {{QStringLiteral("IDNUM"), view.IdNum()}, {QStringLiteral("NOTINTHEREPORT"), QStringLiteral("dropped")}});
}

TEST_P(Viewers, a_parameter_name_with_blanks_and_lower_case_receives_the_request_value)
{
    reports::Catalogue<frmView>::Scoped entry(frmView::catalogue(), 90, fixedFormEntry);
    frmView view;
    view.setWhatReport(90);
    view.setIdNum(QStringLiteral("70000123"));
    request(view);
    EXPECT_EQ(script.shownCount(), 0) << script.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(view.windowTitle(), "Fixed Form");
    // The entry fills "IDNUM" while this asks for " idNum ". Both find the same parameter, so
    // blanks around the name and its case do not count.
    ASSERT_NE(field(QStringLiteral(" idNum ")), nullptr);
    EXPECT_EQ(field(QStringLiteral(" idNum "))->value().toString(), "70000123");
    // The two header lines come from the company and first address that SetUp put in the context.
    EXPECT_EQ(m_shown->SummaryText1(), "GENERAL HOSPITAL");
    EXPECT_EQ(m_shown->SummaryText2(), "12 RIZAL AVENUE");
    EXPECT_EQ(m_shownPages, 1);
}

TEST_P(Viewers, a_report_lacking_a_parameter_opens_and_a_field_the_entry_does_not_know_keeps_its_value)
{
    reports::Catalogue<frmView>::Scoped entry(frmView::catalogue(), 90, fixedFormEntry);
    frmView view;
    view.setWhatReport(90);
    request(view);
    EXPECT_EQ(script.shownCount(), 0);
    ASSERT_NE(m_shown, nullptr);
    // A parameter that the entry does not fill keeps the value it had, and one that had none stays
    // without one.
    EXPECT_EQ(field(QStringLiteral("REMARKS"))->value().toString(), "NONE");
    EXPECT_FALSE(field(QStringLiteral("HOSPITALNAME"))->hasValue());
}

TEST_P(Viewers, a_number_without_a_catalogue_entry_gives_the_failure_message_and_an_empty_window)
{
    for (int number : {0, 4, 74}) {
        script.clear();
        // A new window each time, since properties and caption would otherwise carry over from the
        // number before.
        frmView view;
        view.setWhatReport(qint16(number));
        request(view);
        EXPECT_TRUE(m_shownOpen);
        ASSERT_EQ(script.shownCount(), 1) << number;
        EXPECT_EQ(script.last().text, UnableToOpenReport);
        EXPECT_EQ(script.last().icon(), int(ui::Information));
        EXPECT_EQ(view.windowTitle(), "Form1");
        EXPECT_EQ(m_shown, nullptr);
        // Zero pages, not the initial -1, shows that the window did open and had nothing in it.
        EXPECT_EQ(m_shownPages, 0);
    }
}

TEST_P(Viewers, the_second_viewer_adds_the_error_description_and_the_third_keeps_its_caption)
{
    frmView2 second;
    second.setWhatReport(99);
    ui::showModal(second);
    ASSERT_EQ(script.shownCount(), 1);
    // This viewer puts a blank and the error's own words after the common text, and those words
    // name the number 99.
    EXPECT_TRUE(script.last().text.startsWith(UnableToOpenReport + QLatin1Char(' ')));
    EXPECT_TRUE(script.last().text.contains(QStringLiteral("99")));

    frmView3 third;
    third.setWhatReport(99);
    ui::showModal(third);
    // The count includes the message from the second viewer, as the script was not cleared in
    // between.
    ASSERT_EQ(script.shownCount(), 2);
    EXPECT_EQ(script.last().text, UnableToOpenReport);
    EXPECT_EQ(third.windowTitle(), "frmView");
}

TEST_P(Viewers, a_table_location_without_a_dot_fails_the_load)
{
    reports::Catalogue<frmView3>::Scoped entry(frmView3::catalogue(), 90, [](frmView3 &, ReportLoad &load) {
        load.setCaption(QStringLiteral("No Location"));
        load.OpenReport(QStringLiteral("NoLocation"));
    });
    frmView3 view;
    view.setWhatReport(90);
    request(view);
    ASSERT_EQ(script.shownCount(), 1);
    EXPECT_EQ(script.last().text, UnableToOpenReport);
    EXPECT_EQ(view.windowTitle(), "No Location"); // the caption set before the failure stays
    EXPECT_EQ(m_shown, nullptr);
    // The user sees only the general message; the table's name and the reason go to the log.
    EXPECT_TRUE(capturedLog().join(QLatin1Char('\n')).contains(QStringLiteral("\"tbMedPatient\", which has no \".\"")));
}

TEST_P(Viewers, tables_move_to_the_target_database_and_log_on_as_the_report_user_or_the_signed_in_user)
{
    reports::Catalogue<frmView>::Scoped entry(frmView::catalogue(), 90, [](frmView &view, ReportLoad &load) {
        report::Report &r = load.OpenReport(QStringLiteral("Relocated.rpt"));
        ReportLoad::fillParameters(r, {{QStringLiteral("@IDNUM"), view.IdNum()}});
        ReportLoad::fillParameters(load.OpenSubreport(1, QStringLiteral("Footer")),
                                   {{QStringLiteral("@IDNUM"), view.IdNum()}});
        // Called after the main report and the subreport are open, and it moves the tables of
        // both.
        load.setTargetDatabase(QStringLiteral("BILLING"));
    });
    frmView view;
    view.setWhatReport(90);
    request(view);
    ASSERT_EQ(script.shownCount(), 0) << script.texts().join(QLatin1Char('|')).toStdString();
    ASSERT_NE(m_shown, nullptr);
    report::Report &r = *m_shown;
    // Only the database part changes, the owner and table name stay. Tables are counted from 1.
    EXPECT_EQ(r.Database().Item(1).Location(), "BILLING.dbo.tbMedPatient");
    EXPECT_EQ(r.Database().Item(2).Location(), "BILLING.dbo.tbBillDailyBill");
    EXPECT_EQ(r.Database().Item(1).logOnUser(), "rptuser");
    EXPECT_EQ(r.Database().Item(1).logOnDatabase(), "BILLING");
    report::ReportTable &sub = r.OpenSubreport(QStringLiteral("Footer"))->Database().Item(1);
    EXPECT_EQ(sub.Location(), "BILLING.dbo.tbPatient");
    // The subreport's table logs on as the signed-in user, while the main report's first table
    // uses the report user.
    EXPECT_EQ(sub.logOnUser(), "jdelacruz");
    // The entry sets no caption, so the window keeps the one it started with.
    EXPECT_EQ(view.windowTitle(), "Form1");
}

TEST_P(Viewers, declining_the_export_leaves_no_file_and_the_preview_opens)
{
    createClaims(5);
    report::viewerContext().clientCode = QStringLiteral("KWV");
    reports::Catalogue<frmView>::Scoped entry(frmView::catalogue(), 12, [](frmView &, ReportLoad &load) {
        openList(load, QStringLiteral("Daily Solvanta Deductions"));
    });
    frmView view;
    view.setWhatReport(12);
    script.answer(ui::Answer::No);
    request(view);
    // Just the question: after a No there is neither a success message nor a failure message.
    ASSERT_EQ(script.shownCount(), 1);
    EXPECT_EQ(script.last().text, "Do you wish to export the report?");
    EXPECT_EQ(script.last().title, "Export Report to Disk");
    EXPECT_EQ(script.last().buttons(), int(ui::YesNo));
    EXPECT_TRUE(exported().isEmpty());
    EXPECT_GE(m_shownPages, 1);
}

TEST_P(Viewers, accepting_the_export_writes_the_file_before_the_preview_and_names_its_full_path)
{
    createClaims(5);
    report::viewerContext().clientCode = QStringLiteral("KWV");
    reports::Catalogue<frmView>::Scoped entry(frmView::catalogue(), 17, [](frmView &, ReportLoad &load) {
        openList(load, QStringLiteral("Refundable Per Company"));
    });
    frmView view;
    view.setWhatReport(17);
    // Direct printing is switched on only so that the print hook fires during the request.
    view.setDirect(true);
    // The name is the caption, today's date and the extension with nothing between them: on 5
    // January 2010 it would be "Refundable Per Company01052010.xlsx".
    const QString expected =
        QDir(m_exports.path())
            .filePath(QStringLiteral("Refundable Per Company") +
                      QDate::currentDate().toString(QStringLiteral("MMddyyyy")) + QStringLiteral(".xlsx"));
    bool existedAtPrint = false;
    // Looks for the file at the moment of printing. A check after the request alone could not show
    // that the export came first.
    m_onPrint = [&] { existedAtPrint = QFile::exists(expected); };
    script.answer(ui::Answer::Yes);
    request(view);
    // The question comes first and the success message second, which is why the checks below read
    // the last one.
    ASSERT_EQ(script.shownCount(), 2) << script.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(script.last().text,
              QStringLiteral("Report was successfully exported to ") + QDir::toNativeSeparators(expected));
    EXPECT_EQ(script.last().title, "Information");
    EXPECT_EQ(script.last().icon(), int(ui::Information));
    EXPECT_TRUE(QFile::exists(expected));
    EXPECT_TRUE(existedAtPrint);
}

TEST_P(Viewers, an_export_caption_with_folder_signs_still_lands_in_the_export_folder)
{
    frmView view;
    // The two dots are dropped and both slashes become underscores, giving "_Claims 01_2010". Only
    // the start is compared because the date and extension follow.
    const QString file = view.exportFileName(QStringLiteral("../Claims 01/2010"));
    EXPECT_EQ(QFileInfo(file).absolutePath(), QDir(m_exports.path()).absolutePath());
    EXPECT_TRUE(QFileInfo(file).fileName().startsWith(QStringLiteral("_Claims 01_2010")));
}

// A new account has no export folder yet: accepting the export makes it and the file lands there.
TEST_P(Viewers, an_export_to_a_folder_not_yet_made_makes_the_folder_and_writes_the_file)
{
    // Neither "Documents" nor "Claims" exists yet, so two levels have to be made, not one.
    exportClaimsListTo(QDir(m_exports.path()).filePath(QStringLiteral("Documents/Claims")));
    // caption, today as MMddyyyy, ".xlsx", under the folder just made
    const QString expected =
        QDir(m_exports.path())
            .filePath(QStringLiteral("Documents/Claims/Claims Without Payments") +
                      QDate::currentDate().toString(QStringLiteral("MMddyyyy")) + QStringLiteral(".xlsx"));
    EXPECT_TRUE(QFile::exists(expected));
    ASSERT_EQ(script.shownCount(), 2) << script.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(script.last().text,
              QStringLiteral("Report was successfully exported to ") + QDir::toNativeSeparators(expected));
    EXPECT_GE(m_shownPages, 1);
}

// An export folder that cannot be written (a file stands where the folder should be): the export
// says why, and the report opens all the same.
TEST_P(Viewers, an_export_that_cannot_be_written_says_why_and_the_report_still_opens)
{
    const QString blocked = QDir(m_exports.path()).filePath(QStringLiteral("Exports"));
    {
        QFile file(blocked);
        // An empty file takes the name that the folder would need, so the folder cannot be made.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    exportClaimsListTo(blocked);
    const QString file = blocked + QStringLiteral("/Claims Without Payments") +
                         QDate::currentDate().toString(QStringLiteral("MMddyyyy")) + QStringLiteral(".xlsx");
    ASSERT_EQ(script.shownCount(), 2) << script.texts().join(QLatin1Char('|')).toStdString();
    // This message gives the path with forward slashes as it was built, unlike the success
    // message, which uses the platform's own separators.
    EXPECT_EQ(script.last().text,
              QStringLiteral("Unable to export the report! The folder of %1 does not exist.").arg(file));
    EXPECT_EQ(script.last().title, "Export Report to Disk");
    // A failed export must not be reported as a failed load.
    EXPECT_FALSE(script.contains(UnableToOpenReport));
    EXPECT_TRUE(m_shownOpen);
    EXPECT_GE(m_shownPages, 1);
}

// One row of the export rules: the request as a client would send it and whether the question
// should appear. The name only labels a failing row.
struct OfferCase
{
    const char *name;
    const char *client;
    int number;
    int reportType;
    bool byDate;
    bool offered;
};

TEST_P(Viewers, the_main_viewer_offers_the_export_only_by_its_rules)
{
    // Client and number count together: type 4 brings the offer for ZURKA with report 5 but not
    // for KWV with the same report. TWZ needs the by-date flag for report 24, while KWV gets the
    // offer for 12 even with type 7.
    const OfferCase cases[] = {
        {"zurka_5_type_4", "ZURKA", 5, 4, false, true}, {"zurka_5_type_3", "ZURKA", 5, 3, false, false},
        {"twz_24_by_date", "TWZ", 24, 0, true, true},   {"twz_24_not_by_date", "TWZ", 24, 0, false, false},
        {"kwv_12_any_type", "KWV", 12, 7, false, true}, {"kwv_17", "KWV", 17, 0, false, true},
        {"kwv_5_type_4", "KWV", 5, 4, false, false},    {"other_client_12", "TJX", 12, 0, false, false},
    };
    for (const OfferCase &c : cases) {
        report::viewerContext().clientCode = QString::fromLatin1(c.client);
        reports::Catalogue<frmView>::Scoped entry(frmView::catalogue(), c.number, fixedFormEntry);
        frmView view;
        view.setWhatReport(qint16(c.number));
        view.setReportType(qint16(c.reportType));
        view.setPaymentRegisterByDate(c.byDate);
        // Cleared for each row, because the check below searches all the messages shown and would
        // find a question from an earlier row.
        script.clear();
        // Queued for the rows without an offer too, so a question that should not appear is still
        // answered and the row fails on the check.
        script.answer(ui::Answer::No);
        request(view);
        EXPECT_EQ(script.contains(QStringLiteral("Do you wish to export the report?")), c.offered) << c.name;
    }
}

TEST_P(Viewers, direct_prints_right_after_the_preview_and_the_window_stays_open)
{
    reports::Catalogue<frmView>::Scoped entry(frmView::catalogue(), 90, fixedFormEntry);
    frmView view;
    view.setWhatReport(90);
    view.setDirect(true);
    request(view);
    EXPECT_EQ(m_printed, 1);
    EXPECT_TRUE(m_printedFile.endsWith(QStringLiteral("FixedForm.rpt")));
    EXPECT_TRUE(m_shownOpen);

    // The window remembers the flag from the first request, so it has to be switched off openly.
    // The count then stays at 1.
    view.setDirect(false);
    request(view);
    EXPECT_EQ(m_printed, 1);
}

TEST_P(Viewers, a_request_that_leaves_a_property_unset_reuses_the_previous_value)
{
    reports::Catalogue<frmView>::Scoped entry(frmView::catalogue(), 90, fixedFormEntry);
    frmView view;
    view.setWhatReport(90);
    view.setIdNum(QStringLiteral("70000123"));
    request(view);
    view.setWhatReport(90); // the second requester sets only the number
    request(view);
    EXPECT_EQ(view.IdNum(), "70000123");
    // The entry reads the number from the window at load time, so the value left by the first
    // request reaches the second report as well.
    EXPECT_EQ(field(QStringLiteral("IDNUM"))->value().toString(), "70000123");
}

TEST_P(Viewers, a_malformed_definition_gives_the_message_logs_file_line_and_what_and_writes_nothing)
{
    // This client and report 12 would normally bring up the export question. A single message
    // therefore shows that a failed load never gets that far.
    report::viewerContext().clientCode = QStringLiteral("KWV");
    reports::Catalogue<frmView>::Scoped entry(frmView::catalogue(), 12, [](frmView &, ReportLoad &load) {
        load.setCaption(QStringLiteral("Daily Solvanta Deductions"));
        load.OpenReport(QStringLiteral("Malformed.rpt"));
    });
    frmView view;
    view.setWhatReport(12);
    request(view);
    ASSERT_EQ(script.shownCount(), 1);
    EXPECT_EQ(script.last().text, UnableToOpenReport);
    const QString log = capturedLog().join(QLatin1Char('\n'));
    // The log entry gives the file, the line and the offending text, so a damaged definition can
    // be found without opening the viewer.
    EXPECT_TRUE(log.contains(QStringLiteral("Malformed.rpt:5: height must be a whole number of twips, not \"tall\"")))
        << log.toStdString();
    EXPECT_TRUE(exported().isEmpty());
    EXPECT_EQ(m_printed, 0);
}

TEST_P(Viewers, the_claim_form_window_shows_the_prepared_form_and_its_print_button_prints_by_default)
{
    // The claim form window has no catalogue number to load from; it shows whatever report was
    // placed here beforehand.
    report::form2::report() = report::ReportEngine(&cn()).OpenReport(
        QDir(QStringLiteral(SOLVANTA_REPORT_FIXTURES)).filePath(QStringLiteral("FixedForm.rpt")));
    frmViewForm2 form;
    form.setForm2Type(3);
    // The page count is checked inside the step because the form is released on closing.
    // Triggering the action stands for a click on the print button.
    modal.then([&](QDialog &) {
        EXPECT_EQ(form.windowTitle(), "PHIC Form 2 ( New )");
        EXPECT_EQ(form.CRViewer1->pageCount(), 1);
        form.CRViewer1->findChild<QAction *>(QStringLiteral("cmdPrint"))->trigger();
    });
    ui::showModal(form);
    EXPECT_EQ(m_printed, 1);
    EXPECT_EQ(report::form2::report(), nullptr); // closing the window released the form
}

// A window that holds the print back, as the copy lock does for a copy already printed.
class HeldForm final : public frmViewForm2
{
protected:
    // The flag comes by reference, so clearing it tells the viewer to leave out its own printing.
    // The window above does not change it and prints.
    void CRViewer1_PrintButtonClicked(bool &UseDefault) override { UseDefault = false; }
};

TEST_P(Viewers, the_print_button_prints_nothing_when_the_window_clears_the_use_default_flag)
{
    report::form2::report() = report::ReportEngine(&cn()).OpenReport(
        QDir(QStringLiteral(SOLVANTA_REPORT_FIXTURES)).filePath(QStringLiteral("FixedForm.rpt")));
    HeldForm form;
    modal.then([&](QDialog &) { form.CRViewer1->findChild<QAction *>(QStringLiteral("cmdPrint"))->trigger(); });
    ui::showModal(form);
    EXPECT_EQ(m_printed, 0);
    // No form type was set here, so the title differs from the one that type 3 gives.
    EXPECT_EQ(form.windowTitle(), "Form II Printing");
}

// Runs the whole set once per database backend, including the tests that never touch a table.
INSTANTIATE_TEST_SUITE_P(Db, Viewers, support::backends(), support::backendName);

} // namespace
