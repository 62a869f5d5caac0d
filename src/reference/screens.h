#pragma once

// The screens of benefit reference data, manual allocation and charge classification, registered by name so that other subsystems open them without
// including their headers.
namespace reference {

void registerScreens();

} // namespace reference
