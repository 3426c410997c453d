#pragma once

#include <array>
#include <string_view>

namespace kelvaro {

/// How a player goes about it. Between its rounds of the center it only closes the cards.
struct Style {
    std::string_view name;
    int daysBetweenRounds = 0;
    bool builds = true;
    /// Whether it levels up, hires, develops and invests.
    bool manages = true;
};

/// The first is the one that the tables are tuned for.
inline constexpr std::array<Style, 4> kStyles{{
    {.name = "steady", .daysBetweenRounds = 8},
    {.name = "casual", .daysBetweenRounds = 40},
    {.name = "no-building", .daysBetweenRounds = 8, .builds = false},
    {.name = "idle", .daysBetweenRounds = 40, .builds = false, .manages = false},
}};

} // namespace kelvaro
