/*
 * Registers the main report window's entries for a claim's documents, keyed by report number. An
 * entry receives the window, whose request properties describe the claim, and a load; it settles
 * on a caption and a layout file, opens the file and only then fills the parameters, because they
 * are set on the opened report. The layout can depend on the client, on the admission date against
 * a start date in the hospital settings, on the package check and on the requested report type.
 * Reports without such a choice are registered as one file plus a function that yields the
 * parameters. A missing admission date or an unknown Part V layout ends the entry with
 * report::Error.
 */
#include "app/hospitalsettings.h"
#include "app/mdlMembers.h"
#include "platform/components/claiminfo.h"
#include "reports/viewers/confinementinfo.h"
#include "reports/viewers/frmView.h"
#include "reports/viewers/valuekinds.h"

#include <initializer_list>
#include <map>

// The documents of one claim: charges, Parts II to V, Claim Form 3 and the attachments
// that follow Claim Form 2.
namespace reports {

namespace claimdocuments_impl {

namespace kinds = reports::kinds;
using Catalogue = reports::Catalogue<frmView>;

// Compares calendar days only. With a setting of 1 March 15:00, an admission on 1 March already
// counts as on or after it, although the setting's time of day may be later than the admission; 28
// February does not.
bool onOrAfter(const QDate &day, const QDateTime &setting)
{
    return day >= setting.date();
}

void charges(frmView &v, ReportLoad &load)
{
    load.setCaption(QStringLiteral("Statement of Accounts"));
    report::Report &r = load.OpenReport(QStringLiteral("Charges.rpt"));
    load.setHeaderTexts();
    // The claim and user numbers go in twice, once under the plain names and once under the names
    // with "@".
    ReportLoad::fillParameters(r, {{QStringLiteral("IDNUM"), v.IdNum()},
                                   {QStringLiteral("USERID"), v.UserID()},
                                   {QStringLiteral("@STRIDNUM"), v.IdNum()},
                                   {QStringLiteral("@STRUSERID"), v.UserID()}});
    // The subreport is a report object of its own, so it gets the claim and user again; the values
    // set on the main report above go to that one only.
    report::Report &sub = load.OpenSubreport(1, QStringLiteral("ChargesSummary.rpt"));
    ReportLoad::fillParameters(sub,
                               {{QStringLiteral("@STRIDNUM"), v.IdNum()}, {QStringLiteral("@STRUSERID"), v.UserID()}});
}

// Asks the database only for the listed clients. For the others the four texts stay empty, and
// callers can pass them on without testing whether anything was fetched.
AdditionalConfinement fetchedFor(std::initializer_list<const char *> clients, const QString &idNum)
{
    if (!report::viewerContext().isClient(clients))
        return {};
    return additionalConfinement(*report::viewerContext().connection, idNum);
}

// The admission date selects the pair of forms, and the client can override or refine that choice.
// The parameters are left to the window's setReportParameter, which applies further client rules.
void partsTwoToFour(frmView &v, ReportLoad &load)
{
    const AdditionalConfinement extra = fetchedFor({"ZPOF", "TWZ", "ZQ"}, v.IdNum());
    // Throws for a claim without an admission date, before a caption or a report is set on the
    // load.
    const QDate admitted = admissionDateOf(v.IdNum());
    QString caption = QStringLiteral("Form 2 and 3");
    QString file = QStringLiteral("Part2And3.rpt");
    // ZQ is tested together with the date and so gets Part3And4.rpt for any admission day. The
    // TQRW choices below therefore concern admissions on or after the forms date only: a failed
    // package check gives the _OLD layout, a passed one with report type 1 the newborn layout, and
    // other types keep Part2And3.rpt.
    if (!onOrAfter(admitted, app::hospital().FormsImplementationDate) || report::viewerContext().isClient({"ZQ"})) {
        caption = QStringLiteral("Form 3 and 4");
        file = QStringLiteral("Part3And4.rpt");
    } else if (report::viewerContext().isClient({"TQRW"})) {
        if (!mdlMembers::CheckPackageID(v.IdNum()))
            file = QStringLiteral("Part2And3_OLD.rpt");
        else if (v.ReportType() == 1)
            file = QStringLiteral("Part3And4NewBorn.rpt");
    }
    load.setCaption(caption);
    load.OpenReport(file);
    // The date must travel as MM/dd/yyyy: setReportParameter parses that same format again to
    // decide on the signatory and cash medicines, and would take any other text for an old
    // admission. The final true asks for the full parameter set.
    v.setReportParameter(load, admitted.toString(QStringLiteral("MM/dd/yyyy")), extra.confinement, extra.admDate,
                         extra.dcrDate, extra.accountNumber, true);
}

// Prints the old layout whatever the admission day. No date is read, so a claim without one does
// not fail here as it does in the entries that compare dates.
void oldFormat(frmView &v, ReportLoad &load)
{
    const AdditionalConfinement extra = fetchedFor({"TWZ"}, v.IdNum());
    load.setCaption(QStringLiteral("Form 3 and 4 (Old Format)"));
    report::Report &r = load.OpenReport(QStringLiteral("Part3And4_Old.rpt"));
    load.setHeaderTexts();
    // Stays empty for clients other than TWZ, whose reports then get just the four common values
    // below.
    ParameterValues client;
    if (report::viewerContext().isClient({"TWZ"}))
        client = {{QStringLiteral("HOSPNUMBER"), v.HospNum()},
                  {QStringLiteral("ROOMID"), v.RoomID()},
                  {QStringLiteral("ACCOUNTNUM"), extra.accountNumber},
                  {QStringLiteral("CONFINEMENT"), extra.confinement},
                  {QStringLiteral("ADMDATE"), extra.admDate},
                  {QStringLiteral("DCRDATE"), extra.dcrDate},
                  {QStringLiteral("TOTALDEDUCTION"), v.TotalDeduction()},
                  {QStringLiteral("TOTALPF"), v.TotalPF()}};
    ReportLoad::fillParameters(r,
                               {{QStringLiteral("@STRIDNUM"), v.IdNum()},
                                {QStringLiteral("@STRUSERID"), v.UserID()},
                                {QStringLiteral("PATIENTNAME"), v.PatientName()},
                                {QStringLiteral("IDNUM"), v.IdNum()}},
                               client);
}

// MedicType carries the layout number here, as text. A value outside "1" to "5", the empty text
// included, throws before the load is touched.
void partFive(frmView &v, ReportLoad &load)
{
    // Built on the first call and reused afterwards. Keys match as whole text, so "2" finds
    // Part5new.rpt while "02" finds nothing.
    static const std::map<QString, QString> files{{QStringLiteral("1"), QStringLiteral("Part5.rpt")},
                                                  {QStringLiteral("2"), QStringLiteral("Part5new.rpt")},
                                                  {QStringLiteral("3"), QStringLiteral("Part5_Blank.rpt")},
                                                  {QStringLiteral("4"), QStringLiteral("Part5newPreprinted.rpt")},
                                                  {QStringLiteral("5"), QStringLiteral("Part4And5.rpt")}};
    const auto file = files.find(v.MedicType());
    if (file == files.end())
        throw report::Error(QStringLiteral("Part V has no layout \"%1\".").arg(v.MedicType()));
    // Two request properties serve another purpose in this report: Title is sent as OPTIONTYPE and
    // TotalDeduction as TOTALCASHMEDS. The totals also pass through kinds::amount, whereas the
    // other entries here send them as the text they received.
    load.setCaption(QStringLiteral("Part V"));
    report::Report &r = load.OpenReport(file->second);
    load.setHeaderTexts();
    // The amounts arrive as the requesters formatted them ("1,500.50"): grouping commas are skipped.
    ReportLoad::fillParameters(r, {{QStringLiteral("OPTIONTYPE"), v.Title()},
                                   {QStringLiteral("@IDNUM"), v.IdNum()},
                                   {QStringLiteral("TOTALPF"), kinds::amount(v.TotalPF())},
                                   {QStringLiteral("TOTALCASHMEDS"), kinds::amount(v.TotalDeduction())},
                                   {QStringLiteral("CAPACITY"), v.OffCap()},
                                   {QStringLiteral("SIGNATORY"), v.Signatory()}});
}

// Like the old format, this partial layout does not look at the admission date; the client only
// changes which parameters are added.
void tentative(frmView &v, ReportLoad &load)
{
    // The list names the same clients as the two branches below. A new branch that uses extra
    // needs its client here too, or its values would be empty.
    const AdditionalConfinement extra = fetchedFor({"ZQ", "TWZ"}, v.IdNum());
    load.setCaption(QStringLiteral("Form 3 and 4"));
    report::Report &r = load.OpenReport(QStringLiteral("PartialPart3And4.rpt"));
    load.setHeaderTexts();
    ParameterValues client;
    // ZQ prints its confinement text as the account number as well, the same substitution that
    // setReportParameter makes; TWZ sends the real account number. Other clients get the six
    // common values alone.
    if (report::viewerContext().isClient({"ZQ"}))
        client = {
            {QStringLiteral("HOSPNUMBER"), v.HospNum()},       {QStringLiteral("ROOMID"), v.RoomID()},
            {QStringLiteral("ACCOUNTNUM"), extra.confinement}, {QStringLiteral("ADMDATE"), extra.admDate},
            {QStringLiteral("DCRDATE"), extra.dcrDate},        {QStringLiteral("CONFINEMENT"), extra.confinement}};
    else if (report::viewerContext().isClient({"TWZ"}))
        client = {
            {QStringLiteral("HOSPNUMBER"), v.HospNum()},         {QStringLiteral("ROOMID"), v.RoomID()},
            {QStringLiteral("ACCOUNTNUM"), extra.accountNumber}, {QStringLiteral("CONFINEMENT"), extra.confinement},
            {QStringLiteral("ADMDATE"), extra.admDate},          {QStringLiteral("DCRDATE"), extra.dcrDate}};
    ReportLoad::fillParameters(r,
                               {{QStringLiteral("@STRIDNUM"), v.IdNum()},
                                {QStringLiteral("@STRUSERID"), v.UserID()},
                                {QStringLiteral("PATIENTNAME"), v.PatientName()},
                                {QStringLiteral("IDNUM"), v.IdNum()},
                                {QStringLiteral("TOTALDEDUCTION"), v.TotalDeduction()},
                                {QStringLiteral("TOTALPF"), v.TotalPF()}},
                               client);
}

// Differs from partsTwoToFour in its rules: ZQ follows the admission date like everyone else, the
// requested report type plays no part, and admissions before the forms date get Part3And4New.rpt.
void newLayout(frmView &v, ReportLoad &load)
{
    const QDate admitted = admissionDateOf(v.IdNum());
    // Kept in a variable because it decides twice: first the layout, then whether a signatory is
    // sent.
    const bool newForms = onOrAfter(admitted, app::hospital().FormsImplementationDate);
    QString caption = QStringLiteral("Form 2 and 3");
    QString file = QStringLiteral("Part2And3.rpt");
    if (!newForms) {
        caption = QStringLiteral("Form 3 and 4");
        file = QStringLiteral("Part3And4New.rpt");
    } else if (report::viewerContext().isClient({"TQRW"}) && !mdlMembers::CheckPackageID(v.IdNum())) {
        // The requested claim's own package decides, not the main window's current one:
        // batch reprints and Claim Form 2 printing request other claims.
        file = QStringLiteral("Part2And3_OLD.rpt");
    }
    load.setCaption(caption);
    report::Report &r = load.OpenReport(file);
    load.setHeaderTexts();
    ParameterValues client;
    // The signatory comes from the shared ClaimInfo, not from the window's own Signatory and
    // OffCap, which Part V prints. It is sent for both TQRW layouts of the new forms,
    // Part2And3.rpt and Part2And3_OLD.rpt.
    if (newForms && report::viewerContext().isClient({"TQRW"})) {
        const ClaimSignatory &signatory = ClaimInfo::instance().Signatory();
        client = {{QStringLiteral("SIGNATORY"), signatory.Name}, {QStringLiteral("CAPACITY"), signatory.Capacity}};
    }
    ReportLoad::fillParameters(r,
                               {{QStringLiteral("@STRIDNUM"), v.IdNum()},
                                {QStringLiteral("@STRUSERID"), v.UserID()},
                                {QStringLiteral("PATIENTNAME"), v.PatientName()},
                                {QStringLiteral("IDNUM"), v.IdNum()},
                                {QStringLiteral("TOTALDEDUCTION"), v.TotalDeduction()},
                                {QStringLiteral("TOTALPF"), v.TotalPF()}},
                               client);
}

void claimFormThree(frmView &v, ReportLoad &load)
{
    // The back page is the fallback: report type 2, and any other number except 1, 3 and 4, ends
    // up with it.
    QString file = QStringLiteral("NewClaimForm3_Back.rpt");
    if (v.ReportType() == 1)
        file = QStringLiteral("NewClaimForm3_Front.rpt");
    else if (v.ReportType() == 3)
        file = QStringLiteral("NewClaimForm3MCP.rpt");
    else if (v.ReportType() == 4)
        file = QStringLiteral("NewClaimForm3NonMCP.rpt");
    load.setCaption(QStringLiteral("Claim Form 3"));
    report::Report &r = load.OpenReport(file);
    ReportLoad::fillParameters(r, {{QStringLiteral("@IDNUM"), v.IdNum()}});
}

// Compares against the case rate forms' own start date, which is a separate setting from the one
// that switches Parts II to IV.
void caseRate(frmView &v, ReportLoad &load)
{
    const AdditionalConfinement extra = fetchedFor({"ZPOF", "TWZ", "ZQ"}, v.IdNum());
    const QDate admitted = admissionDateOf(v.IdNum());
    // Earlier admissions are refused instead of falling back to another layout, and this happens
    // before any report is opened.
    if (!onOrAfter(admitted, app::hospital().ACRFormsImplementationDate))
        throw report::Error(QStringLiteral("The confinement %1 was admitted before the case rates.").arg(v.IdNum()));
    load.setCaption(QStringLiteral("Form 3 and 4"));
    load.OpenReport(QStringLiteral("Part3And4ACR.rpt"));
    // The final false selects the short form of the parameters: header texts and "@IDNUM".
    v.setReportParameter(load, admitted.toString(QStringLiteral("MM/dd/yyyy")), extra.confinement, extra.admDate,
                         extra.dcrDate, extra.accountNumber, false);
}

} // namespace claimdocuments_impl

// The numbers are the WhatReport values that requests carry. runEntry finds an entry by them and
// throws for an unknown one, so renumbering here means changing the requesting screens as well.
void addClaimDocumentReports(Catalogue<frmView> &catalogue)
{
    using namespace claimdocuments_impl;
    catalogue.add(1, charges);
    catalogue.add(2, partsTwoToFour);
    catalogue.add(8, oldFormat);
    catalogue.add(37, partFive);
    catalogue.add(44, tentative);
    catalogue.add(61, newLayout);
    catalogue.add(64, claimFormThree);
    catalogue.add(73, caseRate);
    // Captures nothing and reads the claim number from the window it is given when the entry runs.
    // That matters because the catalogue is built once and then serves many requests.
    const auto idOnly = [](frmView &v) { return ParameterValues{{QStringLiteral("@IDNUM"), v.IdNum()}}; };
    addOneFile(catalogue, 45, QStringLiteral("Final Diagnosis"), QStringLiteral("NewClaimDiagnosis.rpt"),
               HeaderTexts::Both, idOnly);
    // Shares its caption with report 45 but opens another file, which also takes a date range and
    // a doctor; the dates go in as the text requested.
    addOneFile(catalogue, 48, QStringLiteral("Final Diagnosis"), QStringLiteral("NewClaimDischarges.rpt"),
               HeaderTexts::Both, [](frmView &v) {
                   return ParameterValues{{QStringLiteral("@IDNUM"), v.IdNum()},
                                          {QStringLiteral("STARTDATE"), v.StartDate()},
                                          {QStringLiteral("ENDDATE"), v.EndDate()},
                                          {QStringLiteral("@DOCID"), v.DoctorID()}};
               });
    addOneFile(catalogue, 56, QStringLiteral("Doctors Services Performed"),
               QStringLiteral("NewClaimServicePerformed.rpt"), HeaderTexts::Both, idOnly);
    addOneFile(catalogue, 60, QStringLiteral("PHARMACY CHARGES"), QStringLiteral("CompensableDrugsbyPatient.rpt"),
               HeaderTexts::Both, idOnly);
    // The only one-file report in this list registered without header texts.
    addOneFile(catalogue, 66, QStringLiteral("Solvanta Items"), QStringLiteral("SolvantaItemsDetailed.rpt"),
               HeaderTexts::None, [](frmView &v) {
                   return ParameterValues{{QStringLiteral("@IDNUM"), v.IdNum()},
                                          {QStringLiteral("@USERID"), v.UserID()},
                                          {QStringLiteral("PATIENTNAME"), v.PatientName()},
                                          {QStringLiteral("IDNUM"), v.IdNum()}};
               });
    // Opens the newborn layout directly with two values. partsTwoToFour reaches the same file for
    // TQRW, but fills it with the full parameter set.
    addOneFile(catalogue, 72, QStringLiteral("Form 3 and 4 New Born"), QStringLiteral("Part3And4NewBorn.rpt"),
               HeaderTexts::Both, [](frmView &v) {
                   return ParameterValues{{QStringLiteral("PATIENTNAME"), v.PatientName()},
                                          {QStringLiteral("IDNUM"), v.IdNum()}};
               });
}

} // namespace reports
