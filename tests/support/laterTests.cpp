/*
 * Collects registrations in a list and runs them once, in the order they were handed over.
 */
#include "support/laterTests.h"

#include <vector>

namespace support {

namespace {

std::vector<std::function<void()>> &handedOver()
{
    // Built on first use, so it exists however early another file's static initialiser calls
    // registerLater.
    static std::vector<std::function<void()>> registrations;
    return registrations;
}

} // namespace

bool registerLater(std::function<void()> registration)
{
    handedOver().push_back(std::move(registration));
    return true;
}

void registerLaterTests()
{
    for (const std::function<void()> &registration : handedOver())
        registration();
    handedOver().clear();
}

} // namespace support
