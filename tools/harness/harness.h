#pragma once

#include "engine/scene/label.h"
#include "harness/recording_services.h"
#include "offscreen/offscreen_context.h"
#include "shell/app/application.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelvaro {

/// The whole game with no window, on simulated time. It starts on a 640x960 surface, and has no GL
/// context until something is drawn. Places are design points, y up. One exists at a time.
class Harness {
public:
    struct Options {
        std::string assetDirectory;
        std::string dataDirectory;
        /// The device's language.
        std::string language = "en";
        /// Without one, the random numbers are those of a fresh process.
        std::optional<long> seed;
    };

    explicit Harness(const Options& options);

    void runFrames(long count);
    void wait(double seconds);

    /// Finger down, a frame, finger up, a frame.
    void tap(Point place);
    /// One finger's event, then a frame.
    void down(int finger, Point place);
    void move(int finger, Point place);
    void up(int finger, Point place);

    /// The surface and its context are recreated. The screens turn with the next frame.
    void resize(int width, int height);
    void enterBackground();
    void enterForeground();
    /// As the Java side does when the player has typed a name.
    void deliverName(std::string_view name);
    void seedRandom(long seed);

    /// The labels that show something, in drawing order; `getSceneBox` tells where.
    std::vector<Label*> getLabels() const;
    /// Draws a frame, and waits for it. These two throw `std::runtime_error` without EGL.
    void draw();
    Picture takePicture();
    void saveScreenshot(const std::string& path) { takePicture().savePng(path); }

    /// All that was done so far, as a script for kelvaro-drive.
    std::string getScript() const;
    long getFrameCount() const { return frameCount_; }
    const RecordingJava& getJava() const { return java_; }
    const RecordingMusic& getMusic() const { return music_; }
    const Application& getApplication() const { return application_; }

private:
    void runFrame();
    void touch(TouchPhase phase, int finger, Point place);
    void record(std::string_view command);
    std::string getPendingWait() const;

    RecordingJava java_;
    RecordingMusic music_;
    Application application_;
    std::optional<OffscreenContext> context_;
    std::string script_;
    /// Frames waited since the script's last line.
    long pendingFrames_ = 0;
    long frameCount_ = 0;
};

} // namespace kelvaro
