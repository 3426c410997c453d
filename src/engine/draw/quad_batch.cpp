#include "engine/draw/quad_batch.h"

#include "engine/scene/node.h"
#include "engine/text/text_layout.h"

#include <algorithm>
#include <cmath>

namespace kelvaro {
namespace {

// Edges often lie exactly half way between two pixels, so the rounding tips a little off that.
constexpr float kRoundingPoint = 0.47f;
// Neighbouring tiles reach their common edge by different sums. Each leans outward by more than
// the floats can err, so that they may overlap but never part.
constexpr float kLean = 1.0f / 256;
// Sampling stays this far inside a picture's texels, clear of its neighbours on the page. The two
// differ so that no pixel's centre falls exactly between two texels.
constexpr float kNearInset = 0.02f;
constexpr float kFarInset = 0.0123f;
// Pixels to an em. Larger text is stretched, and smaller cannot be seen.
constexpr float kLargestGlyph = 256;
constexpr float kSmallestGlyph = 1;

float snap(float pixels) {
    return std::floor(pixels + kRoundingPoint);
}

Point snap(Point pixels) {
    return {snap(pixels.x), snap(pixels.y)};
}

// Bottom left, bottom right, top left and top right, as the picture itself has them.
std::array<Point, 4> getCorners(const Transform& toPixels, const Rect& target) {
    const Point first = toPixels.apply(Point{target.x, target.y});
    const Point across = toPixels.xAxis * target.width;
    const Point up = toPixels.yAxis * target.height;
    if (across.y != 0 || up.x != 0) {
        return {first, first + across, first + up, first + across + up};
    }
    const Point lean{std::copysign(kLean, across.x), std::copysign(kLean, up.y)};
    const Point from = snap(first - lean);
    const Point to = snap(first + across + up + lean);
    return {from, Point{to.x, from.y}, Point{from.x, to.y}, to};
}

std::array<std::uint8_t, 4> premultiply(Tint tint) {
    return {multiply(tint.color.red, tint.opacity), multiply(tint.color.green, tint.opacity),
            multiply(tint.color.blue, tint.opacity), tint.opacity};
}

Rect intersect(const Rect& a, const Rect& b) {
    const float x = std::max(a.x, b.x);
    const float y = std::max(a.y, b.y);
    return {x, y, std::min(a.x + a.width, b.x + b.width) - x,
            std::min(a.y + a.height, b.y + b.height) - y};
}

// Where `part` of `source` falls when all of it is stretched over `target`.
Rect getShare(const Rect& target, const Rect& source, const Rect& part) {
    const float scaleX = target.width / source.width;
    const float scaleY = target.height / source.height;
    const float below = source.y + source.height - part.y - part.height;
    return {target.x + (part.x - source.x) * scaleX, target.y + below * scaleY, part.width * scaleX,
            part.height * scaleY};
}

} // namespace

void QuadBatch::prepare(const Viewport& viewport, std::initializer_list<const Node*> roots) {
    const Rect area = viewport.getArea();
    const float scale = viewport.getScale();
    clip_ = {snap(area.x), snap(area.y), snap(area.width), snap(area.height)};
    sceneToPixels_ = {{scale, 0}, {0, scale}, {clip_.x, clip_.y}};

    collect(roots);
    if (atlas_.hasOverflowed()) {
        atlas_.clear();
        collect(roots);
        while (atlas_.isCrowded() && atlas_.grow()) {
            collect(roots);
        }
    }
}

void QuadBatch::collect(std::initializer_list<const Node*> roots) {
    vertices_.clear();
    for (const Node* root : roots) {
        if (root) {
            root->paint(*this, {});
        }
    }
}

void QuadBatch::drawImage(const Transform& toScene, const Rect& target, const Texture& texture,
                          const Rect& source, Tint tint) {
    const Transform toPixels = sceneToPixels_ * toScene;
    // Software GL pays for transparent pixels too, and every open machine has a clear shutter.
    const Rect ink = intersect(source, texture.getInk());
    if (ink.width <= 0 || ink.height <= 0 || !isInView(toPixels.apply(target))) {
        return;
    }
    // Beyond the image's bounds lie other pictures.
    const Rect part = intersect(source, texture.getBounds());
    if (const Atlas::ImageSlot* slot = atlas_.findImage(texture)) {
        const float density = slot->texelsPerPixel;
        addQuad(toPixels, getShare(target, source, part),
                {slot->corner.x + part.x * density, slot->corner.y + part.y * density,
                 part.width * density, part.height * density},
                tint, tint);
    }
}

void QuadBatch::fillRect(const Transform& toScene, const Rect& target, Tint top, Tint bottom) {
    const Transform toPixels = sceneToPixels_ * toScene;
    if (isInView(toPixels.apply(target))) {
        addQuad(toPixels, target, atlas_.getWhite(), top, bottom);
    }
}

void QuadBatch::drawText(const Transform& toScene, const TextLayout& text, Tint tint) {
    const Transform toPixels = sceneToPixels_ * toScene;
    const float scale = std::min(distance({}, toPixels.yAxis), kLargestGlyph / text.fontSize);
    const float pixelsPerEm = scale * text.fontSize;
    if (pixelsPerEm < kSmallestGlyph || !isInView(toPixels.apply(text.ink))) {
        return;
    }
    // For upright text these axes are one pixel long, so a glyph's texels are the screen's pixels.
    Transform fromPen{toPixels.xAxis * (1 / scale), toPixels.yAxis * (1 / scale), {}};
    const Point origin = snap(toPixels.origin);
    for (const auto& [glyph, pen] : text.glyphs) {
        if (const Atlas::GlyphSlot* slot = atlas_.findGlyph(glyph, pixelsPerEm)) {
            // Snapped apart from the origin, so that the letters of a moving text keep their
            // places.
            fromPen.origin = origin + snap(toPixels.turn(pen));
            addQuad(fromPen,
                    {slot->bearing.x, slot->bearing.y, slot->texels.width, slot->texels.height},
                    slot->texels, tint, tint);
        }
    }
}

bool QuadBatch::isInView(const Rect& pixels) const {
    return pixels.width > 0 && pixels.height > 0 && pixels.x < clip_.x + clip_.width &&
           pixels.y < clip_.y + clip_.height && pixels.x + pixels.width > clip_.x &&
           pixels.y + pixels.height > clip_.y;
}

void QuadBatch::addQuad(const Transform& toPixels, const Rect& target, const Rect& texels, Tint top,
                        Tint bottom) {
    const std::array<Point, 4> corners = getCorners(toPixels, target);
    const Point near{texels.x + kNearInset, texels.y + kNearInset};
    const Point far{texels.x + texels.width - kFarInset, texels.y + texels.height - kFarInset};
    const auto topColor = premultiply(top);
    const auto bottomColor = premultiply(bottom);
    const Vertex bottomLeft{corners[0], {near.x, far.y}, bottomColor};
    const Vertex bottomRight{corners[1], far, bottomColor};
    const Vertex topLeft{corners[2], near, topColor};
    const Vertex topRight{corners[3], {far.x, near.y}, topColor};
    vertices_.insert(vertices_.end(),
                     {bottomLeft, bottomRight, topLeft, topLeft, bottomRight, topRight});
}

} // namespace kelvaro
