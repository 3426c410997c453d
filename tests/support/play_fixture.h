#pragma once

#include "harness/player.h"
#include "support/game_fixture.h"
#include "support/grown_world.h"
#include "support/table_fixture.h"

namespace kelvaro {

/// A test that begins on the play screen. State is set up through the model; what is under test is
/// done by touch, through `player()`.
class PlayFixture : public GameFixture {
protected:
    /// A new game in the first slot, with the introduction read and the center open and running.
    void startGame(const std::string& language = "en");
    /// Makes a game of that stage the first slot's manual save, and continues it.
    void startGameAt(const GameStage& stage, const std::string& language = "en");
    /// Quits, and continues the first slot's save in a fresh run of the game.
    void loadGame(SaveType type = SaveType::Manual);
    /// Marks every first-use hint and one-time notice as seen.
    void skipHints();
    /// Runs the game for so many days of its calendar, closing whatever opens.
    void playDays(int days);
    /// Sets the calendar to the day before that date, and runs until the date has been reported.
    void goToDate(int year, int month, int week, int day);

    /// Whether the top dialog shows that button.
    static bool shows(DialogLayer::TAG button);
    /// What the top dialog's labels show, but for the blank ones.
    static std::vector<std::string> getDialogTexts();
    /// How many visible sprites within the node show that image file.
    static long countPictures(Node& node, std::string_view image);
    /// Turns the pages of the top dialog until a label shows that title.
    void pageTo(const std::string& title);
    /// Pages to that row, and taps it.
    void pickRow(const std::string& title);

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

    Player player() { return Player(game()); }
    static CenterScene& screen() { return Player::getPlayScreen(); }
    static GameWorld& world() { return *screen().gameWorld; }
    static GameCenter& center() { return *world().gameCenter; }
    static AIManager& people() { return *world().aiManager; }
    static Progression& progression() { return *world().progression; }

private:
    void enterPlayScreen(SaveType type, bool isNew);

    std::string language_ = "en";
};

/// Begins in a new game whose hints have all been seen.
class QuietPlayFixture : public PlayFixture {
protected:
    void SetUp() override {
        startGame();
        skipHints();
    }
};

} // namespace kelvaro
