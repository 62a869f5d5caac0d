#include "database/procedures.h"

namespace database {

const db::ProcedureRegistry &procedures()
{
    static const db::ProcedureRegistry registry = [] {
        db::ProcedureRegistry r;
        return r;
    }();
    return registry;
}

} // namespace database
