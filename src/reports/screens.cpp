/*
 * Connects screen names to the code that opens each report window. registerScreens only stores
 * handlers; a window is fetched through ui::single when its handler is called with a request. Most
 * handlers are instances of openRequest, which copies the request's properties onto the dialog and
 * then shows it. The mandatory report, the monthly summary and the report list go straight to show
 * with the request. Other code can thus open these windows by name, once registerScreens has run.
 */
#include "reports/screens.h"

#include "platform/ui/form.h"
#include "reports/requests/frmReportCompany.h"
#include "reports/requests/frmReportDates.h"
#include "reports/requests/frmReportLogCounts.h"
#include "reports/requests/frmReportLogs.h"
#include "reports/requests/frmReportMonths.h"
#include "reports/requests/frmReportOthers.h"
#include "reports/requests/frmReportOthersNew.h"
#include "reports/requests/frmReportRanges.h"
#include "reports/requests/frmReportReceivables.h"
#include "reports/requests/frmReportYears.h"
#include "reports/window/frmReportList.h"

#include "platform/ui/screenRequests.h"
#include "reports/mandatory/frmMandatory.h"
#include "reports/mandatory/frmMonthlySummary.h"
#include "reports/viewers/viewerRequests.h"

#include <stdexcept>

namespace reports {

namespace screens_impl {

using screenRequests::Request;
using screenRequests::Result;

// A request dialog: the request's properties set on the one instance, then shown.
template<class D> Result openRequest(const Request &r)
{
    // ui::single hands back the same dialog for each request, so a property that this request
    // leaves out keeps its value from the opening before.
    D &d = ui::single<D>();
    for (auto it = r.properties.cbegin(); it != r.properties.cend(); ++it)
        if (!d.setRequestProperty(it.key(), it.value()))
            throw std::logic_error(
                QStringLiteral("%1 has no request property %2").arg(r.screen.text(), it.key()).toStdString());
    // Showing comes last because the dialog's load reads the properties, for instance
    // DescriptionType for the description panel.
    return screenRequests::show(d, r);
}

} // namespace screens_impl

void registerScreens()
{
    // The report viewers have their own registration, which is run from here so that callers need
    // only this one function.
    registerViewers();
    using screenRequests::Request;
    screenRequests::registerScreen(
        screens::frmMandatory, [](const Request &r) { return screenRequests::show(ui::single<frmMandatory>(), r); });
    screenRequests::registerScreen(screens::frmMonthlySummary, [](const Request &r) {
        return screenRequests::show(ui::single<frmMonthlySummary>(), r);
    });
    using namespace screens_impl;
    screenRequests::registerScreen(
        screens::frmReportList, [](const Request &r) { return screenRequests::show(ui::single<frmReportList>(), r); });
    // The screen name and the template argument must name the same dialog. The compiler cannot
    // check the pair: a mismatch would build and open the wrong window under that name.
    screenRequests::registerScreen(screens::frmReportOthers, openRequest<frmReportOthers>);
    screenRequests::registerScreen(screens::frmReportOthersNew, openRequest<frmReportOthersNew>);
    screenRequests::registerScreen(screens::frmReportByMonth, openRequest<frmReportByMonth>);
    screenRequests::registerScreen(screens::frmReportDate, openRequest<frmReportDate>);
    screenRequests::registerScreen(screens::frmReportLog, openRequest<frmReportLog>);
    screenRequests::registerScreen(screens::frmReportLogNew, openRequest<frmReportLogNew>);
    screenRequests::registerScreen(screens::frmReportAllYear, openRequest<frmReportAllYear>);
    screenRequests::registerScreen(screens::frmReportByYear, openRequest<frmReportByYear>);
    screenRequests::registerScreen(screens::frmReportByYearNew, openRequest<frmReportByYearNew>);
    screenRequests::registerScreen(screens::frmReport, openRequest<frmReport>);
    screenRequests::registerScreen(screens::frmReportWPatienttype, openRequest<frmReportWPatienttype>);
    screenRequests::registerScreen(screens::frmReportCompany, openRequest<frmReportCompany>);
    screenRequests::registerScreen(screens::frmReportNew, openRequest<frmReportNew>);
    screenRequests::registerScreen(screens::frmReportRangeWithDoc, openRequest<frmReportRangeWithDoc>);
    screenRequests::registerScreen(screens::frmReportOR, openRequest<frmReportOR>);
    screenRequests::registerScreen(screens::frmReportMonthMember, openRequest<frmReportMonthMember>);
    screenRequests::registerScreen(screens::frmReportLogOthers, openRequest<frmReportLogOthers>);
    screenRequests::registerScreen(screens::frmReportLogTWZ, openRequest<frmReportLogTWZ>);
}

} // namespace reports
