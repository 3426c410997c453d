#pragma once

#include "engine/core/utf8.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

namespace kelvaro {

/// A text field of a file record: UTF-8, ended by a NUL or by the end of the field.
template <std::size_t Width>
class FixedText {
public:
    static constexpr std::size_t kMaxBytes = Width - 1;

    FixedText() = default;
    FixedText(const char* text) : FixedText(std::string_view(text)) {}
    FixedText(const std::string& text) : FixedText(std::string_view(text)) {}
    /// A text that is too long is cut between two characters.
    FixedText(std::string_view text) { cutUtf8(text, kMaxBytes).copy(bytes_.data(), kMaxBytes); }

    std::string str() const {
        return {bytes_.begin(), std::find(bytes_.begin(), bytes_.end(), '\0')};
    }

private:
    std::array<char, Width> bytes_{};
};

/// The center's name, wherever it is stored.
using CenterName = FixedText<52>;

} // namespace kelvaro
