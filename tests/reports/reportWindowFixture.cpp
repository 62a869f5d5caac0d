/*
 * Sets up and clears away what the report window tests share: reference rows in a fresh database,
 * the run state, a signed-in employee, the benefit types and the registered screens. The rows go
 * in first, since the later steps are given the same connection.
 */
#include "reportWindowFixture.h"

#include "app/clsSessionUser.h"
#include "app/hospitalsettings.h"
#include "platform/components/benefittypes.h"
#include "platform/ui/screenRequests.h"
#include "reports/screens.h"

namespace reportwindowtest {

void Screens::SetUp()
{
    support::DatabaseTest::SetUp();
    // A skip in the base class ends only its own SetUp(), so without this check the inserts would
    // run with no database prepared.
    if (IsSkipped())
        return;
    const char *types[] = {"SSS", "GSIS", "Indigent", "OWP", "Voluntary"};
    for (int i = 0; i < 5; ++i)
        cn().Execute(QStringLiteral("INSERT INTO Solvanta.tbMedType (Code, Name, OfficeAddress1, OfficeAddress2) "
                                    "VALUES (?, ?, 'OFFICE', 'CITY')"),
                     QVariantList{i + 1, QString::fromLatin1(types[i])});
    cn().Execute(QStringLiteral("DELETE FROM tbReportsDescription"));
    // Three cases for the description panel: plain text, a text with "-" inside, and a row whose
    // name and description are null.
    cn().Execute(QStringLiteral("INSERT INTO tbReportsDescription (ReportID, Name, Description) VALUES "
                                "('155', 'Claims by class', 'Counts the claims of the period by class'), "
                                "('27', 'Payments', 'Payments by date-posted, per OR'), "
                                "('98', NULL, NULL)"));
    app::resetRun();
    signIn(QStringLiteral("EMP1"));
    BenefitTypes::instance().Connect(cn());
    reports::registerScreens();
}

void Screens::signIn(const QString &employee)
{
    app::setSession(UserSession::clsSessionUser::signedIn(cn(), employee));
}

// GoogleTest calls this after a skipped SetUp() as well. Windows and session are dropped before
// the base class takes the database down.
void Screens::TearDown()
{
    for (const screens::Name name :
         {screens::frmReportList,         screens::frmReportOthers,        screens::frmReportOthersNew,
          screens::frmReportByMonth,      screens::frmReportDate,          screens::frmReportAllYear,
          screens::frmReportByYear,       screens::frmReportByYearNew,     screens::frmReportLog,
          screens::frmReportLogNew,       screens::frmStatusofClaims,      screens::frmReport,
          screens::frmReportWPatienttype, screens::frmMedPaymentByPatient, screens::frmReportCompany,
          screens::frmReportNew,          screens::frmReportRangeWithDoc,  screens::frmReportOR,
          screens::frmReportMonthMember,  screens::frmReportLogOthers,     screens::frmReportLogTWZ})
        screenRequests::unregisterScreen(name);
    ui::releaseScreens();
    app::setSession(nullptr);
    app::resetRun();
    support::DatabaseTest::TearDown();
}

} // namespace reportwindowtest
