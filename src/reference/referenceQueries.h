#pragma once

#include "platform/db/recordset.h"

#include <QString>

namespace db {
class Connection;
}

// The statements of benefit reference data that the screens send themselves; the rest are procedures.
namespace referenceQueries {

// The admitting membership types whose description begins with the text (every type for empty text),
// ordered by Sequence, then code; columns CODE and DESCRIPTION, Null read as "". The match ignores case
// on both databases; "%" and "_" in the text keep their meaning.
db::Recordset solvantaTypes(db::Connection &cn, const QString &search);

} // namespace referenceQueries
