#include "claimSteps.h"

namespace screenstest {

} // namespace screenstest
