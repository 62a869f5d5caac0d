/*
 * Fills the frmView2 catalogue with entries 1 to 32, which turn the viewer's request properties
 * into a report file, header texts and parameter values. An entry reads the viewer when a load
 * runs it, not when it is registered, so the caller sets the properties before the window opens.
 * Entries with one fixed file mostly go through addOneFile; 8, 11, 19, 21, 26 and 29 choose a file
 * or do other work first and drive the ReportLoad themselves. Parameter lists are built by small
 * helpers and joined with operator+. Relocating the tables and showing the report are left to
 * ReportViewer, after the entry returns.
 */
#include "app/hospitalsettings.h"
#include "app/mdlMembers.h"
#include "platform/components/claiminfo.h"
#include "reports/pettycashvoucher.h"
#include "reports/viewers/frmView2.h"
#include "reports/viewers/valuekinds.h"

// The second report window: blank new-format claim forms, the maternity care package
// record, Parts III and IV for VTKR, the letters, the petty cash voucher, the TB-DOTS
// transmittal letter and the receivable, payment and monitoring reports of the report window.
namespace reports {

namespace secondviewer_impl {

using Catalogue = reports::Catalogue<frmView2>;
using Names = std::function<ParameterValues(frmView2 &)>;

// The text must be upper case without outer blanks, because fillParameters compares it with the
// field's trimmed and upper-cased name: name("AGENCY") matches a field stored as "Agency ", while
// name("Agency") would match none.
QString name(const char *text)
{
    return QString::fromLatin1(text);
}

// The dates go in as the viewer holds them. The names are arguments because the reports differ:
// "STARTDATE", "@STARTDATE" and "@STRSTARTDATE" are three separate names to the parameter walk.
ParameterValues period(frmView2 &v, const char *start, const char *end)
{
    return {{name(start), v.StartDate()}, {name(end), v.EndDate()}};
}

// `a` is a copy, so neither operand changes. The left list stays in front, and since the first
// equal name gives the value, the left side wins when both hold a name. A braced list cannot be an
// operand of +, so callers write ParameterValues{...} in full.
ParameterValues operator+(ParameterValues a, const ParameterValues &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// With an empty list no field finds its name, so the report's parameters keep what they have.
Names none()
{
    return [](frmView2 &) { return ParameterValues{}; };
}

// Trimmed here, while entries 26 and 29 pass employeeName as it is.
QString preparedBy()
{
    return report::viewerContext().employeeName.trimmed();
}

// Reports 6 and 7: the unpaid claims of the user's prepared rows; 6 names the agency
// "@AGENCY", 7 "AGENCY".
ParameterValues unpaid(frmView2 &v, const char *agency)
{
    // The period is listed under both spellings, so a field of either name is filled. A listed
    // name the report lacks does no harm, as the walk goes over the report's fields and not over
    // this list. ReportType goes in as text: 2 becomes "2".
    return ParameterValues{{name("STARTDATE"), v.StartDate()},
                           {name("ENDDATE"), v.EndDate()},
                           {name("PREPAREDBY"), preparedBy()},
                           {name(agency), v.Agency()},
                           {name("STRUSERID"), report::viewerContext().employeeCode},
                           {name("REPORTTYPE"), QString::number(v.ReportType())},
                           {name("@STRSTARTDATE"), v.StartDate()},
                           {name("@STRENDDATE"), v.EndDate()},
                           {name("@STRMEDTYPE"), v.MedicType()}};
}

ParameterValues breakdown(frmView2 &v)
{
    // Shared by entries 22 to 25. The member type comes from the viewer's MedicType.
    return ParameterValues{{name("@STRMEMBERTYPE"), v.MedicType()}} + period(v, "@STRSTARTDATE", "@STRENDDATE");
}

// Report 19's ledger kind: a number text, blanks around it allowed; 2 radiotherapy,
// 3 chemotherapy, any other number hemodialysis. Throws for a text that is no number.
std::pair<QString, QString> ledgerKind(const QString &strtype)
{
    bool ok = false;
    // Parsed as a floating-point number, so " 2.0 " counts as 2. Empty text does not parse and
    // ends in the throw.
    const double kind = strtype.trimmed().toDouble(&ok);
    if (!ok)
        throw report::Error(QStringLiteral("The patient ledger kind \"%1\" is not a number.").arg(strtype));
    if (kind == 2)
        return {QStringLiteral("2"), QStringLiteral("RADIOTHERAPY PATIENT LEDGER")};
    if (kind == 3)
        return {QStringLiteral("3"), QStringLiteral("CHEMOTHERAPY PATIENT LEDGER")};
    // The kind is not rounded: 2.5 equals neither 2 nor 3 and ends here, as do 1 and 7.
    return {QStringLiteral("1"), QStringLiteral("HEMODIALYSIS PATIENT LEDGER")};
}

void patientLedger(frmView2 &v, ReportLoad &load)
{
    // Comes first, so a text that is no number throws before the viewer, the caption or the report
    // is touched.
    const auto [kind, caption] = ledgerKind(v.strtype);
    // The viewer keeps the normalised kind, and @TYPE below takes it from there. Running the entry
    // again changes nothing more: "7" becomes "1", and "1" stays "1".
    v.strtype = kind;
    load.setCaption(caption);
    report::Report &r = load.OpenReport(QStringLiteral("MedicHemoReport.rpt"));
    load.setHeaderTexts();
    ReportLoad::fillParameters(r, ParameterValues{{name("@IDNUM"), v.IdNum()}, {name("@TYPE"), v.strtype}} +
                                      period(v, "@STARTDATE", "@ENDDATE"));
}

// Report 26, Parts III and IV for VTKR: the user's name, and the claim signatory when the
// admission falls on or after the new forms and the hospital allows it.
void partsThreeAndFour(frmView2 &v, ReportLoad &load)
{
    const QString admission = mdlMembers::GetAdmissionDate(v.IdNum());
    load.setCaption(QStringLiteral("Form 3 and 4"));
    report::Report &r = load.OpenReport(QStringLiteral("Part3And4.rpt"));
    load.setHeaderTexts();
    // The month comes first: "03/05/2014" is 5 March. Text in another form gives an invalid date,
    // not an exception.
    const QDate admitted = QDate::fromString(admission, QStringLiteral("MM/dd/yyyy"));
    // A bad date stops the load only when the report has parameters to fill, so the check has to
    // wait until the report is open.
    if (!admitted.isValid() && r.ParameterFields().Count() > 0)
        throw report::Error(QStringLiteral("The confinement %1 has no admission date.").arg(v.IdNum()));
    // Names that apply only to some requests; they go to fillParameters as its second list. A name
    // not added here leaves its report field as it is.
    ParameterValues more;
    if (report::viewerContext().clientCode == QLatin1String("VTKR"))
        more.push_back({name("USERNAME"), report::viewerContext().employeeName});
    const app::HospitalSettings &hospital = app::hospital();
    // Both conditions must hold. Only the date part of the setting is compared, so an admission on
    // the implementation day itself gets the signatory whatever time the setting carries.
    if (admitted >= hospital.FormsImplementationDate.date() && hospital.IsAllowPart23Signatory) {
        const ClaimSignatory &signatory = ClaimInfo::instance().Signatory();
        more.push_back({name("SIGNATORY"), signatory.Name});
        more.push_back({name("CAPACITY"), signatory.Capacity});
    }
    // The confinement number is listed twice because "@STRIDNUM" and "IDNUM" are different names
    // to the walk.
    ReportLoad::fillParameters(r,
                               {{name("@STRIDNUM"), v.IdNum()},
                                {name("@STRUSERID"), v.UserID()},
                                {name("PATIENTNAME"), v.PatientName()},
                                {name("IDNUM"), v.IdNum()},
                                {name("TOTALDEDUCTION"), v.TotalDeduction()},
                                {name("TOTALPF"), v.TotalPF()}},
                               more);
}

} // namespace secondviewer_impl

// The numbers are the WhatReport values that requests carry, so renumbering an entry sends
// existing requests to another report. The using directive also makes operator+ visible to the
// lambdas below.
void addSecondViewerEntries(Catalogue<frmView2> &catalogue)
{
    using namespace secondviewer_impl;
    addOneFile(catalogue, 1, QStringLiteral("New Claim Form 1"), QStringLiteral("ClaimForm1.rpt"), HeaderTexts::Both,
               none());
    addOneFile(catalogue, 2, QStringLiteral("Blank New Claim Form 2"), QStringLiteral("BlankNewClaimForm2.rpt"),
               HeaderTexts::Both, none());
    addOneFile(catalogue, 3, QStringLiteral("New Claim Part V"), QStringLiteral("ClaimNewPart5.rpt"), HeaderTexts::Both,
               none());
    // HeaderTexts::None leaves the summary texts as the report file has them.
    addOneFile(catalogue, 4, QStringLiteral("Maternity Care Package"), QStringLiteral("ClaimMaternity.rpt"),
               HeaderTexts::None, [](frmView2 &v) {
                   return ParameterValues{{name("@IDNUM"), v.IdNum()}};
               });
    // A caption function is called at load time and its result is set even when empty; the check
    // for empty text applies only to fixed captions.
    addOneFile(
        catalogue, 5, [](frmView2 &v) { return v.Title(); }, QStringLiteral("UnreceivedClaims.rpt"), HeaderTexts::Both,
        [](frmView2 &v) { return period(v, "@STARTDATE", "@ENDDATE"); });
    // The empty caption leaves the design caption that the load sequence has just put back.
    addOneFile(catalogue, 6, QString(), QStringLiteral("UnpaidReport.rpt"), HeaderTexts::Both,
               [](frmView2 &v) { return unpaid(v, "@AGENCY"); });
    addOneFile(catalogue, 7, QString(), QStringLiteral("UnpaidReport.rpt"), HeaderTexts::Both,
               [](frmView2 &v) { return unpaid(v, "AGENCY"); });
    // Written out because the file depends on the agency. The comparison is exact, so "All" would
    // open UnderPaidReport.rpt. AGENCY is filled in either case.
    catalogue.add(8, [](frmView2 &v, ReportLoad &load) {
        const QString file = v.Agency() == QLatin1String("ALL") ? QStringLiteral("UnderPaidReportAll.rpt")
                                                                : QStringLiteral("UnderPaidReport.rpt");
        report::Report &r = load.OpenReport(file);
        load.setHeaderTexts();
        ReportLoad::fillParameters(r, ParameterValues{{name("AGENCY"), v.Agency()}} +
                                          period(v, "@STRSTARTDATE", "@STRENDDATE") +
                                          ParameterValues{{name("@STRMEDTYPE"), v.MedicType()}});
    });
    // The order of the joined lists does not matter here, since no name occurs twice.
    addOneFile(catalogue, 9, QString(), QStringLiteral("ClaimsInProgress.rpt"), HeaderTexts::Both, [](frmView2 &v) {
        return period(v, "STARTDATE", "ENDDATE") +
               ParameterValues{{name("PREPAREDBY"), preparedBy()},
                               {name("STRUSERID"), report::viewerContext().employeeCode}} +
               period(v, "@STRSTARTDATE", "@STRENDDATE") +
               ParameterValues{{name("@STRMEDTYPE"), v.MedicType()}, {name("AGENCY"), v.Agency()}};
    });
    addOneFile(
        catalogue, 10, [](frmView2 &v) { return v.Title(); }, QStringLiteral("PaymentAging.rpt"), HeaderTexts::Both,
        [](frmView2 &v) {
            return period(v, "@STRSTARTDATE", "@STRENDDATE") + ParameterValues{{name("PREPAREDBY"), preparedBy()}};
        });
    // ReportType 1 and 2 have their own files; any other value, 0 included, opens the unallocated
    // payments. The property keeps its value between requests, so a caller has to set it each
    // time.
    catalogue.add(11, [](frmView2 &v, ReportLoad &load) {
        load.setCaption(v.Title());
        const QString file = v.ReportType() == 1   ? QStringLiteral("UnPaidByDcrDate.rpt")
                             : v.ReportType() == 2 ? QStringLiteral("UnderPaidByDcrDate.rpt")
                                                   : QStringLiteral("UnAllocatedPayment.rpt");
        report::Report &r = load.OpenReport(file);
        load.setHeaderTexts();
        ReportLoad::fillParameters(r, period(v, "@STARTDATE", "@ENDDATE"));
    });
    addOneFile(catalogue, 12, QStringLiteral("Monthly PHIC Report"), QStringLiteral("MonthlyPHICReport.rpt"),
               HeaderTexts::Both, [](frmView2 &v) { return period(v, "@STARTDATE", "@ENDDATE"); });
    // The viewer's Title goes into the report as a parameter here, while the window caption stays
    // fixed.
    addOneFile(catalogue, 13, QStringLiteral("TRANSMITTAL REPORT"), QStringLiteral("TransmittalTBDots.rpt"),
               HeaderTexts::Both, [](frmView2 &v) {
                   return ParameterValues{{name("TITLE"), v.Title()},
                                          {name("SIGNATORY"), v.Signatory()},
                                          {name("OFFICIALCAPACITY"), v.OffCap()},
                                          {name("@STRUSERID"), v.UserID()}};
               });
    // Shared by 14 and 15. addOneFile copies the caption into its entry, so this local may go out
    // of scope.
    const QString deductionAndPayment = QStringLiteral("MONTHLY SUMMARY REPORT OF PHIC DEDUCTION AND PAYMENT");
    addOneFile(catalogue, 14, deductionAndPayment, QStringLiteral("DeductionAndPaymentSummary.rpt"), HeaderTexts::Both,
               [](frmView2 &v) { return period(v, "@STARTDATE", "@ENDDATE"); });
    // Selected by the OR number alone; the viewer's dates are not passed.
    addOneFile(catalogue, 15, deductionAndPayment, QStringLiteral("PaymentORSummary.rpt"), HeaderTexts::Both,
               [](frmView2 &v) {
                   return ParameterValues{{name("@ORNUMBER"), v.ORNumber()}};
               });
    // The month parameters receive the same StartDate and EndDate as other entries, and TITLE
    // receives the agency, not the viewer's Title.
    addOneFile(catalogue, 16, QStringLiteral("Claims Register Summary"), QStringLiteral("ClaimsRegisterSummary.rpt"),
               HeaderTexts::Both, [](frmView2 &v) {
                   return period(v, "@STARTMONTH", "@ENDMONTH") +
                          ParameterValues{{name("@MEMBERTYPE"), v.MedicType()},
                                          {name("TITLE"), v.Agency()},
                                          {name("HOSPITALADDRESS"), report::viewerContext().address1}};
               });
    addOneFile(catalogue, 17, QStringLiteral("Patient List With Tracking Number"),
               QStringLiteral("CEWSPatientList.rpt"), HeaderTexts::Both, [](frmView2 &v) {
                   return period(v, "@STARTDATE", "@ENDDATE") +
                          ParameterValues{{name("@MEMBERTYPE"), v.MedicType()}, {name("AGENCY"), v.Agency()}};
               });
    addOneFile(
        catalogue, 18, [](frmView2 &v) { return v.Title(); }, QStringLiteral("RUR.rpt"), HeaderTexts::Both,
        [](frmView2 &v) {
            return period(v, "@STRSTARTDATE", "@STRENDDATE") + ParameterValues{{name("@MEMBERTYPE"), v.MedicType()}};
        });
    catalogue.add(19, patientLedger);
    addOneFile(catalogue, 20, QStringLiteral("Professional Fee Collection Report"),
               QStringLiteral("PFCollectionPackage.rpt"), HeaderTexts::Both,
               [](frmView2 &v) { return period(v, "@STARTDATE", "@ENDDATE"); });
    // Any ReportType other than 1 opens the transaction-year file. No caption is set, so the
    // design caption stays.
    catalogue.add(21, [](frmView2 &v, ReportLoad &load) {
        const QString file = v.ReportType() == 1 ? QStringLiteral("AgingReportByYear.rpt")
                                                 : QStringLiteral("AgingReportByTransYear.rpt");
        report::Report &r = load.OpenReport(file);
        load.setHeaderTexts();
        ReportLoad::fillParameters(r, ParameterValues{{name("@STRMEMBERTYPE"), v.MedicType()}} +
                                          period(v, "@STARTDATE", "@ENDDATE"));
    });
    addOneFile(catalogue, 22, QStringLiteral("Package Overpayment"), QStringLiteral("BreakDownOverPayment.rpt"),
               HeaderTexts::Both, breakdown);
    addOneFile(catalogue, 23, QStringLiteral("Package Payment"), QStringLiteral("BreakDownPackage.rpt"),
               HeaderTexts::Both, breakdown);
    addOneFile(catalogue, 24, QStringLiteral("Receivable Difference on Package"),
               QStringLiteral("BreakDownDifferenceOnPackage.rpt"), HeaderTexts::Both, breakdown);
    // The agency is "@AGENCY" here but "AGENCY" in 17; swapping the two would leave the field
    // unfilled.
    addOneFile(catalogue, 25, QStringLiteral("Breakdown of Withholding Tax"),
               QStringLiteral("BreakDownWithHoldingTax.rpt"), HeaderTexts::Both, [](frmView2 &v) {
                   return breakdown(v) + ParameterValues{{name("@AGENCY"), v.Agency()}};
               });
    catalogue.add(26, partsThreeAndFour);
    addOneFile(catalogue, 27, QStringLiteral("No Printed CF2"), QStringLiteral("NoCF2.rpt"), HeaderTexts::Both,
               [](frmView2 &v) { return period(v, "@STRSTARTDATE", "@STRENDDATE"); });
    addOneFile(catalogue, 28, QStringLiteral("Claims Without Payments"), QStringLiteral("ClaimsWithoutPayments.rpt"),
               HeaderTexts::Both, none());
    // ReportType 1 picks the RTH letter, any other value the denial letter. The caption is the
    // same for both.
    catalogue.add(29, [](frmView2 &v, ReportLoad &load) {
        load.setCaption(QStringLiteral("Letter"));
        report::Report &r =
            load.OpenReport(v.ReportType() == 1 ? QStringLiteral("RTHLetter.rpt") : QStringLiteral("DeniedLetter.rpt"));
        load.setHeaderTexts();
        ReportLoad::fillParameters(
            r, {{name("@STRIDNO"), v.IdNum()}, {name("USER"), report::viewerContext().employeeName}});
    });
    // The values come from the shared voucher, not from the viewer, so it must be filled before
    // the load. The unused parameter is needed: addOneFile would match a lambda without it to
    // neither of its two forms and silently skip the parameters.
    addOneFile(catalogue, 30, QStringLiteral("Petty Cash Voucher"), QStringLiteral("PettyCash.rpt"), HeaderTexts::None,
               [](frmView2 &) {
                   const PettyCashVoucher &voucher = pettyCashVoucher();
                   return ParameterValues{
                       {name("PATIENT"), voucher.Patient},    {name("PAYFOR"), voucher.PayFor},
                       {name("DATENOW"), voucher.DateNow},    {name("AMOUNT"), QVariant(voucher.Amount)},
                       {name("ENTRY"), voucher.Entry},        {name("OR_DATE"), voucher.ORandDate},
                       {name("DATEPRINT"), voucher.DatePrint}};
               });
    // One lambda serves 31 and 32; each entry holds its own copy.
    const auto daily = [](frmView2 &v) {
        return ParameterValues{{name("USERID"), v.UserID()}} + period(v, "STARTDATE", "ENDDATE");
    };
    addOneFile(catalogue, 31, QStringLiteral("Solvanta Deductions/Claims Report"), QStringLiteral("DailySolvanta.rpt"),
               HeaderTexts::Both, daily);
    addOneFile(catalogue, 32, QStringLiteral("Machine Fee Report"),
               QStringLiteral("PaymentSummaryReportForDoctorsHemo.rpt"), HeaderTexts::Both, daily);
}

} // namespace reports
