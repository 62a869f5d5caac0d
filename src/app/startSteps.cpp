/*
 * Keeps an ordered list of named steps and runs them one after another, each behind its own error
 * barrier. Registration, removal and the run all work on the one list behind steps().
 */
#include "app/startSteps.h"

#include "platform/db/error.h"
#include "platform/ui/form.h"

#include <utility>
#include <vector>

namespace app {

namespace startSteps_impl {

struct Step
{
    QString operation;
    std::function<void()> run;
};

std::vector<Step> &steps()
{
    // Built on first use, so a registration made during static initialisation finds the list
    // ready.
    static std::vector<Step> registered;
    return registered;
}

} // namespace startSteps_impl
using namespace startSteps_impl;

void registerStartStep(const QString &operation, std::function<void()> step)
{
    for (Step &s : steps())
        if (s.operation == operation) {
            // Replaced in place, so the step keeps its position in the running order.
            s.run = std::move(step);
            return;
        }
    steps().push_back({operation, std::move(step)});
}

void unregisterStartStep(const QString &operation)
{
    // An operation that was not registered leaves the list as it is.
    std::erase_if(steps(), [&](const Step &s) { return s.operation == operation; });
}

QStringList startSteps()
{
    QStringList out;
    for (const Step &s : steps())
        out << s.operation;
    return out;
}

void runStartSteps()
{
    // A copy: a step may register or unregister another.
    const std::vector<Step> due = steps();
    for (const Step &s : due) {
        try {
            s.run();
        } catch (const std::exception &e) {
            ui::showError(db::deskText(e, s.operation));
        }
    }
}

} // namespace app
