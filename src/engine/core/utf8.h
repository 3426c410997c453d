#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kelvaro {

/// Every byte that belongs to no valid character becomes U+FFFD.
std::u32string decodeUtf8(std::string_view text);

/// The longest start of `text` that fits in `maxBytes` and ends between two characters.
std::string_view cutUtf8(std::string_view text, std::size_t maxBytes);

} // namespace kelvaro
