#pragma once

#include "platform/ui/screenRequests.h"

// The names the main window registers itself, once, when it is made.
namespace screenRequests {

// The main window's own screens that other subsystems open by name: the patient search and
// pick list, the examination-results viewer and the case-rate look-up of the computation screens.
void registerLandedScreens();

} // namespace screenRequests
