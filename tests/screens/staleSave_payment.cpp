#include "staleSave.h"

namespace stalesave {

std::vector<Case> paymentCases()
{
    return {};
}

} // namespace stalesave
