#include "staleSave.h"

namespace stalesave {

std::vector<Case> claimRecordCases()
{
    return {};
}

} // namespace stalesave
