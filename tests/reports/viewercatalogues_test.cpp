/*
 * Loads reports of the second and third viewer from the demo database and checks the file, the
 * parameter values and the caption that each request produces. A test passes a function that sets
 * properties on the viewer; the fixture wraps it in a DemoRequest, and loadDemoRequest returns the
 * loaded report for inspection. Viewers are reached by name and keep their properties from one
 * request to the next, so a test has to set whatever it depends on. Some tests also change the
 * shared signatory and hospital settings before they load.
 */
#include "app/clsSessionUser.h"
#include "app/hospitalsettings.h"
#include "app/modTemp.h"
#include "platform/components/claiminfo.h"
#include "platform/report/render.h"
#include "printedRows.h"
#include "reports/demorequests.h"
#include "reports/viewers/frmView2.h"
#include "reports/viewers/frmView3.h"
#include "support/database.h"
#include "support/messages.h"
#include "support/rows.h"
#include "support/screens.h"

#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

using reports::DemoRequest;

// The second and third report windows on the demo database, signed in as the demo user.
class ViewerCatalogues : public printedrows::ViewerTest
{
protected:
    // Hands the base fixture the function that fills its database with the demo rows.
    std::function<void(db::Connection &)> fill() const override { return support::rows::addDemoData; }

    // Builds the request for either viewer. The callback receives the base class and casts it down
    // without a check, so the viewer name and the template argument must mean the same class. The
    // client code is optional and stays an empty string for most reports.
    template<class Viewer>
    std::shared_ptr<report::Report> load(const char *viewer, int number, const std::function<void(Viewer &)> &set,
                                         const QString &client = {})
    {
        DemoRequest r;
        r.viewer = QLatin1String(viewer);
        r.number = number;
        r.client = client;
        r.set = [number, set](reports::ReportViewer &v) {
            auto &view = static_cast<Viewer &>(v);
            view.setWhatReport(qint16(number));
            // Puts the kind back to 0 before the caller's function runs, so a kind left by an
            // earlier load cannot leak in, while the caller can still choose another one.
            view.setReportType(0);
            set(view);
        };
        return reports::loadDemoRequest(r, m_db->cn());
    }
    std::shared_ptr<report::Report> second(int number, const std::function<void(frmView2 &)> &set,
                                           const QString &client = {})
    {
        return load<frmView2>("frmView2", number, set, client);
    }
    std::shared_ptr<report::Report> third(int number, const std::function<void(frmView3 &)> &set)
    {
        return load<frmView3>("frmView3", number, set);
    }
    // Drops the folder, so the tests compare bare file names.
    static QString fileOf(const report::Report &r) { return QFileInfo(r.fileName()).fileName(); }
    // Gives an invalid QVariant when the report has no such parameter. A test for isNull therefore
    // passes both for a missing parameter and for one whose value is null.
    static QVariant valueOf(report::Report &r, const char *name)
    {
        report::ReportParameter *p = r.ParameterFields().find(QLatin1String(name));
        return p ? p->value() : QVariant();
    }
    // Reads the window's present title, so it tells about a load only when called after it.
    static QString captionOf(const char *viewer) { return reports::viewerNamed(QLatin1String(viewer)).windowTitle(); }
};

TEST_P(ViewerCatalogues, report_8_opens_the_all_types_file_only_for_exactly_ALL)
{
    // The comparison respects case: "all" gets the ordinary file just as "GSIS" does, yet the
    // agency is passed on as typed in all three cases.
    const struct
    {
        const char *agency, *file;
    } cases[] = {{"ALL", "UnderPaidReportAll.rpt"}, {"all", "UnderPaidReport.rpt"}, {"GSIS", "UnderPaidReport.rpt"}};
    for (const auto &c : cases) {
        auto r = second(8, [&](frmView2 &v) { v.setAgency(QLatin1String(c.agency)); });
        EXPECT_EQ(fileOf(*r), QLatin1String(c.file)) << c.agency;
        EXPECT_EQ(valueOf(*r, "AGENCY").toString(), QLatin1String(c.agency));
        EXPECT_EQ(captionOf("frmView2"), QStringLiteral("Form1"));
    }
    // Report 9 opens its one file whatever the agency.
    EXPECT_EQ(fileOf(*second(9, [](frmView2 &v) { v.setAgency(QStringLiteral("ALL")); })),
              QStringLiteral("ClaimsInProgress.rpt"));
}

TEST_P(ViewerCatalogues, reports_6_and_7_pass_the_kind_as_bare_text_and_name_the_agency_apart)
{
    const auto request = [](frmView2 &v) {
        // Runs after the 0 set by the fixture, so 4 is the kind that the load sees.
        v.setReportType(4);
        v.setAgency(QStringLiteral("SSS"));
    };
    auto six = second(6, request);
    EXPECT_EQ(valueOf(*six, "REPORTTYPE"), QVariant(QStringLiteral("4")));
    EXPECT_EQ(valueOf(*six, "@AGENCY").toString(), QStringLiteral("SSS"));
    // Report 6 takes the agency as "@AGENCY" and report 7 as "AGENCY". The name that the other
    // report uses must stay without a value.
    EXPECT_TRUE(valueOf(*six, "AGENCY").isNull());
    EXPECT_EQ(valueOf(*six, "STRUSERID").toString(), reports::DemoUser);
    auto seven = second(7, request);
    EXPECT_EQ(valueOf(*seven, "AGENCY").toString(), QStringLiteral("SSS"));
    EXPECT_TRUE(valueOf(*seven, "@AGENCY").isNull());
}

