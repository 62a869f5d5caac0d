/*
 * Registers reports 14, 15 and 35 of the main viewer and builds demo requests for them. Each
 * report function gets the viewer, which carries the values of the request, and a ReportLoad,
 * which takes the caption, opens the .rpt and fills its parameters by name. The two portions of
 * the hospital report read the viewer, and the front one also reads ClaimInfo. The summary ignores
 * the viewer and prints what clsSummary holds, so that shared object must be set before report 35
 * is asked for.
 */
#include "reports/mandatory/mandatoryReports.h"

#include "app/mdlMembers.h"
#include "app/modTemp.h"
#include "platform/components/claiminfo.h"
#include "platform/report/crviewer.h"
#include "reports/demorequests.h"
#include "reports/mandatory/clsSummary.h"
#include "reports/viewers/frmView.h"
#include "reports/viewers/valuekinds.h"

// The main viewer's mandatory monthly hospital report (front and back portions) and the
// summary of activities for the month.
namespace reports {

namespace mandatory_impl {

// The front portion: the hospital's particulars and the month.
void frontPortion(frmView &v, ReportLoad &load)
{
    load.setCaption(QStringLiteral("Mandatory Monthly Hospital Report (Front Portion)"));
    // The text "1" picks the first layout, and any other option, an empty one included, falls to
    // the second. The demo's option-1 and option-2 cases cover both branches.
    report::Report &r =
        load.OpenReport(v.ReportOption() == QLatin1String("1") ? QStringLiteral("MandatoryReportNewFrontNew.rpt")
                                                               : QStringLiteral("MandatoryReportNewFront.rpt"));
    load.setHeaderTexts();
    ClaimInfo &claim = ClaimInfo::instance();
    const ClaimHospital &h = claim.Hospital();
    // The names on the left must match the parameters of both front layouts, since one list serves
    // either file. The signatory is put in capitals here, while the hospital's own texts go in as
    // ClaimInfo holds them.
    ParameterValues names{{QStringLiteral("@STARTDATE"), kinds::date(v.StartDate())},
                          {QStringLiteral("ENCODER"), modTemp::GetUserName(load.context().employeeCode)},
                          {QStringLiteral("SIGNATORY"), claim.Signatory().Name.toUpper()},
                          {QStringLiteral("MONTH"), v.Month()},
                          {QStringLiteral("ACCREDITATIONNO"), h.AccreditationNo},
                          {QStringLiteral("HOSPITALNAME"), h.Name},
                          {QStringLiteral("STREET"), h.HeaderText4()},
                          {QStringLiteral("MUNICIPALITY"), h.HeaderText6()},
                          {QStringLiteral("PROVINCE"), h.HeaderText7()},
                          {QStringLiteral("ZIPCODE"), h.HeaderText8()},
                          {QStringLiteral("REGION"), QStringLiteral("XI")}};
    // A category other than the texts "1" to "4" leaves the report's own value.
    for (const char *level : {"1", "2", "3", "4"})
        if (h.Category == QLatin1String(level))
            names.push_back({QStringLiteral("CATEGORY"), QStringLiteral("Level %1").arg(QLatin1String(level))});
    // The two bed counts come from different sources: the authorized beds from mdlMembers, the
    // accredited ones from the claim's hospital settings.
    names.push_back({QStringLiteral("DOHAUTHORIZEDBEDS"), mdlMembers::GetAuthorizedBeds()});
    names.push_back({QStringLiteral("PHICACCREDITEDBEDS"), h.Beds});
    ReportLoad::fillParameters(r, names);
}

// The back portion: the saved record of exactly the period, section by section.
void backPortion(frmView &v, ReportLoad &load)
{
    load.setCaption(QStringLiteral("Mandatory Monthly Hospital Report (Back Portion)"));
    report::Report &r = load.OpenReport(QStringLiteral("MandatoryReportBackNEW.rpt"));
    load.setHeaderTexts();
    // The same two dates go to the main report and to each subreport, so the sections can't drift
    // onto different periods. They are passed as the viewer holds them, without the kinds::date
    // conversion the front portion applies.
    const ParameterValues period{{QStringLiteral("@STARTDATE"), v.StartDate()},
                                 {QStringLiteral("@ENDDATE"), v.EndDate()}};
    // A copy, so that ADMINISTRATOR reaches the main report while the subreports get just the two
    // dates.
    ParameterValues names = period;
    names.push_back({QStringLiteral("ADMINISTRATOR"), v.Title()});
    ReportLoad::fillParameters(r, names);
    // The position in this list decides the slot: Top10CausesofConfinemet.rpt opens in slot 1 and
    // Top5Referrals.rpt in slot 7. Adding or moving a name shifts the slots of those after it.
    const char *parts[] = {
        "Top10CausesofConfinemet.rpt", "Top10Procedures.rpt", "SurgicalSterilization.rpt", "ObstetricalProcedure.rpt",
        "CeasarianSection.rpt",        "MortalityCensus.rpt", "Top5Referrals.rpt"};
    int slot = 1;
    for (const char *part : parts)
        ReportLoad::fillParameters(load.OpenSubreport(slot++, QString::fromLatin1(part)), period);
    // The viewer control can be null, so the group tree is switched off just when there is one.
    if (v.CRViewer1)
        v.CRViewer1->setDisplayGroupTree(false);
}

// The viewer parameter is unnamed because nothing is read from it; it is there to fit the
// signature the catalogue takes.
void monthSummary(frmView &, ReportLoad &load)
{
    load.setCaption(QStringLiteral("Summary of Activities for the Month"));
    report::Report &r = load.OpenReport(QStringLiteral("SummaryOfActivitiesForTheMonth.rpt"));
    load.setHeaderTexts();
    // The figures are printed as the texts found here; no total is worked out or checked on the
    // way to the report.
    const clsSummary &s = clsSummary::instance();
    ReportLoad::fillParameters(r, {{QStringLiteral("MONTH"), s.Month},
                                   {QStringLiteral("PREVMONTH"), s.PrevMonth},
                                   {QStringLiteral("ADMITTED"), s.Admitted},
                                   {QStringLiteral("NHIP"), s.NHIP},
                                   {QStringLiteral("DISCHARGED"), s.Discharged},
                                   {QStringLiteral("REMAINING"), s.Remaining},
                                   {QStringLiteral("DIRECTOR"), s.Director},
                                   {QStringLiteral("TOTALDISCHARGES"), s.TotalDischarges}});
}

// Wraps a case's own settings in the steps the demo cases share. The number is used twice, for the
// request itself and for the viewer's setWhatReport, so the two agree.
DemoRequest request(int number, const QString &caseName, std::function<void(frmView &)> set)
{
    DemoRequest r;
    r.viewer = QStringLiteral("frmView");
    r.number = number;
    r.caseName = caseName;
    // Number and callback are captured by value because the lambda outlives this call. The cast
    // relies on the viewer being a frmView, the kind named in r.viewer. The case's own callback
    // runs last, so it can override the report type 0 set before it.
    r.set = [number, set](ReportViewer &viewer) {
        auto &v = static_cast<frmView &>(viewer);
        v.setWhatReport(qint16(number));
        v.setReportType(0);
        set(v);
    };
    return r;
}

} // namespace mandatory_impl

// These numbers are the ones the demo requests below use; a number changed here has to change
// there too.
void addMandatoryReports(Catalogue<frmView> &catalogue)
{
    catalogue.add(14, mandatory_impl::frontPortion);
    catalogue.add(15, mandatory_impl::backPortion);
    catalogue.add(35, mandatory_impl::monthSummary);
}

// Appends four requests: two for report 14, one for 15 and one for 35. They are stored as
// callbacks, so nothing in a viewer or in clsSummary changes until a request's set runs.
void addMandatoryDemoRequests(std::vector<DemoRequest> &out)
{
    using mandatory_impl::request;
    // The demo's saved period: May 2024.
    for (qint16 option : {1, 2})
        out.push_back(request(14, QStringLiteral("option-%1").arg(option), [option](frmView &v) {
            // The hospital and signatory parts as the program's start-up connects them.
            if (report::viewerContext().connection)
                ClaimInfo::instance().Connect(*report::viewerContext().connection);
            v.setStartDate(QStringLiteral("2024/05/01"));
            v.setEndDate(QStringLiteral("05/31/2024"));
            v.setMonth(QStringLiteral("05/31/2024"));
            // The loop's value selects the layout in frontPortion: 1 the first file, 2 the other.
            v.setReportOption(option);
        }));
    out.push_back(request(15, QStringLiteral("saved-period"), [](frmView &v) {
        v.setStartDate(QStringLiteral("05/01/2024"));
        v.setEndDate(QStringLiteral("05/31/2024"));
        // The title is what backPortion prints as ADMINISTRATOR.
        v.setTitle(QStringLiteral("DR. JUAN DELA CRUZ - MEDICAL DIRECTOR"));
    }));
    out.push_back(request(35, QStringLiteral("month"), [](frmView &) {
        // Writes to the shared object instead of the viewer, since monthSummary reads from there.
        // The values stay in it after the request, until something sets them again.
        clsSummary &s = clsSummary::instance();
        s.Month = QStringLiteral("MAY 2024");
        // The sample figures balance: 7 with NHIP and 5 others make 12 discharges, and 2 carried
        // over plus 14 admitted less 12 leaves 4 remaining. Change them together.
        s.PrevMonth = QStringLiteral("2");
        s.Admitted = QStringLiteral("14");
        s.NHIP = QStringLiteral("7");
        s.Discharged = QStringLiteral("5");
        s.Remaining = QStringLiteral("4");
        s.Director = QStringLiteral("DR. JUAN DELA CRUZ");
        s.TotalDischarges = QStringLiteral("12");
    }));
}

} // namespace reports
