#include "staleSave.h"

// The saves and deletes of the main window's lists, on two workstations.
namespace stalesave {

std::vector<Case> mainListCases()
{
    return {};
}

} // namespace stalesave
