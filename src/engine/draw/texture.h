#pragma once

#include "engine/core/geometry.h"
#include "engine/core/ref.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kelvaro {

/// A decoded image. It stays in main memory, so that the renderer can upload it again at any time.
class Texture : public Counted {
public:
    /// Empty when the bytes are no PNG, or an unreasonably large one.
    static Ref<Texture> decode(std::string name, std::string_view png);

    const std::string& getName() const { return name_; }
    int getWidth() const { return width_; }
    int getHeight() const { return height_; }
    Rect getBounds() const;
    /// Red, green, blue and straight alpha, row by row from the top.
    const std::vector<std::uint8_t>& getPixels() const { return pixels_; }
    /// The box around all that is not transparent; empty for an image that only catches touches.
    const Rect& getInk() const { return ink_; }

    /// Images are pixel art and drawn with hard edges, unless they ask to be smoothed.
    void setSmooth(bool smooth) { smooth_ = smooth; }
    bool isSmooth() const { return smooth_; }

private:
    Rect findInk() const;

    std::string name_;
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> pixels_;
    Rect ink_;
    bool smooth_ = false;
};

/// A rectangle of an image. With no texture it stands for a missing image and draws nothing.
struct SpriteFrame {
    Ref<Texture> texture;
    Rect rect;
};

} // namespace kelvaro
