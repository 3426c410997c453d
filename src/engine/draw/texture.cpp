#include "engine/draw/texture.h"

#include <png.h>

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
    for (std::size_t alpha = 3; alpha < texture->pixels_.size() && texture->clear_; alpha += 4) {
        texture->clear_ = texture->pixels_[alpha] == 0;
    }
    return texture;
}

Rect Texture::getBounds() const {
    return {0, 0, static_cast<float>(width_), static_cast<float>(height_)};
}

} // namespace kelvaro
