#pragma once

#include <functional>

namespace support {

// Tests made from a table that is read as the program runs (one test per row of it) are registered
// after the program started and read its options, before the tests run: a test file hands its
// registration over as it starts, and the test program's main runs every one handed over.
//   const bool registered = support::registerLater([] { testing::RegisterTest(...); });
bool registerLater(std::function<void()> registration);
void registerLaterTests();

} // namespace support
