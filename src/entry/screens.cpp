#include "entry/screens.h"

#include "entry/frmDirect.h"
#include "entry/frmEntry.h"
#include "entry/frmEntryACR.h"
#include "entry/frmOldEntry.h"
#include "platform/ui/screenRequests.h"

#include <memory>

namespace entry {

void registerScreens()
{
    // The case-rate entry screen opens afresh each time: its controls start from their
    // design state, and nothing of the previous confinement stays on it.
    screenRequests::registerScreen(screens::frmEntryACR, [](const screenRequests::Request &request) {
        if (request.properties.contains(QStringLiteral("IdNum")))
            frmEntryACR::setIdNum(request.properties.value(QStringLiteral("IdNum")).toString());
        auto form = std::make_unique<frmEntryACR>();
        return screenRequests::show(*form, request);
    });
    // Direct filing, likewise afresh each time, on the confinement number it is given ("NEW"
    // for a new filing).
    screenRequests::registerScreen(screens::frmDirect, [](const screenRequests::Request &request) {
        auto form = std::make_unique<frmDirect>();
        form->setIdNum(request.properties.value(QStringLiteral("IdNum"), QStringLiteral("NEW")).toString());
        return screenRequests::show(*form, request);
    });
    // The single-package entry screen, likewise fresh at each opening.
    screenRequests::registerScreen(screens::frmEntry, [](const screenRequests::Request &request) {
        if (request.properties.contains(QStringLiteral("IdNum")))
            frmEntry::setIdNum(request.properties.value(QStringLiteral("IdNum")).toString());
        auto form = std::make_unique<frmEntry>();
        return screenRequests::show(*form, request);
    });
    // The oldest entry screen (admissions before the forms implementation date), likewise.
    screenRequests::registerScreen(screens::frmOldEntry, [](const screenRequests::Request &request) {
        if (request.properties.contains(QStringLiteral("IdNum")))
            frmOldEntry::setIdNum(request.properties.value(QStringLiteral("IdNum")).toString());
        auto form = std::make_unique<frmOldEntry>();
        return screenRequests::show(*form, request);
    });
}

} // namespace entry
