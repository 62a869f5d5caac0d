#pragma once

// The screens of payments and claim follow-up, registered by name so that other subsystems open them without
// including their headers.
namespace payments {

void registerScreens();

} // namespace payments
