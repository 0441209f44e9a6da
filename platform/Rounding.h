#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

// Times of day become whole numbers by rounding to the nearest integer, a half going to the even neighbour: that is
// nearbyint under the default rounding mode. The result is clamped so that it always fits its field.
template <typename Int>
Int RoundHalfEven(double value)
{
    const double r = std::nearbyint(value);
    if (!(r >= static_cast<double>(std::numeric_limits<Int>::min())))  // also catches NaN
        return std::numeric_limits<Int>::min();
    if (r > static_cast<double>(std::numeric_limits<Int>::max()))
        return std::numeric_limits<Int>::max();
    return static_cast<Int>(r);
}
