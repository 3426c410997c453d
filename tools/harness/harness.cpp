/*
 * Runs the application frame by frame and writes down what is done to it as script lines, so that
 * a run can be replayed. Touches, resizes and the like record themselves first and then act.
 * Waited frames are only counted, and become a `wait` line when the next command is recorded or
 * the script is read. The drawing context is made by the first draw and dropped on a resize.
 */
#include "harness/harness.h"

#include "harness/scene_search.h"
#include "shell/title/naming_bridge.h"

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <cstdlib>

namespace kelvaro {
namespace {

constexpr int kStartWidth = 640;
constexpr int kStartHeight = 960;
constexpr double kFramesPerSecond = 30;

// The `drand48` state belongs to the whole process, so without this an earlier harness would leave
// its numbers behind for the next.
void resetRandom() {
    std::array<unsigned short, 3> unseeded{};
    seed48(unseeded.data());
}

} // namespace

Harness::Harness(const Options& options)
    : application_({.assetDirectory = options.assetDirectory,
                    .writableDirectory = options.dataDirectory,
                    .deviceLanguage = options.language,
                    .music = &music_,
                    .java = &java_}) {
    resetRandom();
    application_.nativeInit(kStartWidth, kStartHeight);
    // After the start, which is where a replayed script does it.
    if (options.seed) {
        seedRandom(*options.seed);
    }
}

void Harness::runFrames(long count) {
    for (long i = 0; i < count; ++i) {
        // Only waited frames are counted here. A touch calls `runFrame` directly, since replaying
        // its own line runs that frame again.
        ++pendingFrames_;
        runFrame();
    }
}

void Harness::wait(double seconds) {
    // Rounds to the nearest frame: 0.2 seconds are 6 frames, and 0.01 seconds are none.
    runFrames(std::lround(seconds * kFramesPerSecond));
}

void Harness::tap(Point place) {
    record(fmt::format("tap {} {}", place.x, place.y));
    touch(TouchPhase::Began, 0, place);
    touch(TouchPhase::Ended, 0, place);
}

void Harness::down(int finger, Point place) {
    record(fmt::format("down {} {} {}", finger, place.x, place.y));
    touch(TouchPhase::Began, finger, place);
}

void Harness::move(int finger, Point place) {
    record(fmt::format("move {} {} {}", finger, place.x, place.y));
    touch(TouchPhase::Moved, finger, place);
}

void Harness::up(int finger, Point place) {
    record(fmt::format("up {} {} {}", finger, place.x, place.y));
    touch(TouchPhase::Ended, finger, place);
}

void Harness::resize(int width, int height) {
    record(fmt::format("size {} {}", width, height));
    // A context keeps the size it was made with, so the next draw must make another from the new
    // viewport.
    context_.reset();
    application_.nativeInit(width, height);
}

void Harness::enterBackground() {
    record("background");
    application_.didEnterBackground();
}

void Harness::enterForeground() {
    record("foreground");
    application_.willEnterForeground();
}

void Harness::deliverName(std::string_view name) {
    record(fmt::format("name {}", name));
    deliverCenterName(name);
}

void Harness::seedRandom(long seed) {
    record(fmt::format("seed {}", seed));
    srand48(seed);
}

std::vector<Label*> Harness::getLabels() const {
    std::vector<Label*> labels = findVisible<Label>(*director().getRunningScene());
    std::erase_if(labels, [](const Label* label) {
        return label->getOpacity() == 0 || label->getString().empty();
    });
    return labels;
}

void Harness::draw() {
    if (!context_) {
        const Size frame = director().getViewport().frameSize;
        context_.emplace(static_cast<int>(frame.width), static_cast<int>(frame.height));
    }
    application_.draw();
    context_->finish();
}

Picture Harness::takePicture() {
    draw();
    return context_->readPicture();
}

std::string Harness::getScript() const {
    return script_ + getPendingWait();
}

void Harness::runFrame() {
    ++frameCount_;
    application_.runFrame(Application::kFrameInterval);
}

void Harness::touch(TouchPhase phase, int finger, Point place) {
    application_.postTouch(phase, finger, director().getViewport().toPixel(place));
    runFrame();
}

void Harness::record(std::string_view command) {
    // The pending wait goes in before the command, which keeps the script in the order of events;
    // the count then starts again.
    script_.append(getPendingWait()).append(command).append("\n");
    pendingFrames_ = 0;
}

std::string Harness::getPendingWait() const {
    if (pendingFrames_ == 0) {
        return {};
    }
    // Three decimals are enough for `wait` to get the count back: one frame is written as 0.033,
    // and 0.033 * 30 = 0.99 rounds to 1.
    return fmt::format("wait {:.3f}\n", static_cast<double>(pendingFrames_) / kFramesPerSecond);
}

} // namespace kelvaro
