#include "payments/screens.h"

#include "platform/ui/screenRequests.h"

namespace payments {

void registerScreens()
{
}

} // namespace payments
