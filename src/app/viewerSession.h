#pragma once

#include "platform/report/viewercontext.h"

namespace app {

// Takes the signed-in session into the report viewers' context: its connection (none when not
// connected), the hospital header texts and client code, and the user's name, code and log-on name.
void fillViewerContext(report::ViewerContext &context);

} // namespace app
