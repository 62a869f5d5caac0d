/*
 * Adds the census, discharge, doctor and statistics reports to the catalogue of frmView. A branch
 * runs when the viewer loads its number, and most take their parameters from the properties that
 * the request has already set on the viewer. Reports with one fixed file and caption go through
 * addOneFile with a small function that returns the parameter values. Those that choose between
 * files, open a subreport or adjust the load further have a function of their own.
 */
#include "reports/operationsrequest.h"
#include "reports/viewers/frmView.h"

#include "platform/report/crviewer.h"

// The daily deductions (12, 29), the patients with claims and the day's discharges (16, 19,
// 43), the daily census (67), the doctors' patients and consultants (28, 30, 31) and the
// statistical returns (20, 32, 52, 65, 71). The monthly summary of activities (35) is with the
// mandatory report.
namespace reports {

namespace census_impl {

// Fits only reports whose parameters are spelled @STARTDATE and @ENDDATE. Others below use
// STARTDATE or @STRSTARTDATE and list their names themselves, since a value is matched to its
// parameter by name.
ParameterValues period(frmView &v)
{
    return {{QStringLiteral("@STARTDATE"), v.StartDate()}, {QStringLiteral("@ENDDATE"), v.EndDate()}};
}

ParameterValues withPreparer(frmView &v, ReportLoad &load)
{
    ParameterValues names = period(v);
    // The preparer is the employee in the load's context, so the request does not have to supply a
    // name.
    names.push_back({QStringLiteral("PREPAREDBY"), load.context().employeeName});
    return names;
}

// Report 29: details (1, 3, 4) and summaries (2, 5, 6) name their parameters apart.
void deductions(frmView &v, ReportLoad &load)
{
    const int kind = v.ReportType();
    const bool details = kind == 1 || kind == 3 || kind == 4, summary = kind == 2 || kind == 5 || kind == 6;
    // An unknown kind is refused before a caption is set or a file opened. Kind 5, for example, is
    // a summary and opens Summary_DailySolvanta.rpt, while kind 7 throws.
    if (!details && !summary)
        throw report::Error(QStringLiteral("Report 29 has no kind %1.").arg(kind));
    load.setCaption(QStringLiteral("Solvanta Deductions/Claims Report"));
    report::Report &r =
        load.OpenReport(details ? QStringLiteral("DailySolvanta.rpt") : QStringLiteral("Summary_DailySolvanta.rpt"));
    // The two files spell the same three values differently, so this choice must stay in step with
    // the choice of file above.
    if (details)
        ReportLoad::fillParameters(r, {{QStringLiteral("@STRUSERID"), v.UserID()},
                                       {QStringLiteral("@STRSTARTDATE"), v.StartDate()},
                                       {QStringLiteral("@STRENDDATE"), v.EndDate()}});
    else
        ReportLoad::fillParameters(r, {{QStringLiteral("USERID"), v.UserID()},
                                       {QStringLiteral("STARTDATE"), v.StartDate()},
                                       {QStringLiteral("ENDDATE"), v.EndDate()}});
}

void licensing(frmView &v, ReportLoad &load)
{
    load.setCaption(QStringLiteral("PHIC Licensing Report"));
    report::Report &r = load.OpenReport(QStringLiteral("PHICLicensingReport.rpt"));
    load.setHeaderTexts();
    ReportLoad::fillParameters(r, withPreparer(v, load));
    // The subreport is filled by a call of its own, with the same period as the main report but
    // without the preparer.
    ReportLoad::fillParameters(load.OpenSubreport(1, QStringLiteral("LicensingServices")), period(v));
}

void dailyDischarges(frmView &v, ReportLoad &load)
{
    load.setCaption(QStringLiteral("DAILY DISCHARGES"));
    report::Report &r = load.OpenReport(QStringLiteral("DailyDischargeList.rpt"));
    load.setHeaderTexts();
    // The list covers a single day: only the start date is passed, and the end date of the request
    // plays no part.
    ReportLoad::fillParameters(r, {{QStringLiteral("REPORTDATE"), v.StartDate()}});
    load.setTargetDatabase(QStringLiteral("Patient_Data"));
}

void census(frmView &v, ReportLoad &load)
{
    // Only type 1 means in-patients. Any other value, 0 included, gives the out-patient file and
    // caption; unlike report 29, no type is refused here.
    const bool inPatients = v.ReportType() == 1;
    load.setCaption(inPatients ? QStringLiteral("Daily Solvanta Census (In-Patient)")
                               : QStringLiteral("Daily Solvanta Census (Out-Patient)"));
    report::Report &r = load.OpenReport(inPatients ? QStringLiteral("DailySolvantaCensus.rpt")
                                                   : QStringLiteral("DailySolvantaCensusOP.rpt"));
    ReportLoad::fillParameters(r, period(v));
    // The viewer control may be null, and the report is still opened and filled then; only the
    // group tree setting is skipped.
    if (v.CRViewer1)
        v.CRViewer1->setDisplayGroupTree(false);
}

// The viewer argument is unused: date and section come from the shared OperationsRequest object,
// so that must be filled before this report loads. Properties set on the viewer do not change the
// result.
void operations(frmView &, ReportLoad &load)
{
    load.setCaption(QStringLiteral("Monthly Reports Operation"));
    report::Report &r = load.OpenReport(QStringLiteral("MonthlyReportOperation.rpt"));
    const OperationsRequest &dialog = OperationsRequest::instance();
    ReportLoad::fillParameters(
        r, {{QStringLiteral("@DATE"), dialog.ReportDate}, {QStringLiteral("@SECTIONID"), dialog.SectionID}});
}

} // namespace census_impl

void addCensusReports(Catalogue<frmView> &catalogue)
{
    using namespace census_impl;
    // Gives period the two-argument form that addOneFile is passed here, ignoring the load.
    const auto justPeriod = [](frmView &v, ReportLoad &) { return period(v); };
    addOneFile(catalogue, 12, "Daily Solvanta Deductions", "DailySolvantaActual.rpt", HeaderTexts::Both,
               [](frmView &v, ReportLoad &) {
                   return ParameterValues{{QStringLiteral("USERID"), v.UserID()},
                                          {QStringLiteral("STARTDATE"), v.StartDate()},
                                          {QStringLiteral("ENDDATE"), v.EndDate()}};
               });
    // Reports 16 and 19 share caption and parameters and differ only in the report file, so a
    // change to one usually concerns the other.
    addOneFile(catalogue, 16, "Patient with Solvanta Claims (Daily Discharges)", "ReportPHICPatientsWithClaims.rpt",
               HeaderTexts::Both, justPeriod);
    addOneFile(catalogue, 19, "Patient with Solvanta Claims (Daily Discharges)",
               "ReportPHICPatientsWithClaims_Formated.rpt", HeaderTexts::Both, justPeriod);
    addOneFile(catalogue, 20, "DOH REPORT", "SolvantaYearlyClassification.rpt", HeaderTexts::Both, withPreparer);
    addOneFile(catalogue, 28, "Doctors Patient With Philhealth", "DoctorsPatientWithPhilhealth.rpt", HeaderTexts::Both,
               justPeriod);
    catalogue.add(29, deductions);
    // This list takes no parameters, yet it still returns an empty set because addOneFile is given
    // a function for the values.
    addOneFile(catalogue, 30, "LIST OF HOSPITAL CONSULTANTS", "ListOfHospiltalConsultants.rpt", HeaderTexts::Both,
               [](frmView &, ReportLoad &) { return ParameterValues{}; });
    // The doctor's number travels in the viewer's CompanyID property, so a request for report 31
    // must set it under that name. It is added after the two dates as @DOCTORID.
    addOneFile(catalogue, 31, "Doctors Patient With Philhealth", "DoctorsPatientWithPhilhealthPerDoctor.rpt",
               HeaderTexts::Both, [](frmView &v, ReportLoad &) {
                   ParameterValues names = period(v);
                   names.push_back({QStringLiteral("@DOCTORID"), v.CompanyID()});
                   return names;
               });
    catalogue.add(32, licensing);
    catalogue.add(43, dailyDischarges);
    addOneFile(catalogue, 52, "MONTHLY STATISTIC REPORT", "rptMonthlyStatistic.rpt", HeaderTexts::Both, justPeriod);
    catalogue.add(65, operations);
    catalogue.add(67, census);
    // The one addOneFile entry here without header texts; its date parameters also carry the STR
    // spelling, so justPeriod would not fit.
    addOneFile(catalogue, 71, "Monthly Classification of Solvanta Claims", "SolvantaClaimsClassification.rpt",
               HeaderTexts::None, [](frmView &v, ReportLoad &) {
                   return ParameterValues{{QStringLiteral("@STRSTARTDATE"), v.StartDate()},
                                          {QStringLiteral("@STRENDDATE"), v.EndDate()}};
               });
}

} // namespace reports
