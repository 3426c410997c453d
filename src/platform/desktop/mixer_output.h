#pragma once

#include "engine/services/platform.h"
#include "platform/desktop/sdl_handle.h"

#include <SDL_mixer.h>

#include <filesystem>

namespace kelvaro {

/// The desktop's loudspeaker.
class MixerOutput : public MusicOutput {
public:
    /// Null when there is no audio device.
    static std::unique_ptr<MixerOutput> open(const std::filesystem::path& assetDirectory);

    explicit MixerOutput(std::filesystem::path assetDirectory);
    ~MixerOutput() override;

    void play(const std::string& track) override;
    void stop() override;
    void pause() override;
    void resume() override;
    void setMusicVolume(float volume) override;
    /// The game has no sound effects.
    void setEffectVolume(float /*volume*/) override {}

private:
    std::filesystem::path assetDirectory_;
    SdlHandle<Mix_Music, Mix_FreeMusic> track_;
};

} // namespace kelvaro
