/*
 * Turns the command line into an Options value by walking it in pairs of name and value, with
 * --help standing alone. setOption stores each value and returns an error text, and the first text
 * that is not empty ends the walk. A caller should look at the error before using the other
 * fields, because a rejected value may already have been stored.
 */
#include "platform/desktop/options.h"

#include <fmt/format.h>

#include <charconv>

namespace kelvaro {
namespace {

constexpr int kShortestSide = 160;
constexpr int kLongestSide = 8192;

// The whole text must be a number in range. "640px" stops at the p and fails. Empty text and a
// number too big for an int both leave side at 0, which the lower bound then rejects, so the error
// code needs no look of its own.
std::optional<int> parseSide(std::string_view text) {
    int side = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data(), end, side).ptr != end || side < kShortestSide ||
        side > kLongestSide) {
        return std::nullopt;
    }
    return side;
}

// Splits at the first x, so "640x960x2" fails because "960x2" is no number.
std::optional<WindowSize> parseSize(std::string_view text) {
    const std::size_t cross = text.find('x');
    if (cross == std::string_view::npos) {
        return std::nullopt;
    }
    const std::optional<int> width = parseSide(text.substr(0, cross));
    const std::optional<int> height = parseSide(text.substr(cross + 1));
    if (!width || !height) {
        return std::nullopt;
    }
    return WindowSize{*width, *height};
}

/// Returns what is wrong, if anything.
std::string setOption(Options& options, std::string_view name, std::string_view value) {
    if (name == "--data-dir") {
        options.dataDirectory = value;
        return value.empty() ? "--data-dir needs a directory" : "";
    }
    if (name == "--size") {
        // A bad size leaves this empty, which is also how the next line recognizes the failure.
        options.size = parseSize(value);
        return options.size ? ""
                            : fmt::format("--size needs WxH, each from {} to {}, such as 640x960",
                                          kShortestSide, kLongestSide);
    }
    if (name == "--lang") {
        options.language = value;
        return value == "en" || value == "zh" ? "" : "--lang needs en or zh";
    }
    return fmt::format("unknown option '{}'; --help lists the options", name);
}

} // namespace

Options parseOptions(std::span<const std::string_view> arguments) {
    Options options;
    for (std::size_t i = 0; i < arguments.size() && options.error.empty(); ++i) {
        const std::string_view name = arguments[i];
        if (name == "--help") {
            options.showsHelp = true;
        } else {
            // Steps onto the value. When the name was the last argument, the value becomes empty
            // text, which the options here reject with their own messages.
            ++i;
            options.error = setOption(options, name, i < arguments.size() ? arguments[i] : "");
        }
    }
    return options;
}

std::string_view getHelpText() {
    return R"(Kelvaro: run an arcade center for fourteen years.

Usage: kelvaro [options]

  --data-dir DIR   keep saves and settings in DIR (default: ~/.local/share/kelvaro)
  --size WxH       the window's size (default: 640x960, or the largest that fits);
                   wider than tall plays in landscape
  --lang en|zh     the device language (default: the locale's), which the game
                   speaks until another is chosen in its settings
  --help           print this text

Click to tap, drag to pan and turn the wheel to zoom. Closing the window does not save.
)";
}

} // namespace kelvaro
