/*
 * Reads the command line as pairs of a name and a value, and writes each over the default in an
 * `AutoplayOptions`. The value is checked before it is stored, and whatever does not fit ends the
 * parsing with a `std::runtime_error`. Pairs may come in any order, and a repeated name overwrites
 * the earlier value.
 */
#include "autoplay/options.h"

#include <fmt/core.h>

#include <charconv>
#include <limits>
#include <stdexcept>

namespace kelvaro {
namespace {

// The whole text must be used up, so "12x" fails because reading stops at the x. Empty text and
// numbers too large for a `long` fail through `ec`. Both bounds are allowed values.
long parseNumber(std::string_view text, long least, long most) {
    long number = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number);
    if (result.ec != std::errc{} || result.ptr != end || number < least || number > most) {
        throw std::runtime_error(
            fmt::format("\"{}\" is no number from {} to {}", text, least, most));
    }
    return number;
}

Style parseStyle(std::string_view name) {
    for (const Style& style : kStyles) {
        if (style.name == name) {
            return style;
        }
    }
    throw std::runtime_error(fmt::format("\"{}\" is no style; see --help", name));
}

} // namespace

AutoplayOptions AutoplayOptions::parse(const std::vector<std::string>& arguments) {
    AutoplayOptions options;
    for (std::size_t i = 0; i < arguments.size(); i += 2) {
        const std::string& name = arguments[i];
        // The last name may lack a partner, so the index is checked before it is read.
        const std::string value = i + 1 < arguments.size() ? arguments[i + 1] : "";
        if (name == "--data-dir") {
            options.dataDirectory = value;
        } else if (name == "--seed") {
            options.seed = parseNumber(value, 0, std::numeric_limits<long>::max());
        } else if (name == "--until") {
            options.lastYear = static_cast<int>(parseNumber(value, 1, Autoplayer::kLastYear));
        } else if (name == "--speed") {
            // The range check leaves only 1 and 2, so false can only mean 1.
            options.isFast = parseNumber(value, 1, 2) == 2;
        } else if (name == "--style") {
            options.style = parseStyle(value);
        } else {
            throw std::runtime_error(fmt::format("{} is no option; see --help", name));
        }
    }
    // Can only be checked after the loop, since the directory may be given last.
    if (options.dataDirectory.empty()) {
        throw std::runtime_error("--data-dir is needed; see --help");
    }
    return options;
}

} // namespace kelvaro
