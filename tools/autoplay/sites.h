#pragma once

#include "model/center/game_center.h"

#include <optional>
#include <vector>

namespace kelvaro {

/// Where a machine can stand.
struct Site {
    Grid cell;
    /// The machines that must go first, each by its leftmost cell.
    std::vector<Grid> displaced;
};

/// The best free site: beside the partners of its combos, near the doors, and on floors whose
/// manager has little to do. Without one, that of the least loss among much cheaper machines.
std::optional<Site> findSite(const GameCenter& center, const Game& machine);

} // namespace kelvaro
