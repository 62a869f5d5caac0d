#include "entry/screens.h"

#include "platform/ui/screenRequests.h"

namespace entry {

void registerScreens()
{
}

} // namespace entry
