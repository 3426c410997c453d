/*
 * Turns a string into glyphs placed in points, with the origin at the bottom left. `shape` gives
 * each character its glyph and break flags, `abbreviate` may cut the text, `fitLines` seeks a font
 * size by breaking the lines anew, and `layOutText` then places pens line by line. Widths stay in
 * ems until a font size multiplies them, so a new size needs no new shaping. Lines are spans into
 * the one vector of characters, which must stay unchanged and alive from `fitLines` on.
 */
#include "engine/text/text_layout.h"

#include "engine/core/utf8.h"

#include <linebreak.h>

#include <algorithm>
#include <limits>
#include <span>

namespace kelvaro {
namespace {

constexpr float kShrinkStep = 0.5f;
constexpr float kSmallestSize = 4;
constexpr float kUnlimited = std::numeric_limits<float>::infinity();

struct Character {
    Glyph glyph;
    bool isLineFeed = false;
    bool mayBreakAfter = false;

    // True for spaces, and for control characters, whose glyph is all zeros.
    bool isBlank() const { return glyph.above + glyph.below <= 0; }
};

struct Line {
    std::span<const Character> characters;
    /// In ems, without the blanks at the end.
    float width = 0;
};

std::vector<Character> shape(Fonts& fonts, std::string_view text) {
    const std::u32string decoded = decodeUtf8(text);
    const std::vector<utf32_t> codes(decoded.begin(), decoded.end());
    std::vector<char> breaks(codes.size());
    // Fills one entry per code, telling whether a line may break after it.
    set_linebreaks_utf32(codes.data(), codes.size(), nullptr, breaks.data());

    std::vector<Character> characters;
    characters.reserve(codes.size());
    for (std::size_t i = 0; i < codes.size(); ++i) {
        const bool isControl = codes[i] < U' ';
        characters.push_back({.glyph = isControl ? Glyph{} : fonts.getGlyph(codes[i]),
                              .isLineFeed = codes[i] == U'\n',
                              .mayBreakAfter = breaks[i] == LINEBREAK_ALLOWBREAK});
    }
    return characters;
}

// As much of `rest` as fits. A word longer than a whole line is cut where the line is full.
Line takeLine(std::span<const Character> rest, float maxWidth) {
    Line line;
    Line atLastBreak;
    float pen = 0;
    for (const Character& character : rest) {
        pen += character.glyph.advance;
        // Blanks never overflow a line; they hang over its end uncounted. With advances of 1 and a
        // `maxWidth` of 3, "ab cd" reaches 4 at the c and returns to the break after the space:
        // the line holds "ab " with width 2, and the next starts at the c.
        if (!character.isBlank()) {
            if (pen > maxWidth && !line.characters.empty()) {
                return atLastBreak.characters.empty() ? line : atLastBreak;
            }
            line.width = pen;
        }
        line.characters = rest.first(line.characters.size() + 1);
        // The line feed belongs to the line it ends, so "a\n\nb" gives three lines and "a\n" only
        // one.
        if (character.isLineFeed) {
            break;
        }
        if (character.mayBreakAfter) {
            atLastBreak = line;
        }
    }
    return line;
}

// `maxWidth` is in ems. With advances of 1, a limit of 10 and an ellipsis of 1, twelve letters are
// cut to nine and the ellipsis makes ten. Text that fits is left as it is.
void abbreviate(std::vector<Character>& characters, const Glyph& ellipsis, float maxWidth) {
    float width = takeLine(characters, kUnlimited).width;
    if (width <= maxWidth) {
        return;
    }
    while (!characters.empty() && width + ellipsis.advance > maxWidth) {
        characters.pop_back();
        width = takeLine(characters, kUnlimited).width;
    }
    // Drops the blanks at the cut, so the ellipsis follows a visible character directly.
    while (!characters.empty() && characters.back().isBlank()) {
        characters.pop_back();
    }
    characters.push_back({.glyph = ellipsis});
}

struct Paragraph {
    std::vector<Line> lines;
    float fontSize = 0;
    Size size;
};

// A `boxWidth` of 0 means no wrapping; otherwise the width is turned into ems at this font size.
Paragraph breakLines(std::span<const Character> rest, float fontSize, float boxWidth) {
    Paragraph paragraph{.fontSize = fontSize};
    while (!rest.empty()) {
        const Line line = takeLine(rest, boxWidth > 0 ? boxWidth / fontSize : kUnlimited);
        paragraph.lines.push_back(line);
        paragraph.size.width = std::max(paragraph.size.width, line.width * fontSize);
        paragraph.size.height += Fonts::kLineHeight * fontSize;
        rest = rest.subspan(line.characters.size());
    }
    return paragraph;
}

Paragraph fitLines(std::span<const Character> characters, const TextStyle& style) {
    Paragraph paragraph = breakLines(characters, style.size, style.box.width);
    if (style.maxWidth > 0 && paragraph.size.width > style.maxWidth) {
        // Width grows in proportion to size: at size 20 a widest line of 200 points with a
        // `maxWidth` of 150 gives size 15.
        const float fitting = style.size * style.maxWidth / paragraph.size.width;
        paragraph = breakLines(characters, fitting, style.box.width);
    }
    // The last line's leading may stick out: it holds no ink.
    const auto isTooHigh = [&] {
        // Two lines at size 10 are 23 points high, but only 21.5 count against the box.
        return paragraph.size.height - (Fonts::kLineHeight - 1) * paragraph.fontSize >
               style.box.height;
    };
    // Each step breaks the lines again, since smaller letters put more on a line. The size is
    // tested before the step, so text may remain too high once the smallest size is reached.
    while (style.box.height > 0 && isTooHigh() && paragraph.fontSize > kSmallestSize) {
        paragraph = breakLines(characters, paragraph.fontSize - kShrinkStep, style.box.width);
    }
    return paragraph;
}

float getIndent(TextAlign align, float spare) {
    if (align == TextAlign::Left) {
        return 0;
    }
    return align == TextAlign::Center ? spare / 2 : spare;
}

// Sideways a glyph counts from its pen to its advance, not by its exact ink; up and down its ink
// counts.
Rect measureInk(const TextLayout& layout) {
    if (layout.glyphs.empty()) {
        return {};
    }
    Point low{kUnlimited, kUnlimited};
    Point high{-kUnlimited, -kUnlimited};
    for (const auto& [glyph, pen] : layout.glyphs) {
        low = {std::min(low.x, pen.x), std::min(low.y, pen.y - glyph.below * layout.fontSize)};
        high = {std::max(high.x, pen.x + glyph.advance * layout.fontSize),
                std::max(high.y, pen.y + glyph.above * layout.fontSize)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

} // namespace

TextLayout layOutText(Fonts& fonts, std::string_view text, const TextStyle& style) {
    std::vector<Character> characters = shape(fonts, text);
    if (style.minSize > 0) {
        // The limit in ems is the width at the smallest size. With a `maxWidth` of 200 and a
        // `minSize` of 10 the text is cut to 20 ems, and `fitLines` then needs to shrink it no
        // further than about 10.
        abbreviate(characters, fonts.getGlyph(U'…'), style.maxWidth / style.minSize);
    }
    const Paragraph paragraph = fitLines(characters, style);

    TextLayout layout{.size = {style.box.width > 0 ? style.box.width : paragraph.size.width,
                               style.box.height > 0 ? style.box.height : paragraph.size.height},
                      .fontSize = paragraph.fontSize};
    // Heights count upward, so the first line starts at the full height and `top` sinks line by
    // line.
    float top = layout.size.height;
    if (style.verticalAlign == VerticalAlign::Center) {
        // In a box of 100, text 40 high starts at 70. Text higher than the box sticks out equally
        // at both ends.
        top -= (layout.size.height - paragraph.size.height) / 2;
    }
    for (const Line& line : paragraph.lines) {
        Point pen{getIndent(style.align, layout.size.width - line.width * layout.fontSize),
                  top - Fonts::kAscent * layout.fontSize};
        for (const Character& character : line.characters) {
            if (!character.isBlank()) {
                layout.glyphs.push_back({character.glyph, pen});
            }
            pen.x += character.glyph.advance * layout.fontSize;
        }
        top -= Fonts::kLineHeight * layout.fontSize;
    }
    layout.ink = measureInk(layout);
    return layout;
}

} // namespace kelvaro
