#pragma once

#include "data/saturate.h"

#include <array>

namespace kelvaro {

class AIManager;
class Game;
class Staff;

/// The numbers of a machine's levels, and the odds of a development.
class GameFormula {
public:
    /// Any place may be empty.
    using Team = std::array<Staff*, 4>;

    enum class DevelopOutcome { Failure = 0, Success = 1, NothingToDevelop = 2 };

    /// The plays that a machine needs at `level` before it can level up.
    static constexpr int getLevelUpPlayCnt(int level) { return saturatingMultiply(10, level); }

    static constexpr int getPrice(int basePrice, int level) {
        return saturatingMultiply(basePrice, level);
    }

    static constexpr int getPopular(int basePopularity, int level) {
        return saturate(basePopularity + 8 * (std::int64_t{level} - 1));
    }

    static constexpr int getMaintainFee(int baseFee, int level, int maxPlays) {
        return saturate(std::int64_t{baseFee} * level + std::int64_t{5} * maxPlays);
    }

    /// In whole percent, 0 to 90. This and the roll are defined with the model.
    static int getDevelopSuccessRate(const Team& team, const Game* source, const AIManager& people);
    /// Rolls one of eleven values, so even a rate of 0 wins once in a while.
    static DevelopOutcome isDevelopSuccess(const Team& team, const Game& source,
                                           const AIManager& people);
};

} // namespace kelvaro
