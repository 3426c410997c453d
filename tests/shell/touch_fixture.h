/*
 * Gives layer tests a bare engine whose frames are stepped by hand, so they can count time in
 * exact frames; a touch or a turn costs one. The engine is built with this base class, so a
 * derived fixture may call run() in its member initializers.
 */
#pragma once

#include "data/db_helper.h"
#include "data/game_setting.h"
#include "engine/director.h"
#include "support/temporary_directory.h"

#include <gtest/gtest.h>

namespace kelvaro {

/// Runs one layer on its own with the packaged assets, and touches it in design points.
class TouchFixture : public testing::Test {
protected:
    TouchFixture() { GameSetting::setLanguage(GameSetting::kEnglish); }
    // Runs before the members are destroyed, while the engine still stands.
    ~TouchFixture() override { DBHelper::clearInstance(); }

    template <class T>
    T* run() {
        // This Ref ends with the call, so the returned pointer is good only while the running
        // scene holds the layer.
        const Ref<T> layer = makeInitialized<T>();
        director().runScene(layer);
        return layer;
    }

    static void runFrames(int count) {
        for (int i = 0; i < count; ++i) {
            director().runFrame(director().getFrameInterval());
        }
    }

    static void turnToLandscape() {
        director().setDesignSize({480, 320});
        runFrames(1);
    }

    static void press(Point at, int finger = 0) { touch(TouchPhase::Began, at, finger); }
    static void move(Point to, int finger = 0) { touch(TouchPhase::Moved, to, finger); }
    static void release(Point at, int finger = 0) { touch(TouchPhase::Ended, at, finger); }

private:
    static void touch(TouchPhase phase, Point at, int finger) {
        director().getTouches().post(phase, finger, at);
        runFrames(1);
    }

    // Declared before the engine, so the folder is there when the engine starts and outlasts it.
    TemporaryDirectory writable_;
    Director engine_{
        {.assetDirectory = KELVARO_ASSET_DIR, .writableDirectory = writable_.getPath()}};
};

} // namespace kelvaro
