#include "computation/screens.h"

#include "platform/ui/screenRequests.h"

namespace computation {

void registerScreens()
{
}

} // namespace computation
