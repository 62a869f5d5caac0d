/*
 * Adds to frmView's catalogue the transmittal letter and the reports that track claims around it.
 * The letter, entry 3, is the involved one: it picks its file from the request and the client
 * code, sets the print date from the signed date and collects a parameter list that varies by
 * client. The other entries are mostly a caption, a file and the period, with ReportType choosing
 * between files in entries 49, 50 and 70.
 */
#include "app/hospitalsettings.h"
#include "reports/viewers/frmView.h"
#include "reports/viewers/valuekinds.h"

#include <QDate>

// Transmittal letters and the reports that follow claims to the insurer: unprinted,
// untagged and untransmitted claims, monthly transmittals, lapsing and quality objectives.
namespace reports {

namespace transmittals_impl {

// Tries the formats in order and takes the first that gives a real date. "3/5/2024" fails the
// two-digit format and is read by the second as 5 March; "2024-03-05" is left to the third.
// Slashed dates are month first, so "13/01/2024" fits none and throws, as does empty text.
QDate dateSigned(const QString &text)
{
    for (const char *format : {"MM/dd/yyyy", "M/d/yyyy", "yyyy-MM-dd"}) {
        const QDate d = QDate::fromString(text.trimmed(), QLatin1String(format));
        if (d.isValid())
            return d;
    }
    throw report::Error(QStringLiteral("The date signed \"%1\" is not a date.").arg(text));
}

// The steps depend on each other: the file must be chosen before it is opened, and the parameters
// are gathered in one list and filled in one call at the end. Names are added under conditions, so
// a new one belongs in the branch of the clients whose report takes it.
void letter(frmView &v, ReportLoad &load)
{
    load.setCaption(QStringLiteral("TRANSMITTAL REPORT"));
    QString file = QStringLiteral("Transmittal3.rpt");
    // Direct wins over Refiled: a direct letter uses the long paper file even for a client that
    // has a refiled one. With neither case met, Transmittal3.rpt stays.
    if (v.Direct())
        file = QStringLiteral("Transmittal3LongPaper.rpt");
    else if (report::viewerContext().isClient({"ZTQ"}) && v.Refiled())
        file = QStringLiteral("Transmittal3Refiled.rpt");
    report::Report &r = load.OpenReport(file);
    load.setHeaderTexts();
    // An unreadable signed date throws here, so no parameters are filled. The DATESIGNED parameter
    // below still gets the text as it was typed, not this parsed date.
    r.setPrintDate(dateSigned(v.DateSigned()));
    ParameterValues names{{QStringLiteral("ADDRESS1"), v.Address1()}, {QStringLiteral("ADDRESS2"), v.Address2()}};
    // This client gets the case type wording and two flags in place of MEDICTYPE. Patient type "1"
    // with case type "Surgery" gives "FEE FOR SERVICE SURGERY"; any other patient type gives "CASE
    // RATE SURGERY".
    if (report::viewerContext().isClient({"ZPOF"})) {
        const QString kind =
            v.PatientType() == QLatin1String("1") ? QStringLiteral("FEE FOR SERVICE") : QStringLiteral("CASE RATE");
        names.push_back({QStringLiteral("CASETYPENAME"), kind + QLatin1Char(' ') + v.CaseTypeName().toUpper()});
        names.push_back({QStringLiteral("ISHEMO"), kinds::boolean(v.isHemo())});
        names.push_back({QStringLiteral("ISVOLUNTARY"), kinds::boolean(v.isVoluntary())});
    } else {
        names.push_back({QStringLiteral("MEDICTYPE"), v.MedicType()});
    }
    if (report::viewerContext().isClient({"KQJ"}))
        names.push_back({QStringLiteral("TRACKINGNUMBER"), v.TrackingNumber()});
    if (report::viewerContext().isClient({"TJX", "TWZ", "KQJ"}))
        names.push_back({QStringLiteral("PATIENTTYPE"), v.PatientType()});
    // The user goes out twice, as USERID and as @STRUSERID, because these are two separate
    // parameters of the report.
    names.insert(names.end(), {{QStringLiteral("TITLE"), v.Title()},
                               {QStringLiteral("SIGNATORY"), v.Signatory()},
                               {QStringLiteral("USERID"), v.UserID()},
                               {QStringLiteral("@STRUSERID"), v.UserID()},
                               {QStringLiteral("OFFICIALCAPACITY"), v.OffCap()},
                               {QStringLiteral("DATESIGNED"), v.DateSigned()},
                               {QStringLiteral("OPTCAPTION"), v.CaptionName()},
                               {QStringLiteral("PATIENTCOUNT"), v.StartCount()}});
    // This depends on a hospital setting, not on the client code, so REFILED may be sent with any
    // of the letter files.
    if (app::hospital().isAllowTransmittalRefiled)
        names.push_back({QStringLiteral("REFILED"), kinds::boolean(v.Refiled())});
    if (report::viewerContext().isClient({"VTKR"}))
        names.push_back({QStringLiteral("USERNAME"), report::viewerContext().employeeName});
    if (report::viewerContext().isClient({"TZVK", "TQRW", "FJXQW", "VTKR"}))
        names.push_back({QStringLiteral("TRANSMITTALNUM"), v.TransmittalNum()});
    ReportLoad::fillParameters(r, names);
}

ParameterValues period(frmView &v)
{
    return {{QStringLiteral("@STARTDATE"), v.StartDate()}, {QStringLiteral("@ENDDATE"), v.EndDate()}};
}
} // namespace transmittals_impl

void addTransmittalReports(Catalogue<frmView> &catalogue)
{
    using namespace transmittals_impl;
    catalogue.add(3, letter);
    // Type 1 opens the untransmitted list and any other value the unprinted one. Here @TYPE is the
    // request's Title text, not the number that chose the file.
    catalogue.add(49, [](frmView &v, ReportLoad &load) {
        load.setCaption(QStringLiteral("UNPRINTED CLAIMS"));
        report::Report &r = load.OpenReport(v.ReportType() == 1 ? QStringLiteral("UntransmittedClaims.rpt")
                                                                : QStringLiteral("UnPrintedClaims.rpt"));
        load.setHeaderTexts();
        ParameterValues names = period(v);
        names.push_back({QStringLiteral("@TYPE"), v.Title()});
        ReportLoad::fillParameters(r, names);
    });
    // Types 1 and 2 replace the file and send just @STARTDATE. Any other type, 0 included, keeps
    // the list file and adds @ENDDATE, so the end date matters to that list alone.
    catalogue.add(50, [](frmView &v, ReportLoad &load) {
        load.setCaption(QStringLiteral("MONTHLY TRANSMITTAL REPORT"));
        QString file = QStringLiteral("MonthlyTransmittalListSummary.rpt");
        ParameterValues names{{QStringLiteral("@STARTDATE"), v.StartDate()}};
        if (v.ReportType() == 1)
            file = QStringLiteral("MonthlyTransmittalRepDetails.rpt");
        else if (v.ReportType() == 2)
            file = QStringLiteral("MonthlyTransmittalRepSummary.rpt");
        else
            names.push_back({QStringLiteral("@ENDDATE"), v.EndDate()});
        report::Report &r = load.OpenReport(file);
        load.setHeaderTexts();
        ReportLoad::fillParameters(r, names);
    });
    // ReportType 1 opens the plain list; any other value falls to the list by doctor.
    catalogue.add(70, [](frmView &v, ReportLoad &load) {
        load.setCaption(QStringLiteral("List of Untransmitted Claims"));
        report::Report &r = load.OpenReport(v.ReportType() == 1 ? QStringLiteral("NotYetTransmitted.rpt")
                                                                : QStringLiteral("NotYetTransmitted_byDoctor.rpt"));
        ReportLoad::fillParameters(r, period(v));
    });
    addOneFile(catalogue, 36, QStringLiteral("PHILHEALTH QUALITY OBJECTIVE REPORT"),
               QStringLiteral("rptQualityObjective.rpt"), HeaderTexts::Both, period);
    addOneFile(catalogue, 41, QStringLiteral("STATUS OF CLAIMS"), QStringLiteral("rptClaimStatus.rpt"),
               HeaderTexts::Both, period);
    addOneFile(
        catalogue, 42, QStringLiteral("FILED SOLVANTA CLAIMS"), QStringLiteral("Form1Rep.rpt"), HeaderTexts::Both,
        [](frmView &v) {
            return ParameterValues{{QStringLiteral("@STARTDATE"), v.StartDate()}, {QStringLiteral("@TYPE"), v.strtype}};
        });
    // The caption comes from the request's Title, so the requester decides what the window is
    // called.
    catalogue.add(47, [](frmView &v, ReportLoad &load) {
        load.setCaption(v.Title());
        report::Report &r = load.OpenReport(QStringLiteral("UntaggedClaims.rpt"));
        load.setHeaderTexts();
        ReportLoad::fillParameters(r, period(v));
    });
    // No parameter function is given, here and in entry 62, so the period in the viewer plays no
    // part in these two entries.
    addOneFile(catalogue, 51, QStringLiteral("TRANSMITTAL QUALITY OBJECTIVE REPORT"),
               QStringLiteral("rptTransmittalQO.rpt"), HeaderTexts::Both);
    addOneFile(catalogue, 59, QStringLiteral("PHIC LAPSING SCHEDULER"), QStringLiteral("PHICLapsingScheduler.rpt"),
               HeaderTexts::Both, period);
    addOneFile(catalogue, 62, QStringLiteral("Nearly Elapsed Claims"), QStringLiteral("NearlyElapsedClaims.rpt"),
               HeaderTexts::Both);
    addOneFile(catalogue, 63, QStringLiteral("PHIC LAPSING SCHEDULER DETAILED"),
               QStringLiteral("PHICLapsingDetailed.rpt"), HeaderTexts::Both, period);
}

} // namespace reports
