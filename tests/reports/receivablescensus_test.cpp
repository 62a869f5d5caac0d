/*
 * Loads reports through the main viewer window on the demonstration data and checks which file
 * opens, what the window shows and which values reach the report's parameters. The fixture's
 * load() sets number, kind and period on the viewer and hands back the loaded report, which the
 * tests then inspect together with the window. Some values stay on the window between loads, so
 * the order of loads inside a test matters. A last test needs no database: it writes a small
 * report file and checks how a long document flows over pages.
 */
#include "app/clsSessionUser.h"
#include "app/hospitalsettings.h"
#include "platform/report/crviewer.h"
#include "platform/report/render.h"
#include "printedRows.h"
#include "reports/demorequests.h"
#include "reports/viewers/frmView.h"
#include "support/database.h"
#include "support/rows.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The main window's receivable, logbook and census entries on the demo database.
class ViewerEntries : public printedrows::ViewerTest
{
protected:
    // The base fixture's SetUp() passes this to the new database, so the demonstration rows are
    // there before the first load.
    std::function<void(db::Connection &)> fill() const override { return support::rows::addDemoData; }

    // Unlike printedBy(), this returns the report itself rather than its dump, so that a test can
    // read parameters, tables and header texts. The period is March 2024 unless the test sets
    // another.
    std::shared_ptr<report::Report> load(int number, qint16 kind, const std::function<void(frmView &)> &set = {},
                                         const QString &client = {})
    {
        reports::DemoRequest r;
        r.viewer = QStringLiteral("frmView");
        r.number = number;
        r.client = client;
        r.set = [number, kind, set](reports::ReportViewer &v) {
            auto &view = static_cast<frmView &>(v);
            view.setWhatReport(qint16(number));
            view.setReportType(kind);
            view.setStartDate(QStringLiteral("03/01/2024"));
            view.setEndDate(QStringLiteral("03/31/2024"));
            // Runs after the defaults so that a test can replace them, as the discharge list does
            // with its start date. The check is needed because calling an empty std::function
            // throws.
            if (set)
                set(view);
        };
        return reports::loadDemoRequest(r, m_db->cn());
    }
    // Read this after load(): the caption and the group tree setting are what the latest load left
    // on the window.
    static frmView &window() { return static_cast<frmView &>(reports::viewerNamed(QStringLiteral("frmView"))); }
    static QString fileOf(const report::Report &r) { return QFileInfo(r.fileName()).fileName(); }
    // A parameter the report does not have gives a null QVariant, just like one that is there but
    // holds null, so an isNull() check does not tell the two apart.
    static QVariant valueOf(report::Report &r, const char *name)
    {
        report::ReportParameter *p = r.ParameterFields().find(QLatin1String(name));
        return p ? p->value() : QVariant();
    }
};

// One request and what it must lead to. The expectations on caption and group tree count only when
// a file is named.
struct Variant
{
    int number;
    qint16 kind;
    const char *category; // report 5 kind 11
    const char *file;     // nullptr: the load fails
    const char *caption;  // the window's caption after the load
    bool groupTree;
};

