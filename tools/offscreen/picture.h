#pragma once

#include "engine/core/color.h"

#include <string>
#include <vector>

namespace kelvaro {

/// What a surface showed.
struct Picture {
    int width = 0;
    int height = 0;
    /// Row by row from the top.
    std::vector<Color> pixels;

    friend bool operator==(const Picture&, const Picture&) = default;

    Color at(int x, int y) const { return pixels.at(static_cast<std::size_t>(y) * width + x); }
    /// Throws `std::runtime_error` when the file cannot be written.
    void savePng(const std::string& path) const;
};

} // namespace kelvaro
