#include "registration.h"

#include "claimform/screens.h"
#include "computation/screens.h"
#include "confinement/screens.h"
#include "entry/screens.h"
#include "payments/screens.h"
#include "reference/screens.h"
#include "reports/screens.h"
#include "slashing/screens.h"
#include "transmittal/screens.h"

namespace program {

void registerScreens()
{
    reports::registerScreens();
    claimform::registerScreens();
    confinement::registerScreens();
    entry::registerScreens();
    reference::registerScreens();
    computation::registerScreens();
    slashing::registerScreens();
    transmittal::registerScreens();
    payments::registerScreens();
}

} // namespace program
