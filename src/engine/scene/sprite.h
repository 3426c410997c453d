#pragma once

#include "engine/scene/node.h"

#include <string_view>

namespace kelvaro {

/// A picture, anchored at its centre. A missing image draws nothing, so creating never fails.
class Sprite : public Node {
public:
    /// With no texture: given a rectangle, it fills that much with the darkest colour.
    static Ref<Sprite> create();
    static Ref<Sprite> create(std::string_view image);
    static Ref<Sprite> create(std::string_view image, const Rect& rect);
    /// From a frame that the texture cache knows by name.
    static Ref<Sprite> createWithFrame(std::string_view name);

    Sprite();

    /// Each of these also makes the sprite as large as what it shows.
    void setImage(std::string_view image);
    void setImage(std::string_view image, const Rect& rect);
    void setFrame(const SpriteFrame& frame);
    void setTextureRect(const Rect& rect);

    Texture* getTexture() const { return frame_.texture; }
    const Rect& getTextureRect() const { return frame_.rect; }

    /// Mirrors the picture within its box; the children stay as they are.
    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    bool isFlippedX() const { return flippedX_; }

protected:
    void draw(Painter& painter, const Transform& toScene) const override;

private:
    SpriteFrame frame_;
    bool isPlain_ = true;
    bool flippedX_ = false;
};

} // namespace kelvaro
