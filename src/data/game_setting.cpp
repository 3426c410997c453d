/*
 * Holds the sound levels and the language in memory and moves them to and from one small record.
 * `load` sends the levels through the setters, so values from a damaged file are also limited to 0
 * to 1.
 */
#include "data/game_setting.h"

#include "data/record_file.h"

#include <cstdint>

namespace kelvaro {
namespace {

constexpr std::string_view kFile = "stg.dat";

struct SettingRecord {
    float bgmLevel = 0;
    float effectLevel = 0;
    std::int32_t language = 0;
};
// The struct is the file's layout, so a changed field would make existing files unreadable or
// misread.
static_assert(sizeof(SettingRecord) == 12);

// Written so that a NaN from a damaged file gives 0.
float toLevel(float value) {
    return value > 0 ? std::min(value, 1.0f) : 0;
}

} // namespace

void GameSetting::setBgmLevel(float level) {
    _bgmLevel = toLevel(level);
}

void GameSetting::setSoundLevel(float level) {
    _effectLevel = toLevel(level);
}

void GameSetting::load() {
    const bool isDeviceChinese = director().getPlatform().deviceLanguage.starts_with("zh");
    const SettingRecord defaults{1, 1, isDeviceChinese ? kChinese : kEnglish};
    const SettingRecord record = loadRecord<SettingRecord>(kFile).value_or(defaults);
    setBgmLevel(record.bgmLevel);
    setSoundLevel(record.effectLevel);
    setLanguage(record.language);
}

bool GameSetting::save() {
    return saveRecord(kFile, SettingRecord{_bgmLevel, _effectLevel, _lanType});
}

} // namespace kelvaro
