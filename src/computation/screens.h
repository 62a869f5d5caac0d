#pragma once

// The screens of the computation screens of every generation and their shared money rules, registered by name so that other subsystems open them without
// including their headers.
namespace computation {

void registerScreens();

} // namespace computation
