#pragma once

#include "shell/kit/dialog_layer.h"

#include <functional>
#include <utility>
#include <vector>

namespace kelvaro {

/// The settings: speed, volumes and language. A change holds at once; back writes the settings
/// file. The speed is no part of that file, but of the game's save.
class SettingDialogLayer : public DialogLayer {
public:
    enum CONTROL {
        MUSIC_SLIDER = 600,
        SPEED_1X = 601,
        SPEED_2X = 602,
        SOUND_SLIDER = 603,
        ENGLISH = 610,
        CHINESE = 611,
    };

    void init();

private:
    void addRow(Msg caption, Msg description, float y);
    void addOption(CONTROL tag, const char* text, Point at, Msg description,
                   std::function<void()> choose);
    void addSlider(CONTROL tag, float y, float value, Msg description, void (*apply)(float));
    /// Brings the texts and the chosen options up to date, and explains the setting last touched.
    void showSettings(Msg description);
    void dismissDialogCallback(TAG tag) override;

    Menu* menu_ = nullptr;
    Label* descriptionLabel_ = nullptr;
    /// The labels that follow a change of language.
    std::vector<std::pair<Label*, Msg>> captions_;
};

} // namespace kelvaro
