#pragma once

#include <cmath>

namespace kelvaro {

// What the checks of a save record ask of its single values.

/// False for a float that is not a number.
template <class T>
bool isWithin(T value, T low, T high) {
    return value >= low && value <= high;
}

bool isAnyOf(auto value, auto... choices) {
    return ((value == choices) || ...);
}

inline bool isDuration(float seconds) {
    return std::isfinite(seconds) && seconds >= 0;
}

} // namespace kelvaro
