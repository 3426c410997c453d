/*
 * Packs images and glyphs onto one page, so that they can be drawn from a single texture. A lookup
 * returns the cached slot, or converts the pixels to premultiplied form and has `place` find room
 * on a shelf, a strip of the page filled from left to right. When there is no room the lookup
 * gives null and the page counts as crowded. `clear` and `grow` drop the slots, which must then be
 * looked up again.
 */
#include "engine/draw/atlas.h"

#include "engine/core/color.h"

#include <algorithm>
#include <cmath>

namespace kelvaro {
namespace {

constexpr int kGreatestHeight = 4096;
constexpr int kShelfStep = 8;
constexpr int kChannels = 4;
// Glyph sizes are rounded to this many steps a pixel, so that a zoom does not make endless new
// ones.
constexpr float kSizeSteps = 4;
// The page is sampled with hard edges. A smooth image goes onto it enlarged and interpolated,
// which looks the same as linear filtering and needs no draw call of its own.
constexpr int kSmoothEnlargement = 4;

// Scales the colours by alpha and leaves alpha as it is: 200 at alpha 128 becomes 100. It works on
// a copy, so the texture keeps its own pixels.
Atlas::Patch premultiply(const Texture& texture) {
    Atlas::Patch patch{
        .width = texture.getWidth(), .height = texture.getHeight(), .pixels = texture.getPixels()};
    for (std::size_t i = 0; i < patch.pixels.size(); i += kChannels) {
        for (std::size_t channel = 0; channel < 3; ++channel) {
            patch.pixels[i + channel] = multiply(patch.pixels[i + channel], patch.pixels[i + 3]);
        }
    }
    return patch;
}

Atlas::Patch enlarge(const Atlas::Patch& source, int factor) {
    // The two source pixels that an enlarged one lies between, and how far it is along.
    struct Between {
        int first;
        int second;
        float along;
    };
    // Lines up pixel centres and clamps at the edges. With factor 4, index 2 lies at 2.5 / 4 - 0.5
    // = 0.125, an eighth of the way from pixel 0 to 1. Index 0 would lie at -0.375 and becomes 0;
    // past the last centre both neighbours are the last pixel.
    const auto locate = [factor](int index, int count) {
        const float at =
            std::max((static_cast<float>(index) + 0.5f) / static_cast<float>(factor) - 0.5f, 0.0f);
        const int first = static_cast<int>(at);
        return Between{first, std::min(first + 1, count - 1), at - static_cast<float>(first)};
    };
    // Blends along the row; the loop below then blends two such rows, which makes the result
    // bilinear.
    const auto sampleRow = [&source](int row, Between x, int channel) {
        const auto at = [&](int column) -> float {
            return source.pixels[(row * source.width + column) * kChannels + channel];
        };
        return std::lerp(at(x.first), at(x.second), x.along);
    };

    Atlas::Patch patch{.width = source.width * factor, .height = source.height * factor};
    for (int row = 0; row < patch.height; ++row) {
        const Between y = locate(row, source.height);
        for (int column = 0; column < patch.width; ++column) {
            const Between x = locate(column, source.width);
            for (int channel = 0; channel < kChannels; ++channel) {
                patch.pixels.push_back(static_cast<std::uint8_t>(std::lround(std::lerp(
                    sampleRow(y.first, x, channel), sampleRow(y.second, x, channel), y.along))));
            }
        }
    }
    return patch;
}

// Copies the coverage into all four channels, which is premultiplied white: 128 gives (128, 128,
// 128, 128). A text colour can then be multiplied in.
Atlas::Patch whiten(const GlyphBitmap& bitmap) {
    Atlas::Patch patch{.width = bitmap.width, .height = bitmap.height};
    patch.pixels.resize(bitmap.coverage.size() * kChannels);
    for (std::size_t i = 0; i < patch.pixels.size(); ++i) {
        patch.pixels[i] = bitmap.coverage[i / kChannels];
    }
    return patch;
}

} // namespace

Atlas::Atlas(Fonts& fonts) : fonts_(fonts) {
    clear();
}

const Atlas::ImageSlot* Atlas::findImage(const Texture& texture) {
    // An entry made with the other smoothness does not count. The image is placed anew and its
    // entry replaced, while the old pixels hold their space until `clear`.
    if (const auto found = images_.find(&texture);
        found != images_.end() && found->second.isSmooth == texture.isSmooth()) {
        return &found->second.slot;
    }
    const int longestSide = std::max(texture.getWidth(), texture.getHeight());
    // A longest side of a third of `kWidth` gets 3 rather than 4, as four times the side would not
    // fit across the page.
    const int factor = texture.isSmooth() ? std::min(kSmoothEnlargement, kWidth / longestSide) : 1;
    // Premultiplying comes before enlarging; otherwise the colour of fully transparent pixels
    // would bleed into the blended edges.
    const auto texels =
        place(factor > 1 ? enlarge(premultiply(texture), factor) : premultiply(texture));
    if (!texels) {
        return nullptr;
    }
    Image& image = images_[&texture];
    // The factor goes along with the place, since the texels there are that many times finer than
    // the image's own pixels.
    image = {&texture, texture.isSmooth(), {{texels->x, texels->y}, static_cast<float>(factor)}};
    return &image.slot;
}

const Atlas::GlyphSlot* Atlas::findGlyph(const Glyph& glyph, float pixelsPerEm) {
    const auto steps = static_cast<std::uint64_t>(std::lround(pixelsPerEm * kSizeSteps));
    // The index takes the low 32 bits, the face the next 8 and the size the rest. A face of 256 or
    // more would run into the size.
    const std::uint64_t key = steps << 40U | std::uint64_t{glyph.face} << 32U | glyph.index;
    if (const auto found = glyphs_.find(key); found != glyphs_.end()) {
        return &found->second;
    }
    // Uses the rounded size, not the one asked for, so that requests with the same key share one
    // bitmap: 12.1 gives 48 steps and is drawn at 12.
    const GlyphBitmap bitmap = fonts_.rasterize(glyph, static_cast<float>(steps) / kSizeSteps);
    const auto texels = place(whiten(bitmap));
    if (!texels) {
        return nullptr;
    }
    // Turns the top edge into the bottom one: top 9 and height 12 give -3.
    const Point bearing{static_cast<float>(bitmap.left),
                        static_cast<float>(bitmap.top - bitmap.height)};
    return &(glyphs_[key] = {*texels, bearing});
}

bool Atlas::isCrowded() const {
    // Reports before the page is full: at a height of 1024, from 769 on. An overflow counts by
    // itself, since one tall patch can fail on a page that is little used.
    return hasOverflowed_ || getUsedHeight() > height_ * 3 / 4;
}

void Atlas::clear() {
    hasOverflowed_ = false;
    shelves_.clear();
    patches_.clear();
    images_.clear();
    glyphs_.clear();
    // The white pixel goes back first, onto an empty page, so it lands at the corner (0, 0).
    white_ = place({.width = 1, .height = 1, .pixels = {255, 255, 255, 255}}).value_or(Rect{});
}

bool Atlas::grow() {
    if (height_ >= kGreatestHeight) {
        return false;
    }
    height_ *= 2;
    // The contents go even though the page only gets taller. At the greatest height the early
    // return leaves them in place.
    clear();
    return true;
}

std::optional<Rect> Atlas::place(Patch patch) {
    // A glyph without pixels, such as a space, succeeds with an empty rectangle. It takes no room
    // and is not mistaken for an overflow.
    if (patch.pixels.empty()) {
        return Rect{};
    }
    Shelf* shelf = findShelf(patch.width, patch.height);
    if (!shelf) {
        hasOverflowed_ = true;
        return std::nullopt;
    }
    // The old used width is the patch's x: on a shelf filled to 30, a patch 10 wide goes at 30 and
    // leaves the shelf at 40.
    patch.x = std::exchange(shelf->usedWidth, shelf->usedWidth + patch.width);
    patch.y = shelf->y;
    const Rect texels{static_cast<float>(patch.x), static_cast<float>(patch.y),
                      static_cast<float>(patch.width), static_cast<float>(patch.height)};
    patches_.push_back(std::move(patch));
    return texels;
}

// The least high shelf with room, or a new one where that would waste too much.
Atlas::Shelf* Atlas::findShelf(int width, int height) {
    Shelf* best = nullptr;
    for (Shelf& shelf : shelves_) {
        if (shelf.height >= height && shelf.usedWidth + width <= kWidth &&
            (!best || shelf.height < best->height)) {
            best = &shelf;
        }
    }
    // Rounding up to steps of 8 lets patches of nearly the same height share a shelf: 13 becomes
    // 16.
    const Shelf fresh{.y = getUsedHeight(),
                      .height = (height + kShelfStep - 1) / kShelfStep * kShelfStep};
    // For a patch 13 high a shelf of 32 still passes, while one of 40 calls for a new shelf.
    const bool isSnug = best && best->height <= 2 * fresh.height;
    // When a new shelf cannot be made, a wasteful one is better than none; `best` is null if
    // nothing fits.
    if (isSnug || width > kWidth || fresh.y + fresh.height > height_) {
        return best;
    }
    return &shelves_.emplace_back(fresh);
}

int Atlas::getUsedHeight() const {
    // A new shelf starts where the last one ends, so the end of the last is the height in use.
    return shelves_.empty() ? 0 : shelves_.back().y + shelves_.back().height;
}

} // namespace kelvaro
