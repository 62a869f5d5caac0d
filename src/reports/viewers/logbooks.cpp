/*
 * Turns a logbook or ledger request of the viewer window into one opened .rpt file with its
 * parameters filled. addLogbookReports ties the handlers to report numbers; a handler reads the
 * window's properties, opens the file through the ReportLoad and passes the values by parameter
 * name, with ReportType choosing the variant where there is one. Header texts are set only after
 * OpenReport, because ReportLoad throws while no report is open. The handlers keep no state of
 * their own, but both ledgers share the window's LedgerType, which outlives a single request.
 */
#include "reports/viewers/frmView.h"
#include "reports/viewers/valuekinds.h"

#include "platform/db/connection.h"

#include <map>

// The logbooks of the departments (7, 69) and of the insurer (25, 26, 34), and the ledgers of
// the patients in long-running therapy (39, 40).
namespace reports {

namespace logbooks_impl {

// The insurer's logbook rows of the period, kept per user (the viewer never clears them).
void prepareLogBook(frmView &v, ReportLoad &load)
{
    // The employee code given here is the one the callers pass on as @USERID for some clients,
    // which links the report to the rows of the same user. Both callers run this before they open
    // their report, with the same two dates.
    load.context().connection->Call(QStringLiteral("MedicRep_LogBook"),
                                    {v.StartDate(), v.EndDate(), load.context().employeeCode});
}

void departmentLogbook(frmView &v, ReportLoad &load)
{
    // Any ReportType other than 1 and 2 becomes the operating room logbook: with 0 or 3 both flags
    // are false and the last arm of both choices is taken. A further variant must be added to
    // both, or caption and file would disagree.
    const bool lab = v.ReportType() == 1, xray = v.ReportType() == 2;
    load.setCaption(lab    ? QStringLiteral("Laboratory Logbook")
                    : xray ? QStringLiteral("X-Ray Logbook")
                           : QStringLiteral("Operating Room Logbook"));
    report::Report &r = load.OpenReport(lab    ? QStringLiteral("LabLogBook.rpt")
                                        : xray ? QStringLiteral("XrayLogBook.rpt")
                                               : QStringLiteral("ORLogBook.rpt"));
    load.setHeaderTexts();
    // The keys are in capitals because fillParameters compares them with the report's names turned
    // into capitals. A key with a small letter would match nothing and leave its parameter as it
    // was.
    ReportLoad::fillParameters(r, {{QStringLiteral("USERID"), load.context().employeeCode},
                                   {QStringLiteral("STARTCOUNT"), kinds::number(v.StartCount())},
                                   {QStringLiteral("ENTER MONTH & YEAR"), v.Month()},
                                   {QStringLiteral("STARTDATE"), v.StartDate()},
                                   {QStringLiteral("ENDDATE"), v.EndDate()}});
}

// Report 25: the preparation and the parameter names follow two different client lists.
void insurerLogbook(frmView &v, ReportLoad &load)
{
    // A pointer, because the two parts open different files before the shared parameter step. Both
    // branches assign it, so it is not null when it is used below.
    report::Report *r = nullptr;
    if (v.ReportType() == 1) {
        load.setCaption(QStringLiteral("LogBook (First Part)"));
        if (load.context().isClient({"ZTQ", "TWZ", "FJXQW"}))
            prepareLogBook(v, load);
        r = &load.OpenReport(QStringLiteral("LogBook.rpt"));
    } else {
        load.setCaption(QStringLiteral("LogBook (Second Part)"));
        r = &load.OpenReport(QStringLiteral("LogBook2.rpt"));
    }
    // For the first part, ZTQ and TWZ get the preparation and this list, FJXQW gets the
    // preparation but the other list, and ZPOF gets this list without preparation. The other list
    // is matched letter for letter, so its mixed case must stay as the report files have it.
    if (load.context().isClient({"ZTQ", "TWZ", "ZPOF"}))
        ReportLoad::fillParameters(*r, {{QStringLiteral("@USERID"), load.context().employeeCode},
                                        {QStringLiteral("STARTCOUNT"), kinds::number(v.StartCount())},
                                        {QStringLiteral("STARTDATE"), v.StartDate()},
                                        {QStringLiteral("ENDDATE"), v.EndDate()}});
    else
        ReportLoad::fillParametersByStoredName(*r, {{QStringLiteral("StartCount"), kinds::number(v.StartCount())},
                                                    {QStringLiteral("@StartDate"), v.StartDate()},
                                                    {QStringLiteral("@EndDate"), v.EndDate()}});
}

void summaryLogbook(frmView &v, ReportLoad &load)
{
    load.setCaption(QStringLiteral("Summary LogBook"));
    const bool ztq = load.context().isClient({"ZTQ"});
    if (ztq)
        prepareLogBook(v, load);
    report::Report &r = load.OpenReport(QStringLiteral("Summary_LogBook.rpt"));
    // Stays empty for other clients, and fillParameters then sets nothing from it. It is searched
    // after the common list, so a name in both would end with the value given here.
    ParameterValues more;
    if (ztq)
        more = {{QStringLiteral("@USERID"), load.context().employeeCode},
                {QStringLiteral("SIGNATORY"), v.Signatory()},
                {QStringLiteral("CURRENTDISCH"), kinds::int16(0)}};
    ReportLoad::fillParameters(r,
                               {{QStringLiteral("STARTCOUNT"), kinds::number(v.StartCount())},
                                {QStringLiteral("@STARTDATE"), v.StartDate()},
                                {QStringLiteral("@ENDDATE"), v.EndDate()},
                                {QStringLiteral("PREVIOUSMONTH"), kinds::int16(v.PreviousMonth())}},
                               more);
}

void admissionLogbook(frmView &v, ReportLoad &load)
{
    static const std::map<int, std::pair<const char *, const char *>> kindsOf{
        {1, {"Admission Logbook", "PHICLogbook_Admission.rpt"}},
        {2, {"Emergency Room Logbook", "PHICLogbook_EmergencyRoom.rpt"}},
        {3, {"Admission Logbook", "DailyAdmissionLogbook.rpt"}}};
    const int kind = v.ReportType();
    const auto k = kindsOf.find(kind);
    // The lookup comes before the load is touched, so an unknown kind such as 4 throws with the
    // caption, the target database and the report unchanged.
    if (k == kindsOf.end())
        throw report::Error(QStringLiteral("Report 34 has no kind %1.").arg(kind));
    load.setTargetDatabase(kind == 3 ? QStringLiteral("SOLVANTA") : QStringLiteral("REPORTS"));
    load.setCaption(QLatin1String(k->second.first));
    report::Report &r = load.OpenReport(QLatin1String(k->second.second));
    load.setHeaderTexts();
    ParameterValues pages;
    if (kind == 3)
        pages = {{QStringLiteral("PAGESTART"), kinds::numberMinusOne(v.PageCount())},
                 {QStringLiteral("CASESTART"), kinds::numberMinusOne(v.StartCount())}};
    ReportLoad::fillParameters(
        r, {{QStringLiteral("@STARTDATE"), v.StartDate()}, {QStringLiteral("@ENDDATE"), v.EndDate()}}, pages);
}

// ReportType is not tested here but handed to the one file as @OPTION, so this handler refuses no
// value, unlike admissionLogbook.
void revenueLogbook(frmView &v, ReportLoad &load)
{
    load.setCaption(QStringLiteral("Logbook"));
    report::Report &r = load.OpenReport(QStringLiteral("MedicDailyReportsLogbook_Laboratory.rpt"));
    ReportLoad::fillParameters(r, {{QStringLiteral("@STARTDATE"), v.StartDate()},
                                   {QStringLiteral("@ENDDATE"), v.EndDate()},
                                   {QStringLiteral("@REVENUEID"), v.RevenueID()},
                                   {QStringLiteral("PAGESTART"), kinds::numberMinusOne(v.PageCount())},
                                   {QStringLiteral("CASESTART"), kinds::numberMinusOne(v.StartCount())},
                                   {QStringLiteral("@OPTION"), kinds::number(QString::number(v.ReportType()))}});
}

// The ledger type chosen by the variant; another variant keeps the window's earlier one.
void chooseLedger(frmView &v, ReportLoad &load)
{
    static const std::map<int, const char *> captions{
        {1, "HEMODIALYSIS PATIENT LEDGER"}, {2, "RADIOTHERAPY PATIENT LEDGER"}, {3, "CHEMOTHERAPY PATIENT LEDGER"}};
    // ReportType 2 gives the radiotherapy caption and LedgerType "2". A value such as 0 returns
    // before either is changed.
    const auto c = captions.find(v.ReportType());
    if (c == captions.end())
        return;
    load.setCaption(QLatin1String(c->second));
    v.LedgerType = QString::number(v.ReportType());
}

// chooseLedger has to run before the parameters are filled, since @TYPE is read from LedgerType at
// that point; called later, the report would get the type of an earlier choice.
void patientLedger(frmView &v, ReportLoad &load)
{
    chooseLedger(v, load);
    report::Report &r = load.OpenReport(QStringLiteral("MedicHemoReport.rpt"));
    load.setHeaderTexts();
    ReportLoad::fillParameters(r, {{QStringLiteral("@IDNUM"), v.IdNum()},
                                   {QStringLiteral("@TYPE"), v.LedgerType},
                                   {QStringLiteral("@STARTDATE"), v.StartDate()},
                                   {QStringLiteral("@ENDDATE"), v.EndDate()}});
}

// Sends the ledger type alone, with no patient and no dates, and depends on the same order as
// patientLedger.
void ledgerPatients(frmView &v, ReportLoad &load)
{
    chooseLedger(v, load);
    report::Report &r = load.OpenReport(QStringLiteral("MedicHemoPatientReport.rpt"));
    load.setHeaderTexts();
    ReportLoad::fillParameters(r, {{QStringLiteral("@TYPE"), v.LedgerType}});
}

} // namespace logbooks_impl

void addLogbookReports(Catalogue<frmView> &catalogue)
{
    using namespace logbooks_impl;
    catalogue.add(7, departmentLogbook);
    catalogue.add(25, insurerLogbook);
    catalogue.add(26, summaryLogbook);
    catalogue.add(34, admissionLogbook);
    catalogue.add(39, patientLedger);
    catalogue.add(40, ledgerPatients);
    catalogue.add(69, revenueLogbook);
}

} // namespace reports
