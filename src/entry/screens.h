#pragma once

// The screens of the claim entry screens: case-rate, direct filing, single-package and oldest entry, registered by name
// so that other subsystems open them without including their headers.
namespace entry {

void registerScreens();

} // namespace entry
