/*
 * Picks the .rpt file of a receivables request, by ReportType where there are variants, and fills
 * it from a parameter list put together from small parts. period and operator+ build these lists,
 * and ReportLoad::fillParameters matches them to the report by names in capitals. A kind that is
 * not listed throws in some handlers and falls to a default file in others, so a new kind needs a
 * look at the handler's last branch. addReceivableReports makes the handlers known to the
 * catalogue under their report numbers.
 */
#include "reports/viewers/frmView.h"
#include "reports/viewers/valuekinds.h"

#include "platform/report/crviewer.h"

#include <map>

// The insurer receivable by payment status, denied and refunded claims, ledgers and summaries
// (5), the yearly aging reports (10, 11), the possible benefit on unpaid charges (53) and the
// payment and receivable status reports (54).
namespace reports {

namespace receivables_impl {

// The names can be changed because the files differ: report 54 uses STARTDATE without the @,
// report 53 @STRSTARTDATE. They must be given in capitals, or fillParameters finds no match.
ParameterValues period(frmView &v, const char *start = "@STARTDATE", const char *end = "@ENDDATE")
{
    return {{QLatin1String(start), v.StartDate()}, {QLatin1String(end), v.EndDate()}};
}

// The left list is taken by value, so a chain such as period(v) + memberType appends to its own
// copy and leaves the named lists unchanged for other cases. Duplicates are kept, and
// fillParameters uses the first.
ParameterValues operator+(ParameterValues a, const ParameterValues &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// One row of report 5's table. header decides whether setHeaderTexts is called once the file is
// open.
struct Kind
{
    const char *caption; // nullptr: the window keeps its own caption
    const char *file;
    bool header;
};

// Report 5: kinds 4 and below read the rows the requester prepared for the user; 6 to 13
// one file each; 5 and 14 on have no file.
void paymentStatus(frmView &v, ReportLoad &load)
{
    const int kind = v.ReportType();
    static const std::map<int, const char *> statusCaptions{
        {1, "Underpaid Report"}, {2, "Overpaid Report"}, {3, "Fullypaid Report"}, {4, "UnPaid Report"}};
    static const std::map<int, Kind> kinds{
        {6, {"Denied Claims", "PaymentDenied.rpt", true}},
        {7, {"Refunded Claims", "PaymentRefund.rpt", true}},
        {8, {nullptr, "PaymentDeniedAll.rpt", true}},
        {9, {nullptr, "ReceivableTotal.rpt", false}},
        {10, {"General Ledger", "General_Ledger.rpt", false}},
        {11, {nullptr, "DoctorsReceivable.rpt", true}},
        {12, {nullptr, "PaymentSummary.rpt", false}},
        {13, {"Monthly Summary Report Philhealth", "SolvantaReportMonthlySummary.rpt", true}}};
    // Only the upper limit is tested, so 0 and negative kinds come here too: they open the same
    // file, keep the window's caption and send their own number as REPORTTYPE.
    if (kind <= 4) {
        if (const auto c = statusCaptions.find(kind); c != statusCaptions.end())
            load.setCaption(QLatin1String(c->second));
        report::Report &r = load.OpenReport(QStringLiteral("Under.rpt"));
        load.setHeaderTexts();
        // One file serves all these kinds and tells them apart by REPORTTYPE, "2" for the overpaid
        // report. STRUSERID names the user whose prepared rows are meant.
        ReportLoad::fillParameters(r, {{QStringLiteral("STARTDATE"), v.StartDate()},
                                       {QStringLiteral("ENDDATE"), v.EndDate()},
                                       {QStringLiteral("PREPAREDBY"), load.context().employeeName.trimmed()},
                                       {QStringLiteral("AGENCY"), v.Agency()},
                                       {QStringLiteral("STRUSERID"), load.context().employeeCode},
                                       {QStringLiteral("REPORTTYPE"), QString::number(kind)}});
        return;
    }
    const auto k = kinds.find(kind);
    if (k == kinds.end())
        throw report::Error(QStringLiteral("Report 5 has no kind %1.").arg(kind));
    // Without this test a null caption would become an empty text and blank the window's title for
    // kinds 8, 9, 11 and 12.
    if (k->second.caption)
        load.setCaption(QLatin1String(k->second.caption));
    QString file = QLatin1String(k->second.file);
    // Only the file changes for category "1"; the header texts and the parameters stay those of
    // kind 11.
    if (kind == 11 && v.Category() == QLatin1String("1"))
        file = QStringLiteral("DoctorsReceivable_PerDoctor.rpt");
    report::Report &r = load.OpenReport(file);
    if (k->second.header)
        load.setHeaderTexts();
    const ParameterValues hospital{{QStringLiteral("HOSPITALNAME"), load.context().company},
                                   {QStringLiteral("HOSPITALADDRESS"), load.context().address1}};
    const ParameterValues typeAndAgency{{QStringLiteral("AGENCY"), v.Agency()},
                                        {QStringLiteral("@MEDTYPE"), v.MedicType()}};
    const ParameterValues memberType{{QStringLiteral("@MEMBERTYPE"), v.MedicType()}};
    // Each kind in the table above needs a case here. One added to the table alone would open its
    // file and reach the default with no parameter set.
    switch (kind) {
    case 6:
    case 8:
        ReportLoad::fillParameters(r, period(v) + typeAndAgency + hospital);
        break;
    case 7:
        ReportLoad::fillParameters(r, period(v) + typeAndAgency);
        break;
    case 9:
        ReportLoad::fillParameters(r, period(v) + memberType + ParameterValues{{QStringLiteral("TITLE"), v.Agency()}});
        break;
    case 10:
    case 13:
        ReportLoad::fillParameters(r, period(v) + memberType);
        break;
    case 11:
        ReportLoad::fillParameters(r, period(v) + memberType +
                                          ParameterValues{{QStringLiteral("@PATIENTTYPE"), v.PatientName()}});
        // Hides the group tree for kind 11 only. The pointer is tested because the window may have
        // no viewer control, and the report is still filled then.
        if (v.CRViewer1)
            v.CRViewer1->setDisplayGroupTree(false);
        break;
    case 12:
        ReportLoad::fillParameters(r, period(v) + memberType +
                                          ParameterValues{{QStringLiteral("MEMBERTITLE"), v.Agency()}});
        break;
    default:
        break;
    }
}

// Report 10: the yearly aging of all patients.
void agingAllPatients(frmView &v, ReportLoad &load)
{
    static const std::map<int, const char *> files{{1, "AgingReportAllByYear.rpt"},
                                                   {3, "AgingReportAllByYearGrouped.rpt"},
                                                   {4, "AgingReportAllByYearGroupedSummary.rpt"},
                                                   {5, "AgingReportAllByTransYear.rpt"},
                                                   {6, "AgingRepAllByTransYearGrouped.rpt"},
                                                   {7, "AgingRepAllByTransYearGroupedSummary.rpt"}};
    // Kind 2 has no entry and throws like any unknown kind, before a file is opened. No caption is
    // set in either aging report, so the window keeps the one it has.
    const auto file = files.find(v.ReportType());
    if (file == files.end())
        throw report::Error(QStringLiteral("Report 10 has no kind %1.").arg(v.ReportType()));
    report::Report &r = load.OpenReport(QLatin1String(file->second));
    load.setHeaderTexts();
    ReportLoad::fillParameters(r, {{QStringLiteral("@INTYEAR"), kinds::int16(v.YearNumber())}});
}

// Report 11: the yearly aging of one membership type.
void agingByMemberType(frmView &v, ReportLoad &load)
{
    // Any ReportType other than 1 opens the TransYear file, so nothing is refused here, unlike
    // report 10.
    report::Report &r = load.OpenReport(v.ReportType() == 1 ? QStringLiteral("AgingReportByYearORIG.rpt")
                                                            : QStringLiteral("AgingReportByTransYear.rpt"));
    load.setHeaderTexts();
    ReportLoad::fillParameters(r, {{QStringLiteral("@STRMEMBERTYPE"), v.MedicType()},
                                   {QStringLiteral("@INTYEAR"), kinds::int16(v.YearNumber())}});
}

void possibleBenefit(frmView &v, ReportLoad &load)
{
    load.setCaption(QStringLiteral("POSSIBLE SOLVANTA BENIFIT"));
    report::Report &r = load.OpenReport(QStringLiteral("UnpaidCharges.rpt"));
    load.setHeaderTexts();
    ReportLoad::fillParameters(r, period(v, "@STRSTARTDATE", "@STRENDDATE") +
                                      ParameterValues{{QStringLiteral("@STRMEDTYPE"), v.MedicType()},
                                                      {QStringLiteral("@STRTYPE"), v.Title()}});
}

// Report 54: the payment reports (5 to 13) and the receivable status kinds (1 to 4), both
// of rows prepared per user: the user's key goes with the request.
void statusByKind(frmView &v, ReportLoad &load)
{
    // The numbers mean something else than in report 5: here 1 is unpaid and 2 underpaid, there 1
    // is underpaid, 2 overpaid and 4 unpaid. The two tables cannot be merged.
    static const std::map<int, const char *> captions{
        {1, "UNPAID ACCOUNTS"}, {2, "UNDERPAID ACCOUNTS"}, {3, "FULLYPAID ACCOUNTS"}, {4, "OVERPAID ACCOUNTS"}};
    const int kind = v.ReportType();
    if (const auto c = captions.find(kind); c != captions.end())
        load.setCaption(QLatin1String(c->second));
    // Kinds outside 5 to 13 open the receivable status file, so 0 or 14 does too, but without a
    // new caption.
    report::Report &r = load.OpenReport(kind >= 5 && kind <= 13 ? QStringLiteral("rptPaymentStatus.rpt")
                                                                : QStringLiteral("rptReceivableStatus.rpt"));
    load.setHeaderTexts();
    // REPORTTYPE is sent with a leading blank, " 3" for kind 3, while report 5 sends the bare
    // digits. The report file receives the blank as part of the value.
    ReportLoad::fillParameters(
        r, period(v, "STARTDATE", "ENDDATE") +
               ParameterValues{{QStringLiteral("REPORTTYPE"), QLatin1Char(' ') + QString::number(kind)},
                               {QStringLiteral("PATIENTTYPE"), v.Title()},
                               {QStringLiteral("MEDICTYPE"), v.MedicType()},
                               {QStringLiteral("STRUSERID"), load.context().employeeCode}});
}

} // namespace receivables_impl

void addReceivableReports(Catalogue<frmView> &catalogue)
{
    using namespace receivables_impl;
    catalogue.add(5, paymentStatus);
    catalogue.add(10, agingAllPatients);
    catalogue.add(11, agingByMemberType);
    catalogue.add(53, possibleBenefit);
    catalogue.add(54, statusByKind);
}

} // namespace reports
