#pragma once

#include <cstdint>

namespace kelvaro {

struct Color {
    std::uint8_t red = 255;
    std::uint8_t green = 255;
    std::uint8_t blue = 255;

    friend constexpr bool operator==(Color, Color) = default;
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};
/// The palette's darkest colour: a sprite with no texture, and the borders around the design area.
inline constexpr Color kInk{0x23, 0x1a, 0x3e};

inline constexpr std::uint8_t kOpaque = 255;

/// The product of two channels, in which 255 stands for 1.
constexpr std::uint8_t multiply(std::uint8_t a, std::uint8_t b) {
    return static_cast<std::uint8_t>((a * b + kOpaque / 2) / kOpaque);
}

} // namespace kelvaro
