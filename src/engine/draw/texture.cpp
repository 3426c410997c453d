/*
 * Decodes PNG bytes into RGBA pixels and measures the box of those that show. The header is read
 * first, so that size is checked before memory is set aside for the pixels.
 */
#include "engine/draw/texture.h"

#include <png.h>

#include <algorithm>

namespace kelvaro {
namespace {

constexpr png_uint_32 kLongestSide = 2040;

} // namespace

Ref<Texture> Texture::decode(std::string name, std::string_view png) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_memory(&image, png.data(), png.size()) == 0) {
        return nullptr;
    }
    // A side of 2040 passes and 2041 does not. Leaving before the finishing read means freeing
    // libpng's state by hand; that read frees it itself, even when it fails.
    if (image.width > kLongestSide || image.height > kLongestSide) {
        png_image_free(&image);
        return nullptr;
    }
    image.format = PNG_FORMAT_RGBA;
    auto texture = makeRef<Texture>();
    texture->name_ = std::move(name);
    texture->width_ = static_cast<int>(image.width);
    texture->height_ = static_cast<int>(image.height);
    texture->pixels_.resize(std::size_t{4} * image.width * image.height);
    if (png_image_finish_read(&image, nullptr, texture->pixels_.data(), 0, nullptr) == 0) {
        return nullptr;
    }
    texture->ink_ = texture->findInk();
    return texture;
}

// Right and bottom are exclusive: with ink at (1, 2) and (2, 2) alone, the box is x 1, y 2, width
// 2, height 1. Any ink makes right at least 1, so 0 means none.
Rect Texture::findInk() const {
    int left = width_;
    int top = height_;
    int right = 0;
    int bottom = 0;
    std::size_t alpha = 3;
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x, alpha += 4) {
            if (pixels_[alpha] != 0) {
                left = std::min(left, x);
                top = std::min(top, y);
                right = std::max(right, x + 1);
                bottom = y + 1;
            }
        }
    }
    return right == 0 ? Rect{}
                      : Rect{static_cast<float>(left), static_cast<float>(top),
                             static_cast<float>(right - left), static_cast<float>(bottom - top)};
}

Rect Texture::getBounds() const {
    return {0, 0, static_cast<float>(width_), static_cast<float>(height_)};
}

} // namespace kelvaro
