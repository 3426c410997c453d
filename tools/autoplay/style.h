#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace kelvaro {

/// How a player goes about it. Between its rounds of the center it only closes the cards.
struct Style {
    std::string_view name;
    int daysBetweenRounds = 0;
    bool builds = true;
    /// Whether it levels up, hires, develops and invests.
    bool manages = true;
    /// From this star on it buys nothing more, and hoards what it earns.
    std::optional<int> lastStar{};
};

/// The first is the one that the tables are tuned for.
inline constexpr std::array<Style, 6> kStyles{{
    {.name = "steady", .daysBetweenRounds = 8},
    {.name = "casual", .daysBetweenRounds = 40},
    {.name = "three-stars", .daysBetweenRounds = 8, .lastStar = 3},
    {.name = "four-stars", .daysBetweenRounds = 8, .lastStar = 4},
    {.name = "no-building", .daysBetweenRounds = 8, .builds = false},
    {.name = "idle", .daysBetweenRounds = 40, .builds = false, .manages = false},
}};

} // namespace kelvaro
