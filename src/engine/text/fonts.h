#pragma once

#include "engine/services/files.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace kelvaro {

/// One character's shape in one of the faces. Its measures are in ems.
struct Glyph {
    std::uint8_t face = 0;
    std::uint32_t index = 0;
    float advance = 0;
    /// How far the ink reaches above and below the baseline; both 0 for a blank.
    float above = 0;
    float below = 0;
};

/// A glyph's coverage, row by row from the top; `left` and `top` lead from the pen to its corner.
struct GlyphBitmap {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage;
};

/// The one typeface of all labels, "Arial-BoldMT": a Latin face with those metrics, and a
/// Traditional Chinese face for what it lacks.
class Fonts {
public:
    /// The Latin face's measures in ems, by which every line is set.
    static constexpr float kAscent = 0.905f;
    static constexpr float kLineHeight = 1.15f;

    explicit Fonts(const Files& files);
    ~Fonts();

    /// A character that no face has gives the empty box; without any face, a blank.
    const Glyph& getGlyph(char32_t character);
    GlyphBitmap rasterize(const Glyph& glyph, float pixelsPerEm);

private:
    struct Faces;

    Glyph measure(char32_t character) const;

    std::unique_ptr<Faces> faces_;
    std::unordered_map<char32_t, Glyph> glyphs_;
};

} // namespace kelvaro
