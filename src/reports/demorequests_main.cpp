#include "reports/demorequests.h"
#include "reports/viewers/frmView.h"

// The main report window's demo requests: one for every file an entry can open.
namespace reports::demorequests_impl {

namespace {

// The demo claims: an in-patient claim under the case rates, one before the claim forms of
// 2009, and an out-patient visit.
const QString CaseRateClaim = QStringLiteral("2024000302");
const QString EarliestClaim = QStringLiteral("2008000101");

using Setter = std::function<void(frmView &)>;

DemoRequest request(int number, const QString &caseName, Setter set, const QString &client = {},
                    std::vector<std::pair<QString, QVariantList>> preparation = {})
{
    DemoRequest r;
    r.viewer = QStringLiteral("frmView");
    r.number = number;
    r.caseName = caseName;
    r.client = client;
    r.preparation = std::move(preparation);
    r.set = [number, set](ReportViewer &viewer) {
        auto &v = static_cast<frmView &>(viewer);
        v.setWhatReport(qint16(number));
        v.setReportType(0);
        v.setDirect(false);
        set(v);
    };
    return r;
}

Setter claim(const QString &idNum, qint16 reportType = 0)
{
    return [idNum, reportType](frmView &v) {
        v.setIdNum(idNum);
        v.setUserID(DemoUser);
        v.setReportType(reportType);
        v.setPatientName(QStringLiteral("MENDOZA, RAMON AQUINO"));
        v.setTotalDeduction(QStringLiteral("17,300.00"));
        v.setTotalPF(QStringLiteral("1,500.00"));
        v.setHospNum(QStringLiteral("100007"));
        v.setRoomID(QStringLiteral("301"));
    };
}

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
    out.push_back(request(2, QStringLiteral("part3and4"), claim(EarliestClaim), {}, partsPreparation(EarliestClaim)));
    // An out-patient visit of 2024 computed without a case-rate package.
    out.push_back(request(2, QStringLiteral("tqrw-without-package"), claim(QStringLiteral("2024000402B")),
                          QStringLiteral("TQRW"), partsPreparation(QStringLiteral("2024000402B"))));
    out.push_back(request(8, QStringLiteral("old-format"), claim(EarliestClaim)));
    const char *partFive[] = {"1", "2", "3", "4", "5"};
    for (const char *type : partFive)
        out.push_back(request(37, QStringLiteral("layout-%1").arg(QLatin1String(type)), [type](frmView &v) {
            claim(CaseRateClaim)(v);
            v.setMedicType(QLatin1String(type));
            v.setTitle(QStringLiteral("1"));
            v.setSignatory(QStringLiteral("DR. ELENA M. SANTOS"));
            v.setOffCap(QStringLiteral("Medical Director"));
        }));
    out.push_back(request(44, QStringLiteral("tentative"), claim(CaseRateClaim)));
    out.push_back(request(45, QStringLiteral("claim"), claim(CaseRateClaim)));
    out.push_back(request(48, QStringLiteral("claim"), [](frmView &v) {
        claim(CaseRateClaim)(v);
        v.setStartDate(QStringLiteral("02/06/2024"));
        v.setEndDate(QStringLiteral("02/09/2024"));
    }));
    out.push_back(request(56, QStringLiteral("claim"), claim(CaseRateClaim)));
    out.push_back(request(60, QStringLiteral("claim"), claim(CaseRateClaim)));
    out.push_back(request(61, QStringLiteral("part2and3"), claim(CaseRateClaim), {}, partsPreparation(CaseRateClaim)));
    out.push_back(request(61, QStringLiteral("part3and4-new"), claim(EarliestClaim), {},
                          partsPreparation(EarliestClaim)));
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
    out.push_back(request(58, QStringLiteral("summarized-twz"), claim(CaseRateClaim), QStringLiteral("TWZ")));
}

Setter period(const char *start, const char *end, qint16 reportType = 0, const char *title = "")
{
    return [=](frmView &v) {
        v.setStartDate(QLatin1String(start));
        v.setEndDate(QLatin1String(end));
        v.setReportType(reportType);
        v.setTitle(QLatin1String(title));
        v.setUserID(DemoUser);
    };
}

void transmittals(std::vector<DemoRequest> &out)
{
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
    const char *all[] = {"01/01/2008", "12/31/2024"};
    const char *year[] = {"01/01/2024", "12/31/2024"};
    out.push_back(request(36, QStringLiteral("period"), period(year[0], year[1])));
    out.push_back(request(41, QStringLiteral("period"), period(all[0], all[1])));
    out.push_back(request(42, QStringLiteral("inpatients"), [](frmView &v) {
        v.setStartDate(QStringLiteral("02/10/2024"));
        v.strtype = QStringLiteral("1");
    }));
    out.push_back(request(47, QStringLiteral("period"), period(year[0], year[1], 0, "UNTAGGED CLAIMS")));
    out.push_back(request(49, QStringLiteral("untransmitted"), period(year[0], year[1], 1, "1")));
    out.push_back(request(49, QStringLiteral("unprinted"), period(year[0], year[1], 2, "1")));
    out.push_back(request(50, QStringLiteral("details"), period("06/01/2010", "", 1)));
    out.push_back(request(50, QStringLiteral("summary"), period("06/01/2010", "", 2)));
    out.push_back(request(50, QStringLiteral("list"), period(all[0], all[1], 3)));
    out.push_back(request(51, QStringLiteral("prepared"), [](frmView &) {}));
    out.push_back(request(59, QStringLiteral("period"), period(year[0], year[1])));
    out.push_back(request(62, QStringLiteral("all"), [](frmView &) {}));
    out.push_back(request(63, QStringLiteral("period"), period(year[0], year[1])));
    out.push_back(request(70, QStringLiteral("by-discharge"), period(year[0], year[1], 1)));
    out.push_back(request(70, QStringLiteral("by-doctor"), period(year[0], year[1], 2)));
}

void payments(std::vector<DemoRequest> &out)
{
    const char *all[] = {"01/01/2008", "12/31/2024"};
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
            v.setPaymentRegisterByDate(byDate);
            v.setORNumber(QLatin1String(orNumber));
            v.setMedicType(QStringLiteral(" 1"));
            v.setAgency(QStringLiteral("EMPLOYED - PRIVATE"));
            v.setReportDate(QStringLiteral("08/16/2010"));
        };
    };
    out.push_back(request(13, QStringLiteral("period"), [all](frmView &v) {
        period(all[0], all[1])(v);
        v.setMedicType(QString());
        v.setAgency(QStringLiteral("ALL"));
    }));
    out.push_back(request(17, QStringLiteral("refundable"), company(1, "C001", "SAN ISIDRO RURAL BANK")));
    out.push_back(request(17, QStringLiteral("refunded"), company(2, "C002", "LAGUNA POWER COOPERATIVE")));
    out.push_back(request(18, QStringLiteral("refundable"), company(1, "100002", "GARCIA, ANA LOPEZ")));
    out.push_back(request(18, QStringLiteral("refunded"), company(2, "100007", "MENDOZA, RAMON AQUINO")));
    out.push_back(request(22, QStringLiteral("all-companies"), company(0, "", "")));
    out.push_back(request(23, QStringLiteral("letter"), claim(QStringLiteral("2010000201"))));
    out.push_back(request(24, QStringLiteral("register-by-date"), receipt(2, true, "")));
    out.push_back(request(24, QStringLiteral("register-per-or"), receipt(2, false, "OR-0010201")));
    out.push_back(request(24, QStringLiteral("underpayment-per-or"), receipt(3, false, "OR-0010201")));
    out.push_back(request(24, QStringLiteral("register-all"), receipt(4, false, "OR-0240320")));
    out.push_back(request(27, QStringLiteral("receipt"), receipt(0, false, "OR-0240320")));
    out.push_back(request(33, QStringLiteral("period"), period(all[0], all[1])));
    out.push_back(request(55, QStringLiteral("claim"), claim(CaseRateClaim)));
    out.push_back(request(68, QStringLiteral("summary"), period(all[0], all[1], 1)));
    out.push_back(request(68, QStringLiteral("doctors"), period(all[0], all[1], 2)));
    out.push_back(request(68, QStringLiteral("doctors-all"), period(all[0], all[1], 3)));
}

} // namespace

void addMainViewerDemoRequests(std::vector<DemoRequest> &out)
{
    claimDocuments(out);
    statements(out);
    transmittals(out);
    payments(out);
}

} // namespace reports::demorequests_impl
