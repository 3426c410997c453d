#pragma once

#include "autoplay/journal.h"
#include "autoplay/style.h"
#include "autoplay/wishes.h"

#include <optional>
#include <ostream>

namespace kelvaro {

/// A sensible player of the game that is running. It reads the model to decide and acts through
/// `Controls`. It throws `std::runtime_error` when it is stuck or finds the world unsound.
class Autoplayer {
public:
    static constexpr int kLastYear = 14;

    Autoplayer(Harness& game, const Style& style, std::ostream& out);

    /// To the end of that year; after the last one it also confirms the ending.
    void playThrough(int year);

private:
    int getDay() const { return world_.gameTime->getDayCount(); }
    void waitForNextDay();
    void keepJournal();
    void makeRound();
    void levelUpMachines();
    void spend();
    std::optional<Wish> chooseWish() const;
    bool canPayBack(const Wish& wish) const;

    Harness& game_;
    Controls controls_;
    Style style_;
    const GameWorld& world_;
    Journal journal_;
    int nextRoundDay_ = 0;
    int daysInJournal_ = 0;
    bool isSaving_ = false;
};

} // namespace kelvaro
