#pragma once

#include "engine/core/geometry.h"
#include "engine/text/fonts.h"

#include <string_view>
#include <vector>

namespace kelvaro {

enum class TextAlign { Left, Center, Right };
enum class VerticalAlign { Top, Center };

struct TextStyle {
    /// Points to an em.
    float size = 12;
    /// With a width, lines wrap at it. With a height too, the text shrinks until it fits.
    Size box;
    /// Above 0: the text shrinks until its longest line is no wider.
    float maxWidth = 0;
    /// For one line with a `maxWidth`: what does not fit at this size gives way to an ellipsis.
    float minSize = 0;
    TextAlign align = TextAlign::Center;
    VerticalAlign verticalAlign = VerticalAlign::Top;
};

struct PlacedGlyph {
    Glyph glyph;
    /// The pen on the baseline, from the bottom-left corner of the layout.
    Point pen;
};

/// A text set in lines, in points and so for any size of screen.
struct TextLayout {
    /// The style's box, or what the lines need where the box leaves it free.
    Size size;
    /// The style's size, or less when the text had to shrink.
    float fontSize = 0;
    /// The part of the layout that the glyphs cover.
    Rect ink;
    /// Blanks are left out.
    std::vector<PlacedGlyph> glyphs;
};

/// Lines break at line feeds and, in a box, where Unicode's rules allow.
TextLayout layOutText(Fonts& fonts, std::string_view text, const TextStyle& style);

} // namespace kelvaro
