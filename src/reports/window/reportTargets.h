#pragma once

#include "platform/ui/screenRequests.h"

#include <functional>
#include <vector>

// What an entry of the report window's menu opens: a screen, viewer or service by name with
// the properties of its request. The request is made when the entry is chosen, so an entry
// that depends on the client, the date or a setting decides then. Beside the menu table of
// frmReportList; an entry without a row does nothing.
namespace reports {

struct ReportTarget
{
    const char *entry; // the menu entry's name
    std::function<screenRequests::Request()> request;
    bool busy = false; // the hourglass while the target is open
};

const std::vector<ReportTarget> &reportTargets();
const ReportTarget *reportTarget(const QString &entry);

} // namespace reports
