/*
 * Lays a row of surface tiles over one wide block of soil, once, in the constructor.
 */
#include "model/center/ground.h"

#include "engine/director.h"
#include "engine/scene/sprite.h"

namespace kelvaro {
namespace {

constexpr float kLeftEnd = -640;
constexpr float kSurface = 128;
constexpr float kSoilDepth = 384;
constexpr float kSoilPerTile = 32;
// So that the strip's ends stay out of sight when the view is zoomed out.
constexpr int kSpareTiles = 24;

} // namespace

Ground::Ground(int width) {
    const SpriteFrame frame = director().getTextures().getFrame("ground_floor3.png");
    const int tileWidth = static_cast<int>(frame.rect.width);
    // Guards the division below; without a usable width the ground stays empty.
    if (tileWidth == 0) {
        return;
    }
    // A width of 1280 with tiles of 32 gives 40 + 24 = 64 tiles. The spare ones also cover the
    // remainder that the division drops.
    const int tiles = width / tileWidth + kSpareTiles;

    Sprite* soil = addChild(Sprite::create());
    soil->setTextureRect({0, 0, tiles * kSoilPerTile, kSoilDepth});
    soil->setAnchor(anchor::kTopLeft);
    soil->setPosition({kLeftEnd, 0});

    for (int i = 0; i < tiles; ++i) {
        Sprite* tile = addChild(Sprite::create());
        tile->setFrame(frame);
        tile->setAnchor(anchor::kTop);
        tile->setPosition({kLeftEnd + i * tileWidth, kSurface});
    }
}

} // namespace kelvaro
