#pragma once

#include "harness/player.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace kelvaro {

/// How far play has got, summed over any number of games.
struct PlayTally {
    long frames = 0;
    long days = 0;
    long gamesEntered = 0;
    long savesCompared = 0;
    /// How often each class of dialog came to the top.
    std::map<std::string, long> dialogs;
};

/// Looks over a player's shoulder for what must never be, whatever is played. It changes nothing in
/// the game, and throws `std::runtime_error` at the first fault.
class PlayWatch {
public:
    /// A game as it would have been saved at one moment.
    struct Snapshot {
        std::unique_ptr<GameWorldData> record;
        /// Its objects, people and sums, a line each, read from the game and not from the record.
        std::vector<std::string> census;
        /// What led up to it.
        std::string script;
    };

    PlayWatch(const Harness& game, PlayTally& tally) : game_(game), tally_(tally) {}

    /// Call it every few frames.
    void look();

    const std::vector<Snapshot>& getSnapshots() const { return snapshots_; }
    /// Saves, loads and saves it again. This ends the game that is being played, and overwrites a
    /// save file.
    void checkReload(const Snapshot& snapshot);

private:
    void countDialog();
    void checkCalendar(const CenterScene& screen, long frames);
    void checkBooks(const GameWorld& world);

    const Harness& game_;
    PlayTally& tally_;
    std::vector<Snapshot> snapshots_;
    std::string topDialog_;
    long lastLook_ = 0;
    long nextInspection_ = 0;
    long nextSnapshot_ = 0;
    /// Both are empty outside a game.
    std::optional<int> dayCount_;
    std::optional<int> openingBalance_;
    long framesRunToday_ = 0;
};

} // namespace kelvaro
