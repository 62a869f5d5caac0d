#pragma once

#include "platform/settings/installation.h"

#include <memory>

namespace db {
class Connection;
}

namespace app {

// Opens the installation's database, applies the schema steps it lacks and, on the first
// start of the embedded default, fills the demonstration data. Throws db::Error or
// platform::SettingsError with a message that names the database and the setting.
// `createdDemo` tells whether the demonstration data was filled now.
std::unique_ptr<db::Connection> openDatabase(const platform::InstallationSettings &settings, bool *createdDemo = nullptr);

} // namespace app
