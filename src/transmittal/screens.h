#pragma once

// The screens of transmittals, registered by name so that other subsystems open them without
// including their headers.
namespace transmittal {

void registerScreens();

} // namespace transmittal
