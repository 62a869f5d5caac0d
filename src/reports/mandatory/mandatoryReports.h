#pragma once

#include "reports/viewers/catalogue.h"

#include <vector>

class frmView;

namespace reports {

struct DemoRequest;

// Reports 14 and 15 (the mandatory monthly hospital report's front and back portions) and
// 35 (the summary of activities for the month) of the main viewer.
void addMandatoryReports(Catalogue<frmView> &catalogue);
// Their demo requests, on the demo's saved period.
void addMandatoryDemoRequests(std::vector<DemoRequest> &out);

} // namespace reports
