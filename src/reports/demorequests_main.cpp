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

} // namespace

void addMainViewerDemoRequests(std::vector<DemoRequest> &out)
{
    claimDocuments(out);
    statements(out);
}

} // namespace reports::demorequests_impl
