#pragma once

// The screens of the report and logbook window and the mandatory report, registered by name so
// that other subsystems open them without including their headers.
namespace reports {

void registerScreens();

} // namespace reports
