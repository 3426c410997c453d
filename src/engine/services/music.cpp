/*
 * Forwards each call to the output if there is one, and remembers the track so that a repeated
 * `play` does not restart it.
 */
#include "engine/services/music.h"

namespace kelvaro {

void Music::play(const std::string& track) {
    if (output_ && track != track_) {
        output_->play(track);
    }
    track_ = track;
}

void Music::stop() {
    // Forgetting the track lets the next `play` start the same one again.
    track_.clear();
    if (output_) {
        output_->stop();
    }
}

void Music::pause() {
    if (output_) {
        output_->pause();
    }
}

void Music::resume() {
    if (output_) {
        output_->resume();
    }
}

void Music::setMusicVolume(float volume) {
    if (output_) {
        output_->setMusicVolume(volume);
    }
}

void Music::setEffectVolume(float volume) {
    if (output_) {
        output_->setEffectVolume(volume);
    }
}

} // namespace kelvaro
