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

#include <stdexcept>

namespace reports {

namespace screens_impl {

using screenRequests::Request;
using screenRequests::Result;

// A request dialog: the request's properties set on the one instance, then shown.
template<class D> Result openRequest(const Request &r)
{
    D &d = ui::single<D>();
    for (auto it = r.properties.cbegin(); it != r.properties.cend(); ++it)
        if (!d.setRequestProperty(it.key(), it.value()))
            throw std::logic_error(
                QStringLiteral("%1 has no request property %2").arg(r.screen, it.key()).toStdString());
    return screenRequests::show(d, r);
}

} // namespace screens_impl

void registerScreens()
{
    using screenRequests::Request;
    screenRequests::registerScreen(QStringLiteral("frmMandatory"), [](const Request &r) {
        return screenRequests::show(ui::single<frmMandatory>(), r);
    });
    screenRequests::registerScreen(QStringLiteral("frmMonthlySummary"), [](const Request &r) {
        return screenRequests::show(ui::single<frmMonthlySummary>(), r);
    });
    using namespace screens_impl;
    screenRequests::registerScreen(QStringLiteral("frmReportList"), [](const Request &r) {
        return screenRequests::show(ui::single<frmReportList>(), r);
    });
    screenRequests::registerScreen(QStringLiteral("frmReportOthers"), openRequest<frmReportOthers>);
    screenRequests::registerScreen(QStringLiteral("frmReportOthersNew"), openRequest<frmReportOthersNew>);
    screenRequests::registerScreen(QStringLiteral("frmReportByMonth"), openRequest<frmReportByMonth>);
    screenRequests::registerScreen(QStringLiteral("frmReportDate"), openRequest<frmReportDate>);
    screenRequests::registerScreen(QStringLiteral("frmReportLog"), openRequest<frmReportLog>);
    screenRequests::registerScreen(QStringLiteral("frmReportLogNew"), openRequest<frmReportLogNew>);
    screenRequests::registerScreen(QStringLiteral("frmReportAllYear"), openRequest<frmReportAllYear>);
    screenRequests::registerScreen(QStringLiteral("frmReportByYear"), openRequest<frmReportByYear>);
    screenRequests::registerScreen(QStringLiteral("frmReportByYearNew"), openRequest<frmReportByYearNew>);
    screenRequests::registerScreen(QStringLiteral("frmReport"), openRequest<frmReport>);
    screenRequests::registerScreen(QStringLiteral("frmReportWPatienttype"), openRequest<frmReportWPatienttype>);
    screenRequests::registerScreen(QStringLiteral("frmReportCompany"), openRequest<frmReportCompany>);
    screenRequests::registerScreen(QStringLiteral("frmReportNew"), openRequest<frmReportNew>);
    screenRequests::registerScreen(QStringLiteral("frmReportRangeWithDoc"), openRequest<frmReportRangeWithDoc>);
    screenRequests::registerScreen(QStringLiteral("frmReportOR"), openRequest<frmReportOR>);
    screenRequests::registerScreen(QStringLiteral("frmReportMonthMember"), openRequest<frmReportMonthMember>);
    screenRequests::registerScreen(QStringLiteral("frmReportLogOthers"), openRequest<frmReportLogOthers>);
    screenRequests::registerScreen(QStringLiteral("frmReportLogTWZ"), openRequest<frmReportLogTWZ>);
}

} // namespace reports
