#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace kelvaro {

/// The nearest int. Sums that grow through a game, or start from a file, stop at the ends of the
/// range instead of overflowing.
constexpr int saturate(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

constexpr int saturatingAdd(int a, int b) {
    return saturate(std::int64_t{a} + b);
}

constexpr int saturatingSubtract(int a, int b) {
    return saturate(std::int64_t{a} - b);
}

constexpr int saturatingMultiply(int a, int b) {
    return saturate(std::int64_t{a} * b);
}

} // namespace kelvaro
