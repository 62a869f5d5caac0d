#include "staleSave.h"

namespace stalesave {

std::vector<Case> slashingCases()
{
    return {};
}

} // namespace stalesave
