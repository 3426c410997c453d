/*
 * Gives engine tests a director that already runs an empty scene, and printers that make failed
 * comparisons of points and colours readable. A test adds nodes to `scene`, lets `runFrames` pass
 * time in steps of `kFrame`, and compares what the callbacks made by `note` left in `log`.
 */
#pragma once

#include "engine/director.h"
#include "support/temporary_directory.h"

#include <gmock/gmock.h>

#include <ostream>
#include <string>
#include <vector>

namespace kelvaro {

inline std::ostream& operator<<(std::ostream& stream, Point point) {
    return stream << '(' << point.x << ", " << point.y << ')';
}

inline std::ostream& operator<<(std::ostream& stream, Color color) {
    // The unary plus widens the channels to int; as 8-bit values they would print as characters.
    return stream << "rgb(" << +color.red << ", " << +color.green << ", " << +color.blue << ')';
}

/// A director that runs an empty scene. Its assets are the fonts and whatever a test writes.
class EngineFixture : public testing::Test {
protected:
    using Log = std::vector<std::string>;

    static constexpr float kFrame = 1.0f / 30;

    EngineFixture() : director_({linkFonts(assets), data.getPath()}) { director_.runScene(scene); }

    void runFrames(int count = 1) {
        for (int i = 0; i < count; ++i) {
            director_.runFrame(kFrame);
        }
    }

    /// A callback that adds `entry` to the log.
    auto note(const std::string& entry) {
        return [this, entry](auto&...) { log.push_back(entry); };
    }
    Log takeLog() { return std::exchange(log, {}); }

    TemporaryDirectory assets;
    TemporaryDirectory data;
    Log log;
    Ref<Scene> scene = Scene::create();

private:
    static std::string linkFonts(const TemporaryDirectory& folder) {
        for (const std::string font : {"/Arial-BoldMT.ttf", "/Chinese-Bold.ttc"}) {
            std::filesystem::create_symlink(KELVARO_ASSET_DIR + font, folder.getPath() + font);
        }
        return folder.getPath();
    }

    // Declared last because its initialiser needs both folders, and so that it is destroyed before
    // the folders, the log and the scene.
    Director director_;
};

} // namespace kelvaro
