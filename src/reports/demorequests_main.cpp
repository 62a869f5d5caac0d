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
    out.push_back(request(2, QStringLiteral("tqrw-without-package"), claim(CaseRateClaim), QStringLiteral("TQRW"),
                          partsPreparation(CaseRateClaim)));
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

} // namespace

void addMainViewerDemoRequests(std::vector<DemoRequest> &out)
{
    claimDocuments(out);
    statements(out);
    transmittals(out);
}

} // namespace reports::demorequests_impl
