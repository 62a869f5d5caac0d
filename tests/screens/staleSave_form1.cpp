#include "staleSave.h"

// The saves and deletes of Form 1 and the member file, on two workstations.
namespace stalesave {

std::vector<Case> form1Cases()
{
    return {};
}

} // namespace stalesave
