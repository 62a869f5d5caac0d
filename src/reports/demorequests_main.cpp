/*
 * Builds the catalogue entries for the viewer frmView, grouped by subject. Each entry pairs a
 * report number and a case name with a setter, and where needed a client code and preparation
 * procedures. The setters are made from small factories (claim, period, march) that other setters
 * call first and then override, so the order of calls inside a setter matters. Nothing touches the
 * database while the list is built; the setters run later, when a request is loaded.
 */
#include "platform/db/connection.h"
#include "platform/report/viewercontext.h"
#include "platform/values/format.h"
#include "reports/demorequests.h"
#include "reports/operationsrequest.h"
#include "reports/viewers/frmView.h"

// The main report window's demo requests: one for every file an entry can open.
namespace reports::demorequests_impl {

namespace {

// The demo claims: an in-patient claim under the case rates, one before the claim forms of
// 2009, and an out-patient visit.
const QString CaseRateClaim = QStringLiteral("2024000302");
// Takes a report number down its path for older claims: the "part3and4" cases of numbers 2 and 61,
// and "old-format" of number 8.
const QString EarliestClaim = QStringLiteral("2008000101");

using Setter = std::function<void(frmView &)>;

// Case names such as "period" and "claim" recur under different numbers, so it takes the number
// and the case name together to identify an entry.
DemoRequest request(int number, const QString &caseName, Setter set, const QString &client = {},
                    std::vector<std::pair<QString, QVariantList>> preparation = {})
{
    DemoRequest r;
    r.viewer = QStringLiteral("frmView");
    r.number = number;
    r.caseName = caseName;
    r.client = client;
    r.preparation = std::move(preparation);
    // The defaults go in before the entry's own setter, which may override them: for
    // claim(CaseRateClaim, 2) the report type is first 0, then 2. The cast relies on the viewer
    // name above, for which viewerNamed returns a frmView.
    r.set = [number, set](ReportViewer &viewer) {
        auto &v = static_cast<frmView &>(viewer);
        v.setWhatReport(qint16(number));
        v.setReportType(0);
        v.setDirect(false);
        set(v);
    };
    return r;
}

// What the main window sends for a claim: its own patient, totals, hospital number and room,
// read from the database as the request is set.
Setter claim(const QString &idNum, qint16 reportType = 0)
{
    // The queries sit inside the returned lambda, so they run on each load and see what the
    // preparation stored. The context's connection is dereferenced unchecked; startDemoRun must
    // have set it.
    return [idNum, reportType](frmView &v) {
        db::Connection &cn = *report::viewerContext().connection;
        // The ID's last letter chooses the table: "2024000402B" is looked up among the
        // out-patients and gets the room "OPD", while "2024000302" is looked up in tbPatient with
        // its stored room.
        const bool visit = idNum.endsWith(QLatin1Char('B'), Qt::CaseInsensitive);
        // Without COALESCE a single null part would make the whole name null. TRIM drops the blank
        // left when there is no middle name, so the parts "L", "F" and null give "L, F".
        const db::Recordset patient =
            cn.Open(QStringLiteral("SELECT TRIM(COALESCE(LastName, '') || ', ' || COALESCE(FirstName, '') || ' ' || "
                                   "COALESCE(MiddleName, '')) AS PatientName FROM tbMedPatient WHERE IDNum = ?"),
                    {idNum});
        const db::Recordset totals = cn.Call(QStringLiteral("Medic_GetDeductionAndPF"), {idNum});
        const db::Recordset place = cn.Open(
            visit ? QStringLiteral("SELECT HospNum, 'OPD' AS RoomID FROM Patient_Data.tbOutPatient WHERE IDNum = ?")
                  : QStringLiteral("SELECT HospNum, RoomID FROM Patient_Data.tbPatient WHERE IDNum = ?"),
            {idNum});
        // A missing row and a zero amount both give an empty string, so the viewer receives no
        // "0.00".
        const auto amount = [&totals](const char *column) {
            const double d = totals.Eof() ? 0 : db::toDouble(totals.Fields(QLatin1String(column)));
            return d == 0 ? QString() : values::formatMask(d, QStringLiteral("###,###,##0.00"));
        };
        v.setIdNum(idNum);
        v.setUserID(DemoUser);
        // Replaces the 0 that request() set, so an entry chooses its report type through claim's
        // second argument.
        v.setReportType(reportType);
        v.setPatientName(patient.Eof() ? QString() : patient.text(QStringLiteral("PatientName")));
        v.setTotalDeduction(amount("TotalSolvanta"));
        v.setTotalPF(amount("TotalPF"));
        v.setHospNum(place.Eof() ? QString() : place.text(QStringLiteral("HospNum")));
        v.setRoomID(place.Eof() ? QString() : place.text(QStringLiteral("RoomID")));
    };
}

// The table procedure is listed before the computing one, and the steps run in that order. Both
// get DemoUser, the same user claim() hands the viewer, so the report looks for the rows under the
// user they were made for.
std::vector<std::pair<QString, QVariantList>> partsPreparation(const QString &idNum)
{
    return {{QStringLiteral("Medic_CreateTempTable"), {idNum, DemoUser}},
            {QStringLiteral("Medic_AutoComputeCharges"), {idNum, DemoUser}}};
}

void claimDocuments(std::vector<DemoRequest> &out)
{
    out.push_back(request(1, QStringLiteral("claim"), claim(CaseRateClaim), {},
                          {{QStringLiteral("Medic_ChargesClearTable"), {CaseRateClaim, DemoUser}},
                           {QStringLiteral("Medic_ChargesPatient"), {CaseRateClaim, DemoUser}}}));
    out.push_back(request(2, QStringLiteral("part2and3"), claim(CaseRateClaim), {}, partsPreparation(CaseRateClaim)));
    // Differs from the entry above only in the claim. Report type, client and procedures are the
    // same, so it is the claim's own data that leads to the other form.
    out.push_back(request(2, QStringLiteral("part3and4"), claim(EarliestClaim), {}, partsPreparation(EarliestClaim)));
    // An out-patient visit of 2024 computed without a case-rate package.
    out.push_back(request(2, QStringLiteral("tqrw-without-package"), claim(QStringLiteral("2024000402B")),
                          QStringLiteral("TQRW"), partsPreparation(QStringLiteral("2024000402B"))));
    out.push_back(request(8, QStringLiteral("old-format"), claim(EarliestClaim)));
    const char *partFive[] = {"1", "2", "3", "4", "5"};
    // Gives "layout-1" to "layout-5", with the same digit as MedicType. The setter keeps only the
    // pointer, which stays valid because it points at a string literal, not into the local array.
    for (const char *type : partFive)
        out.push_back(request(37, QStringLiteral("layout-%1").arg(QLatin1String(type)), [type](frmView &v) {
            claim(CaseRateClaim)(v);
            v.setMedicType(QLatin1String(type));
            v.setTitle(QStringLiteral("Y"));
            v.setSignatory(QStringLiteral("DR. ELENA M. SANTOS"));
            v.setOffCap(QStringLiteral("Medical Director"));
        }));
    out.push_back(request(44, QStringLiteral("tentative"), claim(CaseRateClaim)));
    out.push_back(request(45, QStringLiteral("claim"), claim(CaseRateClaim)));
    // claim() sets no dates, so this entry adds its own after calling it.
    out.push_back(request(48, QStringLiteral("claim"), [](frmView &v) {
        claim(CaseRateClaim)(v);
        v.setStartDate(QStringLiteral("02/06/2024"));
        v.setEndDate(QStringLiteral("02/09/2024"));
    }));
    out.push_back(request(56, QStringLiteral("claim"), claim(CaseRateClaim)));
    out.push_back(request(60, QStringLiteral("claim"), claim(CaseRateClaim)));
    out.push_back(request(61, QStringLiteral("part2and3"), claim(CaseRateClaim), {}, partsPreparation(CaseRateClaim)));
    out.push_back(
        request(61, QStringLiteral("part3and4-new"), claim(EarliestClaim), {}, partsPreparation(EarliestClaim)));
    // The number serves twice: as the report type handed to claim() and in the case name, so type
    // 3 becomes "kind-3".
    const qint16 formThree[] = {1, 2, 3, 4};
    for (qint16 type : formThree)
        out.push_back(request(64, QStringLiteral("kind-%1").arg(type), claim(CaseRateClaim, type)));
    out.push_back(request(66, QStringLiteral("claim"), claim(CaseRateClaim)));
    out.push_back(request(72, QStringLiteral("claim"), claim(CaseRateClaim)));
    out.push_back(request(73, QStringLiteral("claim"), claim(CaseRateClaim)));
}

void statements(std::vector<DemoRequest> &out)
{
    out.push_back(request(21, QStringLiteral("complete"), claim(CaseRateClaim, 2)));
    out.push_back(request(58, QStringLiteral("summarized"), claim(CaseRateClaim)));
    // The same claim and number as the line above under another client code, which loadDemoRequest
    // switches for this load and then puts back.
    out.push_back(request(58, QStringLiteral("summarized-twz"), claim(CaseRateClaim), QStringLiteral("TWZ")));
}

// Dates are written month first, as in "12/31/2024". The setter stores the bare pointers and reads
// them when the request is loaded, so callers must pass literals or other strings that live as
// long as the catalogue.
Setter period(const char *start, const char *end, qint16 reportType = 0, const char *title = "")
{
    return [=](frmView &v) {
        v.setStartDate(QLatin1String(start));
        v.setEndDate(QLatin1String(end));
        // Comes after the default from request() and so wins; an entry that leaves the argument
        // out gets 0 again.
        v.setReportType(reportType);
        v.setTitle(QLatin1String(title));
        v.setUserID(DemoUser);
    };
}

void transmittals(std::vector<DemoRequest> &out)
{
    // The two flags are what vary; the addressee, signatory and transmittal number are fixed.
    // setDirect here overrides the false from request(). No period is set.
    const auto letter = [](bool direct, bool refiled) {
        return [direct, refiled](frmView &v) {
            v.setDirect(direct);
            v.setRefiled(refiled);
            v.setUserID(DemoUser);
            v.setDateSigned(QStringLiteral("03/01/2024"));
            v.setAddress1(QStringLiteral("PhilHealth Regional Office IV-A"));
            v.setAddress2(QStringLiteral("Calamba City, Laguna"));
            v.setTitle(QStringLiteral("TRANSMITTAL OF CLAIMS"));
            v.setMedicType(QStringLiteral("EMPLOYED - PRIVATE"));
            v.setSignatory(QStringLiteral("DR. ELENA M. SANTOS"));
            v.setOffCap(QStringLiteral("Medical Director"));
            v.setCaptionName(QStringLiteral("IN-PATIENT"));
            v.setStartCount(QStringLiteral("2"));
            v.setTransmittalNum(QStringLiteral("T-2024-0001"));
        };
    };
    out.push_back(request(3, QStringLiteral("letter"), letter(false, false)));
    out.push_back(request(3, QStringLiteral("long-paper"), letter(true, false)));
    out.push_back(request(3, QStringLiteral("ztq-refiled"), letter(false, true), QStringLiteral("ZTQ")));
    // Two ranges: all of 2008 to 2024, which takes in the older demo claims too, and 2024 alone.
    // period() copies the pointers out of these arrays, so the arrays may end with the function.
    const char *all[] = {"01/01/2008", "12/31/2024"};
    const char *year[] = {"01/01/2024", "12/31/2024"};
    out.push_back(request(36, QStringLiteral("period"), period(year[0], year[1])));
    out.push_back(request(41, QStringLiteral("period"), period(all[0], all[1])));
    // Only a start date is sent, and strtype is a public member assigned directly instead of
    // through a setter.
    out.push_back(request(42, QStringLiteral("inpatients"), [](frmView &v) {
        v.setStartDate(QStringLiteral("02/10/2024"));
        v.strtype = QStringLiteral("1");
    }));
    out.push_back(request(47, QStringLiteral("period"), period(year[0], year[1], 0, "UNTAGGED CLAIMS")));
    // Both cases of number 49 pass "1" as the title; the report type alone separates them, 1 for
    // untransmitted and 2 for unprinted.
    out.push_back(request(49, QStringLiteral("untransmitted"), period(year[0], year[1], 1, "1")));
    out.push_back(request(49, QStringLiteral("unprinted"), period(year[0], year[1], 2, "1")));
    // The end date is deliberately passed as an empty string: the details and the summary start
    // from one date, while the list below takes a full range.
    out.push_back(request(50, QStringLiteral("details"), period("06/01/2010", "", 1)));
    out.push_back(request(50, QStringLiteral("summary"), period("06/01/2010", "", 2)));
    out.push_back(request(50, QStringLiteral("list"), period(all[0], all[1], 3)));
    // The empty setter leaves just what request() sets: the number, report type 0 and not direct.
    out.push_back(request(51, QStringLiteral("prepared"), [](frmView &) {}));
    out.push_back(request(59, QStringLiteral("period"), period(year[0], year[1])));
    out.push_back(request(62, QStringLiteral("all"), [](frmView &) {}));
    out.push_back(request(63, QStringLiteral("period"), period(year[0], year[1])));
    out.push_back(request(70, QStringLiteral("by-discharge"), period(year[0], year[1], 1)));
    out.push_back(request(70, QStringLiteral("by-doctor"), period(year[0], year[1], 2)));
}

void payments(std::vector<DemoRequest> &out)
{
    // The lambdas below capture this array by value, which copies both pointers. They stay usable
    // after the function returns, since the text itself is literal.
    const char *all[] = {"01/01/2008", "12/31/2024"};
    // period() goes first to set the dates, type and user; the ID, name and signatories are added
    // on top.
    const auto company = [all](qint16 reportType, const char *id, const char *name) {
        return [=](frmView &v) {
            period(all[0], all[1], reportType)(v);
            v.setCompanyID(QLatin1String(id));
            v.setCompany(QLatin1String(name));
            v.setPrepareBy(QStringLiteral("MARIA REYES"));
            v.setCheckedBy(QStringLiteral("LORNA P. DIZON"));
        };
    };
    const auto receipt = [all](qint16 reportType, bool byDate, const char *orNumber) {
        return [=](frmView &v) {
            period(all[0], all[1], reportType)(v);
            // The entries pair this flag with the receipt number: the register by date passes true
            // and no number, the others false and a number.
            v.setPaymentRegisterByDate(byDate);
            v.setORNumber(QLatin1String(orNumber));
            v.setMedicType(QStringLiteral(" 1"));
            v.setAgency(QStringLiteral("EMPLOYED - PRIVATE"));
            v.setReportDate(QStringLiteral("08/16/2010"));
        };
    };
    // An empty type code goes together with the agency "ALL", the same pairing the receivables
    // use.
    out.push_back(request(13, QStringLiteral("period"), [all](frmView &v) {
        period(all[0], all[1])(v);
        v.setMedicType(QString());
        v.setAgency(QStringLiteral("ALL"));
    }));
    // Report type 1 is the refundable case and 2 the refunded one. Number 17 sends a company's ID
    // and name, number 18 a person's, through the same two properties.
    out.push_back(request(17, QStringLiteral("refundable"), company(1, "C001", "SAN ISIDRO RURAL BANK")));
    out.push_back(request(17, QStringLiteral("refunded"), company(2, "C002", "LAGUNA POWER COOPERATIVE")));
    out.push_back(request(18, QStringLiteral("refundable"), company(1, "100002", "GARCIA, ANA LOPEZ")));
    out.push_back(request(18, QStringLiteral("refunded"), company(2, "100007", "MENDOZA, RAMON AQUINO")));
    out.push_back(request(22, QStringLiteral("all-companies"), company(0, "", "")));
    // One patient: the hospital number as typed (213001, of 2024013001).
    out.push_back(request(22, QStringLiteral("personal"), company(0, "213001", "")));
    // Uses claim() and not company(), so name, totals and room come from the database. The ID has
    // no "B" at its end and is looked up in tbPatient.
    out.push_back(request(23, QStringLiteral("letter"), claim(QStringLiteral("2010000201"))));
    out.push_back(request(24, QStringLiteral("register-by-date"), receipt(2, true, "")));
    out.push_back(request(24, QStringLiteral("register-per-or"), receipt(2, false, "OR-0010201")));
    // 2024013001 of the March claims: 15,000.00 paid of its 19,500.00.
    out.push_back(request(24, QStringLiteral("underpayment-per-or"), receipt(3, false, "OR-2024-13001")));
    out.push_back(request(24, QStringLiteral("register-all"), receipt(4, false, "OR-0240320")));
    out.push_back(request(27, QStringLiteral("receipt"), receipt(0, false, "OR-0240320")));
    out.push_back(request(33, QStringLiteral("period"), period(all[0], all[1])));
    out.push_back(request(55, QStringLiteral("claim"), claim(CaseRateClaim)));
    out.push_back(request(68, QStringLiteral("summary"), period(all[0], all[1], 1)));
    out.push_back(request(68, QStringLiteral("doctors"), period(all[0], all[1], 2)));
    out.push_back(request(68, QStringLiteral("doctors-all"), period(all[0], all[1], 3)));
}

// March 2024: the month of the receivable, logbook and census demo claims (2024013001 on).
const char *const MarchStart = "03/01/2024";
const char *const MarchEnd = "03/31/2024";

// The title is cleared by period()'s default, so an entry that needs one must set it after calling
// march(), as numbers 53 and 54 do.
Setter march(qint16 reportType = 0)
{
    return period(MarchStart, MarchEnd, reportType);
}

// Passes the same start, end and user that march() sets on the viewer, so the prepared rows and
// the report cover the same month and user. Change them together.
std::vector<std::pair<QString, QVariantList>> userPreparation(const char *procedure)
{
    return {
        {QString::fromLatin1(procedure), {QString::fromLatin1(MarchStart), QString::fromLatin1(MarchEnd), DemoUser}}};
}

void receivables(std::vector<DemoRequest> &out)
{
    // Type, code and agency vary; the patient name "I" and category "2" are the same for each case
    // unless a caller overrides them afterwards.
    const auto status = [](qint16 kind, const char *medicType, const char *agency) {
        return [=](frmView &v) {
            march(kind)(v);
            v.setMedicType(QLatin1String(medicType));
            v.setAgency(QLatin1String(agency));
            v.setPatientName(QStringLiteral("I"));
            v.setCategory(QStringLiteral("2"));
        };
    };
    const char *statusCases[] = {"underpaid", "overpaid", "fully-paid", "unpaid"};
    // The names are listed in report type order, read at kind - 1: kind 3 takes statusCases[2],
    // "fully-paid".
    for (qint16 kind = 1; kind <= 4; ++kind)
        out.push_back(request(5, QLatin1String(statusCases[kind - 1]), status(kind, "1", "EMPLOYED - PRIVATE")));
    out.push_back(request(5, QStringLiteral("denied"), status(6, "2", "EMPLOYED - GOVERNMENT")));
    // The refunds, the transmittals and the payments of the March claims come in April and May.
    const auto aprilToMay = [status](qint16 kind, const char *medicType, const char *agency) {
        // status() sets the March dates through march(), so the new dates must come after it; the
        // viewer ends up with 04/01/2024 to 05/31/2024. In the other order March would win.
        return [=](frmView &v) {
            status(kind, medicType, agency)(v);
            v.setStartDate(QStringLiteral("04/01/2024"));
            v.setEndDate(QStringLiteral("05/31/2024"));
        };
    };
    out.push_back(request(5, QStringLiteral("refunded"), aprilToMay(7, "1", "EMPLOYED - PRIVATE")));
    out.push_back(request(5, QStringLiteral("denied-all"), status(8, "", "ALL")));
    out.push_back(request(5, QStringLiteral("receivable-total"), aprilToMay(9, "", "ALL")));
    out.push_back(request(5, QStringLiteral("general-ledger"), aprilToMay(10, "", "ALL")));
    out.push_back(request(5, QStringLiteral("doctors"), status(11, "", "ALL")));
    // The same as the "doctors" case except for the category, which status() sets to "2" and this
    // setter then changes to "1".
    out.push_back(request(5, QStringLiteral("doctors-per-doctor"), [status](frmView &v) {
        status(11, "", "ALL")(v);
        v.setCategory(QStringLiteral("1"));
    }));
    out.push_back(request(5, QStringLiteral("payment-summary"), aprilToMay(12, "", "ALL")));
    out.push_back(request(5, QStringLiteral("monthly-summary"), status(13, "", "ALL")));
    // These reports get a year number in place of dates, so neither period() nor march() is
    // called, and no user is set.
    const auto year = [](qint16 kind, const char *memberType) {
        return [=](frmView &v) {
            v.setReportType(kind);
            v.setYearNumber(2024);
            v.setMedicType(QLatin1String(memberType));
        };
    };
    // Kind 2 is left out of the list, so the cases run from "kind-1" straight to "kind-3".
    for (qint16 kind : {1, 3, 4, 5, 6, 7})
        out.push_back(request(10, QStringLiteral("kind-%1").arg(kind), year(kind, "")));
    out.push_back(request(11, QStringLiteral("by-discharge"), year(1, "1")));
    out.push_back(request(11, QStringLiteral("by-transmittal"), year(2, "1")));
    out.push_back(request(53, QStringLiteral("all-types"), [](frmView &v) {
        march()(v);
        v.setMedicType(QStringLiteral("1"));
        v.setTitle(QStringLiteral("4"));
    }));
    // The preparation is spelled out because its procedure takes four arguments and
    // userPreparation supplies three. The extra "0" equals the title set on the viewer; keep the
    // two alike.
    out.push_back(
        request(54, QStringLiteral("underpaid-payments"),
                [](frmView &v) {
                    march(5)(v);
                    v.setTitle(QStringLiteral("0"));
                    v.setMedicType(QString());
                },
                {},
                {{QStringLiteral("MedicRep_GetPaymentUnderPaidAll"),
                  {QString::fromLatin1(MarchStart), QString::fromLatin1(MarchEnd), QStringLiteral("0"), DemoUser}}}));
    // Here MedicType carries the description "EMPLOYED - PRIVATE", where the other entries pass a
    // code such as "1". Unlike the case above, it needs no preparation.
    out.push_back(request(54, QStringLiteral("unpaid-accounts"), [](frmView &v) {
        march(1)(v);
        v.setTitle(QStringLiteral("0"));
        v.setMedicType(QStringLiteral("EMPLOYED - PRIVATE"));
    }));
}

void logbooks(std::vector<DemoRequest> &out)
{
    // Month, signatory, PreviousMonth and RevenueID are fixed, so the entries built on this differ
    // in kind, counts, client and preparation only.
    const auto numbered = [](qint16 kind, const char *startCount, const char *pageCount) {
        return [=](frmView &v) {
            march(kind)(v);
            v.setStartCount(QLatin1String(startCount));
            v.setPageCount(QLatin1String(pageCount));
            v.setMonth(QStringLiteral("MARCH 2024"));
            v.setSignatory(QStringLiteral("DR. ELENA M. SANTOS"));
            v.setPreviousMonth(4);
            v.setRevenueID(QStringLiteral("LB"));
        };
    };
    // Each row pairs a case name with the procedure that prepares its rows. The rows stand in
    // report type order: kind 2 reads row 1, "x-ray" with MedicRep_XrayLogBook, so a row moved
    // here would prepare the wrong section.
    const char *sections[][2] = {{"laboratory", "MedicRep_LabLogBook"},
                                 {"x-ray", "MedicRep_XrayLogBook"},
                                 {"operating-room", "MedicRep_OrLogBook"}};
    for (qint16 kind = 1; kind <= 3; ++kind)
        out.push_back(request(7, QLatin1String(sections[kind - 1][0]), numbered(kind, "12", ""), {},
                              userPreparation(sections[kind - 1][1])));
    out.push_back(request(25, QStringLiteral("first-part"), numbered(1, "101", "")));
    out.push_back(request(25, QStringLiteral("first-part-twz"), numbered(1, "101", ""), QStringLiteral("TWZ")));
    out.push_back(request(25, QStringLiteral("second-part"), numbered(2, "101", "")));
    out.push_back(request(26, QStringLiteral("summary"), numbered(0, "101", "")));
    out.push_back(request(26, QStringLiteral("summary-ztq"), numbered(0, "101", ""), QStringLiteral("ZTQ")));
    out.push_back(request(34, QStringLiteral("admission"), numbered(1, "1", "1")));
    out.push_back(request(34, QStringLiteral("emergency-room"), numbered(2, "1", "1")));
    out.push_back(request(34, QStringLiteral("daily-admission"), numbered(3, "25", "4")));
    out.push_back(request(69, QStringLiteral("laboratory-in-patients"), numbered(1, "1", "1")));
    // The main window's ledgers send no period.
    out.push_back(request(39, QStringLiteral("chemotherapy"), [](frmView &v) {
        v.setReportType(3);
        v.setIdNum(QStringLiteral("2024013005"));
        v.setStartDate(QString());
        v.setEndDate(QString());
    }));
    out.push_back(request(40, QStringLiteral("hemodialysis"), [](frmView &v) { v.setReportType(1); }));
}

void census(std::vector<DemoRequest> &out)
{
    out.push_back(request(12, QStringLiteral("period"), march(), {}, userPreparation("MedicRep_DailySolvantaActual")));
    // Both cases of number 29 name the same preparation, so each can be loaded alone, in whichever
    // order.
    out.push_back(request(29, QStringLiteral("details"), march(1), {}, userPreparation("MedicRep_DailySolvantaNew")));
    out.push_back(request(29, QStringLiteral("summary"), march(2), {}, userPreparation("MedicRep_DailySolvantaNew")));
    out.push_back(request(16, QStringLiteral("period"), march()));
    out.push_back(request(19, QStringLiteral("period"), march()));
    out.push_back(request(20, QStringLiteral("period"), march()));
    out.push_back(request(28, QStringLiteral("period"), march()));
    out.push_back(request(30, QStringLiteral("all"), [](frmView &) {}));
    // The doctor's code travels in CompanyID, the property the payment reports use for companies
    // and persons.
    out.push_back(request(31, QStringLiteral("doctor"), [](frmView &v) {
        march()(v);
        v.setCompanyID(QStringLiteral("D002"));
    }));
    out.push_back(request(32, QStringLiteral("period"), march()));
    // The date appears twice, for the viewer and as the procedure's only argument; both must name
    // the same day.
    out.push_back(request(43, QStringLiteral("day"), [](frmView &v) { v.setStartDate(QStringLiteral("03/10/2024")); },
                          {}, {{QStringLiteral("sp_Adm_DailyDischarges"), {QStringLiteral("03/10/2024")}}}));
    out.push_back(request(52, QStringLiteral("month"), march()));
    // The viewer itself gets nothing here. The values go into the shared OperationsRequest, which
    // loadDemoRequest does not put back, so they remain after the load.
    out.push_back(request(65, QStringLiteral("month"), [](frmView &) {
        OperationsRequest::instance().ReportDate = QStringLiteral("03/15/2024");
        OperationsRequest::instance().SectionID = QStringLiteral("01");
    }));
    out.push_back(request(67, QStringLiteral("in-patients"), march(1)));
    out.push_back(request(67, QStringLiteral("out-patients"), march(2)));
    out.push_back(request(71, QStringLiteral("period"), march()));
}
} // namespace

// The order of these calls is the order of the entries in the catalogue, where they stand ahead of
// the other viewers' requests.
void addMainViewerDemoRequests(std::vector<DemoRequest> &out)
{
    claimDocuments(out);
    statements(out);
    transmittals(out);
    payments(out);
    receivables(out);
    logbooks(out);
    census(out);
}

} // namespace reports::demorequests_impl
