/*
 * Opens the payment reports and builds the parameter lists they are filled with. Reports with one
 * fixed file are registered through addOneFile with a lambda that returns the values, while those
 * whose file depends on ReportType get a handler that works on the ReportLoad itself. Most values
 * come from the window passed in; the hospital's name and address come from the viewer context.
 * The handlers open the report before they set header texts or fill parameters, since both need an
 * open report.
 */
#include "reports/viewers/frmView.h"

#include <map>

// Payment summaries, refundable patients, underpayments and their letter, the payment
// register and the payment reports of one receipt or one claim.
namespace reports {

namespace payments_impl {
// The company id goes out under the name in key, because the files expect it under different
// names: @ACCOUNTNUM for report 17 and @HOSPNUM for report 18. The key must be in capitals to be
// matched by fillParameters.
ParameterValues refundable(frmView &v, const QString &key)
{
    return {{QStringLiteral("@STARTDATE"), v.StartDate()},
            {QStringLiteral("@ENDDATE"), v.EndDate()},
            {key, v.CompanyID()},
            {QStringLiteral("COMPANY"), v.Company()},
            {QStringLiteral("PREPAREDBY"), v.PrepareBy()},
            {QStringLiteral("CHECKEDBY"), v.CheckedBy()}};
}

// Gives the hospital as parameters, apart from the header texts. A file without these parameters
// is not disturbed, because fillParameters walks the report's own parameters and ignores entries
// that none of them asks for.
ParameterValues hospital()
{
    return {{QStringLiteral("HOSPITALNAME"), report::viewerContext().company},
            {QStringLiteral("HOSPITALADDRESS"), report::viewerContext().address1}};
}

// The switch only gathers caption, file, header flag and values; the load is touched after it. An
// unknown kind such as 1 therefore throws before the caption or the report changes.
void paymentRegister(frmView &v, ReportLoad &load)
{
    // Trimmed so that padding does not become part of the @MEMBERTYPE value. Report 13 passes the
    // same property as it stands.
    const QString type = v.MedicType().trimmed();
    ParameterValues names;
    QString caption = QStringLiteral("Payment Register");
    QString file;
    bool header = true;
    switch (v.ReportType()) {
    case 2:
        names = {{QStringLiteral("@MEMBERTYPE"), type}, {QStringLiteral("TITLE"), v.Agency()}};
        // Dates and receipt number exclude each other: the file by date gets @STARTDATE and
        // @ENDDATE but no @ORNUMBER, the other one gets @ORNUMBER but no dates.
        if (v.PaymentRegisterByDate()) {
            file = QStringLiteral("PaymentRegisterByDate.rpt");
            names.push_back({QStringLiteral("@STARTDATE"), v.StartDate()});
            names.push_back({QStringLiteral("@ENDDATE"), v.EndDate()});
        } else {
            file = QStringLiteral("PaymentRegister.rpt");
            names.push_back({QStringLiteral("@ORNUMBER"), v.ORNumber()});
        }
        break;
    case 3:
        caption = QStringLiteral("Schedule of Underpayment Per OR");
        file = QStringLiteral("ScheduleOfUnderPaymentPerOR.rpt");
        names = {{QStringLiteral("@ORNUMBER"), v.ORNumber()},
                 {QStringLiteral("@MEMBERTYPE"), type},
                 {QStringLiteral("TITLE"), v.Agency()}};
        break;
    case 4:
        file = QStringLiteral("PaymentRegisterAll.rpt");
        // This file gets no header texts, though the hospital's name and address still go along as
        // parameters. No @MEMBERTYPE is sent either, so this kind is not limited to one type by
        // the values given here.
        header = false;
        names = {{QStringLiteral("TITLE"), v.Agency()}, {QStringLiteral("@ORNUMBER"), v.ORNumber()}};
        break;
    default:
        throw report::Error(QStringLiteral("Report 24 has no kind %1.").arg(v.ReportType()));
    }
    // Appended last: within one list fillParameters takes the first entry of a name, so a value
    // given by the switch would win over one of the same name here.
    const ParameterValues more = hospital();
    names.insert(names.end(), more.begin(), more.end());
    load.setCaption(caption);
    report::Report &r = load.OpenReport(file);
    if (header)
        load.setHeaderTexts();
    ReportLoad::fillParameters(r, names);
}

// The three kinds differ in file and take the same values; kinds 2 and 3 even share their caption.
// The hospital's name and address go as parameters only, since no header texts are set.
void doctorsSummary(frmView &v, ReportLoad &load)
{
    static const std::map<int, std::pair<const char *, const char *>> kinds{
        {1, {"Summary Report", "PaymentSummaryReport.rpt"}},
        {2, {"Payment Summary for Doctors", "PaymentSummaryReportForDoctors.rpt"}},
        {3, {"Payment Summary for Doctors", "PaymentSummaryReportForDoctorsAll.rpt"}}};
    const auto kind = kinds.find(v.ReportType());
    if (kind == kinds.end())
        throw report::Error(QStringLiteral("Report 68 has no kind %1.").arg(v.ReportType()));
    load.setCaption(QLatin1String(kind->second.first));
    report::Report &r = load.OpenReport(QLatin1String(kind->second.second));
    ParameterValues names = hospital();
    names.push_back({QStringLiteral("@STARTDATE"), v.StartDate()});
    names.push_back({QStringLiteral("@ENDDATE"), v.EndDate()});
    ReportLoad::fillParameters(r, names);
}

} // namespace payments_impl

void addPaymentReports(Catalogue<frmView> &catalogue)
{
    using namespace payments_impl;
    addOneFile(catalogue, 13, QStringLiteral("Payment Summary"), QStringLiteral("PaymentSummary.rpt"),
               HeaderTexts::Both, [](frmView &v) {
                   // Built inside the lambda, so the values are read from the window it is called
                   // with and not fixed at registration.
                   return ParameterValues{{QStringLiteral("@STARTDATE"), v.StartDate()},
                                          {QStringLiteral("@ENDDATE"), v.EndDate()},
                                          {QStringLiteral("@MEMBERTYPE"), v.MedicType()},
                                          {QStringLiteral("MEMBERTITLE"), v.Agency()}};
               });
    catalogue.add(17, [](frmView &v, ReportLoad &load) {
        load.setCaption(QStringLiteral("Refundable Per Company"));
        // ReportType 1 opens the first file and any other value, 0 included, the refunded one, so
        // no kind is refused. Report 18 chooses in the same way.
        report::Report &r =
            load.OpenReport(v.ReportType() == 1 ? QStringLiteral("ReportRefundablePerCompany.rpt")
                                                : QStringLiteral("ReportRefundablePerCompanyRefunded.rpt"));
        load.setHeaderTexts();
        ReportLoad::fillParameters(r, refundable(v, QStringLiteral("@ACCOUNTNUM")));
    });
    catalogue.add(18, [](frmView &v, ReportLoad &load) {
        load.setCaption(QStringLiteral("Refundable Personal"));
        report::Report &r =
            load.OpenReport(v.ReportType() == 1 ? QStringLiteral("ReportRefundablePersonal.rpt")
                                                : QStringLiteral("ReportRefundablePersonalRefunded.rpt"));
        load.setHeaderTexts();
        ReportLoad::fillParameters(r, refundable(v, QStringLiteral("@HOSPNUM")));
    });
    addOneFile(catalogue, 22, QStringLiteral("PHIC UNDERPAYMENT"), QStringLiteral("UnpaidPHICUnderPayment.rpt"),
               HeaderTexts::Both, [](frmView &v) {
                   // These names differ from those of refundable, with COMPANYNAME for COMPANY and
                   // USER for PREPAREDBY, so that list cannot serve this file.
                   return ParameterValues{{QStringLiteral("@ACCOUNTNUM"), v.CompanyID()},
                                          {QStringLiteral("@STARTDATE"), v.StartDate()},
                                          {QStringLiteral("@ENDDATE"), v.EndDate()},
                                          {QStringLiteral("ADDRESS"), report::viewerContext().address1},
                                          {QStringLiteral("COMPANYNAME"), v.Company()},
                                          {QStringLiteral("USER"), v.PrepareBy()},
                                          {QStringLiteral("COLLECTIONOFFICER"), v.CheckedBy()}};
               });
    addOneFile(catalogue, 23, QStringLiteral("Report Document"), QStringLiteral("ReportReasonUnderpayment.rpt"),
               HeaderTexts::None, [](frmView &v) {
                   // The name has no @ here, whereas report 55 sends the same IdNum as @IDNUM;
                   // each name has to follow its own file.
                   return ParameterValues{{QStringLiteral("ADMNUMBER"), v.IdNum()}};
               });
    catalogue.add(24, paymentRegister);
    addOneFile(catalogue, 27, QStringLiteral("SOLVANTA PAYMENT REPORT"),
               QStringLiteral("SolvantaPaymentReportDetails.rpt"), HeaderTexts::Both, [](frmView &v) {
                   return ParameterValues{{QStringLiteral("@ORNUMBER"), v.ORNumber()},
                                          {QStringLiteral("@ORDATE"), v.ReportDate()}};
               });
    addOneFile(catalogue, 33, QStringLiteral("PHIC Payment Summary"), QStringLiteral("ReportPHICPaymentSummary.rpt"),
               HeaderTexts::Both, [](frmView &v) {
                   return ParameterValues{{QStringLiteral("@STARTDATE"), v.StartDate()},
                                          {QStringLiteral("@ENDDATE"), v.EndDate()}};
               });
    addOneFile(catalogue, 55, QStringLiteral("Solvanta Payment By Individual"),
               QStringLiteral("rptPaymentByIndividual.rpt"), HeaderTexts::Both, [](frmView &v) {
                   return ParameterValues{{QStringLiteral("@IDNUM"), v.IdNum()}};
               });
    catalogue.add(68, doctorsSummary);
}

} // namespace reports