// Walks the table in one database, so a load that fails must also leave the window usable for the
// next row.
TEST_P(ViewerEntries, each_variant_opens_its_file_under_its_caption)
{
    const Variant variants[] = {
        {5, 4, "", "Under.rpt", "UnPaid Report", true},
        {5, 0, "", "Under.rpt", "Form1", true},
        {5, 8, "", "PaymentDeniedAll.rpt", "Form1", true},
        {5, 11, "1", "DoctorsReceivable_PerDoctor.rpt", "Form1", false},
        {5, 11, "2", "DoctorsReceivable.rpt", "Form1", false},
        {5, 11, "", "DoctorsReceivable.rpt", "Form1", false},
        {5, 13, "", "SolvantaReportMonthlySummary.rpt", "Monthly Summary Report Philhealth", true},
        {5, 5, "", nullptr, "", true},
        {5, 15, "", nullptr, "", true},
        {10, 2, "", nullptr, "", true},
        {10, 7, "", "AgingRepAllByTransYearGroupedSummary.rpt", "Form1", true},
        {11, 0, "", "AgingReportByTransYear.rpt", "Form1", true},
        {11, 1, "", "AgingReportByYearORIG.rpt", "Form1", true},
        {54, 7, "", "rptPaymentStatus.rpt", "Form1", true},
        {54, 2, "", "rptReceivableStatus.rpt", "UNDERPAID ACCOUNTS", true},
        {29, 4, "", "DailySolvanta.rpt", "Solvanta Deductions/Claims Report", true},
        {29, 5, "", "Summary_DailySolvanta.rpt", "Solvanta Deductions/Claims Report", true},
        {29, 7, "", nullptr, "", true},
        {34, 4, "", nullptr, "", true},
        {67, 2, "", "DailySolvantaCensusOP.rpt", "Daily Solvanta Census (Out-Patient)", false},
        {67, 1, "", "DailySolvantaCensus.rpt", "Daily Solvanta Census (In-Patient)", false},
        {7, 9, "", "ORLogBook.rpt", "Operating Room Logbook", true},
    };
    for (const Variant &v : variants) {
        SCOPED_TRACE(testing::Message() << "report " << v.number << " kind " << v.kind);
        // Set for every row, empty text included, so that a category from an earlier row cannot
        // decide a later one. For report 5 kind 11, "1" opens the per-doctor file, while "2" and
        // empty text open the general one.
        const auto set = [&v](frmView &w) { w.setCategory(QLatin1String(v.category)); };
        // A failed load returns no report, so there is no file to compare and the row ends here.
        if (!v.file) {
            EXPECT_THROW(load(v.number, v.kind, set), report::Error);
            continue;
        }
        auto r = load(v.number, v.kind, set);
        EXPECT_EQ(fileOf(*r), QLatin1String(v.file));
        EXPECT_EQ(window().windowTitle(), QLatin1String(v.caption));
        EXPECT_EQ(window().CRViewer1->DisplayGroupTree(), v.groupTree);
    }
}

TEST_P(ViewerEntries, kinds_pass_their_values_as_their_kinds)
{
    // The kind must arrive as text: in Qt 6 a QVariant holding the number 4 does not equal one
    // holding the string "4".
    auto unpaid = load(5, 4);
    EXPECT_EQ(valueOf(*unpaid, "REPORTTYPE"), QVariant(QStringLiteral("4")));
    EXPECT_EQ(valueOf(*unpaid, "STRUSERID"), QVariant(reports::DemoUser));
    EXPECT_EQ(unpaid->SummaryText1(), report::viewerContext().company);
    auto total = load(5, 9); // the total receivable leaves the header texts alone
    EXPECT_TRUE(total->SummaryText1().isEmpty());

    auto status = load(54, 7);
    // Report 54 passes its kind with a leading space, " 7", where report 5 passes a bare "4". The
    // comparison is exact, so dropping the space fails here.
    EXPECT_EQ(valueOf(*status, "REPORTTYPE"), QVariant(QStringLiteral(" 7")));
    EXPECT_EQ(valueOf(*status, "STRUSERID"), QVariant(reports::DemoUser));

    auto aging = load(10, 1, [](frmView &v) { v.setYearNumber(2024); });
    EXPECT_NE(valueOf(*aging, "@INTYEAR").typeId(), QMetaType::QString); // a number, not text
    EXPECT_EQ(valueOf(*aging, "@INTYEAR").toInt(), 2024);

    // Start count and page count reach the report lowered by one: 25 becomes 24 and 4 becomes 3.
    auto admissions = load(34, 3, [](frmView &v) {
        v.setStartCount(QStringLiteral("25"));
        v.setPageCount(QStringLiteral("4"));
    });
    EXPECT_DOUBLE_EQ(valueOf(*admissions, "CASESTART").toDouble(), 24);
    EXPECT_DOUBLE_EQ(valueOf(*admissions, "PAGESTART").toDouble(), 3);
    // The part of a table's location before the first dot names its database. Kind 3 reads from
    // SOLVANTA, while kind 2 of the same report, below, reads from REPORTS.
    for (report::ReportTable &t : admissions->Database())
        EXPECT_EQ(t.Location().section(QLatin1Char('.'), 0, 0), QStringLiteral("SOLVANTA"));
    auto er = load(34, 2);
    for (report::ReportTable &t : er->Database())
        EXPECT_EQ(t.Location().section(QLatin1Char('.'), 0, 0), QStringLiteral("REPORTS"));

    // Zero is lowered by one like any other count and gives -1; it is neither held at 0 nor
    // treated as unset.
    auto laboratory = load(69, 2, [](frmView &v) {
        v.setStartCount(QStringLiteral("0"));
        v.setPageCount(QStringLiteral("0"));
        v.setRevenueID(QStringLiteral("LB"));
    });
    EXPECT_DOUBLE_EQ(valueOf(*laboratory, "CASESTART").toDouble(), -1);
    EXPECT_DOUBLE_EQ(valueOf(*laboratory, "PAGESTART").toDouble(), -1);
    EXPECT_DOUBLE_EQ(valueOf(*laboratory, "@OPTION").toDouble(), 2);
    EXPECT_TRUE(laboratory->SummaryText1().isEmpty());

    // Only the start moves, to 10 March; the end stays at the 31 March that load() sets. One
    // detail row of the demonstration data is expected.
    auto discharges = load(43, 0, [](frmView &v) { v.setStartDate(QStringLiteral("03/10/2024")); });
    for (report::ReportTable &t : discharges->Database())
        EXPECT_EQ(t.Location().section(QLatin1Char('.'), 0, 0), QStringLiteral("Patient_Data"));
    EXPECT_EQ(reports::detailRows(*discharges), 1);
}

