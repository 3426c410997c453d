/*
 * Finds, measures and renders single characters with FreeType. The constructor opens the faces in
 * order of preference, and `getGlyph` measures a character in the first face that has it and
 * caches the result. Measures are unscaled and in ems, so one cached glyph serves every size;
 * `rasterize` takes such a glyph back to its face and renders it at a given size.
 */
#include "engine/text/fonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>
#include <string_view>

namespace kelvaro {

struct Fonts::Faces {
    Faces() { FT_Init_FreeType(&library); }
    Faces(const Faces&) = delete;
    Faces& operator=(const Faces&) = delete;
    // Also frees the faces still open on the library, so `list` needs no cleanup of its own.
    ~Faces() { FT_Done_FreeType(library); }

    // A file may be a collection; takes its first face whose family name ends as asked.
    void open(const std::string& path, std::string_view familyEnding) {
        FT_Face face = nullptr;
        // An index past the last face makes `FT_New_Face` fail, which ends the search. If no face
        // matches, nothing is added to the list.
        for (FT_Long index = 0; FT_New_Face(library, path.c_str(), index, &face) == 0; ++index) {
            if (face->family_name && std::string_view(face->family_name).ends_with(familyEnding)) {
                list.push_back(face);
                return;
            }
            FT_Done_Face(face);
        }
    }

    FT_Library library = nullptr;
    std::vector<FT_Face> list;
};

Fonts::Fonts(const Files& files) : faces_(std::make_unique<Faces>()) {
    faces_->open(files.getAssetPath("Arial-BoldMT.ttf"), "");
    faces_->open(files.getAssetPath("Chinese-Bold.ttc"), "TC");
}

Fonts::~Fonts() = default;

const Glyph& Fonts::getGlyph(char32_t character) {
    // Growth of the map does not move its elements, so references handed out earlier stay valid.
    const auto [entry, isNew] = glyphs_.try_emplace(character);
    if (isNew) {
        entry->second = measure(character);
    }
    return entry->second;
}

Glyph Fonts::measure(char32_t character) const {
    Glyph glyph;
    const std::vector<FT_Face>& faces = faces_->list;
    // Index 0 stands for a missing character. If every face lacks it, face 0 is kept, whose glyph
    // 0 is then the one shown.
    for (std::size_t face = 0; face < faces.size() && glyph.index == 0; ++face) {
        glyph.index = FT_Get_Char_Index(faces[face], character);
        glyph.face = static_cast<std::uint8_t>(glyph.index != 0 ? face : 0);
    }
    if (faces.empty() || FT_Load_Glyph(faces[glyph.face], glyph.index, FT_LOAD_NO_SCALE) != 0) {
        return glyph;
    }
    const FT_Glyph_Metrics& metrics = faces[glyph.face]->glyph->metrics;
    const float em = faces[glyph.face]->units_per_EM;
    // Font units become ems: an advance of 1024 in a face of 2048 units per em gives 0.5.
    glyph.advance = static_cast<float>(metrics.horiAdvance) / em;
    glyph.above = static_cast<float>(metrics.horiBearingY) / em;
    glyph.below = static_cast<float>(metrics.height - metrics.horiBearingY) / em;
    return glyph;
}

GlyphBitmap Fonts::rasterize(const Glyph& glyph, float pixelsPerEm) {
    if (glyph.face >= faces_->list.size()) {
        return {};
    }
    // The size goes in as 64ths of a pixel, so 20.5 pixels become 1312. With both resolutions 0
    // FreeType assumes 72 dpi, where a point is a pixel.
    FT_Face face = faces_->list[glyph.face];
    // Light hinting sharpens only vertically, so the advances that laid the text out still hold.
    if (FT_Set_Char_Size(face, 0, std::lround(pixelsPerEm * 64), 0, 0) != 0 ||
        FT_Load_Glyph(face, glyph.index, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) != 0) {
        return {};
    }
    const FT_Bitmap& source = face->glyph->bitmap;
    GlyphBitmap bitmap{.left = face->glyph->bitmap_left,
                       .top = face->glyph->bitmap_top,
                       .width = static_cast<int>(source.width),
                       .height = static_cast<int>(source.rows)};
    for (std::ptrdiff_t row = 0; row < bitmap.height; ++row) {
        // Rows in the source may be padded, so they are `pitch` bytes apart, while the copy packs
        // them at `width`.
        const unsigned char* start = source.buffer + row * source.pitch;
        bitmap.coverage.insert(bitmap.coverage.end(), start, start + bitmap.width);
    }
    return bitmap;
}

} // namespace kelvaro
