/*
 * Loads the numbered reports of three viewer windows from demo data and checks which layout file,
 * parameter values and prepared rows each request ends in. The fixture builds a temporary
 * database, signs in the demo user and afterwards restores the state shared by the whole process.
 * Tests of a single report go through load, which wraps a number and a setter into a demo request;
 * one test also opens the windows themselves, and another drives the footnote dialog. A table of
 * cases at the end covers the functions that turn typed text into parameter values.
 */
#include "app/clsSessionUser.h"
#include "app/hospitalsettings.h"
#include "platform/report/crviewer.h"
#include "platform/report/render.h"
#include "reports/demorequests.h"
#include "reports/frmMedSOAFooter.h"
#include "reports/viewers/frmView.h"
#include "reports/viewers/frmView2.h"
#include "reports/viewers/frmView3.h"
#include "reports/viewers/valuekinds.h"
#include "support/database.h"
#include "support/messages.h"
#include "support/rows.h"
#include "support/screens.h"

#include <QDir>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

using reports::DemoRequest;

// The demo database, signed in as the demo user, with the report definitions of Reports/.
class DemoCatalogue : public testing::TestWithParam<support::Backend>
{
protected:
    void SetUp() override
    {
        // Skipping comes before anything is changed, so m_db is still empty and tells TearDown
        // that there is nothing to restore.
        if (GetParam() == support::Backend::PostgreSQL && support::postgresKeywords().isEmpty())
            GTEST_SKIP() << "no PostgreSQL server given (SOLVANTA_TEST_PG)";
        // The viewer context is shared by the whole process, so it is copied before the demo run
        // starts and can change it.
        m_saved = report::viewerContext();
        m_db = std::make_unique<support::TempDatabase>(GetParam(), support::rows::addDemoData);
        reports::startDemoRun(m_db->cn(), QStringLiteral(SOLVANTA_REPORTS));
        report::setPrintHandler([](report::Report &, QWidget *) {}); // the letter printed at once
    }
    void TearDown() override
    {
        // TearDown also runs after a skipped SetUp, when m_saved was never filled and must not be
        // copied back.
        if (!m_db)
            return;
        report::viewerContext() = m_saved;
        report::setPrintHandler({});
        // The session was started on this database's connection, so it is dropped before the
        // database itself.
        app::setSession(nullptr);
        app::resetRun();
        m_db.reset();
    }
    db::Connection &cn() { return m_db->cn(); }

    // The report a request for the main window opens, as the window would load it.
    std::shared_ptr<report::Report> load(int number, const std::function<void(frmView &)> &set,
                                         const QString &client = {})
    {
        DemoRequest r;
        r.viewer = QStringLiteral("frmView");
        r.number = number;
        r.client = client;
        // The setter runs later, inside loadDemoRequest, so it holds its own copies of the number
        // and the caller's function. The report type is reset to 0 first, because the window is
        // shared between loads; the caller's function comes last and can override it. The cast
        // holds because the request names frmView.
        r.set = [number, set](reports::ReportViewer &v) {
            auto &view = static_cast<frmView &>(v);
            view.setWhatReport(qint16(number));
            view.setReportType(0);
            set(view);
        };
        return reports::loadDemoRequest(r, cn());
    }
    static QString fileOf(const report::Report &r) { return QFileInfo(r.fileName()).fileName(); }
    static QVariant valueOf(report::Report &r, const char *name)
    {
        // A parameter the report does not have and one without a value both come back as null, so
        // a null result does not tell which of the two it was.
        report::ReportParameter *p = r.ParameterFields().find(QLatin1String(name));
        return p ? p->value() : QVariant();
    }

    std::unique_ptr<support::TempDatabase> m_db;
    report::ViewerContext m_saved;
};

