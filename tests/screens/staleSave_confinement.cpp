#include "staleSave.h"

namespace stalesave {

std::vector<Case> confinementCases()
{
    return {};
}

} // namespace stalesave
