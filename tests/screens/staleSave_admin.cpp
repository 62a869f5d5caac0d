#include "staleSave.h"

// The saves and deletes of the hospital's settings, users' rights and signatories, on two workstations.
namespace stalesave {

std::vector<Case> adminCases()
{
    return {};
}

} // namespace stalesave
