#pragma once

// The screens of transmittals, registered by name so that other subsystems open them without
// including their headers, and the step the main window takes when it starts (abandonedRuns.h).
namespace transmittal {

void registerScreens();

} // namespace transmittal