TEST_P(DemoCatalogue, every_number_has_a_demo_request_and_every_request_prints_rows)
{
    // Every number of the three windows' catalogues has a request.
    const auto &requests = reports::demoRequests();
    const std::map<QString, std::vector<int>> catalogues{{QStringLiteral("frmView"), frmView::numbers()},
                                                         {QStringLiteral("frmView2"), frmView2::catalogue().numbers()},
                                                         {QStringLiteral("frmView3"), frmView3::catalogue().numbers()}};
    // Expectations are used here, not assertions, so one run names each number that lacks a
    // request.
    for (const auto &[viewer, numbers] : catalogues) {
        std::set<int> requested;
        for (const DemoRequest &r : reports::demoRequestsOf(viewer))
            requested.insert(r.number);
        for (int number : numbers)
            EXPECT_TRUE(requested.count(number))
                << viewer.toStdString() << " report " << number << " has no demo request";
    }

    QTemporaryDir out;
    std::set<QString> opened;
    // Each request is loaded twice. The window shows how a failure reaches the user, as a message;
    // the direct load throws and hands over the report, which the row count and the PDF need.
    for (const DemoRequest &request : requests) {
        SCOPED_TRACE(QStringLiteral("%1 report %2 %3")
                         .arg(request.viewer)
                         .arg(request.number)
                         .arg(request.caseName)
                         .toStdString());
        // Through the window's own load: export offers answered No, no failure message.
        {
            support::MessageScript script;
            script.setDefaultYesNo(ui::Answer::No);
            // A client named by one request must not carry over to the next, so the code is put
            // back after the window closes.
            const QString saved = report::viewerContext().clientCode;
            if (!request.client.isEmpty())
                report::viewerContext().clientCode = request.client;
            reports::prepareDemoRequest(request, cn());
            reports::ReportViewer &viewer = reports::viewerNamed(request.viewer);
            request.set(viewer);
            // The handler is in place only while the window opens. It returns without doing
            // anything, so a modal dialog cannot hold up the run.
            ui::setModalHandler([](QDialog &) {}); // the footnote dialog is closed as it opens
            support::open(viewer);
            ui::setModalHandler({});
            viewer.close();
            report::viewerContext().clientCode = saved;
            // The window does not throw when a load fails; the recorded message is the only sign
            // of it.
            EXPECT_FALSE(script.contains(reports::UnableToOpenReport));
        }
        std::shared_ptr<report::Report> r;
        try {
            // A failed load is recorded and the loop goes on, so one broken report does not hide
            // the others.
            r = reports::loadDemoRequest(request, cn());
        } catch (const std::exception &e) {
            ADD_FAILURE() << e.what();
            continue;
        }
        // Collected for the check after the loop, which looks for layouts that no request reaches.
        opened.insert(fileOf(*r));
        // A layout that opens but finds no data would pass the load, so at least one detail row is
        // required.
        EXPECT_GE(reports::detailRows(*r), 1);
        // Cases of the same viewer and number write to the same path; only the result of the call
        // is checked, not the file left behind.
        EXPECT_GE(
            report::writePdf(*r, out.filePath(QStringLiteral("%1-%2.pdf").arg(request.viewer).arg(request.number))), 1);
    }
    // The check also runs the other way: each layout file in the folder must have been opened by
    // some request, so a new file without a request fails here. Names that match the claim form
    // pattern are left out.
    const QStringList files = QDir(QStringLiteral(SOLVANTA_REPORTS)).entryList({QStringLiteral("*.rpt")}, QDir::Files);
    // The Claim Form 2 layouts and blank forms are opened by the claim-form printing, not a viewer.
    static const QRegularExpression claimForm(QStringLiteral("^(NewClaim.*|BlankForm.*|ClaimNewPart4)\\.rpt$"));
    for (const QString &file : files) {
        if (!claimForm.match(file).hasMatch()) {
            EXPECT_TRUE(opened.count(file)) << file.toStdString() << " is opened by no demo request";
        }
    }
}

