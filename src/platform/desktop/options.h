#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace kelvaro {

struct WindowSize {
    int width = 0;
    int height = 0;

    friend constexpr bool operator==(WindowSize, WindowSize) = default;
};

/// The command line. What it leaves out comes from the desktop.
struct Options {
    std::optional<std::string> dataDirectory;
    std::optional<WindowSize> size;
    std::optional<std::string> language;
    bool showsHelp = false;
    /// What is wrong with the command line, in one line; empty when nothing is.
    std::string error;
};

Options parseOptions(std::span<const std::string_view> arguments);
std::string_view getHelpText();

} // namespace kelvaro
