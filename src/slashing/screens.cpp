#include "slashing/screens.h"

#include "platform/ui/screenRequests.h"

namespace slashing {

void registerScreens()
{
}

} // namespace slashing
