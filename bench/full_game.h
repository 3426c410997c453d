#pragma once

#include "harness/harness.h"
#include "model/world/game_world.h"
#include "support/temporary_directory.h"

namespace kelvaro {

/// The game on the play screen of a full center: ten floors of eighteen columns, a machine wherever
/// one fits, the people about their business and the view zoomed right out.
class FullGame {
public:
    /// As many as a save holds.
    static constexpr int kMostPeople = 128;

    explicit FullGame(int people = kMostPeople);

    static GameWorld& getWorld();
    static void save();
    /// Replaces the running screen, and runs the new one's first frame.
    void load();
    /// Closes any card, and turns the calendar back before closing time empties the center.
    void keepBusy();

    TemporaryDirectory directory;
    Harness game;

private:
    void zoomOut();
};

} // namespace kelvaro
