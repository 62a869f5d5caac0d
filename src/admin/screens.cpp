/*
 * Fills the request registry with openers for three administration screens. Each opener fetches
 * its form through ui::single only when a request for that name comes in, so registering the names
 * creates no window.
 */
#include "admin/screens.h"

#include "admin/frmHospInfo.h"
#include "admin/frmSignatory.h"
#include "admin/frmUserSetting.h"
#include "platform/ui/form.h"
#include "platform/ui/screenRequests.h"

namespace admin {

void registerScreens()
{
    using screenRequests::Request;
    // A name registered already (a test's stand-in) keeps its opener.
    const auto add = screenRequests::registerIfFree;
    add(screens::frmHospInfo, [](const Request &r) { return screenRequests::show(ui::single<frmHospInfo>(), r); });
    add(screens::frmSignatory, [](const Request &r) { return screenRequests::show(ui::single<frmSignatory>(), r); });
    add(screens::frmUserSetting,
        [](const Request &r) { return screenRequests::show(ui::single<frmUserSetting>(), r); });
}

} // namespace admin
