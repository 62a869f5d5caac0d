/*
 * Keeps the catalogue of demo report requests and loads one of them through its viewer.
 * startDemoRun has to come first, because it puts the connection into the shared viewer context
 * that request setters may read. loadDemoRequest then prepares the data, sets the viewer and loads
 * the report.
 */
#include "reports/demorequests.h"

#include "app/clsSessionUser.h"
#include "app/hospitalsettings.h"
#include "app/mdlMembers.h"
#include "app/modTemp.h"
#include "app/viewerSession.h"
#include "platform/db/connection.h"
#include "platform/db/procedures.h"
#include "platform/report/render.h"
#include "platform/ui/form.h"
#include "reports/viewers/frmView.h"
#include "reports/viewers/frmView2.h"
#include "reports/viewers/frmView3.h"

namespace reports {

namespace demorequests_impl {

void addMainViewerDemoRequests(std::vector<DemoRequest> &out);
void addViewerDemoRequests(std::vector<DemoRequest> &out);

} // namespace demorequests_impl

void addMandatoryDemoRequests(std::vector<DemoRequest> &out);

std::vector<DemoRequest> &demoRequests()
{
    // Built once, on the first call. Callers get a reference to this list, so an entry they append
    // stays for later calls.
    static std::vector<DemoRequest> all = [] {
        std::vector<DemoRequest> out;
        demorequests_impl::addMainViewerDemoRequests(out);
        demorequests_impl::addViewerDemoRequests(out);
        addMandatoryDemoRequests(out);
        return out;
    }();
    return all;
}

std::vector<DemoRequest> demoRequestsOf(const QString &viewer)
{
    std::vector<DemoRequest> out;
    for (const DemoRequest &r : demoRequests())
        if (r.viewer == viewer)
            out.push_back(r);
    return out;
}

ReportViewer &viewerNamed(const QString &viewer)
{
    if (viewer == QLatin1String("frmView2"))
        return ui::single<frmView2>();
    if (viewer == QLatin1String("frmView3"))
        return ui::single<frmView3>();
    if (viewer == QLatin1String("frmView"))
        return ui::single<frmView>();
    throw report::Error(QStringLiteral("There is no report viewer %1.").arg(viewer));
}

void startDemoRun(db::Connection &cn, const QString &reportsFolder)
{
    app::setSession(UserSession::clsSessionUser::signedIn(cn, DemoUser));
    modTemp::LoadHospitalInfo();
    mdlMembers::LoadHospitalSettings();
    report::ViewerContext &context = report::viewerContext();
    app::fillViewerContext(context);
    context.connection = &cn;
    context.reportLogOnUser = QStringLiteral("report");
    context.reportsFolder = reportsFolder;
}

void prepareDemoRequest(const DemoRequest &request, db::Connection &cn)
{
    // The steps run in their listed order. A connection without a procedure registry skips them
    // all.
    for (const auto &[procedure, args] : request.preparation)
        if (cn.procedures() && cn.procedures()->contains(procedure))
            cn.Call(procedure, args);
}

std::shared_ptr<report::Report> loadDemoRequest(const DemoRequest &request, db::Connection &cn)
{
    report::ViewerContext &context = report::viewerContext();
    const QString savedClient = context.clientCode;
    if (!request.client.isEmpty())
        context.clientCode = request.client;
    // A dialog the load shows (the statement's footnote) is closed as it opens.
    ui::setModalHandler([](QDialog &) {});
    // Runs on success and on failure alike. It clears the dialog handler rather than bringing back
    // an earlier one, and leaves the values set on the viewer as they are.
    const auto restore = [&] {
        context.clientCode = savedClient;
        ui::setModalHandler({});
    };
    try {
        prepareDemoRequest(request, cn);
        ReportViewer &viewer = viewerNamed(request.viewer);
        // The setter follows the preparation, so a setter that queries the database sees the
        // prepared data, and it precedes loadReport, which needs the report number it sets.
        request.set(viewer);
        auto report = viewer.loadReport();
        restore();
        return report;
    } catch (...) {
        restore();
        throw;
    }
}

int detailRows(report::Report &report)
{
    int rows = 0;
    // The visitor takes a callback for columns and one for rows; only the rows matter here, and
    // their values are ignored.
    report::visitDetailRows(
        report, [](const std::vector<report::DetailColumn> &) {}, [&rows](const QVariantList &) { ++rows; });
    return rows;
}

} // namespace reports
