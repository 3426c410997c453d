// Visitors turn back at a gap in the floor, so every floor that may be built is laid from wall to
// wall and joined to the next.

#include "autoplay/wishes.h"
#include "model/objects/bridge.h"

#include <array>

namespace kelvaro {
namespace {

// In the order in which they are built. The first two stairs continue those of a new game.
constexpr std::array kStairColumns{7, 10, 3, 14};
constexpr std::array kEscalatorColumns{9, 5, 12};
/// Halfway up, where it spares the most stairs.
constexpr int kBridgeRow = 5;

void wishFor(const Ref<CenterObject>& part, const std::vector<Grid>& cells, Wishes& wishes) {
    if (!cells.empty()) {
        wishes.push_back(
            {.name = part->englishName,
             .cost = part->price * static_cast<int>(cells.size()),
             .fulfil = [part, cells](Controls& controls) { controls.build(*part, cells); }});
    }
}

/// From the ground outward, so that each tile has one to rest on.
std::vector<Grid> findGaps(const GameCenter& center) {
    std::vector<Grid> gaps;
    const auto addGapsOf = [&](int row) {
        for (int col = center.getColLimit(true); col <= center.getColLimit(false); ++col) {
            if (!center.getGrid(row, col)->hasFloor()) {
                gaps.push_back({row, col});
            }
        }
    };
    for (int row = GameCenter::kGroundRow; row <= center.topRow; ++row) {
        addGapsOf(row);
    }
    for (int row = GameCenter::kGroundRow - 1; row >= center.bottomRow; --row) {
        addGapsOf(row);
    }
    return gaps;
}

void wishForStairs(const GameCenter& center, Stair::StairType type, std::span<const int> columns,
                   Wishes& wishes) {
    const Ref<Stair> stair = Stair::create("srair_lv1.png", 1, type, Stair::Direction::Left);
    std::vector<Grid> cells;
    for (int row = center.bottomRow; row < center.topRow; ++row) {
        int allowed = center.getLevelStairLimit(type) - center.getLevelStairCount(type, row);
        for (const int col : columns) {
            if (allowed > 0 && center.checkCenterObjectCanAdd(stair, row, col)) {
                cells.push_back({row, col});
                --allowed;
            }
        }
    }
    wishFor(stair, cells, wishes);
}

void wishForBridge(const GameCenter& center, Wishes& wishes) {
    for (int col = center.getColLimit(true); col <= center.getColLimit(false); ++col) {
        const CenterGrid& cell = *center.getGrid(kBridgeRow, col);
        if (!cell.hasGame() && !cell.hasStair()) {
            wishFor(Bridge::create(), {{kBridgeRow, col}}, wishes);
            return;
        }
    }
}

} // namespace

void wishForBuildingParts(const GameWorld& world, Wishes& wishes) {
    const GameCenter& center = *world.gameCenter;
    if (const std::vector<Grid> gaps = findGaps(center); !gaps.empty()) {
        wishFor(Hallway::create(), gaps, wishes);
        return;
    }
    wishForStairs(center, Stair::StairType::Stair, kStairColumns, wishes);
    if (world.progression->isEscalatorOpened) {
        wishForStairs(center, Stair::StairType::Escalator, kEscalatorColumns, wishes);
    }
    if (world.progression->isBridgeOpened && !center.getIsHasBridge()) {
        wishForBridge(center, wishes);
    }
}

} // namespace kelvaro
