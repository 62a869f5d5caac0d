#pragma once

// The screens of confinement details: Form 1, member records, clinical records, a confinement's doctors, registered by
// name so that other subsystems open them without including their headers.
namespace confinement {

void registerScreens();

} // namespace confinement
