/*
 * Prints the blank claim forms of kinds 1 to 5 on each backend that support::backends() lists and
 * checks which stored texts reach the page. The fixture stores one hospital and one signatory and
 * points the shared report context at that connection and the layout folder. PrintBlankForm then
 * raises a request for the viewer window, which a handler answers by keeping the request's
 * properties and the texts of the report loaded at that moment. The test compares those two lists
 * kind by kind.
 */
#include "app/sessionfixture.h"
#include "claimform/printForm2.h"
#include "platform/components/claiminfo.h"
#include "platform/report/form2report.h"
#include "platform/report/render.h"
#include "platform/report/viewercontext.h"
#include "platform/ui/screenRequests.h"
#include "reports/printedRows.h"

#include <gtest/gtest.h>

namespace {

// The installation's hospital and its current signatory; no claim.
class BlankForms : public apptest::SessionTest
{
protected:
    void SetUp() override
    {
        apptest::SessionTest::SetUp();
        // A skip in the base set-up returns from that function only, so without this check the
        // inserts below would still run.
        if (IsSkipped())
            return;
        exec(QStringLiteral("INSERT INTO Solvanta.tbMedHospital (HospitalName, HospitalAddress, AccreditationNo, "
                            "Category) VALUES ('LAKESIDE DISTRICT HOSPITAL', 'RIZAL ST., POBLACION, BAY, LAGUNA, "
                            "4033', 'H40-0099', '2')"));
        exec(QStringLiteral("INSERT INTO Solvanta.tbMedSignatory (Name, Capacity, isActive) VALUES ('NORA P. "
                            "VILLAR', 'Chief of Hospital', 1)"));
        ClaimInfo::instance().Connect(cn());
        report::ViewerContext &c = report::viewerContext();
        c.connection = &cn();
        c.reportsFolder = QStringLiteral(SOLVANTA_REPORTS);
        // The texts are read inside the handler because the report is one shared object that a
        // later print can replace.
        screenRequests::registerScreen(screens::frmViewForm2, [this](const screenRequests::Request &r) {
            requests << r.properties;
            printed << printedrows::texts(report::dump(*report::form2::report()));
            return screenRequests::Result{true, {}};
        });
    }
    void TearDown() override
    {
        // The handler captures this fixture, so it has to go before the fixture does.
        screenRequests::unregisterScreen(screens::frmViewForm2);
        report::form2::release();
        apptest::SessionTest::TearDown();
    }
    QList<QVariantMap> requests;
    QList<QStringList> printed;
};

TEST_P(BlankForms, kinds_one_to_three_carry_the_hospital_header_four_and_five_the_signatory)
{
    const QStringList header{"H40-0099", "2",   "LAKESIDE DISTRICT HOSPITAL", "RIZAL ST.", "POBLACION", "BAY",
                             "LAGUNA",   "4033"};
    const QStringList signatory{"NORA P. VILLAR", "Chief of Hospital"};
    for (int kind = 1; kind <= 5; ++kind) {
        SCOPED_TRACE(testing::Message() << "kind " << kind);
        requests.clear();
        printed.clear();
        modTemp::PrintBlankForm(kind);
        // Both lists grow together in the handler, so this assert also keeps requests[0] and
        // printed[0] in range.
        ASSERT_EQ(requests.size(), 1);
        // Shown as a blank form: report 2, form type 2, no claim.
        EXPECT_EQ(requests[0].value(QStringLiteral("WhatReport")).toInt(), 2);
        EXPECT_EQ(requests[0].value(QStringLiteral("Form2Type")).toInt(), 2);
        EXPECT_FALSE(requests[0].contains(QStringLiteral("IdNum")));
        const QStringList &page = printed[0];
        // mid(2) leaves out the accreditation number, checked on its own below, and the category,
        // whose bare "2" is not compared.
        const bool withHeader = kind <= 3;
        // The address cut at its commas gives header texts 4 to 8.
        for (const QString &text : header.mid(2))
            EXPECT_EQ(page.contains(text), withHeader) << text.toStdString() << "\n"
                                                       << page.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(page.contains(QStringLiteral("H40-0099")), withHeader);
        for (const QString &text : signatory)
            EXPECT_EQ(page.contains(text), !withHeader) << text.toStdString();
    }
    // Another kind prints nothing.
    requests.clear();
    modTemp::PrintBlankForm(6);
    // Only requests was cleared; printed still holds the page of kind 5.
    EXPECT_TRUE(requests.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Db, BlankForms, support::backends(), support::backendName);

} // namespace