TEST_P(ViewerCatalogues, report_19_normalises_the_ledger_kind_and_refuses_one_that_is_no_number)
{
    // "5" falls back to kind 1, and " 3 " loses its blanks before it is matched. The result
    // decides both the caption and the @TYPE value.
    const struct
    {
        const char *strtype, *caption, *type;
    } cases[] = {{"5", "HEMODIALYSIS PATIENT LEDGER", "1"},
                 {"2", "RADIOTHERAPY PATIENT LEDGER", "2"},
                 {" 3 ", "CHEMOTHERAPY PATIENT LEDGER", "3"},
                 {"1", "HEMODIALYSIS PATIENT LEDGER", "1"}};
    // Refers to the very window that the loads use, which lets the loop see the normalised kind
    // written back: after " 3 " its strtype reads "3".
    frmView2 &window = static_cast<frmView2 &>(reports::viewerNamed(QStringLiteral("frmView2")));
    for (const auto &c : cases) {
        auto r = second(19, [&](frmView2 &v) {
            v.setIdNum(QStringLiteral("2024007003B"));
            v.strtype = QLatin1String(c.strtype);
        });
        EXPECT_EQ(captionOf("frmView2"), QLatin1String(c.caption)) << c.strtype;
        EXPECT_EQ(valueOf(*r, "@TYPE").toString(), QLatin1String(c.type));
        EXPECT_EQ(window.strtype, QLatin1String(c.type));
    }
    // Empty text and letters are refused, and "2a" shows that a leading digit is not enough.
    for (const char *bad : {"", "x", "2a"}) {
        EXPECT_THROW(second(19, [&](frmView2 &v) { v.strtype = QLatin1String(bad); }), report::Error) << bad;
    }
}

TEST_P(ViewerCatalogues, report_26_signs_for_VTKR_from_the_forms_date_when_the_hospital_allows_it)
{
    const QString claim = QStringLiteral("2024007001"); // admitted 04/02/2024
    // The signatory is shared state that the load reads, so it is set before the first request.
    ClaimInfo::instance().Signatory() =
        ClaimSignatory{QStringLiteral("DR. ELENA M. SANTOS"), QStringLiteral("Medical Director")};
    const auto request = [&](frmView2 &v) {
        v.setIdNum(claim);
        v.setUserID(reports::DemoUser);
    };
    // With an admission on 04/02/2024, a forms date of 04/03 is one day too late to sign. The same
    // day counts, but only while the hospital setting allows it.
    const struct
    {
        QDate formsDate;
        bool allowed;
        bool signs;
    } cases[] = {{QDate(2024, 4, 3), true, false}, {QDate(2024, 4, 2), true, true}, {QDate(2024, 4, 2), false, false}};
    for (const auto &c : cases) {
        app::hospital().FormsImplementationDate = QDateTime(c.formsDate, QTime(0, 0));
        app::hospital().IsAllowPart23Signatory = c.allowed;
        auto r = second(26, request, QStringLiteral("VTKR"));
        EXPECT_EQ(fileOf(*r), QStringLiteral("Part3And4.rpt"));
        EXPECT_EQ(valueOf(*r, "USERNAME").toString(), report::viewerContext().employeeName);
        EXPECT_EQ(valueOf(*r, "SIGNATORY").toString(), c.signs ? QStringLiteral("DR. ELENA M. SANTOS") : QString())
            << c.formsDate.toString(Qt::ISODate).toStdString() << c.allowed;
        // SIGNATORY is compared as text, where null and empty look alike. This line asks for more:
        // CAPACITY has no value at all when nobody signs.
        EXPECT_EQ(valueOf(*r, "CAPACITY").isNull(), !c.signs);
    }
    // Another client gets no user name.
    EXPECT_TRUE(valueOf(*second(26, request, QStringLiteral("ZQ")), "USERNAME").isNull());
    // A confinement without an admission date fails the load.
    EXPECT_THROW(second(
                     26, [](frmView2 &v) { v.setIdNum(QStringLiteral("NO-SUCH")); }, QStringLiteral("VTKR")),
                 report::Error);
}

