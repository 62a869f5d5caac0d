/*
 * Keeps the settings in one static object that a reset overwrites in place, so references stay
 * valid.
 */
#include "app/hospitalsettings.h"

namespace app {

QDateTime zeroDate()
{
    return QDateTime(QDate(1899, 12, 30), QTime(0, 0));
}

RunSettings &run()
{
    static RunSettings r;
    return r;
}

void resetRun()
{
    run() = RunSettings{};
}

bool isClient(const QString &code)
{
    return run().ClientCode == code;
}

} // namespace app
