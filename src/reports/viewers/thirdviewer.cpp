/*
 * Fills the third viewer's catalogue: addThirdViewerEntries stores, under a number, what is to
 * happen when that report is asked for. Entries that open one file with a plain parameter list go
 * through addOneFile; those that choose a file, check a value or fill a subreport are functions
 * given to the catalogue directly. When an entry runs, it reads the viewer's properties, opens the
 * .rpt file and hands over names with values. The helpers period and membership build the lists
 * that several entries share.
 */
#include "app/mdlMembers.h"
#include "app/modTemp.h"
#include "reports/viewers/frmView3.h"
#include "reports/viewers/valuekinds.h"

#include <QDate>

// The third report window: period reports of the report window, the waivers of direct
// filing, the summary of one official receipt, a patient's account, the credit memo of one
// claim and the blank hemodialysis Claim Form 2.
namespace reports {

namespace thirdviewer_impl {

using Catalogue = reports::Catalogue<frmView3>;
using Names = std::function<ParameterValues(frmView3 &)>;

// The text is kept exactly as written, so a leading @ is part of the parameter name and must not
// be dropped or added.
QString name(const char *text)
{
    return QString::fromLatin1(text);
}

// The two dates go out as the texts the viewer holds, read at the moment the entry runs. Entries
// 1, 2, 4, 5 and 11 use this list as it is; membership and entry 20 extend it, so a changed name
// here reaches those reports too.
ParameterValues period(frmView3 &v)
{
    return {{name("@STARTDATE"), v.StartDate()}, {name("@ENDDATE"), v.EndDate()}};
}

// Today as the letters head it: month/day/year.
QString dateHeading()
{
    // The slashes and leading zeros are fixed, whatever the locale: 5 March 2024 gives 03/05/2024.
    // The day is read on each call, so a letter opened again tomorrow carries tomorrow's date.
    return QDate::currentDate().toString(QStringLiteral("MM/dd/yyyy"));
}

// Entries 6 to 8: the members of a period by membership category; 6 with its summary block.
ParameterValues membership(frmView3 &v)
{
    // Starts from the period and adds @TYPE, so the list holds three names: the two dates and the
    // report type as a number.
    ParameterValues names = period(v);
    names.push_back({name("@TYPE"), kinds::int16(v.ReportType())});
    return names;
}

// Entry 14: the four waivers of direct filing, by ReportType.
void waiver(frmView3 &v, ReportLoad &load)
{
    static const char *const captions[] = {"CONFINEMENT WAIVER", "CHEMOTHERAPY WAIVER", "CAPD WAIVER", "OPD WAIVER"};
    static const char *const files[] = {"WaiverConfinement.rpt", "WaiverCHEMO.rpt", "WaiverCAPD.rpt", "WaiverOPD.rpt"};
    // The kind counts from 1 and indexes both arrays at kind - 1, so captions and files must stay
    // in the same order. Kind 2, for example, takes index 1: "CHEMOTHERAPY WAIVER" with
    // WaiverCHEMO.rpt.
    const int kind = v.ReportType();
    // Must come before the arrays are indexed: 0, a negative kind or 5 would read outside them.
    // Throwing here also leaves the caption unset and no report opened.
    if (kind < 1 || kind > 4)
        throw report::Error(QStringLiteral("There is no waiver of kind %1.").arg(kind));
    load.setCaption(QLatin1String(captions[kind - 1]));
    report::Report &r = load.OpenReport(QLatin1String(files[kind - 1]));
    load.setHeaderTexts();
    // These seven names go to all four waivers. DATEHEADING is today's date, while TRANSDATE is
    // whatever the request brought.
    ParameterValues names{{name("DATEHEADING"), dateHeading()},
                          {name("@STRIDNUM"), v.IdNum()},
                          {name("@WAIVERTYPE"), v.WaiverType()},
                          {name("@ISSINGLEOR"), kinds::boolean(v.isSingleOR())},
                          {name("AMOUNTVARIOUSOR"), QVariant(v.AmountVariousOR())},
                          {name("REFNUM"), v.RefNum()},
                          {name("TRANSDATE"), v.TransDate()}};
    // Session goes to kind 3 and the examination name to kind 4; kinds 1 and 2 get just the seven
    // common names.
    if (kind == 3)
        names.push_back({name("SESSION"), v.Session()});
    else if (kind == 4)
        names.push_back({name("EXAMNAMEVARIOUS"), v.ExamNameVarious()});
    ReportLoad::fillParameters(r, names);
}

// Opens the memo of one claim. The trimmed claim number serves both as @IDNUM and for the category
// lookup, so stray blanks cannot make the two refer to different claims.
void creditMemo(frmView3 &v, ReportLoad &load)
{
    const QString idNum = v.IdNum().trimmed();
    load.setCaption(QStringLiteral("Credit Memo"));
    report::Report &r = load.OpenReport(QStringLiteral("CMFormNew.rpt"));
    ReportLoad::fillParameters(r, {{name("@IDNUM"), idNum},
                                   {name("USERNAME"), report::viewerContext().employeeName.toUpper()},
                                   {name("CATEGORY"), modTemp::GetSolvantaCategory(idNum)}});
}

} // namespace thirdviewer_impl

// The entries are stored now and run later, each getting the viewer as an argument, so nothing is
// read from a viewer while this runs. Numbers 3 and 9 are not added here.
void addThirdViewerEntries(Catalogue<frmView3> &catalogue)
{
    using namespace thirdviewer_impl;
    addOneFile(catalogue, 1, QStringLiteral("List of Untransmitted Claims"),
               QStringLiteral("NotYetTransmittedDirectFiler.rpt"), HeaderTexts::None, period);
    addOneFile(catalogue, 2, QStringLiteral("Summary of Credit Memo"), QStringLiteral("CMReport.rpt"),
               HeaderTexts::None, period);
    addOneFile(catalogue, 4, QStringLiteral("Report of PhilHealth Adjustment"),
               QStringLiteral("ReportOnAdjustment.rpt"), HeaderTexts::None, period);
    const QString operations = QStringLiteral("Summary of Patients with Operations");
    addOneFile(catalogue, 5, operations, QStringLiteral("OR_Report.rpt"), HeaderTexts::None, period);
    // The caption is captured by value because this function has returned by the time the entry
    // runs; a reference would dangle.
    catalogue.add(6, [operations](frmView3 &v, ReportLoad &load) {
        load.setCaption(operations);
        report::Report &r = load.OpenReport(QStringLiteral("Membership.rpt"));
        ReportLoad::fillParameters(r, membership(v));
        // The subreport has its own parameters, which filling the main report does not reach. The
        // same list goes to both, so the summary covers the period and type of the details above
        // it.
        report::Report &summary = load.OpenSubreport(1, QStringLiteral("MemberSummary"));
        ReportLoad::fillParameters(summary, membership(v));
    });
    addOneFile(catalogue, 7, operations, QStringLiteral("MembershipDetails.rpt"), HeaderTexts::None, membership);
    addOneFile(catalogue, 8, operations, QStringLiteral("MembershipSumm.rpt"), HeaderTexts::None, membership);
    // This report spells its date names @STRSTARTDATE and @STRENDDATE, so period cannot serve it.
    addOneFile(catalogue, 10, QStringLiteral("Detailed Payment Per APV"), QStringLiteral("PaymentsPerAPVPosted.rpt"),
               HeaderTexts::Both, [](frmView3 &v) {
                   return ParameterValues{{name("@STRSTARTDATE"), v.StartDate()}, {name("@STRENDDATE"), v.EndDate()}};
               });
    addOneFile(catalogue, 11, QStringLiteral("UNPAID CLAIMS (NEW FORMAT)"), QStringLiteral("UnderNEW.rpt"),
               HeaderTexts::Name, period);
    // A single day: StartDate goes out as @PAYMENTDATE and EndDate is not read.
    addOneFile(catalogue, 12, QStringLiteral("SERVICE PATIENTS"), QStringLiteral("ServicePatients.rpt"),
               HeaderTexts::Both, [](frmView3 &v) {
                   return ParameterValues{{name("@PAYMENTDATE"), v.StartDate()}};
               });
    addOneFile(catalogue, 13, QStringLiteral("COVER LETTER OF SERVICE PATIENTS"),
               QStringLiteral("CoverLetterServicePatient.rpt"), HeaderTexts::Both, [](frmView3 &) {
                   return ParameterValues{{name("DATEHEADING"), dateHeading()}, {name("MSSD"), mdlMembers::GetMSSD()}};
               });
    catalogue.add(14, waiver);
    addOneFile(catalogue, 15, QStringLiteral("PATIENT ACCOUNT"), QStringLiteral("PatientAccount.rpt"),
               HeaderTexts::Both, [](frmView3 &v) {
                   // The days used as the patient account screen counts them, for the total and the 45-day note.
                   return ParameterValues{{name("@STARTDATE"), v.StartDate()},
                                          {name("@HOSPNUM"), v.HospNum()},
                                          {name("DAYSUSED"), kinds::int16(modTemp::CountPatientConfinementDays(
                                                                 v.HospNum(), v.StartDate(), false))}};
               });
    // One receipt's date is the whole period.
    addOneFile(catalogue, 16, QStringLiteral("SUMMARY OF PHILHEALTH PAYMENT"),
               QStringLiteral("SummaryOfPhilhealthPayment.rpt"), HeaderTexts::Both, [](frmView3 &v) {
                   return ParameterValues{{name("@STARTDATE"), v.StartDate()},
                                          {name("@ENDDATE"), v.StartDate()},
                                          {name("@STRORNUMBER"), v.ORNumber()},
                                          {name("@MEMBERTYPE"), v.MemberType()},
                                          {name("TOTALORAMOUNT"), QVariant(v.TotalORAmount())}};
               });
    // The member type is named @STRMEMBERTYPE here but @MEMBERTYPE in entry 16; the names belong
    // to the report files and are not interchangeable.
    addOneFile(catalogue, 17, QString(), QStringLiteral("AgingReportByYear.rpt"), HeaderTexts::Both, [](frmView3 &v) {
        return ParameterValues{{name("@STRMEMBERTYPE"), v.MemberType()},
                               {name("@STARTDATE"), v.StartDate()},
                               {name("@ENDDATE"), v.EndDate()}};
    });
    catalogue.add(18, creditMemo);
    addOneFile(catalogue, 19, QStringLiteral("Blank New Claim Form 2 Hemo"),
               QStringLiteral("BlankNewClaimForm2ForHemo.rpt"), HeaderTexts::Both,
               [](frmView3 &) { return ParameterValues{}; });
    addOneFile(catalogue, 20, QStringLiteral("Availments per Patient Type"),
               QStringLiteral("ListOfPatientsPerAvailment.rpt"), HeaderTexts::Both, [](frmView3 &v) {
                   // @TYPE carries the patient type here, not the report type, which is why
                   // membership is not reused.
                   ParameterValues names = period(v);
                   names.push_back({name("@TYPE"), v.PatientType()});
                   return names;
               });
}

} // namespace reports
