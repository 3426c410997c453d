/*
 * Holds the help text and the settings of a run, with the defaults that stand when an option is
 * left out.
 */
#pragma once

#include "autoplay/autoplayer.h"

#include <string>
#include <vector>

namespace kelvaro {

// The defaults and the style names are written out by hand here, so a change to the initialisers
// below, to `kStyles` or to `Autoplayer::kLastYear` has to be repeated in this text.
inline constexpr const char* kAutoplayHelp =
    R"(usage: kelvaro-autoplay --data-dir DIR [OPTION VALUE]...
Plays a new game by touch, with no window, and prints a line a year. The game is left saved in
the first slot of DIR, in place of whatever was there.

  --seed N             of the game's random numbers (1)
  --until YEAR         stop after that year (14, which is the whole game)
  --speed 1|2          the game speed, as in the settings (1)
  --style steady       make a round of the center every week (the default)
          casual       every five weeks
          three-stars  every week, but buy nothing after the third star
          four-stars   or after the fourth
          no-building  every week, but build nothing
          idle         only close the cards
)";

// The directory is the one field without a default that will do: `parse` throws while it is empty.
struct AutoplayOptions {
    std::string dataDirectory;
    long seed = 1;
    int lastYear = Autoplayer::kLastYear;
    bool isFast = false;
    Style style = kStyles.front();

    /// Throws `std::runtime_error` for what it does not understand.
    static AutoplayOptions parse(const std::vector<std::string>& arguments);
};

} // namespace kelvaro
