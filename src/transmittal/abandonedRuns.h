#pragma once

// The one step that gives back the tentative transmittal runs whose program ended while their
// letter was open: the main window takes it when it starts, each transmittal screen when it
// loads (the entry screen whenever it lists its claims).
namespace transmittal {

// Gives them back on the session's connection. A failure is told to the clerk in the desk's
// words, and the caller goes on.
void giveBackAbandoned();

// Registers the step above among the main window's start steps.
void registerStartSteps();

} // namespace transmittal
