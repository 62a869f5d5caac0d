#include "reference/screens.h"

#include "platform/ui/screenRequests.h"

namespace reference {

void registerScreens()
{
}

} // namespace reference
