/*
 * Renders fixture reports and checks the result as a text dump, a PDF, a workbook and in the
 * viewer control. FixedForm is filled through its parameters and needs no data; TransmittalList
 * reads tbRptClaims, which BandedList::list creates and fills before it opens the report and sets
 * the period. Positions are in twips from the page corner, 20 to a point, while pdftotext answers
 * in points. PDF checks are skipped where pdftotext is not installed.
 */
#include "reporttesting.h"

#include "platform/report/crviewer.h"
#include "platform/report/render.h"
#include "support/database.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using reporttesting::open;
using reporttesting::Word;

// Compares a dump with its reference file beside the tests; SOLVANTA_UPDATE_REFERENCE=1
// rewrites the reference instead (review its diff like code).
void expectMatchesReference(const QString &dump, const QString &name)
{
    const QString path = QDir(QStringLiteral(SOLVANTA_REPORT_REFERENCE)).filePath(name);
    QFile f(path);
    if (qEnvironmentVariableIsSet("SOLVANTA_UPDATE_REFERENCE")) {
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(dump.toUtf8());
        // An update run writes without comparing, so it passes whatever the dump says.
        return;
    }
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << "no reference " << path.toStdString();
    EXPECT_EQ(dump.toStdString(), QString::fromUtf8(f.readAll()).toStdString());
}

// Returns the first match in list order, or null. The pointer goes into words, so the list must
// outlive it and stay unchanged.
const Word *findWord(const QList<Word> &words, const QString &text, int page = 1)
{
    for (const Word &w : words)
        if (w.text == text && w.page == page)
            return &w;
    return nullptr;
}

// A word placed at (x, y) twips from the page corner starts there: pdftotext gives points,
// the top of the glyph box a little below the top of the item.
void expectAt(const QList<Word> &words, const QString &text, int xTwips, int yTwips, int page = 1)
{
    const Word *w = findWord(words, text, page);
    ASSERT_NE(w, nullptr) << text.toStdString() << " not on page " << page;
    // 20 twips make a point: an item at 3000,800 must have x within 1.5 of 150 and y from 39.5 to
    // 44.
    EXPECT_NEAR(w->x, xTwips / 20.0, 1.5) << text.toStdString();
    EXPECT_GE(w->y, yTwips / 20.0 - 0.5) << text.toStdString();
    EXPECT_LE(w->y, yTwips / 20.0 + 4.0) << text.toStdString();
}

// Sets the values the FixedForm checks look for; a change here also changes the dump and so the
// reference file. The form is opened without a connection.
std::shared_ptr<report::Report> filledForm()
{
    auto r = open(QStringLiteral("FixedForm.rpt"));
    r->setSummaryText1(QStringLiteral("ST. LUKE GENERAL HOSPITAL"));
    r->setSummaryText2(QStringLiteral("12 RIZAL AVENUE"));
    r->ParameterFields().find(QStringLiteral("HospitalName"))->SetValue(QStringLiteral("GENERAL"));
    r->ParameterFields().find(QStringLiteral("IDNUM"))->SetValue(QStringLiteral("70000123"));
    r->ParameterFields().find(QStringLiteral("Amount"))->SetValue(12345.5);
    // AddValue appends, which gives the field two values that print one under the other.
    r->ParameterFields().find(QStringLiteral("Initials"))->AddValue(QStringLiteral("JDC"));
    r->ParameterFields().find(QStringLiteral("Initials"))->AddValue(QStringLiteral("WARD"));
    return r;
}

TEST(FixedForm, places_every_field_as_the_reference_dump_has_it)
{
    expectMatchesReference(report::dump(*filledForm()), QStringLiteral("FixedForm.dump"));
}

