/*
 * Builds a blinking node for an object: its picture and, for a machine, a strip of floor tiles as
 * wide as the machine.
 */
#include "dialogs/construction/build_preview.h"

#include "shell/kit/layout.h"

namespace kelvaro {

BuildPreview::BuildPreview(const CenterObject& object) {
    if (object.getKind() == CenterObject::Kind::Game) {
        // A width of 3 puts tiles at x 0, kCellSize and 2 * kCellSize.
        for (int i = 0; i < object.width; ++i) {
            addBlinking("floor2.png", {static_cast<float>(i) * kCellSize, -16});
        }
    }
    const bool isStair = object.getKind() == CenterObject::Kind::Stair;
    picture_ = addBlinking(object.imageName, isStair ? Point{0, -8} : Point{});
    // object.picture is read only for stairs.
    picture_->setFlippedX(isStair && object.picture->isFlippedX());
}

Sprite* BuildPreview::addBlinking(std::string_view image, Point at) {
    Sprite* sprite = addSprite(*this, {.image = image, .at = at, .anchor = anchor::kBottomLeft});
    sprite->runAction(Action().fadeIn(0.4f).fadeOut(0.3f).repeatForever());
    return sprite;
}

} // namespace kelvaro
