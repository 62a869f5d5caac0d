#pragma once

// A demo claim taken through the desk as a clerk takes it: computed, entered, printed on Claim Form 2,
// transmitted, paid and followed up, each step through the real screens.
namespace screenstest {

} // namespace screenstest
