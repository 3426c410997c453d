#pragma once

#include "engine/draw/texture.h"
#include "engine/text/fonts.h"

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace kelvaro {

/// The one texture page that all images and glyphs share, so that a frame is one draw call. It
/// takes in what is asked for and, once full, is emptied to fill again with what is still in use.
/// It only plans the page: the pixels leave as patches for whoever owns the GL texture.
class Atlas {
public:
    static constexpr int kWidth = 2048;

    /// Premultiplied RGBA, row by row from the top, and where on the page it goes.
    struct Patch {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> pixels;
    };

    struct ImageSlot {
        Point corner;
        float texelsPerPixel = 1;
    };

    struct GlyphSlot {
        Rect texels;
        /// From the pen to the bottom-left corner, y up.
        Point bearing;
    };

    explicit Atlas(Fonts& fonts);

    /// Both are null when the page has no room left.
    const ImageSlot* findImage(const Texture& texture);
    const GlyphSlot* findGlyph(const Glyph& glyph, float pixelsPerEm);
    /// One opaque white texel, for plain colour.
    Rect getWhite() const { return white_; }

    int getHeight() const { return height_; }
    /// Whether something was turned away since the page was last emptied.
    bool hasOverflowed() const { return hasOverflowed_; }
    /// So full that it would soon have to be emptied again.
    bool isCrowded() const;
    void clear();
    /// Empties the page and doubles it; does nothing, and says so, when it is as large as it gets.
    bool grow();

    /// What has come onto the page since the last call.
    std::vector<Patch> takePatches() { return std::exchange(patches_, {}); }

private:
    struct Shelf {
        int y = 0;
        int height = 0;
        int usedWidth = 0;
    };

    struct Image {
        /// Held, so that no other texture can come to have its address.
        Ref<const Texture> texture;
        bool isSmooth = false;
        ImageSlot slot;
    };

    std::optional<Rect> place(Patch patch);
    Shelf* findShelf(int width, int height);
    int getUsedHeight() const;

    Fonts& fonts_;
    int height_ = 1024;
    bool hasOverflowed_ = false;
    Rect white_;
    std::vector<Shelf> shelves_;
    std::vector<Patch> patches_;
    std::unordered_map<const Texture*, Image> images_;
    std::unordered_map<std::uint64_t, GlyphSlot> glyphs_;
};

} // namespace kelvaro
