/*
 * Draws the walls, roof and slabs around the occupied cells, the deck of a bridge and the upper
 * layer of an escalator. drawTopFloorSide empties shellBatch_ and draws the whole shell again from
 * the cells, so it must run after the grid has changed. Escalator layers are kept outside that
 * batch and come and go with their stair.
 */
#include "model/center/game_center.h"

namespace kelvaro {
namespace {

constexpr int kShellTag = 110;
enum ShellDepth { DeckZ = 7, RailZ = 9, SlabZ = 11, WallZ = 20 };

// To either side of the bridge: past the edges of the world, wherever the bridge stands.
constexpr float kDeckReach = 1280;
// The railing's pieces overlap.
constexpr float kRailPitch = 22;

Sprite* addPiece(Node& parent, std::string_view frame, Point position, int z) {
    Sprite* piece = parent.addChild(Sprite::createWithFrame(frame), z, kShellTag);
    piece->setPosition(position);
    return piece;
}

void drawBridgeDeck(Node& shell, Point bridge) {
    const auto addFloor = [&](float x) {
        addPiece(shell, "floor3.png", bridge + Point{x, -12}, DeckZ);
    };
    const auto addInside = [&](float x) {
        addPiece(shell, "bridge_inside.png", bridge + Point{x, 4}, DeckZ);
    };
    const auto drawSide = [&](float first, float sign) {
        // Steps outward from the bridge, with sign choosing the side. On the left the railing runs
        // from 22 to 1276 in steps of 22, which makes 58 pieces.
        for (float x = first; x < kDeckReach; x += kCellSize) {
            addFloor(sign * x);
        }
        for (float x = first; x < kDeckReach; x += kRailPitch) {
            addInside(sign * x);
            addPiece(shell, "bridge_middle.png", bridge + Point{sign * x, 4}, RailZ);
        }
    };
    // The middle gets a floor and an inside piece but no railing; the sides start at different
    // distances from it.
    drawSide(kRailPitch, -1);
    addFloor(0);
    addInside(0);
    drawSide(kCellSize, 1);
}

} // namespace

void GameCenter::drawTopFloorSide(bool isStair) {
    shellBatch_->removeAllChildren();
    for (const CenterGrid* cell : cells) {
        if (cell->isOccupied()) {
            drawShellAround(*cell);
        }
        if (cell->hasEntry() && cell->entry->getKind() == CenterObject::Kind::Bridge) {
            drawBridgeDeck(*shellBatch_, cell->entry->getPosition());
        }
    }
    // isStair matters only here, for the hints of build mode.
    if (isBuildMode_) {
        updateHints(isStair);
    }
}

void GameCenter::drawShellAround(const CenterGrid& cell) {
    const auto isFree = [&](int up, int right) {
        return !cellIs(cell.row + up, cell.col + right, &CenterGrid::isOccupied);
    };
    const bool above = isFree(1, 0);
    const bool left = isFree(0, -1);
    const bool right = isFree(0, 1);
    // Pairs each piece with the condition for drawing it. The slab is drawn for every occupied
    // cell, a wall only towards a free neighbour. A corner needs three free cells, above, beside
    // and diagonal, so it is left out where the building goes on diagonally.
    const struct {
        bool isDrawn;
        std::string_view frame;
        Point offset;
        int z;
    } pieces[] = {
        {above, cell.row == 0 ? "underground_top.png" : "top.png", {0, 19}, WallZ},
        {true, "floor2.png", {0, -16}, SlabZ},
        {left, "left_side.png", {-11, -32}, WallZ},
        {right, "right_side.png", {31, -32}, WallZ},
        {above && left && isFree(1, -1), "left_corner.png", {-11, 19}, WallZ},
        {above && right && isFree(1, 1), "right_corner.png", {31, 19}, WallZ},
    };
    // The pieces are anchored at their bottom left, so the offsets place that corner relative to
    // this point.
    const Point origin = getGridPosition(cell.row, cell.col);
    for (const auto& piece : pieces) {
        if (piece.isDrawn) {
            addPiece(*shellBatch_, piece.frame, origin + piece.offset, piece.z)
                ->setAnchor(anchor::kBottomLeft);
        }
    }
}

void GameCenter::addUpperLayer(Stair& stair) {
    if (!stair.isEscalator()) {
        return;
    }
    const bool climbsRight = stair.getDirection() == Stair::Direction::Right;
    const Point offset{climbsRight ? -11.f : -20.f, -24};
    // Added to the center itself, so that emptying shellBatch_ does not remove it. The picture is
    // mirrored for a climb to the right, which goes with a different horizontal offset.
    Sprite* layer = addPiece(*this, "srair_lv2.png", stair.getPosition() + offset, UpperLayerZ);
    layer->setAnchor(anchor::kBottomLeft);
    layer->setFlippedX(climbsRight);
    stair.setStairUpLayer(layer);
}

void GameCenter::removeUpperLayer(Stair& stair) {
    if (Sprite* layer = stair.getStairUpLayer()) {
        layer->removeFromParent();
        // Cleared so that the stair does not point to a layer that has left the scene.
        stair.setStairUpLayer(nullptr);
    }
}

} // namespace kelvaro
