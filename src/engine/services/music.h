#pragma once

#include "engine/services/platform.h"

#include <string>

namespace kelvaro {

/// The background music. Without an output it keeps its state and stays silent.
class Music {
public:
    explicit Music(MusicOutput* output) : output_(output) {}

    /// Loops the track. Asking for the one that is already playing lets it play on.
    void play(const std::string& track);
    void stop();
    void pause();
    void resume();
    void setMusicVolume(float volume);
    void setEffectVolume(float volume);

private:
    MusicOutput* output_;
    std::string track_;
};

} // namespace kelvaro
