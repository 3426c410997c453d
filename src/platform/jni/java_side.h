#pragma once

#include "engine/services/platform.h"

#include <jni.h>

namespace kelvaro {

/// The calls into the app's Java side, which also plays the music. A method that is missing or
/// throws does nothing, and leaves no exception pending.
class JavaSide : public JavaBridge, public MusicOutput {
public:
    explicit JavaSide(JavaVM& vm) : vm_(vm) {}

    void callStatic(const JavaMethod& method, std::span<const std::string> strings) override;

    void play(const std::string& track) override;
    void stop() override;
    void pause() override;
    void resume() override;
    void setMusicVolume(float volume) override;
    void setEffectVolume(float volume) override;

private:
    template <class MakeArgument>
    void call(const JavaMethod& method, MakeArgument makeArgument);
    void callMusic(const char* name, const char* signature, jvalue argument = {});

    JavaVM& vm_;
};

} // namespace kelvaro
