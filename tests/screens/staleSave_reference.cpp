#include "staleSave.h"

// The saves and deletes of the benefit reference screens, on two workstations.
namespace stalesave {

std::vector<Case> referenceCases()
{
    return {};
}

} // namespace stalesave
