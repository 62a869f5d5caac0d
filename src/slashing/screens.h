#pragma once

// The screens of slashing and medication checks, registered by name so that other subsystems open them without
// including their headers.
namespace slashing {

void registerScreens();

} // namespace slashing
