#pragma once

#include "platform/ui/screenRequests.h"

#include <functional>
#include <vector>

// What an entry of the report window's menu opens: a screen, viewer or service by name with
// the properties of its request. The request is made when the entry is chosen, so an entry
// that depends on the date or a setting decides then. Beside the menu table of frmReportList.
namespace admin {

struct ReportTarget
{
    const char *entry; // the menu entry's name
    std::function<screenRequests::Request()> request;
};

const std::vector<ReportTarget> &reportTargets();

} // namespace admin
