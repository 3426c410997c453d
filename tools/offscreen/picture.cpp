/*
 * Writes a picture to a PNG file through libpng's simplified interface.
 */
#include "offscreen/picture.h"

#include <fmt/format.h>
#include <png.h>

#include <stdexcept>

namespace kelvaro {

void Picture::savePng(const std::string& path) const {
    // libpng reads the pixel array as packed RGB bytes, so padding in `Color` would shift the
    // colours.
    static_assert(sizeof(Color) == 3);
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(width),
                    .height = static_cast<png_uint_32>(height),
                    .format = PNG_FORMAT_RGB};
    if (png_image_write_to_file(&image, path.c_str(), 0, pixels.data(), 0, nullptr) == 0) {
        throw std::runtime_error(fmt::format("cannot write {}: {}", path, image.message));
    }
}

} // namespace kelvaro
