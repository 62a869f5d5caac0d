#pragma once

// The program's start-up registration: every subsystem's screens and services under their
// names (screenNames.h), for the others to open. The main window adds its own when it is made.
namespace program {

void registerScreens();

} // namespace program
