#pragma once

#include "model/world/game_world.h"

namespace kelvaro {

/// How far a game has come.
struct GameStage {
    int year = 1;
    int month = 1;
    int stars = 0;
    /// How many of the table's investments have been made, from its first on.
    int investments = 0;
    /// How many of the table's machine types are open, besides those of a new game.
    int machineTypes = 0;
    int money = 0;
};

/// Two stars and six floors, with the widening on sale.
inline constexpr GameStage kMiddleGame{
    .year = 5, .month = 3, .stars = 2, .investments = 8, .machineTypes = 20, .money = 9'000'000};
/// The whole building with its bridge, a month before the ending; one star is still to be won.
inline constexpr GameStage kLateGame{.year = 14,
                                     .month = 12,
                                     .stars = 4,
                                     .investments = 21,
                                     .machineTypes = 48,
                                     .money = 90'000'000};

/// A game in the first slot as it might be at that stage, made through the model: open, with
/// stairs, machines and staff on every floor, visitors and fans. Some machines are due a level-up,
/// some staff one refill short of theirs, and no first-use hint has been seen.
Ref<GameWorld> createGrownWorld(const GameStage& stage);

} // namespace kelvaro
