/*
 * Starts the desktop program: it parses the options, checks what the game needs from the system,
 * then hands over to a DesktopHost until the window closes. Anything that makes play impossible
 * ends in fail, with a message and a failing exit status. Files and directories are checked before
 * video starts, so those errors show without a window.
 */
#include "platform/desktop/desktop_host.h"
#include "platform/desktop/mixer_output.h"
#include "platform/desktop/options.h"

#include <fmt/format.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

namespace kelvaro {
namespace {

namespace fs = std::filesystem;

/// One from each packer, and the fonts.
constexpr const char* kVitalAssets[] = {"message.db", "menu.png", "1.mp3", "Arial-BoldMT.ttf",
                                        "Chinese-Bold.ttc"};

int fail(const std::string& reason) {
    fmt::print(stderr, "kelvaro: {}\n", reason);
    return EXIT_FAILURE;
}

// An unset variable and an empty one look the same to the callers. The null test is needed because
// a std::string must not be built from a null pointer.
std::string getVariable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string getLocaleName() {
    // In the order of precedence that POSIX gives these variables; an empty one is passed over.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (std::string name = getVariable(variable); !name.empty()) {
            return name;
        }
    }
    return "en";
}

fs::path getAssetDirectory() {
    // SDL allocates this path, so the handle frees it. It may be null, and the assets are then
    // sought relative to the working directory.
    const SdlHandle<char, SDL_free> programDirectory(SDL_GetBasePath());
    return fs::path(programDirectory ? programDirectory.get() : "") / "assets";
}

fs::path getUserDataDirectory() {
    // Without XDG_DATA_HOME, a HOME of /h gives /h/.local/share/kelvaro. With it set to /d the
    // result is /d/kelvaro.
    const fs::path chosen = getVariable("XDG_DATA_HOME");
    return (chosen.empty() ? fs::path(getVariable("HOME")) / ".local/share" : chosen) / "kelvaro";
}

bool makeWritableDirectory(const fs::path& directory) {
    std::error_code error;
    fs::create_directories(directory, error);
    // The outcome of create_directories is not used: what counts is that a directory is there now
    // and can be written to, whether it is new or old.
    return fs::is_directory(directory, error) && access(directory.c_str(), W_OK) == 0;
}

bool startVideo() {
    // Left to itself, SDL falls back on a driver that shows nothing.
    SDL_SetHint(SDL_HINT_VIDEODRIVER,
                getVariable("WAYLAND_DISPLAY").empty() ? "x11" : "x11,wayland");
    SDL_SetHint(SDL_HINT_APP_NAME, "Kelvaro");
    // Otherwise SDL would also report each finger as a mouse, and the host, which handles both,
    // would post the same touch twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // Lets the click that brings the window to the front reach the game as well.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Allows SDL to send long compositions as SDL_TEXTEDITING_EXT, which the host handles beside
    // the plain event.
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    return SDL_Init(SDL_INIT_VIDEO) == 0;
}

int play(const Options& options) {
    const fs::path assets = getAssetDirectory();
    for (const char* asset : kVitalAssets) {
        if (access((assets / asset).c_str(), R_OK) != 0) {
            return fail(fmt::format("the assets are missing: cannot read {}; ./play builds them",
                                    (assets / asset).string()));
        }
    }
    const fs::path data = options.dataDirectory.value_or(getUserDataDirectory());
    if (!makeWritableDirectory(data)) {
        return fail(fmt::format("cannot write to the data directory {}", data.string()));
    }
    if (!startVideo()) {
        return fail(fmt::format("no display to open a window on ({})", SDL_GetError()));
    }
    Window window;
    if (!window.open(options.size, assets / "app_icon.png")) {
        return fail(fmt::format("cannot open an OpenGL ES 2.0 window ({})", SDL_GetError()));
    }
    // Null without an audio device, which is no reason to stop. The music is declared before the
    // host so that it outlives it: locals are destroyed in reverse order.
    const std::unique_ptr<MixerOutput> music = MixerOutput::open(assets);
    DesktopHost host(window, {.assetDirectory = assets,
                              .writableDirectory = data,
                              .deviceLanguage = options.language.value_or(getLocaleName()),
                              .music = music.get()});
    host.run();
    return EXIT_SUCCESS;
}

} // namespace
} // namespace kelvaro

int main(int argc, char** argv) {
    using namespace kelvaro;
    const Options options = parseOptions(std::vector<std::string_view>(argv + 1, argv + argc));
    if (!options.error.empty()) {
        return fail(options.error);
    }
    if (options.showsHelp) {
        fmt::print("{}", getHelpText());
        return EXIT_SUCCESS;
    }
    const int status = play(options);
    // Called only after play has returned, when its host, music and window are already destroyed.
    SDL_Quit();
    return status;
}
