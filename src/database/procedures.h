#pragma once

#include "platform/db/procedures.h"

namespace database {

// The stored procedures of every database, by name.
const db::ProcedureRegistry &procedures();

} // namespace database
