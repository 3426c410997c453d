#pragma once

#include <span>
#include <string>

namespace kelvaro {

/// The host's loudspeaker. Tracks are named as packaged assets and always loop.
class MusicOutput {
public:
    virtual ~MusicOutput() = default;

    virtual void play(const std::string& track) = 0;
    virtual void stop() = 0;
    virtual void pause() = 0;
    virtual void resume() = 0;
    /// Volumes run from 0 to 1.
    virtual void setMusicVolume(float volume) = 0;
    virtual void setEffectVolume(float volume) = 0;
};

/// A static Java method that returns nothing and takes one `String` or one `String[]`.
struct JavaMethod {
    const char* className;
    const char* name;
    const char* signature;
};

/// Calls into the app's Java side, or into a host that plays its part.
class JavaBridge {
public:
    virtual ~JavaBridge() = default;

    /// Does nothing when there is no such method.
    virtual void callStatic(const JavaMethod& method, std::span<const std::string> strings) = 0;
};

/// All that a host provides. The two services may be absent, and must outlive the director.
struct Platform {
    std::string assetDirectory;
    std::string writableDirectory;
    /// A language tag or locale name, such as "en" or "zh_TW".
    std::string deviceLanguage = "en";
    MusicOutput* music = nullptr;
    JavaBridge* java = nullptr;
};

} // namespace kelvaro