TEST_P(DemoCatalogue, report_2_chooses_its_file_by_admission_date_client_and_package)
{
    const QString claim = QStringLiteral("2024000302"); // admitted 02/05/2024
    const auto request = [&](qint16 reportType) {
        // The returned setter runs after this lambda has ended, so it copies the claim and the
        // type.
        return [claim, reportType](frmView &v) {
            v.setIdNum(claim);
            v.setReportType(reportType);
        };
    };
    // The claim was admitted one day before this date and gets Part3And4. With the date moved to
    // the day of admission it gets Part2And3, so the day itself already counts as the new period.
    app::hospital().FormsImplementationDate = QDateTime(QDate(2024, 2, 6), QTime(0, 0));
    EXPECT_EQ(fileOf(*load(2, request(0))), QStringLiteral("Part3And4.rpt"));
    app::hospital().FormsImplementationDate = QDateTime(QDate(2024, 2, 5), QTime(0, 0));
    EXPECT_EQ(fileOf(*load(2, request(0))), QStringLiteral("Part2And3.rpt"));
    // The load filled the shared window, so its title can be read here.
    EXPECT_EQ(reports::viewerNamed(QStringLiteral("frmView")).windowTitle(), QStringLiteral("Form 2 and 3"));
    // For this client the date does not matter: the same claim that just gave Part2And3 gives
    // Part3And4.
    EXPECT_EQ(fileOf(*load(2, request(0), QStringLiteral("ZQ"))), QStringLiteral("Part3And4.rpt"));
    // For TQRW with report type 1 the package decides: package 1 opens the _OLD layout and package
    // 7 the newborn one.
    cn().Execute(QStringLiteral("UPDATE tbMedActual SET PackageID = '1' WHERE IDNum = ?"), QVariantList{claim});
    EXPECT_EQ(fileOf(*load(2, request(1), QStringLiteral("TQRW"))), QStringLiteral("Part2And3_OLD.rpt"));
    cn().Execute(QStringLiteral("UPDATE tbMedActual SET PackageID = '7' WHERE IDNum = ?"), QVariantList{claim});
    EXPECT_EQ(fileOf(*load(2, request(1), QStringLiteral("TQRW"))), QStringLiteral("Part3And4NewBorn.rpt"));
    // Report type 0 ignores the package: it is still 7, but the ordinary layout opens.
    EXPECT_EQ(fileOf(*load(2, request(0), QStringLiteral("TQRW"))), QStringLiteral("Part2And3.rpt"));
}

TEST_P(DemoCatalogue, report_61_for_TQRW_tests_the_package_of_the_requested_claim)
{
    // The current claim gets package 7 and the requested one package 1, so a load that looked at
    // the main window's claim would read the wrong package.
    app::run().CurrentIdNum = QStringLiteral("2010000201"); // the main window is on another claim
    cn().Execute(QStringLiteral("UPDATE tbMedActual SET PackageID = '7' WHERE IDNum = '2010000201'"));
    cn().Execute(QStringLiteral("UPDATE tbMedActual SET PackageID = '1' WHERE IDNum = '2024000302'"));
    const auto request = [](frmView &v) { v.setIdNum(QStringLiteral("2024000302")); };
    EXPECT_EQ(fileOf(*load(61, request, QStringLiteral("TQRW"))), QStringLiteral("Part2And3_OLD.rpt"));
}

