#include "shell/play/fever_ribbon.h"

#include "engine/director.h"
#include "model/animation.h"
#include "shell/kit/layout.h"

namespace kelvaro {
namespace {

constexpr float kPieceSize = 32;
constexpr int kFrameCount = 5;
// Enough for the wider of the two orientations.
constexpr int kPieceCount = 16;

constexpr float kBelowTopBar = 48;
// In portrait the top bar itself stands this far below the window's edge.
constexpr float kBlankBandHeight = 50;

} // namespace

FeverRibbon::FeverRibbon() {
    const Action wave = Animation::getAnimation("color_ribbon.png", {kPieceSize, kPieceSize},
                                                {1, kFrameCount}, 0, kFrameCount);
    for (int piece = 0; piece < kPieceCount; ++piece) {
        addSprite(*this, {.image = "color_ribbon.png",
                          .rect = Rect{0, 0, kPieceSize, kPieceSize},
                          .at = {kPieceSize * static_cast<float>(piece), 0}})
            ->runAction(wave);
    }
    setVisible(false);
}

void FeverRibbon::place() {
    const float band = director().isLandscape() ? 0 : kBlankBandHeight;
    setPosition(ReversePointMake(0, band + kBelowTopBar));
}

void FeverRibbon::setWaving(bool isWaving) {
    for (Node* piece : getChildren()) {
        piece->setPaused(!isWaving);
    }
}

} // namespace kelvaro
