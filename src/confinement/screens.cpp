#include "confinement/screens.h"

#include "platform/ui/screenRequests.h"

namespace confinement {

void registerScreens()
{
}

} // namespace confinement
