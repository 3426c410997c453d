/*
 * Finds the best place for a machine by trying each cell between the center's limits as its left
 * end. A place is first ruled out or given the list of machines that would have to go, then rated,
 * then marked down for those losses. All ratings are in cells of walking, so the constants are
 * weighed directly against one another, and changing one shifts its balance with the rest.
 */
#include "autoplay/sites.h"

#include <algorithm>
#include <cmath>

namespace kelvaro {
namespace {

// What speaks for or against a site, in cells of walking.
constexpr double kComboWorth = 12;
// For each row above or below the ground row.
constexpr double kFloorDistance = 2;
// For each machine already on the same pair of floors.
constexpr double kCrowdingPerMachine = 1.5;
/// Outweighs the rest, so that nothing is pulled down while there is room.
constexpr double kLossPerLevel = 100;

/// A machine gives way only to one that costs this many times as much.
constexpr int kReplacementFactor = 4;

// Null for an empty cell and also outside the grid, so `rate` can ask for neighbours beyond the
// edge.
const Game* findMachineAt(const GameCenter& center, int row, int col) {
    const CenterGrid* cell = center.getGrid(row, col);
    return cell ? cell->game.get() : nullptr;
}

// Counts the combos that list both types. Two machines of one type share none.
int countSharedCombos(const Game& machine, const Game* neighbour) {
    if (!neighbour || neighbour->id == machine.id) {
        return 0;
    }
    const auto& combos = DBHelper::getTable<GameComboDBValue>();
    return static_cast<int>(
        std::count_if(combos.begin(), combos.end(), [&](const GameComboDBValue* combo) {
            const auto& ids = combo->memberIds;
            return std::count(ids.begin(), ids.end(), machine.id) > 0 &&
                   std::count(ids.begin(), ids.end(), neighbour->id) > 0;
        }));
}

// With one shared combo, 3 cells off centre, one row from the ground and two machines on the pair
// of floors, the rating is 12 - 3 - 2 - 3 = 4.
double rate(const GameCenter& center, const Game& machine, Grid cell) {
    const auto [row, col] = cell;
    const int combos = countSharedCombos(machine, findMachineAt(center, row, col - 1)) +
                       countSharedCombos(machine, findMachineAt(center, row, col + machine.width));
    // Halving the row groups the floors in pairs: rows 2 and 3 both give 1.
    const auto crowd =
        std::count_if(center.games.begin(), center.games.end(),
                      [cell](const Game* other) { return other->row / 2 == cell.row / 2; });
    // Measured from the middle of the machine: if the grid had 20 columns, a machine of width 2 at
    // column 4 would be 5 away.
    const double offCentre = std::abs(col + (machine.width - GameCenter::kCols) / 2.0);
    return kComboWorth * combos - offCentre -
           kFloorDistance * std::abs(row - GameCenter::kGroundRow) -
           kCrowdingPerMachine * static_cast<double>(crowd);
}

/// Nothing when a door, a gap or a machine that is worth keeping is in the way.
std::optional<std::vector<const Game*>> findDisplaced(const GameCenter& center, const Game& machine,
                                                      Grid first) {
    std::vector<const Game*> displaced;
    for (int col = first.col; col < first.col + machine.width; ++col) {
        const CenterGrid& cell = *center.getGrid(first.row, col);
        const Game* old = cell.game;
        // A machine of price 100 gives way to one of 400, but not to one of 399.
        if (cell.hasEntry() || !cell.hasFloor() ||
            (old && old->price * kReplacementFactor > machine.price)) {
            return std::nullopt;
        }
        // A wide machine turns up in several cells side by side, so comparing with the last entry
        // is enough to list it once.
        if (old && (displaced.empty() || displaced.back() != old)) {
            displaced.push_back(old);
        }
    }
    return displaced;
}

} // namespace

std::optional<Site> findSite(const GameCenter& center, const Game& machine) {
    std::optional<Site> best;
    double bestRating = 0;
    // The right limit is itself a usable column: with a limit of 19 and a width of 3 the last
    // start is 17, which covers 17 to 19. If the machine is too wide, the inner loop does not run.
    const int lastCol = center.getColLimit(false) + 1 - machine.width;
    for (int row = center.bottomRow; row <= center.topRow; ++row) {
        for (int col = center.getColLimit(true); col <= lastCol; ++col) {
            const auto displaced = findDisplaced(center, machine, {row, col});
            if (!displaced) {
                continue;
            }
            Site site{.cell = {row, col}};
            double rating = rate(center, machine, site.cell);
            for (const Game* old : *displaced) {
                site.displaced.push_back({old->row, old->col});
                // Counts by level, so a machine of level 2 takes off 200.
                rating -= kLossPerLevel * old->level;
            }
            // Ratings can be negative, so the first site is taken whatever its rating. Later ones
            // must be strictly better, which leaves ties to the lower row, then the lower column.
            if (!best || rating > bestRating) {
                best = site;
                bestRating = rating;
            }
        }
    }
    return best;
}

} // namespace kelvaro
