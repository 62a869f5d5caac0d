#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// Steps of other subsystems that the main window takes when it starts, registered at the
// program's start as their screens are (by the subsystem itself), so that the main window runs
// them without knowing whose they are.
namespace app {

// Registers a step under the operation it does ("Giving back the abandoned tentative
// transmittals"); a step registered again under the same operation takes the earlier one's place.
void registerStartStep(const QString &operation, std::function<void()> step);
void unregisterStartStep(const QString &operation);
// The operations registered, in the order they run.
QStringList startSteps();

// Runs every registered step in its order. A step that fails is told to the clerk in the desk's
// words naming its operation, and the next step runs.
void runStartSteps();

} // namespace app
