#include "database/demo/demo.h"

#include "platform/db/connection.h"

namespace database::demo {

bool isEmpty(db::Connection &cn)
{
    return true;
}

void fillFoundation(db::Connection &cn, const std::function<QString(const QString &)> &encipher)
{
}

} // namespace database::demo