TEST_P(DemoCatalogue, the_short_form_sets_only_IDNUM_and_the_full_form_follows_client_and_date)
{
    const auto claim = [](frmView &v) {
        v.setIdNum(QStringLiteral("2024000302"));
        v.setPatientName(QStringLiteral("MENDOZA, RAMON"));
        v.setTotalPF(QStringLiteral("1,500.00"));
    };
    auto acr = load(73, claim);
    EXPECT_EQ(valueOf(*acr, "@IDNUM").toString(), QStringLiteral("2024000302"));
    // The patient name and the total were set on the window too, but this form has one parameter
    // and takes neither.
    EXPECT_EQ(acr->ParameterFields().Count(), 1);

    auto zq = load(2, claim, QStringLiteral("ZQ"));
    // For ZQ the account number field carries the confinement number, here the claim number
    // itself.
    EXPECT_EQ(valueOf(*zq, "ACCOUNTNUM"), valueOf(*zq, "CONFINEMENT"));
    EXPECT_EQ(valueOf(*zq, "CONFINEMENT").toString(), QStringLiteral("2024000302"));
    EXPECT_EQ(valueOf(*zq, "ADMDATE").toString(), QStringLiteral("02/05/2024 10:10 pm"));

    // The same boundary as for the choice of file: on the day of admission the cash medicine
    // values are filled, and with a date one day later they stay null.
    app::hospital().FormsImplementationDate = QDateTime(QDate(2024, 2, 5), QTime(0, 0));
    auto onTheDay = load(2, claim, QStringLiteral("TWK"));
    EXPECT_EQ(valueOf(*onTheDay, "ISCASHMEDS"), QVariant(false));
    EXPECT_FALSE(valueOf(*onTheDay, "TOTALCASHMEDS").isNull());
    app::hospital().FormsImplementationDate = QDateTime(QDate(2024, 2, 6), QTime(0, 0));
    // "Earlier" refers to the admission, which now lies one day before the implementation date.
    auto dayEarlier = load(2, claim, QStringLiteral("TWK"));
    EXPECT_TRUE(valueOf(*dayEarlier, "ISCASHMEDS").isNull());
    EXPECT_TRUE(valueOf(*dayEarlier, "TOTALCASHMEDS").isNull());
}

TEST_P(DemoCatalogue, variants_without_a_file_fail_the_load)
{
    // Medicine type 6 has no layout for report 37, while type 5 loads in a later test.
    EXPECT_THROW(load(37, [](frmView &v) { v.setMedicType(QStringLiteral("6")); }), report::Error);
    EXPECT_THROW(load(73, [](frmView &v) { v.setIdNum(QStringLiteral("2010000201")); }), report::Error); // before ACR
    // An unknown claim is an error, not an empty report.
    EXPECT_THROW(load(2, [](frmView &v) { v.setIdNum(QStringLiteral("NO-SUCH")); }), report::Error);
    // These numbers are gaps in the catalogue and must stay unknown to it.
    for (int number : {4, 6, 9, 38, 46, 57})
        EXPECT_FALSE(frmView::catalogue().contains(number)) << number;
}

TEST_P(DemoCatalogue, part_V_reads_grouped_amount_texts_whole)
{
    auto r = load(37, [](frmView &v) {
        v.setIdNum(QStringLiteral("2024000302"));
        v.setMedicType(QStringLiteral("5"));
        v.setTotalPF(QStringLiteral("1,500.50"));
        v.setTotalDeduction(QString());
    });
    // The comma groups thousands and does not end the number, so "1,500.50" becomes 1500.5.
    EXPECT_DOUBLE_EQ(valueOf(*r, "TOTALPF").toDouble(), 1500.5);
    EXPECT_DOUBLE_EQ(valueOf(*r, "TOTALCASHMEDS").toDouble(), 0);
    // The blank form of Claim Form 2 fills this file by position.
    const char *order[] = {"SIGNATORY", "CAPACITY", "OPTIONTYPE", "@IDNUM", "TOTALPF", "TOTALCASHMEDS"};
    // Item counts from 1, hence i + 1. Reordering the parameters in the layout would put values
    // into the wrong fields.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(r->ParameterFields().Item(i + 1).Name(), QLatin1String(order[i]));
}

