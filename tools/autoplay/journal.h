#pragma once

#include "model/world/game_world.h"

#include <ostream>
#include <string>
#include <vector>

namespace kelvaro {

/// Writes a table of a game, a line a year. docs/pacing.md explains the columns.
class Journal {
public:
    Journal(const GameWorld& world, std::ostream& out);

    /// `isSaving` when the most pressing wish costs more than there is.
    void noteDay(bool isSaving);
    void notePurchase() { ++year_.purchases; }
    void closeYear(int year);

private:
    struct Tally {
        int days = 0;
        int feverDays = 0;
        int savingDays = 0;
        int purchases = 0;
        int bestSales = 0;
    };

    /// The names of what has opened since the last call.
    std::vector<std::string> takeNews();

    const GameWorld& world_;
    std::ostream& out_;
    Tally year_;
    std::vector<DBValueSaveData> knownItems_;
};

} // namespace kelvaro
