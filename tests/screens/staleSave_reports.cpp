#include "staleSave.h"

// The saves and deletes of the reports' own records, on two workstations.
namespace stalesave {

std::vector<Case> reportCases()
{
    return {};
}

} // namespace stalesave
