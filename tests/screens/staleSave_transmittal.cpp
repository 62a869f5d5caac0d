#include "staleSave.h"

namespace stalesave {

std::vector<Case> transmittalCases()
{
    return {};
}

} // namespace stalesave
