/*
 * Plays one looping music track at a time through SDL_mixer. An object is made by open once the
 * audio device is ready, and its destructor closes that device again.
 */
#include "platform/desktop/mixer_output.h"

#include <SDL.h>

#include <cmath>
#include <utility>

namespace kelvaro {
namespace {

// The tracks' own format, so that no resampler stands between a loop's end and its start.
constexpr int kSampleRate = 44100;
constexpr int kChannels = 2;
constexpr int kBufferSamples = 2048;
constexpr int kForever = -1;

} // namespace

std::unique_ptr<MixerOutput> MixerOutput::open(const std::filesystem::path& assetDirectory) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
        Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kChannels, kBufferSamples, nullptr, 0) !=
            0) {
        return nullptr;
    }
    return std::make_unique<MixerOutput>(assetDirectory);
}

MixerOutput::MixerOutput(std::filesystem::path assetDirectory)
    : assetDirectory_(std::move(assetDirectory)) {}

MixerOutput::~MixerOutput() {
    // The track must be freed while the mixer is still open, so it cannot be left to the member's
    // own destructor, which runs after this body.
    track_.reset();
    Mix_CloseAudio();
    Mix_Quit();
}

void MixerOutput::play(const std::string& track) {
    // Freeing the old track also halts it. If the new one cannot be loaded, the handle stays empty
    // and there is silence.
    track_.reset(Mix_LoadMUS((assetDirectory_ / track).c_str()));
    if (track_) {
        Mix_PlayMusic(track_.get(), kForever);
    }
}

void MixerOutput::stop() {
    track_.reset();
}

void MixerOutput::pause() {
    Mix_PauseMusic();
}

void MixerOutput::resume() {
    Mix_ResumeMusic();
}

void MixerOutput::setMusicVolume(float volume) {
    // MIX_MAX_VOLUME is 128, so a volume of 0.5 becomes 64.
    Mix_VolumeMusic(static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
}

} // namespace kelvaro
