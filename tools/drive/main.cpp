/*
 * Plays a script from standard input against the game. The options are parsed, the packaged assets
 * found and the data folder created before the harness is built, and then the commands run one by
 * one. Errors travel up as exceptions to `main`, which prints them and turns them into the exit
 * status.
 */
#include "harness/packaged_assets.h"
#include "harness/script.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace kelvaro {
namespace {

constexpr const char* kUsage = "usage: kelvaro-drive --data-dir DIR [--lang en|zh] < SCRIPT";

Harness::Options parseOptions(const std::vector<std::string>& arguments) {
    Harness::Options options;
    // Arguments are taken in pairs, so a flag at the end without a value gets an empty one:
    // `--lang` alone is then a bad option, and `--data-dir` alone ends in the usage error below.
    for (std::size_t i = 0; i < arguments.size(); i += 2) {
        const std::string value = i + 1 < arguments.size() ? arguments[i + 1] : "";
        if (arguments[i] == "--data-dir") {
            options.dataDirectory = value;
        } else if (arguments[i] == "--lang" && (value == "en" || value == "zh")) {
            options.language = value;
        } else {
            throw std::runtime_error("bad option " + arguments[i] + "; " + kUsage);
        }
    }
    if (options.dataDirectory.empty()) {
        throw std::runtime_error(kUsage);
    }
    return options;
}

void drive(const std::vector<std::string>& arguments) {
    if (arguments == std::vector<std::string>{"--help"}) {
        std::cout << kUsage << "\nPlays the game with no window, on simulated time.\n\n"
                  << kScriptHelp;
        return;
    }
    Harness::Options options = parseOptions(arguments);
    options.assetDirectory = findPackagedAssets();
    std::filesystem::create_directories(options.dataDirectory);
    Harness harness(options);
    runScript(harness, std::cin, std::cout);
}

} // namespace
} // namespace kelvaro

int main(int argc, char** argv) {
    try {
        kelvaro::drive({argv + 1, argv + argc});
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "kelvaro-drive: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
