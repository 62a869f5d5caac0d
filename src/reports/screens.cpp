#include "reports/screens.h"

#include "platform/ui/screenRequests.h"

namespace reports {

void registerScreens()
{
}

} // namespace reports