TEST_P(ViewerCatalogues, the_third_window_fails_a_waiver_kind_it_lacks_and_keeps_its_caption)
{
    support::MessageScript script;
    frmView3 &window = static_cast<frmView3 &>(reports::viewerNamed(QStringLiteral("frmView3")));
    // The window is shared, so its caption is set here first; otherwise the later check would
    // depend on which test ran before.
    window.setWindowTitle(QStringLiteral("frmView"));
    window.setWhatReport(14);
    window.setReportType(5);
    support::open(window);
    window.close();
    EXPECT_EQ(script.lastText(), reports::UnableToOpenReport);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("frmView"));

    // Kinds 3 and 4 add their own value to the common ones.
    auto capd = third(14, [](frmView3 &v) {
        v.setReportType(3);
        v.setIdNum(QStringLiteral("2024007006"));
        v.setSession(QStringLiteral("3"));
        v.setisSingleOR(true);
        v.setAmountVariousOR(6600.5);
    });
    EXPECT_EQ(fileOf(*capd), QStringLiteral("WaiverCAPD.rpt"));
    EXPECT_EQ(valueOf(*capd, "SESSION").toString(), QStringLiteral("3"));
    EXPECT_EQ(valueOf(*capd, "@ISSINGLEOR"), QVariant(true));
    EXPECT_DOUBLE_EQ(valueOf(*capd, "AMOUNTVARIOUSOR").toDouble(), 6600.5);
    EXPECT_EQ(valueOf(*capd, "DATEHEADING").toString(), QDate::currentDate().toString(QStringLiteral("MM/dd/yyyy")));
}

TEST_P(ViewerCatalogues, the_credit_memo_trims_the_confinement_for_the_report_and_the_category)
{
    // The blanks on both sides must be gone from @IDNUM and also before the category is looked up.
    auto r = third(18, [](frmView3 &v) { v.setIdNum(QStringLiteral(" 2024007001 ")); });
    EXPECT_EQ(valueOf(*r, "@IDNUM").toString(), QStringLiteral("2024007001"));
    EXPECT_EQ(valueOf(*r, "CATEGORY").toString(), modTemp::GetSolvantaCategory(QStringLiteral("2024007001")));
    // Without this the comparison above would pass when both sides are empty.
    EXPECT_FALSE(valueOf(*r, "CATEGORY").toString().isEmpty());
    EXPECT_EQ(valueOf(*r, "USERNAME").toString(), report::viewerContext().employeeName.toUpper());
    EXPECT_EQ(r->SummaryText1(), QString()); // no header texts
    EXPECT_EQ(reports::detailRows(*r), 1);
}

TEST_P(ViewerCatalogues, one_receipt_date_is_the_whole_period_and_the_member_type_matches_by_code_or_name)
{
    // The inner function outlives this call and keeps only the pointer, which is fine for string
    // literals because they last as long as the program.
    const auto receipt = [](const char *memberType) {
        return [memberType](frmView3 &v) {
            v.setStartDate(QStringLiteral("06/14/2024"));
            v.setEndDate(QStringLiteral("12/31/2030"));
            v.setORNumber(QStringLiteral("OR-2024-7002"));
            v.setTotalORAmount(9000);
            v.setMemberType(QLatin1String(memberType));
        };
    };
    auto r = third(16, receipt("2"));
    // The request names 12/31/2030 as its end, yet the report gets 06/14/2024 for both ends.
    EXPECT_EQ(valueOf(*r, "@ENDDATE"), valueOf(*r, "@STARTDATE"));
    EXPECT_EQ(valueOf(*r, "TOTALORAMOUNT"), QVariant(9000.0));
    EXPECT_EQ(reports::detailRows(*r), 1);
    EXPECT_EQ(reports::detailRows(*third(16, receipt("GSIS"))), 1);
    // The same receipt is found by "2" and by "GSIS", so a zero here comes from the member type
    // alone.
    EXPECT_EQ(reports::detailRows(*third(16, receipt("1"))), 0);
}

TEST_P(ViewerCatalogues, the_membership_report_gives_its_summary_block_the_same_values)
{
    // The viewer keeps the period an earlier request left: this one names its own.
    auto r = third(6, [](frmView3 &v) {
        v.setReportType(2);
        v.setStartDate(QStringLiteral("01/01/2024"));
        v.setEndDate(QStringLiteral("12/31/2024"));
    });
    // The kind is expected as a number of the viewer's own type, not as text.
    EXPECT_EQ(valueOf(*r, "@TYPE"), QVariant(qint16(2)));
    std::shared_ptr<report::Report> summary = r->OpenSubreport(QStringLiteral("MemberSummary"));
    ASSERT_NE(summary, nullptr);
    // Compares against the main report's values, so the two blocks are sure to cover the same
    // period and kind.
    for (const char *name : {"@STARTDATE", "@ENDDATE", "@TYPE"})
        EXPECT_EQ(valueOf(*summary, name), valueOf(*r, name)) << name;
    // ER and hemodialysis visits: the hemodialysis claim and the emergency-room visit.
    EXPECT_GE(reports::detailRows(*r), 2);
}

// Repeats each test for every database backend that the support code lists.
INSTANTIATE_TEST_SUITE_P(Db, ViewerCatalogues, support::backends(), support::backendName);

} // namespace
