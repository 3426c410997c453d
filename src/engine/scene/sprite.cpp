/*
 * Shows part of a texture and sizes the node to match. The ways of setting a picture lead to
 * `setFrame`, which stores the texture and passes the rectangle to `setTextureRect`. `draw` then
 * paints the texture, a plain box if no frame was ever set, or nothing.
 */
#include "engine/scene/sprite.h"

#include "engine/director.h"

namespace kelvaro {

Ref<Sprite> Sprite::create() {
    return makeRef<Sprite>();
}

Ref<Sprite> Sprite::create(std::string_view image) {
    Ref<Sprite> sprite = create();
    sprite->setImage(image);
    return sprite;
}

Ref<Sprite> Sprite::create(std::string_view image, const Rect& rect) {
    Ref<Sprite> sprite = create();
    sprite->setImage(image, rect);
    return sprite;
}

Ref<Sprite> Sprite::createWithFrame(std::string_view name) {
    Ref<Sprite> sprite = create();
    sprite->setFrame(director().getTextures().getFrame(name));
    return sprite;
}

Sprite::Sprite() {
    setAnchor(anchor::kCenter);
}

void Sprite::setImage(std::string_view image) {
    Texture* texture = director().getTextures().getTexture(image);
    setFrame({texture, texture ? texture->getBounds() : Rect{}});
}

void Sprite::setImage(std::string_view image, const Rect& rect) {
    setFrame({director().getTextures().getTexture(image), rect});
}

void Sprite::setFrame(const SpriteFrame& frame) {
    // Even a null texture ends the plain fill, so a missing image leaves no dark box.
    isPlain_ = false;
    frame_.texture = frame.texture;
    setTextureRect(frame.rect);
}

// Leaves `isPlain_` alone, so calling it on a fresh sprite gives a filled box of that size.
void Sprite::setTextureRect(const Rect& rect) {
    frame_.rect = rect;
    setContentSize(rect.size());
}

void Sprite::draw(Painter& painter, const Transform& toScene) const {
    const auto [width, height] = frame_.rect.size();
    if (frame_.texture) {
        // Mirrored by a negative width from the right edge: a picture 32 wide runs from 32 back to
        // 0.
        const Rect target = flippedX_ ? Rect{width, 0, -width, height} : Rect{0, 0, width, height};
        painter.drawImage(toScene, target, *frame_.texture, frame_.rect, getTint());
    } else if (isPlain_) {
        // Takes the node's opacity but not its colour.
        const Tint ink{kInk, getOpacity()};
        painter.fillRect(toScene, {0, 0, width, height}, ink, ink);
    }
}

} // namespace kelvaro
