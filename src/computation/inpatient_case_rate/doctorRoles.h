#pragma once

// Kept for the out-patient files until they include the shared header themselves.
#include "computation/shared/doctorRoles.h"
