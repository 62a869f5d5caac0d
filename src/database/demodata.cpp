#include "database/demodata.h"

#include "platform/db/connection.h"

namespace database {

bool isEmpty(db::Connection &cn)
{
    return true;
}

void fillDemoData(db::Connection &cn, const std::function<QString(const QString &)> &encipher)
{
}

} // namespace database
