/*
 * Builds a list of ready-made report requests, each naming a viewer class, a report number, a case
 * name and a closure that fills the report window. The per-window functions append to the caller's
 * vector through thin wrappers around one template, which puts shared defaults in front of the
 * settings of the single case. Nothing touches a window while the list is built: the setters run
 * only when a request's closure is called with an open window. A case therefore needs to state
 * just what differs from the defaults.
 */
#include "reports/demorequests.h"
#include "reports/pettycashvoucher.h"
#include "reports/viewers/frmView2.h"
#include "reports/viewers/frmView3.h"

// The second and third report windows' demo requests: one for every file an entry can open,
// on the catalogue's demo claims of 2024.
namespace reports::demorequests_impl {

namespace viewers_demo {

// Claim numbers shared by several cases. They are kept as text, since one of them ends in a
// letter.
const QString Maternity = QStringLiteral("2024007001");
const QString Hemodialysis = QStringLiteral("2024007003B");
const QString Denied = QStringLiteral("2024007004");
const QString DirectFiler = QStringLiteral("2024007006");
// The default period, as month/day/year text. It covers the whole of 2024 unless a case sets its
// own dates.
const QString YearStart = QStringLiteral("01/01/2024");
const QString YearEnd = QStringLiteral("12/31/2024");

// Viewer is the concrete window class and the viewer argument is its name as text. The two must
// agree, because the name is stored in the request while the type is fixed inside the closure.
template<class Viewer>
DemoRequest request(const char *viewer, int number, const QString &caseName, std::function<void(Viewer &)> set,
                    const QString &client = {}, std::vector<std::pair<QString, QVariantList>> preparation = {})
{
    DemoRequest r;
    r.viewer = QLatin1String(viewer);
    r.number = number;
    r.caseName = caseName;
    r.client = client;
    r.preparation = std::move(preparation);
    // number and set are captured by value, because the closure is stored in the request and runs
    // after this function has returned.
    r.set = [number, set](ReportViewer &window) {
        // A static_cast makes no check at run time, so calling this closure with another kind of
        // window is undefined behaviour. The wrappers second and third keep name and type paired.
        auto &v = static_cast<Viewer &>(window);
        v.setWhatReport(qint16(number));
        v.setReportType(0);
        v.setDirect(false);
        // The defaults go in before set(v) so that the case has the last word. Report 14 of the
        // second window, for example, first gets 01/01/2024 to 12/31/2024 and ends with 06/01/2024
        // to 06/30/2024.
        v.setStartDate(YearStart);
        v.setEndDate(YearEnd);
        set(v);
    };
    return r;
}

using Second = std::function<void(frmView2 &)>;
using Third = std::function<void(frmView3 &)>;

DemoRequest second(int number, const QString &caseName, Second set, const QString &client = {},
                   std::vector<std::pair<QString, QVariantList>> preparation = {})
{
    return request<frmView2>("frmView2", number, caseName, std::move(set), client, std::move(preparation));
}

// Takes no client or preparation, so both stay empty in the requests made here.
DemoRequest third(int number, const QString &caseName, Third set)
{
    return request<frmView3>("frmView3", number, caseName, std::move(set));
}

// A report-window dialog's request: period, membership type and its name, a title.
Second dialog(qint16 reportType, const QString &agency = QStringLiteral("ALL"), const QString &medicType = QString(),
              const QString &title = QString())
{
    // The capture copies the strings. The parameters are references, often to temporaries, and
    // would dangle by the time the closure runs. All four setters are called even for empty
    // values, so dialog(4) sets type 4, agency ALL, and an empty membership type and title.
    return [=](frmView2 &v) {
        v.setReportType(reportType);
        v.setAgency(agency);
        v.setMedicType(medicType);
        v.setTitle(title);
    };
}

void secondViewer(std::vector<DemoRequest> &out)
{
    // Sets nothing beyond the defaults: the report number, type 0, not direct, and the full year.
    const Second nothing = [](frmView2 &) {};
    out.push_back(second(1, QStringLiteral("blank"), nothing));
    out.push_back(second(2, QStringLiteral("blank"), nothing));
    out.push_back(second(3, QStringLiteral("blank"), nothing));
    out.push_back(second(4, QStringLiteral("maternity"), [](frmView2 &v) { v.setIdNum(Maternity); }));
    // The empty braces pass an empty agency, which is not the same as leaving the argument out:
    // dialog(4) below keeps the default ALL.
    out.push_back(second(5, QStringLiteral("unreceived"), dialog(0, {}, {}, QStringLiteral("UNRECEIVED CLAIMS"))));
    out.push_back(second(6, QStringLiteral("unpaid"), dialog(4)));
    out.push_back(second(7, QStringLiteral("unpaid"), dialog(4, QStringLiteral("SSS"), QStringLiteral("1"))));
    out.push_back(second(8, QStringLiteral("all"), dialog(14)));
    out.push_back(second(8, QStringLiteral("type"), dialog(14, QStringLiteral("GSIS"), QStringLiteral("2"))));
    out.push_back(second(9, QStringLiteral("in-progress"), dialog(15)));
    out.push_back(
        second(10, QStringLiteral("performance"), dialog(0, {}, {}, QStringLiteral("Claims Payment Performance"))));
    // Report 11 appears three times. The report type, 1 to 3, and the title tell the cases apart,
    // and the case name keeps the requests distinguishable under one number.
    out.push_back(
        second(11, QStringLiteral("unpaid"), dialog(1, {}, {}, QStringLiteral("UNPAID REPORT BY DISCHARGED DATE"))));
    out.push_back(second(11, QStringLiteral("underpaid"),
                         dialog(2, {}, {}, QStringLiteral("UNDERPAID REPORT BY DISCHARGED DATE"))));
    out.push_back(
        second(11, QStringLiteral("unallocated"), dialog(3, {}, {}, QStringLiteral("UNALLOCATED PAYMENT REPORT"))));
    out.push_back(second(12, QStringLiteral("monthly"), nothing));
    out.push_back(second(13, QStringLiteral("tb-dots"), [](frmView2 &v) {
        v.setTitle(QStringLiteral("Transmittal Letter"));
        v.setUserID(DemoUser);
        v.setSignatory(QStringLiteral("DR. ELENA M. SANTOS"));
        v.setOffCap(QStringLiteral("Medical Director"));
    }));
    out.push_back(second(14, QStringLiteral("june"), [](frmView2 &v) {
        v.setStartDate(QStringLiteral("06/01/2024"));
        v.setEndDate(QStringLiteral("06/30/2024"));
    }));
    out.push_back(
        second(15, QStringLiteral("receipt"), [](frmView2 &v) { v.setORNumber(QStringLiteral("OR-2024-7002")); }));
    // This period is given as month/year, replacing the month/day/year text of the defaults.
    out.push_back(second(16, QStringLiteral("months"), [](frmView2 &v) {
        v.setStartDate(QStringLiteral("01/2024"));
        v.setEndDate(QStringLiteral("12/2024"));
        v.setMedicType(QStringLiteral("1"));
        v.setAgency(QStringLiteral("SSS"));
    }));
    out.push_back(second(17, QStringLiteral("tracking"), dialog(16)));
    out.push_back(
        second(18, QStringLiteral("refunds"), dialog(0, {}, {}, QStringLiteral("REPORT ON UNCLAIMED REFUNDS"))));
    out.push_back(second(19, QStringLiteral("hemodialysis"), [](frmView2 &v) {
        v.setIdNum(Hemodialysis);
        // strtype is a plain text field, separate from the numeric report type, which stays at the
        // default 0 here.
        v.strtype = QStringLiteral("1");
        v.setTitle(QStringLiteral("HEMODIALYSIS REPORTS"));
    }));
    out.push_back(second(20, QStringLiteral("package"), nothing));
    out.push_back(second(21, QStringLiteral("by-year"), dialog(1)));
    out.push_back(second(21, QStringLiteral("by-transmittal-year"), dialog(2)));
    out.push_back(second(22, QStringLiteral("overpayment"), dialog(17)));
    out.push_back(second(23, QStringLiteral("package"), dialog(18)));
    out.push_back(second(24, QStringLiteral("difference"), dialog(19)));
    out.push_back(second(25, QStringLiteral("tax"), dialog(20)));
    // The one case here with a client and preparation steps. Each step pairs a name with its
    // arguments, and both use the same claim and user that the closure gives the window, so a
    // change to either value belongs in both places.
    out.push_back(second(26, QStringLiteral("vtkr"),
                         [](frmView2 &v) {
                             v.setUserID(DemoUser);
                             v.setIdNum(Maternity);
                             v.setPatientName(QStringLiteral("SANTOS, MARIA LUZ"));
                             v.setTotalDeduction(QStringLiteral("6,500.00"));
                             v.setTotalPF(QString());
                             v.setHospNum(QStringLiteral("207001"));
                             v.setRoomID(QStringLiteral("206"));
                         },
                         QStringLiteral("VTKR"),
                         {{QStringLiteral("Medic_CreateTempTable"), {Maternity, DemoUser}},
                          {QStringLiteral("Medic_AutoComputeCharges"), {Maternity, DemoUser}}}));
    out.push_back(second(27, QStringLiteral("unprinted"), nothing));
    out.push_back(second(28, QStringLiteral("all"), nothing));
    // Both cases of report 29 use the same claim; only the report type, 1 or 2, separates them.
    out.push_back(second(29, QStringLiteral("rth"), [](frmView2 &v) {
        v.setReportType(1);
        v.setIdNum(Denied);
    }));
    out.push_back(second(29, QStringLiteral("denied"), [](frmView2 &v) {
        v.setReportType(2);
        v.setIdNum(Denied);
    }));
    // The voucher's screen leaves its values on its save; the demo sets them as a save would.
    out.push_back(second(30, QStringLiteral("voucher"), [](frmView2 &) {
        // The values go into the object that pettyCashVoucher() refers to, not into the window,
        // and only when the closure runs. The reference matters: a copy would be filled and then
        // lost.
        PettyCashVoucher &voucher = pettyCashVoucher();
        voucher.Patient = QStringLiteral("SANTOS, MARIA LUZ");
        voucher.PayFor = QStringLiteral("REFUND OF PHILHEALTH SHARE");
        voucher.DateNow = QStringLiteral("04/25/2024");
        voucher.Amount = 1200;
        voucher.Entry = QStringLiteral("PHIC RECEIVABLE");
        voucher.ORandDate = QStringLiteral("OR-2024-7001 04/20/2024");
        voucher.DatePrint = QStringLiteral("04/25/2024");
    }));
    out.push_back(second(31, QStringLiteral("daily"), [](frmView2 &v) { v.setUserID(DemoUser); }));
    out.push_back(second(32, QStringLiteral("machine-fees"), nothing));
}

// Builds the four cases of report 14, which share one claim and amount and differ in kind and
// code.
Third waiver(qint16 kind, const char *code)
{
    // For code only the pointer is copied, so callers must pass text that outlives the closure, as
    // the string literals below do.
    return [=](frmView3 &v) {
        v.setReportType(kind);
        v.setWaiverType(QLatin1String(code));
        v.setIdNum(DirectFiler);
        v.setSession(QStringLiteral("3"));
        v.setExamNameVarious(QStringLiteral("EXCISION OF MASS, LEFT ARM"));
        // True for kinds 1, 3 and 4, false for kind 2, the chemotherapy case.
        v.setisSingleOR(kind != 2);
        v.setAmountVariousOR(6600);
        v.setRefNum(QStringLiteral("OR-0887101"));
        v.setTransDate(QStringLiteral("08/05/2024 - 08/10/2024"));
    };
}

void thirdViewer(std::vector<DemoRequest> &out)
{
    const Third nothing = [](frmView3 &) {};
    out.push_back(third(1, QStringLiteral("direct-filer"), nothing));
    out.push_back(third(2, QStringLiteral("credit-memos"), nothing));
    out.push_back(third(4, QStringLiteral("adjustments"), nothing));
    out.push_back(third(5, QStringLiteral("operations"), nothing));
    // Three requests alike except for the number. The closure need not capture it, because
    // request() sets the number itself.
    for (int number : {6, 7, 8})
        out.push_back(third(number, QStringLiteral("in-patients"), [](frmView3 &v) { v.setReportType(1); }));
    out.push_back(third(10, QStringLiteral("apv"), nothing));
    out.push_back(third(11, QStringLiteral("unpaid"),
                        [](frmView3 &v) { v.setTitle(QStringLiteral("UNPAID CLAIMS REPORT(New Format)")); }));
    // Only the start moves, so the period runs from 06/14/2024 to the default end, 12/31/2024.
    out.push_back(
        third(12, QStringLiteral("payment-date"), [](frmView3 &v) { v.setStartDate(QStringLiteral("06/14/2024")); }));
    out.push_back(third(13, QStringLiteral("letter"), nothing));
    out.push_back(third(14, QStringLiteral("confinement"), waiver(1, "CO")));
    out.push_back(third(14, QStringLiteral("chemotherapy"), waiver(2, "CH")));
    out.push_back(third(14, QStringLiteral("capd"), waiver(3, "CA")));
    out.push_back(third(14, QStringLiteral("opd"), waiver(4, "OPD")));
    out.push_back(third(15, QStringLiteral("account"), [](frmView3 &v) { v.setHospNum(QStringLiteral("207002")); }));
    out.push_back(third(16, QStringLiteral("receipt"), [](frmView3 &v) {
        v.setStartDate(QStringLiteral("06/14/2024"));
        v.setORNumber(QStringLiteral("OR-2024-7002"));
        v.setTotalORAmount(9000);
        v.setMemberType(QStringLiteral("2"));
    }));
    out.push_back(third(17, QStringLiteral("by-year"), [](frmView3 &v) {
        v.setReportType(1);
        v.setMemberType(QString());
        v.setTitle(QStringLiteral("AGING BY YEAR"));
    }));
    out.push_back(third(18, QStringLiteral("credit-memo"), [](frmView3 &v) { v.setIdNum(Maternity); }));
    out.push_back(third(19, QStringLiteral("blank"), nothing));
    out.push_back(
        third(20, QStringLiteral("hemodialysis"), [](frmView3 &v) { v.setPatientType(QStringLiteral("5")); }));
}

} // namespace viewers_demo

// Appends without clearing, so requests already in out are kept, and those of the second window
// come before those of the third.
void addViewerDemoRequests(std::vector<DemoRequest> &out)
{
    viewers_demo::secondViewer(out);
    viewers_demo::thirdViewer(out);
}

} // namespace reports::demorequests_impl
