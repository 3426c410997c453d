/*
 * Runs one whole game from the command line: it parses the options, sets up the harness, and lets
 * the `Autoplayer` play with its table going to standard output. Failures travel up as exceptions.
 * One that stops the play leaves the script of the game behind and is thrown again with the path
 * added, and `main` turns it into a message and a failing exit code.
 */
#include "autoplay/options.h"
#include "harness/packaged_assets.h"

#include <fmt/core.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>

namespace kelvaro {
namespace {

void play(Harness& game, const AutoplayOptions& options) {
    Controls controls(game);
    controls.startNewGame();
    if (options.isFast) {
        controls.chooseFastSpeed();
    }
    Autoplayer(game, options.style, std::cout).playThrough(options.lastYear);
    controls.save();
}

void run(const AutoplayOptions& options) {
    // Comes first because an `std::ofstream` does not create directories, and `stuck.txt` is
    // written into this one.
    std::filesystem::create_directories(options.dataDirectory);
    Harness game({.assetDirectory = findPackagedAssets(),
                  .dataDirectory = options.dataDirectory,
                  .seed = options.seed});
    // The harness is declared outside the `try`, so that the handler can still ask it for the
    // script.
    try {
        play(game, options);
    } catch (const std::runtime_error& error) {
        const std::string script = options.dataDirectory + "/stuck.txt";
        std::ofstream(script) << game.getScript();
        throw std::runtime_error(
            fmt::format("{}; kelvaro-drive can replay the game from {}", error.what(), script));
    }
}

} // namespace
} // namespace kelvaro

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    // Recognised only as the sole argument; beside others it goes to `parse`, which rejects it as
    // a name.
    if (arguments == std::vector<std::string>{"--help"}) {
        std::cout << kelvaro::kAutoplayHelp;
        return EXIT_SUCCESS;
    }
    try {
        kelvaro::run(kelvaro::AutoplayOptions::parse(arguments));
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "kelvaro-autoplay: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
