#include "reports/screens.h"

#include "platform/ui/form.h"
#include "platform/ui/screenRequests.h"
#include "reports/mandatory/frmMandatory.h"
#include "reports/mandatory/frmMonthlySummary.h"

namespace reports {

void registerScreens()
{
    using screenRequests::Request;
    screenRequests::registerScreen(QStringLiteral("frmMandatory"), [](const Request &r) {
        return screenRequests::show(ui::single<frmMandatory>(), r);
    });
    screenRequests::registerScreen(QStringLiteral("frmMonthlySummary"), [](const Request &r) {
        return screenRequests::show(ui::single<frmMonthlySummary>(), r);
    });
}

} // namespace reports
