#pragma once

#include "engine/services/platform.h"

#include <string>
#include <vector>

namespace kelvaro {

/// A Java side that only notes what it is asked.
struct RecordingJava : JavaBridge {
    struct Call {
        std::string method;
        std::vector<std::string> strings;

        friend bool operator==(const Call&, const Call&) = default;
    };

    void callStatic(const JavaMethod& method, std::span<const std::string> strings) override {
        calls.push_back({method.name, {strings.begin(), strings.end()}});
    }

    std::vector<Call> calls;
};

/// A loudspeaker that only notes what it would play.
struct RecordingMusic : MusicOutput {
    void play(const std::string& name) override {
        track = name;
        started.push_back(name);
        isPaused = false;
    }
    void stop() override { track.clear(); }
    void pause() override { isPaused = true; }
    void resume() override { isPaused = false; }
    void setMusicVolume(float volume) override { musicVolume = volume; }
    void setEffectVolume(float volume) override { effectVolume = volume; }

    /// Empty in silence.
    std::string track;
    /// Every track that was begun, in order.
    std::vector<std::string> started;
    bool isPaused = false;
    float musicVolume = 1;
    float effectVolume = 1;
};

} // namespace kelvaro
