#pragma once

#include "platform/ui/screenRequests.h"

// The names the main window registers itself, once, when it is made.
namespace screenRequests {

// The report viewers frmView, frmView2 and frmView3 under their names.
void registerViewers();
// The screens of the subsystems that landed before the main window's: the rights, hospital
// information and signatory editors, and the examination-results viewer; and the case-rate
// look-up of the computation screens.
void registerLandedScreens();

} // namespace screenRequests