TEST(FixedForm, pdf_has_the_texts_at_the_places_the_definition_gives)
{
    if (!reporttesting::havePdfToText())
        GTEST_SKIP() << "pdftotext is not installed";
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("form.pdf"));
    auto r = filledForm();
    EXPECT_EQ(report::writePdf(*r, pdf), 1);
    const QList<Word> words = reporttesting::pdfWords(pdf);
    expectAt(words, QStringLiteral("HOSPITAL:"), 1000, 800);
    expectAt(words, QStringLiteral("GENERAL"), 3000, 800);
    expectAt(words, QStringLiteral("70000123"), 3000, 1200);
    expectAt(words, QStringLiteral("JDC"), 1000, 2600);
    // pdftotext reports single words, so the address line is found by its first one.
    expectAt(words, QStringLiteral("12"), 1000, 5600);
    // The second value of a field prints on the next line.
    const Word *ward = findWord(words, QStringLiteral("WARD"));
    ASSERT_NE(ward, nullptr);
    EXPECT_NEAR(ward->x, 50, 1.5);
    EXPECT_GT(ward->y, findWord(words, QStringLiteral("JDC"))->y + 8);
    // Right-aligned amount ends at the right edge of its box (7000 + 3000 twips = 500 pt).
    const Word *amount = findWord(words, QStringLiteral("12,345.50"));
    ASSERT_NE(amount, nullptr);
    // The box starts at 7000 twips, 350 pt; a left-aligned amount would begin there, so a start
    // beyond 430 shows that it was pushed right.
    EXPECT_GT(amount->x, 350 + 80);
    EXPECT_EQ(findWord(words, QStringLiteral("TRACKING")), nullptr);
}

TEST(FixedForm, a_failed_render_leaves_no_file)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("list.pdf"));
    auto r = open(QStringLiteral("TransmittalList.rpt")); // reads data, but has no connection
    // The definition opens without a connection; the lack of one shows only when rendering needs
    // the rows.
    EXPECT_THROW(report::writePdf(*r, pdf), report::Error);
    EXPECT_FALSE(QFile::exists(pdf));
}

TEST(Barcode, draws_bars_and_refuses_data_it_cannot_encode)
{
    QImage img(400, 100, QImage::Format_RGB32);
    img.fill(Qt::white);
    {
        // The block ends this painter before the pixels are read, and an image takes only one
        // active painter, so the second one below can begin.
        QPainter p(&img);
        report::drawBarcode(p, QRectF(0, 0, 400, 100), QStringLiteral("code128"), QStringLiteral("0123456789"));
    }
    int black = 0, white = 0;
    // Scans one line at half height: bars and gaps must each fill more than 40 of the 400 columns,
    // so neither a blank nor a solid box passes.
    for (int x = 0; x < 400; ++x)
        (qGray(img.pixel(x, 50)) < 128 ? black : white)++;
    EXPECT_GT(black, 40);
    EXPECT_GT(white, 40);
    QPainter p(&img);
    EXPECT_THROW(
        report::drawBarcode(p, QRectF(0, 0, 400, 100), QStringLiteral("code128"), QString(200, QLatin1Char('A'))),
        report::Error);
}

class BandedList : public support::DatabaseTest
{
protected:
    std::shared_ptr<report::Report> list(int claims, int perTransmittal, const QDate &end = QDate(2010, 1, 31))
    {
        // Creates the table, so a test can call list() once only. Claims are admitted on 1 to 28
        // January, so the default end of 31 January takes in all of them.
        reporttesting::createClaims(cn(), claims, perTransmittal);
        auto r = open(QStringLiteral("TransmittalList.rpt"), &cn());
        r->setSummaryText1(QStringLiteral("GENERAL HOSPITAL"));
        r->ParameterFields().find(QStringLiteral("@STARTDATE"))->SetValue(QStringLiteral("01/01/2010"));
        r->ParameterFields().find(QStringLiteral("@ENDDATE"))->SetValue(end);
        r->OpenSubreport(QStringLiteral("ClaimCount"))->ParameterFields().Item(1).SetValue(QDate(2010, 1, 1));
        return r;
    }
};

