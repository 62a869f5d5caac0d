#include "staleSave.h"

namespace stalesave {

std::vector<Case> followUpCases()
{
    return {};
}

} // namespace stalesave
