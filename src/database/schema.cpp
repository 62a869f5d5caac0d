#include "database/schema.h"

#include "platform/db/connection.h"

namespace database {

const std::vector<db::Migration> &migrations()
{
    static const std::vector<db::Migration> all = [] {
        std::vector<db::Migration> m;
        return m;
    }();
    return all;
}

} // namespace database