// Kind 0 names no ledger type, so the second load still passes the "3" of the first, while the
// caption does fall back to "Form1". The test depends on both loads using the same window in this
// order.
TEST_P(ViewerEntries, the_ledger_type_stays_when_a_request_names_none)
{
    auto chemo = load(40, 3);
    EXPECT_EQ(valueOf(*chemo, "@TYPE"), QVariant(QStringLiteral("3")));
    EXPECT_EQ(window().windowTitle(), QStringLiteral("CHEMOTHERAPY PATIENT LEDGER"));
    auto again = load(40, 0);
    EXPECT_EQ(valueOf(*again, "@TYPE"), QVariant(QStringLiteral("3")));
    EXPECT_EQ(window().windowTitle(), QStringLiteral("Form1"));
}

// The client code decides two things separately: whether rows are prepared in the logbook table
// before the load, and which spelling of the parameter names is filled. FJXQW and ZPOF differ in
// both, so each is checked for the values it sets and for those it leaves null.
TEST_P(ViewerEntries, the_insurers_logbook_follows_two_client_lists)
{
    const auto logbook = [](frmView &v) { v.setStartCount(QStringLiteral("101")); };
    // Counts afresh at each call, so it shows the table as the latest load left it. CLERK is the
    // user whose prepared rows are counted.
    const auto prepared = [&] {
        return m_db->count(QStringLiteral("Solvanta.tbMedRepLogBook"), QStringLiteral("UserID = 'CLERK'"));
    };
    // FJXQW prepares, then fills only the fields spelled as the report stores them.
    auto fjxqw = load(25, 1, logbook, QStringLiteral("FJXQW"));
    // Kept as the measure for the next run: if TWZ added its rows to these instead of replacing
    // them, the count below would be higher.
    const int rows = prepared();
    EXPECT_GT(rows, 0);
    EXPECT_DOUBLE_EQ(valueOf(*fjxqw, "StartCount").toDouble(), 101);
    EXPECT_EQ(valueOf(*fjxqw, "@StartDate").toDate(), QDate(2024, 3, 1));
    EXPECT_TRUE(valueOf(*fjxqw, "STARTDATE").isNull());
    EXPECT_TRUE(valueOf(*fjxqw, "@USERID").isNull());
    // A second run replaces the user's rows rather than adding to them.
    load(25, 1, logbook, QStringLiteral("TWZ"));
    EXPECT_EQ(prepared(), rows);
    // ZPOF prepares nothing and fills the upper-case names, the user among them.
    m_db->cn().Execute(QStringLiteral("DELETE FROM tbMedRepLogBook"));
    // The table was emptied just above, so a count of 0 after this load shows that ZPOF wrote
    // nothing. Without the delete, the rows of the TWZ run would still be counted. The report
    // prints at least five detail rows all the same.
    auto zpof = load(25, 1, logbook, QStringLiteral("ZPOF"));
    EXPECT_EQ(prepared(), 0);
    EXPECT_EQ(valueOf(*zpof, "@USERID"), QVariant(reports::DemoUser));
    EXPECT_EQ(valueOf(*zpof, "STARTDATE").toDate(), QDate(2024, 3, 1));
    EXPECT_TRUE(valueOf(*zpof, "@StartDate").isNull());
    EXPECT_GE(reports::detailRows(*zpof), 5);

    // The summary: CURRENTDISCH and SIGNATORY only for ZTQ.
    const auto summary = [](frmView &v) {
        v.setSignatory(QStringLiteral("DR. ELENA M. SANTOS"));
        v.setPreviousMonth(4);
    };
    auto ztq = load(26, 0, summary, QStringLiteral("ZTQ"));
    // The comparison is with a 16-bit 0, although the request sets the previous month to 4.
    EXPECT_EQ(valueOf(*ztq, "CURRENTDISCH"), QVariant(qint16(0)));
    EXPECT_EQ(valueOf(*ztq, "SIGNATORY"), QVariant(QStringLiteral("DR. ELENA M. SANTOS")));
    // Uses the same setter as ZTQ, so the signatory was given here too; that it is null comes from
    // the client code alone.
    auto other = load(26, 0, summary, QStringLiteral("TWZ"));
    EXPECT_TRUE(valueOf(*other, "SIGNATORY").isNull());

    // A period text that is no date fails the preparation and the load.
    EXPECT_THROW(load(
                     25, 1, [](frmView &v) { v.setStartDate(QStringLiteral("2024-03-01")); }, QStringLiteral("TWZ")),
                 std::exception);
}

