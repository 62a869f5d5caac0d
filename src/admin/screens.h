#pragma once

// The screens of the administration, registered by name so that the main window opens them
// without including their headers.
namespace admin {

void registerScreens();

} // namespace admin
