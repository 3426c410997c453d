/*
 * Decodes UTF-8 and cuts it between characters. A malformed sequence costs one byte and gives one
 * replacement, so decoding moves on and picks up again at the next byte.
 */
#include "engine/core/utf8.h"

#include <algorithm>
#include <array>
#include <bit>

namespace kelvaro {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr std::size_t kLongestCharacter = 4;

bool isContinuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80;
}

struct Decoded {
    char32_t character = kReplacement;
    std::size_t length = 1;
};

// The text must not be empty. The leading ones of the first byte give the length: 0xE4 is
// 11100100, so 3 bytes.
Decoded decodeFirst(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text.front());
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    if (length == 0) {
        return {lead, 1};
    }
    // A single leading one marks a continuation byte with no lead before it; the other cases are
    // too long or run past the end.
    if (length == 1 || length > std::min(kLongestCharacter, text.size())) {
        return {};
    }
    // Keeps the payload of the lead byte: for 3 bytes the mask is 0x0F, and 0xE4 gives 4.
    char32_t character = lead & (0x7FU >> length);
    for (const char byte : text.substr(1, length - 1)) {
        if (!isContinuation(byte)) {
            return {};
        }
        character = (character << 6U) | (static_cast<unsigned char>(byte) & 0x3FU);
    }
    // The least value that needs each length. The bytes C0 80 decode to 0, below 0x80, and are
    // refused as overlong.
    constexpr std::array<char32_t, kLongestCharacter + 1> kLowest{0, 0, 0x80, 0x800, 0x10000};
    const bool isSurrogate = character >= 0xD800 && character <= 0xDFFF;
    if (character < kLowest[length] || character > 0x10FFFF || isSurrogate) {
        return {};
    }
    return {character, length};
}

} // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        const Decoded first = decodeFirst(text);
        characters.push_back(first.character);
        text.remove_prefix(first.length);
    }
    return characters;
}

std::string_view cutUtf8(std::string_view text, std::size_t maxBytes) {
    if (text.size() <= maxBytes) {
        return text;
    }
    std::size_t end = maxBytes;
    // `text[end]` is the first byte left out; a continuation there means the cut splits a
    // character. Cutting E4 B8 AD at 2 steps back to 0. Three steps at most keep a run of stray
    // continuation bytes from being dropped whole.
    while (end > 0 && maxBytes - end < kLongestCharacter - 1 && isContinuation(text[end])) {
        --end;
    }
    return text.substr(0, end);
}

} // namespace kelvaro
