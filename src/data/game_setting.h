#pragma once

namespace kelvaro {

/// The user's settings. Setting one changes nothing on disk until `save`.
class GameSetting {
public:
    static constexpr int kChinese = 0;
    /// Any value but `kChinese` reads as English.
    static constexpr int kEnglish = 1;

    /// Levels run from 0 to 1.
    static float getBgmLevel() { return _bgmLevel; }
    static void setBgmLevel(float level);
    static float getSoundLevel() { return _effectLevel; }
    static void setSoundLevel(float level);
    static int getLanguage() { return _lanType; }
    static void setLanguage(int language) { _lanType = language; }

    /// Without a settings file: full volume, and the device's language.
    static void load();
    /// Returns whether the file was written.
    static bool save();

private:
    static inline float _bgmLevel = 1;
    static inline float _effectLevel = 1;
    static inline int _lanType = kChinese;
};

} // namespace kelvaro