TEST_P(BandedList, breaks_pages_with_headers_footers_group_totals_and_the_subreport)
{
    auto r = list(120, 10);
    const QString d = report::dump(*r);
    const QStringList lines = d.split(QLatin1Char('\n'));
    // The dump starts each page with a line "page N", so counting these gives the number of pages
    // that the headers and footers must match.
    const int pages = int(lines.filter(QRegularExpression(QStringLiteral("^page \\d+$"))).size());
    EXPECT_GE(pages, 3);
    EXPECT_EQ(lines.filter(QStringLiteral("pageHeader text 720,1320")).size(), 1); // below the report header, page 1
    EXPECT_EQ(lines.filter(QStringLiteral("\"ADMISSION\"")).size(), pages);
    EXPECT_EQ(lines.filter(QRegularExpression(QStringLiteral("pageFooter field .*\"Page \\d+\""))).size(), pages);
    // 120 claims in tens make 12 groups; exactly 12 header lines means a group that runs over a
    // page break gets no second header.
    EXPECT_EQ(lines.filter(QStringLiteral("groupHeader1 field")).size(), 12);
    EXPECT_TRUE(d.contains(QStringLiteral("\"Transmittal T0001\"")));
    // Group 1 holds claims 1 to 10: 10 * 1000.50 + (0 + ... + 9) = 10050.00.
    EXPECT_EQ(lines.filter(QStringLiteral("groupFooter1 field")).first().section(QLatin1Char(' '), -1),
              "\"10,050.00\"");
    // All 120: 120 * 1000.50 + 7140 = 127200.00.
    EXPECT_TRUE(d.contains(QStringLiteral("reportFooter field 8720,")));
    EXPECT_TRUE(d.contains(QStringLiteral("\"127,200.00\"")));
    EXPECT_TRUE(d.contains(QStringLiteral("reportFooter/ClaimCount/detail field")));
    EXPECT_TRUE(d.contains(QStringLiteral("\"Claims: 120\"")));
    // No detail row reaches into the page footer.
    const int bottom = 15840 - 720 - 300;
    // Captures the top and height of a detail field, whose sum is its lower edge. The limit is
    // 15840 - 720 - 300 = 14820 twips: page height less bottom margin and page footer. The pattern
    // also matches the subreport's detail lines.
    static const QRegularExpression detail(QStringLiteral("detail field \\d+,(\\d+) \\d+x(\\d+)"));
    for (auto it = detail.globalMatch(d); it.hasNext();) {
        const auto m = it.next();
        EXPECT_LE(m.captured(1).toInt() + m.captured(2).toInt(), bottom);
    }
}

TEST_P(BandedList, binds_the_period_parameters_to_its_query)
{
    auto r = list(28, 5, QDate(2010, 1, 10));
    const QString d = report::dump(*r);
    // 28 claims fall one on each day from the 1st, so an end of 10 January leaves 10. The opening
    // quote and the blank after PATIENT count detail names, not the column caption.
    EXPECT_EQ(d.count(QStringLiteral("\"PATIENT ")), 10);
}

TEST_P(BandedList, pdf_has_the_header_and_first_row_where_the_bands_put_them)
{
    if (!reporttesting::havePdfToText())
        GTEST_SKIP() << "pdftotext is not installed";
    auto r = list(60, 10);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("list.pdf"));
    const int pages = report::writePdf(*r, pdf);
    const QList<Word> words = reporttesting::pdfWords(pdf);
    // Report header 600 twips, page header 400, group header 300 below the top margin of 720.
    expectAt(words, QStringLiteral("ADMISSION"), 720, 1320);
    expectAt(words, QStringLiteral("PATIENT"), 2720, 1320);
    expectAt(words, QStringLiteral("Transmittal"), 720, 1720);
    expectAt(words, QStringLiteral("70000001"), 720, 2020);
    expectAt(words, QStringLiteral("ADMISSION"), 720, 720, 2); // page 2 has no report header
    // The last of 60 claims is 70000001 + 59, and writePdf's page count says on which page to look
    // for it.
    EXPECT_NE(findWord(words, QStringLiteral("70000060"), pages), nullptr);
}

