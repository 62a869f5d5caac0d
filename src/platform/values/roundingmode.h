#pragma once

namespace values {

// How a value is rounded: the old screens' Round and CInt round halves to even, while
// formatting with a mask ("0.00") rounds halves away from zero.
enum class Rounding { HalfAwayFromZero, HalfEven, TowardZero };

} // namespace values
