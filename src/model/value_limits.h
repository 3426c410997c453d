#pragma once

#include <limits>

namespace kelvaro {

// A save with more than these is refused, so play never goes past them, whatever the tables say.
// They are far beyond any game, yet low enough for what is summed from them to fit an int.

/// Millions of years.
inline constexpr int kLastDayCount = std::numeric_limits<int>::max() / 2;
inline constexpr int kHighestMachineLevel = 10'000;
/// Of a machine's plays, its fun and its unspent points, and of the fever gauge either way.
inline constexpr int kMostPoints = 100'000;
inline constexpr int kMostPopularity = 1'000'000;
inline constexpr int kMostPlaysCounted = 1'000'000'000;

} // namespace kelvaro
