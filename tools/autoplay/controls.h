#pragma once

#include "harness/player.h"

#include <span>

namespace kelvaro {

/// Every deed of a player, each as the touches that it takes. This is the autoplayer's only way to
/// change the game. What the screen does not offer throws `std::runtime_error`.
class Controls {
public:
    explicit Controls(Harness& game) : game_(game), hand_(game) {}

    /// From the title screen to a new game in the first slot, whatever that holds.
    void startNewGame();
    /// Closes whatever is open, so that the game runs.
    void resume();
    /// Opens the menu bar, which stops the game.
    void pause();
    /// Reads the cards of the ending, and has the staff carried over.
    void confirmEnding();

    void chooseFastSpeed();
    void save();

    /// Builds the catalogue's entry that is like `sample` on each cell.
    void build(const CenterObject& sample, std::span<const Grid> cells);
    void removeMachines(std::span<const Grid> cells);
    /// Gives the other points to fun. The game runs meanwhile, so a visitor or a card may get in
    /// the way; then nothing happens.
    void tryLevelUp(const Game& machine, int hpPoints);

    /// For the pair of floors that begins at that row, in place of its manager if it has one.
    void hire(const Staff& applicant, int lowerRow);
    /// To the job grid's cell of that post type.
    void changeJob(const Staff& manager, int postType);
    void develop(const GameFormula::Team& team, const Game& source);
    void invest(const Investment& investment);
    void upgrade();

private:
    void openFromMenu(MenuLayer::TAG item);
    void tapButton(int tag);
    /// Pages forward to the row that holds a wanted `Object`, and taps it.
    template <class Object, class IsWanted>
    bool tapRow(IsWanted isWanted);
    void tapFloors(int lowerRow);
    void pickFromCatalogue(const CenterObject& sample);
    void turnToCardOf(const Staff& staff);
    void givePoints(int buttonTag, int points);

    Harness& game_;
    Player hand_;
};

} // namespace kelvaro
