/*
 * Gives back abandoned tentative transmittals and shows a standard exception as a message, so the
 * start step or screen that called it carries on.
 */
#include "transmittal/abandonedRuns.h"

#include "transmittal/transmittalQueries.h"

#include "app/clsSessionUser.h"
#include "app/startSteps.h"
#include "platform/db/error.h"
#include "platform/ui/form.h"

namespace transmittal {

namespace abandonedRuns_impl {

const QString Operation = QStringLiteral("Giving back the abandoned tentative transmittals");

} // namespace abandonedRuns_impl
using namespace abandonedRuns_impl;

void giveBackAbandoned()
{
    // Without a connected session this returns silently, before app::cn() is asked for.
    if (!app::sessionConnected())
        return;
    try {
        transmittalQueries::giveBackAbandonedRuns(app::cn());
    } catch (const std::exception &e) {
        ui::showError(db::deskText(e, Operation));
    }
}

void registerStartSteps()
{
    app::registerStartStep(Operation, giveBackAbandoned);
}

} // namespace transmittal
