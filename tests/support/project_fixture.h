#pragma once

#include "support/play_fixture.h"
#include "support/table_fixture.h"

namespace kelvaro {

/// For the tests of developments, investments and stars.
class ProjectFixture : public PlayFixture {
protected:
    /// A game with no hints to read, with Develop and Invest on the menu, and money for anything.
    void startRichGame(const std::string& language = "en") {
        startGame(language);
        progression().isDevelopMenuOpened = progression().isInvestMenuOpened = true;
        center().setMoney(100'000'000);
        skipHints();
    }

    /// Turns the pages of the open list until that row shows, and taps it.
    void pickRow(const std::string& title) {
        while (!findLabel(title)) {
            player().press(DialogLayer::NEXT);
        }
        tapText(title);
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

    /// Takes a record out of its table, from the next start of the game on.
    template <class Value>
    void dropRecord(int key) {
        std::vector<typename Value::Record> kept;
        for (const Value* record : DBHelper::getTable<Value>()) {
            if (record->getKey() != key) {
                kept.push_back(*record);
            }
        }
        dataDirectory.write(Value::kFile, TableFixture::packTable(kept));
    }
};

} // namespace kelvaro
