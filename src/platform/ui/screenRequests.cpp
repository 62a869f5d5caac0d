#include "platform/ui/screenRequests.h"

#include "platform/ui/form.h"

#include <QDialog>
#include <QHash>

namespace screenRequests {

namespace {

QHash<QString, Opener> &openers()
{
    static QHash<QString, Opener> map;
    return map;
}

} // namespace

void registerScreen(const QString &screen, Opener opener)
{
    openers().insert(screen, std::move(opener));
}

void registerIfFree(const QString &screen, Opener opener)
{
    if (!available(screen))
        registerScreen(screen, std::move(opener));
}

void unregisterScreen(const QString &screen)
{
    openers().remove(screen);
}

bool available(const QString &screen)
{
    return openers().contains(screen);
}

Result open(const Request &request)
{
    const auto it = openers().constFind(request.screen);
    if (it == openers().cend())
        return {};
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
