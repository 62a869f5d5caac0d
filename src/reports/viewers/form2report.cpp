/*
 * Keeps one shared report in a function-local static until release() empties it.
 */
#include "reports/viewers/form2report.h"

namespace reports::form2 {

std::shared_ptr<report::Report> &report()
{
    static std::shared_ptr<report::Report> shared;
    return shared;
}

void release()
{
    report().reset();
}

} // namespace reports::form2
