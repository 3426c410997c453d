#pragma once

#include "support/play_fixture.h"

namespace kelvaro {

/// For the tests of developments and investments.
class ProjectFixture : public PlayFixture {
protected:
    /// A game with no hints to read, with Develop and Invest on the menu, and money for anything.
    void startRichGame(const std::string& language = "en") {
        startGame(language);
        progression().isDevelopMenuOpened = progression().isInvestMenuOpened = true;
        center().setMoney(100'000'000);
        skipHints();
    }

    /// Plays, closing whatever opens. At 100 percent the countdown ends with the next frame.
    void playUntilPercent(int (MenuLayer::*getPercent)() const, int percent) {
        for (int frames = 0; (screen().menuLayer->*getPercent)() < percent; ++frames) {
            if (frames > 20'000) {
                throw std::runtime_error("the countdown stands still");
            }
            const bool wasRunning = screen().getIsUpdate();
            player().returnToPlay();
            game().runFrames(wasRunning ? 1 : 0);
        }
    }

    /// Ends a countdown that stands at 100 percent, even if a card has just paused the game.
    void runLastFrame() {
        screen().menuLayer->timersRunning = true;
        game().runFrames(1);
    }

    void saveAndLoad() {
        player().returnToPlay();
        player().chooseMenuItem(MenuLayer::Save);
        loadGame();
    }
};

} // namespace kelvaro