TEST_P(DemoCatalogue, the_footnote_round_trips_apostrophes_and_closing_without_OK_stores_nothing)
{
    // There is one dialog for the whole process, so it keeps its text and footer between openings.
    // That is why reopening it and changing the claim are both tested on the same object.
    frmMedSOAFooter &dialog = ui::single<frmMedSOAFooter>();
    const QString claim = QStringLiteral("2024000302");
    // Reads the table anew on each call, so it can be compared before and after a step.
    const auto stored = [&] {
        return m_db->scalar(QStringLiteral("SELECT SOAFooter FROM tbMedPatient WHERE IDNum = ?"), {claim}).toString();
    };
    dialog.setIdNum(claim);
    support::open(dialog);
    EXPECT_EQ(dialog.txtFootNotes->toPlainText(), stored());
    // An apostrophe would end a text literal if the footnote were pasted into the statement; the
    // double quotes and the comma must come back unchanged too.
    dialog.txtFootNotes->setPlainText(QStringLiteral("Patient's \"balance\" is 1,200.00"));
    dialog.cmdOK->click();
    EXPECT_EQ(stored(), QStringLiteral("Patient's \"balance\" is 1,200.00"));
    EXPECT_EQ(dialog.Footer().toString(), stored());

    // Closing without OK drops the typed text: both the table and Footer keep the text confirmed
    // before.
    support::open(dialog);
    dialog.txtFootNotes->setPlainText(QStringLiteral("typed, never confirmed"));
    dialog.close();
    EXPECT_EQ(stored(), QStringLiteral("Patient's \"balance\" is 1,200.00"));
    EXPECT_EQ(dialog.Footer().toString(), stored());

    // A claim without a row gets no footnote, not the one shown before.
    dialog.setIdNum(QStringLiteral("NO-SUCH"));
    support::open(dialog);
    EXPECT_EQ(dialog.Footer().toString(), QString());
    dialog.close();
}

TEST_P(DemoCatalogue, the_complete_statement_prints_the_confirmed_footnote_and_the_information_row)
{
    auto r = load(21, [](frmView &v) {
        v.setIdNum(QStringLiteral("2024000302"));
        v.setReportType(5); // every variant opens the departmental statement
    });
    EXPECT_EQ(fileOf(*r), QStringLiteral("SOA_CompleteDepartmental.rpt"));
    EXPECT_EQ(valueOf(*r, "FOOTER").toString(),
              QStringLiteral("Balance payable upon discharge. Please settle at the cashier's window."));
    // The claim number was requested, but the statement goes by the account behind it, C002. The
    // subreport has a parameter of its own, which must receive the same account.
    EXPECT_EQ(valueOf(*r, "ACCOUNTNUM").toString(), QStringLiteral("C002"));
    EXPECT_EQ(valueOf(*r->OpenSubreport(QStringLiteral("MedicalFee")), "@ACCOUNTNUM").toString(),
              QStringLiteral("C002"));
    EXPECT_FALSE(valueOf(*r, "BILLNGDATE").toString().isEmpty());
    // Takes the part of the location before the first dot; each table of the statement must be
    // read from BILLING.
    for (report::ReportTable &t : r->Database())
        EXPECT_EQ(t.Location().section(QLatin1Char('.'), 0, 0), QStringLiteral("BILLING"));
    EXPECT_THROW(load(21, [](frmView &v) { v.setIdNum(QStringLiteral("NO-SUCH")); }), report::Error);
}

TEST_P(DemoCatalogue, the_summarized_statement_prepares_the_users_lines_and_TWZ_keeps_discount_and_HMO_first)
{
    const auto claim = [](frmView &v) { v.setIdNum(QStringLiteral("2024000302")); };
    auto r = load(58, claim);
    const int lines = m_db->count(QStringLiteral("Billing.tbBillSOALines"), QStringLiteral("UserID = 'CLERK'"));
    EXPECT_GT(lines, 0);
    // Without the TWZ client the load prepares lines only and leaves the claim table empty.
    EXPECT_EQ(m_db->count(QStringLiteral("Billing.tbBillSOAClaim")), 0);
    EXPECT_EQ(valueOf(*r, "FORWARDEDBALANCE").toInt(), 0);
    EXPECT_EQ(valueOf(*r, "@COMPLETE").toString(), QStringLiteral("Y"));
    EXPECT_EQ(valueOf(*r, "HOSPADD").toString(), report::viewerContext().address1);
    load(58, claim, QStringLiteral("TWZ"));
    EXPECT_EQ(m_db->count(QStringLiteral("Billing.tbBillSOAClaim")), 1);
    // The second load replaces the user's lines. If it only added to them, the count would be
    // twice as high.
    EXPECT_EQ(m_db->count(QStringLiteral("Billing.tbBillSOALines"), QStringLiteral("UserID = 'CLERK'")), lines);
    EXPECT_THROW(load(58, [](frmView &v) { v.setIdNum(QStringLiteral("NO-SUCH")); }), report::Error);
}