INSTANTIATE_TEST_SUITE_P(Db, ViewerEntries, support::backends(), support::backendName);

// A stored document grows its band down the page and on to the next pages.
TEST(DocumentField, runs_on_to_further_pages_and_moves_the_items_below_it)
{
    // The directory and the report file in it are removed when this object goes out of scope, so
    // it has to outlive the loads below.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Letter.rpt"));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The document field is 300 high at the top of the band and END stands below it at 440. A
    // letter that needs more than its 300 must therefore push END down, and past the page's end on
    // to another page.
    f.write("report \"Letter\"\npage size=letter margins=1440,1440,1440,1440\nparameter LETTER type=text\n"
            "band detail height=700\n  field 0 0 6000 300 {?LETTER} document\n  text 0 440 3000 250 \"END\"\n"
            "band pageFooter height=300\n  field 0 0 3000 250 \"'Page ' & PageNumber\"\n");
    // Closing writes out what is still buffered; the engine opens the file by name and would
    // otherwise find it incomplete.
    f.close();
    report::ReportEngine engine;
    // Opens the file anew for each text, so no layout carries over. The dump's first page line has
    // no line break before it and is not counted, hence the + 1: two matches mean three pages.
    const auto pagesOf = [&](const QString &text, QString *dump) {
        auto r = engine.OpenReport(file);
        r->ParameterFields().find(QStringLiteral("LETTER"))->SetValue(text);
        *dump = report::dump(*r);
        return int(dump->count(QStringLiteral("\npage ")) + 1);
    };
    QString out;
    // With the top margin of 1440, END at 440 in the band is expected at 1440 + 440 = 1880.
    EXPECT_EQ(pagesOf(QStringLiteral("The claim was paid in part."), &out), 1);
    // A short letter keeps the band's own height: END where the file puts it.
    EXPECT_TRUE(out.contains(QStringLiteral("text 1440,1880 3000x250"))) << out.toStdString();

    QStringList paragraphs;
    for (int i = 1; i <= 60; ++i)
        paragraphs << QStringLiteral("Paragraph %1 of the letter explains one item of the underpayment at some "
                                     "length, so that it wraps onto a second line of the page.")
                          .arg(i);
    // Line breaks separate the paragraphs, so 60 of them take at least 60 lines, and about twice
    // that once they wrap.
    const int pages = pagesOf(paragraphs.join(QLatin1Char('\n')), &out);
    EXPECT_GE(pages, 3);
    // Every paragraph printed, and END after the last of them, on the last page.
    EXPECT_TRUE(out.contains(QStringLiteral("Paragraph 60 of")));
    const qsizetype end = out.indexOf(QStringLiteral("\"END\""));
    EXPECT_GT(end, out.indexOf(QStringLiteral("Paragraph 60 of")));
    // The dump lists the pages in order, so a later position means further on in the print. The
    // lower-case "page" finds the dump's own page line and not the footer, which prints "Page".
    EXPECT_GT(end, out.lastIndexOf(QStringLiteral("page %1").arg(pages)));
    // No line of text runs past the page footer: the body ends at 15840 - 1440 - 300.
    static const QRegularExpression rect(QStringLiteral("detail field \\d+,(\\d+) \\d+x(\\d+)"));
    // The first number is the top of a field and the second its height, so their sum is its lower
    // edge and may reach 14100 at most: a line at 13800 that is 300 high just fits. Footer fields
    // are left out because the pattern asks for the detail band.
    for (auto it = rect.globalMatch(out); it.hasNext();) {
        const auto m = it.next();
        EXPECT_LE(m.captured(1).toInt() + m.captured(2).toInt(), 15840 - 1440 - 300);
    }
}

} // namespace
