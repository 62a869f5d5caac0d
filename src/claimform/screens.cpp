#include "claimform/screens.h"

#include "platform/ui/screenRequests.h"

namespace claimform {

void registerScreens()
{
}

} // namespace claimform
