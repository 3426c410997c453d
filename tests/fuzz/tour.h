#pragma once

#include "harness/player.h"

#include <cstdint>
#include <random>

namespace kelvaro {

/// A short, random visit to the game that makes it use what it has loaded. The same seed makes the
/// same visit. It throws `std::runtime_error` at a broken invariant or a screen with no way out.
class Tour {
public:
    Tour(Harness& game, std::uint32_t seed);

    void pickLanguageAndOrientation();
    /// On the play screen: some days of play, between visits to its dialogs.
    void playGame();
    void lookRoundTitle();

private:
    int draw(std::size_t choices) { return static_cast<int>(random_() % choices); }

    void passDays(int days);
    void openSomething();
    void tapAround(int taps);
    void prepareFrame();

    Player player_;
    std::mt19937 random_;
};

} // namespace kelvaro
