#pragma once

#include "platform/db/migrations.h"

#include <vector>

namespace database {

// Every schema step of the own database and of the sibling databases, in the order
// they were written. Subsystems add their tables as new steps here.
const std::vector<db::Migration> &migrations();

} // namespace database
