#pragma once

#include "platform/settings/installation.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace db {
class Connection;
class ProcedureRegistry;
struct Migration;
} // namespace db

namespace app {

// What a database the program opens is prepared with, set by the program before Main: the stored
// procedures, the schema steps, and the check and the fill of the demonstration data (the fill
// takes the cipher of the users' passwords).
struct DatabaseParts
{
    const db::ProcedureRegistry *procedures = nullptr;
    const std::vector<db::Migration> *migrations = nullptr;
    std::function<bool(db::Connection &)> isEmpty;
    std::function<void(db::Connection &, const std::function<QString(const QString &)> &)> fillDemoData;
};
DatabaseParts &databaseParts();

// Opens the installation's database, applies the schema steps it lacks and, on the first
// start of the embedded default, fills the demonstration data. Throws db::Error or
// platform::SettingsError with a message that names the database and the setting.
// `createdDemo` tells whether the demonstration data was filled now.
std::unique_ptr<db::Connection> openDatabase(const platform::InstallationSettings &settings,
                                             bool *createdDemo = nullptr);

} // namespace app
