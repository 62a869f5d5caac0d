#include "transmittal/screens.h"

#include "platform/ui/screenRequests.h"

namespace transmittal {

void registerScreens()
{
}

} // namespace transmittal
