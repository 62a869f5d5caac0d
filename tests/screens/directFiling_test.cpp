#include "claimSteps.h"
#include "demoDesk.h"
