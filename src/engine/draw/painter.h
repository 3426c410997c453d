#pragma once

#include "engine/core/color.h"
#include "engine/core/geometry.h"

#include <cstdint>

namespace kelvaro {

class Texture;
struct TextLayout;

/// What a drawing is multiplied by.
struct Tint {
    Color color;
    std::uint8_t opacity = kOpaque;
};

/// What the scene graph draws with, back to front. `toScene` maps the node's own points, in which
/// the rectangles are given, to design points.
class Painter {
public:
    virtual ~Painter() = default;

    /// Stretches `source` over `target`; a negative target width mirrors it.
    virtual void drawImage(const Transform& toScene, const Rect& target, const Texture& texture,
                           const Rect& source, Tint tint) = 0;
    virtual void fillRect(const Transform& toScene, const Rect& target, Tint top, Tint bottom) = 0;
    virtual void drawText(const Transform& toScene, const TextLayout& text, Tint tint) = 0;
};

} // namespace kelvaro