TEST_P(BandedList, exports_the_detail_rows_as_a_workbook)
{
    auto r = list(30, 10);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Claims01012010.xlsx"));
    // Export takes no arguments: file, destination and format have to be set in ExportOptions
    // first.
    r->ExportOptions().DiskFileName = file;
    r->ExportOptions().DestinationType = report::DestinationDiskFile;
    r->ExportOptions().FormatType = report::FormatSpreadsheet;
    r->Export();
    ASSERT_TRUE(QFile::exists(file));
    EXPECT_FALSE(QFile::exists(file + QStringLiteral(".part")));
    QProcess unzip;
    // A workbook is a zip archive; -p writes the sheet's XML to standard output, where it can be
    // searched as text.
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), file, QStringLiteral("xl/worksheets/sheet1.xml")});
    ASSERT_TRUE(unzip.waitForFinished(30000));
    const QString sheet = QString::fromUtf8(unzip.readAllStandardOutput());
    EXPECT_TRUE(sheet.contains(QStringLiteral("Patient")));
    EXPECT_TRUE(sheet.contains(QStringLiteral("PATIENT 30")));
    EXPECT_EQ(sheet.count(QStringLiteral("<row ")), 31);
    EXPECT_TRUE(sheet.contains(QStringLiteral("<v>1000.5</v>"))) << "amounts stay numbers";
}

TEST_P(BandedList, export_refuses_other_formats_and_missing_folders_and_writes_nothing)
{
    auto r = list(3, 10);
    QTemporaryDir dir;
    r->ExportOptions().DiskFileName = dir.filePath(QStringLiteral("a.xlsx"));
    r->ExportOptions().DestinationType = report::DestinationDiskFile;
    r->ExportOptions().FormatType = 31;
    EXPECT_THROW(r->Export(), report::Error);
    // A good format again, so that the missing folder is the only cause left for the second
    // failure.
    r->ExportOptions().FormatType = report::FormatSpreadsheet;
    r->ExportOptions().DiskFileName = dir.filePath(QStringLiteral("missing/a.xlsx"));
    EXPECT_THROW(r->Export(), report::Error);
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

TEST_P(BandedList, a_query_that_fails_names_the_file_and_line)
{
    auto r = open(QStringLiteral("TransmittalList.rpt"), &cn()); // tbRptClaims was never created
    try {
        // Opening succeeds without the table; the query runs, and fails, during the dump.
        report::dump(*r);
        FAIL();
    } catch (const report::Error &e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("TransmittalList.rpt:10: the query failed")))
            << e.message().toStdString();
    }
}

TEST_P(BandedList, the_viewer_control_turns_pages_and_keeps_the_report_it_was_given)
{
    report::CRViewer viewer;
    // Watches the report without owning it, so it expires unless the viewer holds a shared
    // pointer.
    std::weak_ptr<report::Report> held;
    {
        auto r = list(150, 10);
        held = r;
        viewer.setReportSource(r);
    } // the caller lets go: the control keeps its own hold
    ASSERT_FALSE(held.expired());
    viewer.ViewReport();
    const int pages = viewer.pageCount();
    ASSERT_GE(pages, 3);
    EXPECT_EQ(viewer.currentPage(), 1);
    viewer.ShowNextPage();
    EXPECT_EQ(viewer.currentPage(), 2);
    viewer.ShowLastPage();
    EXPECT_EQ(viewer.currentPage(), pages);
    viewer.ShowNextPage(); // past the last stays on the last
    EXPECT_EQ(viewer.currentPage(), pages);
    viewer.ShowFirstPage();
    viewer.ShowPreviousPage();
    EXPECT_EQ(viewer.currentPage(), 1);
    viewer.Zoom(150);
}

TEST_P(BandedList, the_viewer_control_hands_a_render_failure_to_its_caller)
{
    report::CRViewer viewer;
    viewer.setReportSource(open(QStringLiteral("TransmittalList.rpt"), &cn())); // no claims table
    // Setting the source reads no data, so the failure surfaces in ViewReport. A viewer given no
    // report at all must throw too, from viewing and printing alike.
    EXPECT_THROW(viewer.ViewReport(), report::Error);
    report::CRViewer empty;
    EXPECT_THROW(empty.ViewReport(), report::Error);
    EXPECT_THROW(empty.PrintReport(), report::Error);
}

INSTANTIATE_TEST_SUITE_P(Db, BandedList, support::backends(), support::backendName);

} // namespace
