/*
 * Maps a season to its icon's file name at compile time or run time; any value without its own
 * case gets the spring icon.
 */
#pragma once

#include "model/world/game_time.h"

#include <string_view>

namespace kelvaro {

constexpr std::string_view getSeasonImage(GameTime::Season season) {
    switch (season) {
    case GameTime::Season::Summer:
        return "icon_s.png";
    case GameTime::Season::Autumn:
        return "icon_a.png";
    case GameTime::Season::Winter:
        return "icon_w.png";
    default:
        return "icon_spring.png";
    }
}

} // namespace kelvaro
