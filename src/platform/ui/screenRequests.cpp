#include "platform/ui/screenRequests.h"

#include "platform/ui/form.h"
#include "platform/ui/msgbox.h"

#include <QDialog>
#include <QHash>
#include <QLoggingCategory>

namespace screenRequests {

namespace {

Q_LOGGING_CATEGORY(lcScreens, "solvanta.screens")

QHash<QString, Opener> &openers()
{
    static QHash<QString, Opener> map;
    return map;
}

} // namespace

void registerScreen(screens::Name screen, Opener opener)
{
    openers().insert(screen.text(), std::move(opener));
}

void registerIfFree(screens::Name screen, Opener opener)
{
    if (!available(screen))
        registerScreen(screen, std::move(opener));
}

void unregisterScreen(screens::Name screen)
{
    openers().remove(screen.text());
}

bool available(screens::Name screen)
{
    return openers().contains(screen.text());
}

Result open(const Request &request)
{
    const auto it = openers().constFind(request.screen.text());
    if (it == openers().cend()) {
        // A name nobody registered is a fault of the program, never of the clerk: he is told
        // that nothing opens, and the log names what was asked for.
        qCWarning(lcScreens, "No screen is registered under the name %s", request.screen.latin1());
        ui::msgBox(QStringLiteral("Unable to open %1.").arg(request.screen.text()), ui::Exclamation,
                   QStringLiteral("MESSAGE"));
        return {};
    }
    return it.value()(request);
}

Result show(QDialog &form, const Request &request)
{
    if (request.modal) {
        ui::showModal(form);
    } else {
        if (form.isVisible())
            form.close();
        form.show();
        form.raise();
    }
    return {true, {}};
}

} // namespace screenRequests