TEST_P(DemoCatalogue, the_payment_register_chooses_by_kind_and_date_and_trims_the_member_type)
{
    // Gives a setter for one kind and date choice; the other values stay the same, so a different
    // file can only come from those two.
    const auto request = [](qint16 kind, bool byDate) {
        return [=](frmView &v) {
            v.setReportType(kind);
            v.setPaymentRegisterByDate(byDate);
            // The blanks around the type must be gone in the @MEMBERTYPE parameter, which is
            // compared with "1" below.
            v.setMedicType(QStringLiteral(" 1 "));
            v.setORNumber(QStringLiteral("OR-0010201"));
            v.setStartDate(QStringLiteral("01/01/2010"));
            v.setEndDate(QStringLiteral("12/31/2010"));
        };
    };
    auto byDate = load(24, request(2, true));
    EXPECT_EQ(fileOf(*byDate), QStringLiteral("PaymentRegisterByDate.rpt"));
    EXPECT_EQ(valueOf(*byDate, "@MEMBERTYPE").toString(), QStringLiteral("1"));
    // For kind 2 the date flag chooses between the two register files.
    EXPECT_EQ(fileOf(*load(24, request(2, false))), QStringLiteral("PaymentRegister.rpt"));
    EXPECT_EQ(fileOf(*load(24, request(3, true))), QStringLiteral("ScheduleOfUnderPaymentPerOR.rpt"));
    auto all = load(24, request(4, true));
    EXPECT_EQ(fileOf(*all), QStringLiteral("PaymentRegisterAll.rpt"));
    EXPECT_EQ(all->SummaryText1(), QString()); // kind 4 leaves the header texts alone
    // Kind 5 has no file. Report 68 refuses kind 4, although report 24 accepts it.
    EXPECT_THROW(load(24, request(5, true)), report::Error);
    EXPECT_THROW(load(68, request(4, false)), report::Error);
}

INSTANTIATE_TEST_SUITE_P(Db, DemoCatalogue, support::backends(), support::backendName);

// One conversion and its expected result. The conversion is kept as a function, so it runs inside
// the test and not while the table is built; if it throws, that one case fails.
struct KindCase
{
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char *name;
    std::function<QVariant()> value;
    QVariant expected;
};

class ValueKinds : public testing::TestWithParam<KindCase>
{
};

TEST_P(ValueKinds, give_the_expected_value)
{
    EXPECT_EQ(GetParam().value(), GetParam().expected);
}

namespace kinds = reports::kinds;
// The two readings differ on purpose-made texts: number stops at the first character that is no
// digit, so "12a" gives 12, while amount passes over a leading blank and grouping commas and takes
// an empty text as 0. One less than zero is -1; it is not held at 0.
INSTANTIATE_TEST_SUITE_P(
    Rules, ValueKinds,
    testing::Values(
        KindCase{"number_reads_the_leading_digits", [] { return kinds::number(QStringLiteral("12a")); },
                 QVariant(12.0)},
        KindCase{"number_minus_one_of_zero", [] { return kinds::numberMinusOne(QStringLiteral("0")); }, QVariant(-1.0)},
        KindCase{"amount_with_a_leading_blank", [] { return kinds::amount(QStringLiteral(" 1500.5")); },
                 QVariant(1500.5)},
        KindCase{"amount_empty", [] { return kinds::amount(QString()); }, QVariant(0.0)},
        KindCase{"amount_grouped", [] { return kinds::amount(QStringLiteral("1,500.50")); }, QVariant(1500.5)},
        KindCase{"date_yyyy_mm_dd", [] { return kinds::date(QStringLiteral("2024/03/01")); },
                 QVariant(QDate(2024, 3, 1))}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ValueKindsDate, refuses_a_text_that_is_no_date)
{
    // The year has to come first: "2024/03/01" is read in the table above, but the month-first
    // form throws.
    EXPECT_THROW(kinds::date(QStringLiteral("03/01/2024")), report::Error);
    // An empty text means no date and gives null instead of an error.
    EXPECT_TRUE(kinds::date(QString()).isNull());
}

} // namespace
