/*
 * Turns each line of a script into a call on the harness. The first word picks the command, and
 * its arguments are read from the same stream and checked before the harness is called, so a
 * malformed line changes nothing in the game. An error ends the run with the line's number and
 * text added, while the effects of earlier lines remain.
 */
#include "harness/script.h"

#include <fmt/format.h>

#include <istream>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <tuple>

namespace kelvaro {

const char* const kScriptHelp = R"(One command a line, in design points with y up:
  wait SECONDS     runs that many seconds of frames
  tap X Y          finger down, a frame, finger up, a frame
  down ID X Y      one finger's event, then a frame; so are move and up
  size W H         the surface is recreated at that many pixels
  name TEXT        the Java side delivers a typed name
  texts            prints each visible label in drawing order: x y w h, a tab, its text
  shot FILE.png    saves what is on screen
  background       the app is paused, until foreground
  seed N           seeds the random numbers
)";

namespace {

constexpr int kLongestSide = 8192;

void require(bool isSound) {
    if (!isSound) {
        throw std::runtime_error("bad arguments");
    }
}

// The rest of the line must be exactly these.
template <class... Values>
std::tuple<Values...> readArguments(std::istream& words) {
    std::tuple<Values...> values;
    // The fold reads from left to right, in the order of the types, and the first value that fails
    // to parse throws.
    std::apply([&words](auto&... value) { (require(!(words >> value).fail()), ...); }, values);
    std::string extra;
    // Anything left over is an error, so `tap 1 2 3` fails, and so does `down 1.5 2 3`, where the
    // finger is read as 1 and x as .5. With no types at all this is the only check.
    require(!(words >> extra));
    return values;
}

// All after the blank that follows the command.
std::string readRest(std::istream& words) {
    std::string rest;
    // Only one blank is dropped, so further blanks belong to the text. A command with nothing
    // after it gives an empty string.
    std::getline(words.ignore(), rest);
    return rest;
}

std::string escapeLineBreaks(std::string_view text) {
    std::string escaped;
    for (const char byte : text) {
        // A line break is written as a backslash and an n, which keeps each label on one line of
        // output.
        escaped += byte == '\n' ? std::string("\\n") : std::string(1, byte);
    }
    return escaped;
}

void printLabels(const Harness& harness, std::ostream& output) {
    for (const Label* label : harness.getLabels()) {
        const Rect box = label->getSceneBox();
        output << fmt::format("{:.1f} {:.1f} {:.1f} {:.1f}\t{}\n", box.x, box.y, box.width,
                              box.height, escapeLineBreaks(label->getString()));
    }
    // Whoever feeds commands through a pipe and waits for the answer gets it now, not when the
    // buffer fills.
    output.flush();
}

// `down`, `move` and `up` share one signature, so a member pointer tells them apart and their
// arguments are parsed in one place.
void runFingerEvent(Harness& harness, void (Harness::*event)(int, Point), std::istream& words) {
    const auto [finger, x, y] = readArguments<int, float, float>(words);
    (harness.*event)(finger, {x, y});
}

void runCommand(Harness& harness, std::string_view command, std::istream& words,
                std::ostream& output) {
    if (command == "wait") {
        const auto [seconds] = readArguments<double>(words);
        require(seconds >= 0);
        harness.wait(seconds);
    } else if (command == "tap") {
        const auto [x, y] = readArguments<float, float>(words);
        harness.tap({x, y});
    } else if (command == "down") {
        runFingerEvent(harness, &Harness::down, words);
    } else if (command == "move") {
        runFingerEvent(harness, &Harness::move, words);
    } else if (command == "up") {
        runFingerEvent(harness, &Harness::up, words);
    } else if (command == "size") {
        const auto [width, height] = readArguments<int, int>(words);
        // Checking the smaller side against 0 and the larger against the limit covers both: `size
        // 0 100` and `size 100 9000` are refused.
        require(std::min(width, height) > 0 && std::max(width, height) <= kLongestSide);
        harness.resize(width, height);
    } else if (command == "name") {
        harness.deliverName(readRest(words));
    } else if (command == "texts") {
        readArguments<>(words);
        printLabels(harness, output);
    } else if (command == "shot") {
        harness.saveScreenshot(readRest(words));
    } else if (command == "background") {
        readArguments<>(words);
        harness.enterBackground();
    } else if (command == "foreground") {
        readArguments<>(words);
        harness.enterForeground();
    } else if (command == "seed") {
        harness.seedRandom(std::get<0>(readArguments<long>(words)));
    } else {
        throw std::runtime_error("unknown command");
    }
}

} // namespace

void runScript(Harness& harness, std::istream& input, std::ostream& output) {
    std::string line;
    // Blank lines run nothing but are counted, so the number in an error matches the line in the
    // script.
    for (int number = 1; std::getline(input, line); ++number) {
        std::istringstream words(line);
        try {
            if (std::string command; words >> command) {
                runCommand(harness, command, words, output);
            }
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(fmt::format("line {}: {}: {}", number, error.what(), line));
        }
    }
}

} // namespace kelvaro
