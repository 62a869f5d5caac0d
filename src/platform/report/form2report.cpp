/*
 * Keeps one static pointer; release() drops only this reference, so copies survive.
 */
#include "platform/report/form2report.h"

namespace report::form2 {

std::shared_ptr<report::Report> &report()
{
    static std::shared_ptr<report::Report> shared;
    return shared;
}

void release()
{
    report().reset();
}

} // namespace report::form2
