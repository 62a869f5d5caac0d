#pragma once

// The screens of Claim Form 2 assembly and claim-form printing, registered by name so that other subsystems open them
// without including their headers.
namespace claimform {

void registerScreens();

} // namespace claimform
